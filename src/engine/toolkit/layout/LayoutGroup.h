#pragma once

#include "engine/font/TextSettings.h"
#include "engine/toolkit/canvas/Layout.h"

namespace vorpel {

/// Room that is left free along the four edges of a rectangle.
struct Padding {
    static void Describe(Class<Padding>& c);

    /// Left or top.
    float Leading(Axis axis) const { return static_cast<float>(axis == Axis::Vertical ? top : left); }
    float Total(Axis axis) const { return Leading(axis) + static_cast<float>(axis == Axis::Vertical ? bottom : right); }

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// Places the active children of its object. Offsets run from its left edge, and from its top edge downward.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    static void Describe(Class<LayoutGroup, LayoutController>& c);

    void LateUpdate() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    LayoutGroup() = default;

    /// Those that take part.
    std::vector<RectTransform*> Children() const;

    /// Its size without the padding.
    float Room(Axis axis) const;

    /// How much of any spare room goes before the children, from 0 to 1.
    float Alignment(Axis axis) const;

    /// The offset at which something of that length begins.
    float StartOf(Axis axis, float length) const;

    static void Place(RectTransform& child, Axis axis, float offset, float size);

private:
    bool PlacesChildren() const final { return true; }

    std::uint64_t checkedAt = 0;
    std::size_t activeChildren = 0; ///< A digest of their ids.
};

} // namespace vorpel
