#pragma once

#include "engine/toolkit/base/Axis.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// The room that something wants along one axis. A negative value leaves the answer to others.
struct LayoutWish {
    float min = -1;
    float preferred = -1;
    float flexible = -1; ///< Its share of the room that is left over.
};

/// A behaviour that has a say in the size of its object. Widths are settled before heights are asked for.
struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual LayoutWish Measure(Axis axis) = 0;

    /// Among the elements of one object the highest priority wins, and then the largest wish.
    virtual int LayoutPriority() const { return 0; }
};

/// A behaviour that sizes its own object or places its children.
class LayoutController : public UIBehaviour {
public:
    static void Describe(Class<LayoutController, UIBehaviour>& c);

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnValidate() override { SetDirty(); }

protected:
    LayoutController() = default;

    void SetDirty();

private:
    friend class Layout;

    virtual void SizeSelf(Axis) {}
    virtual bool PlacesChildren() const { return false; }
    virtual void PlaceChildren(Axis) {}

    bool isQueued = false;
};

/// Runs the layout controllers. A layout is an object with a controller and, where that is a group, its children.
class Layout {
public:
    static void Describe(Class<Layout>& c);

    /// Describes a field that layouts depend on: writing it marks its object.
    template <auto field, class T, class Base>
    static MemberOptions DescribeSetting(Class<T, Base>& c, std::string_view name) {
        using Setting = std::remove_cvref_t<decltype(std::declval<T&>().*field)>;
        return c.Property(
            name, [](T& self) { return self.*field; },
            [](T& self, const Setting& value) {
                self.*field = value;
                MarkForRebuild(self.transform());
            },
            Authored | Scripted);
    }

    /// What the enabled elements of the object want together. Nothing in it is negative.
    static LayoutWish Measure(const GameObject& object, Axis axis);

    /// The layout that the object takes part in, if any, is done again before the frame is drawn.
    static void MarkForRebuild(const Transform& place);

    /// Lays out the object and the layouts within it at once.
    static void RebuildNow(const Transform& place);

    static void RebuildMarked();

private:
    static bool HasGroup(const Transform& place);
    static void SizeFromBelow(const Transform& place, Axis axis);
    static void PlaceFromAbove(const Transform& place, Axis axis);
};

} // namespace vorpel
