#pragma once

#include "engine/toolkit/layout/LayoutGroup.h"

namespace vorpel {

/// Lines its children up. Each gets its least room, then they grow together to what they prefer, and what is left goes
/// to the flexible ones.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Class<LinearLayoutGroup, LayoutGroup>& c);

    LayoutWish Measure(Axis axis) override;

    float spacing = 0;

    // Whether a child is resized to its room. Otherwise it keeps its size and is aligned there.
    bool childControlWidth = false;
    bool childControlHeight = false;

    // Whether every child counts as flexible.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

protected:
    explicit LinearLayoutGroup(Axis direction) : direction(direction) {}

private:
    struct Item {
        RectTransform* child;
        LayoutWish wish;
    };

    void PlaceChildren(Axis axis) override;

    bool Controls(Axis axis) const { return axis == Axis::Vertical ? childControlHeight : childControlWidth; }
    std::vector<Item> Items(Axis axis) const;
    LayoutWish Total(const std::vector<Item>& items, Axis axis) const;
    void PlaceAlong(const std::vector<Item>& items, Axis axis) const;
    void PlaceAcross(const std::vector<Item>& items, Axis axis) const;
    void PlaceInRoom(RectTransform& child, Axis axis, float offset, float room) const;

    Axis direction;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(Class<HorizontalLayoutGroup, LinearLayoutGroup>& c);

    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(Class<VerticalLayoutGroup, LinearLayoutGroup>& c);

    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

} // namespace vorpel
