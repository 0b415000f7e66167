/*
 * Gives layout groups their shared ground: which children take part, where they start and how
 * their rectangles are set. A derived group decides the sizes, gets its list from `Children` and
 * its first offset from `StartOf`, and writes one axis of a child at a time with `Place`.
 * `LateUpdate` watches for children shown or hidden and marks the group dirty.
 */
#include "engine/toolkit/layout/LayoutGroup.h"

#include "engine/toolkit/layout/LayoutElement.h"

namespace vorpel {

void Padding::Describe(Class<Padding>& c) {
    c.Doc("Room that a layout group leaves free along its four edges, in whole canvas units; it crosses as a table.");
    c.Field<&Padding::left>("left", Authored | Scripted).Doc("Free room before the first column, at the left edge.");
    c.Field<&Padding::right>("right", Authored | Scripted).Doc("Free room after the last column, at the right edge.");
    c.Field<&Padding::top>("top", Authored | Scripted).Doc("Free room above the first row, at the top edge.");
    c.Field<&Padding::bottom>("bottom", Authored | Scripted).Doc("Free room below the last row, at the bottom edge.");
}

void LayoutGroup::Describe(Class<LayoutGroup, LayoutController>& c) {
    c.Doc(
        "Places the active children of its object, anchored at its top left; showing or hiding one lays them out "
        "again.");
    Layout::DescribeSetting<&LayoutGroup::padding>(c, "padding")
        .Doc("The room left free at its edges, a `Padding`; assign the whole table for a change to count.");
    Layout::DescribeSetting<&LayoutGroup::childAlignment>(c, "childAlignment")
        .Doc("Where the children sit in spare room, a `TextAnchor`; upper left by default.");
}
VORPEL_REGISTER_TOOLKIT(LayoutGroup);

// A child without a graphic tells nobody when it is shown or hidden.
void LayoutGroup::LateUpdate() {
    // Stores the present count and compares the former one, so the children are gone through only
    // after the count has moved.
    if (std::exchange(checkedAt, Transform::TreeChangeCount()) == Transform::TreeChangeCount()) return;
    constexpr std::size_t prime = 1000003;
    std::size_t digest = 0;
    for (const Transform* child : transform().Children()) {
        // Order matters too: ids 3 and 5 give 3 * prime + 5, but 5 and 3 give 5 * prime + 3.
        // Overflow simply wraps, as the type is unsigned.
        if (child->gameObject().ActiveSelf()) digest = digest * prime + static_cast<std::size_t>(child->Id());
    }
    if (std::exchange(activeChildren, digest) != digest) SetDirty();
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().Children()) {
        const auto* element = child->gameObject().GetComponent<LayoutElement>();
        // A disabled element ignores nothing, so its object takes part again.
        const bool isIgnored = element && element->IsEnabled() && element->ignoreLayout;
        if (child->AsRect() && child->gameObject().ActiveSelf() && !isIgnored) children.push_back(child->AsRect());
    }
    return children;
}

float LayoutGroup::Room(Axis axis) const {
    return rectTransform().GetRect().Size()[IndexOf(axis)] - padding.Total(axis);
}

float LayoutGroup::Alignment(Axis axis) const {
    const Vector2 pivot = AnchorPivot(childAlignment);
    // Pivots count from the bottom and offsets from the top, so the vertical value is flipped: a
    // pivot of 1, the top, puts no spare room before the children.
    return axis == Axis::Vertical ? 1 - pivot.y : pivot.x;
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    // With padding 10, room 300, length 200 and centring this is 10 + 100 * 0.5 = 60. A length of
    // 400 gives -40, so the children spill over both ends alike.
    return padding.Leading(axis) + (Room(axis) - length) * Alignment(axis);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float size) {
    constexpr Vector2 topLeft{0, 1};
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 position = child.AnchoredPosition();
    sizeDelta[IndexOf(axis)] = size;
    // Offset 20, size 100 and a central pivot give x = 70, but y = -70, since positions grow
    // upward.
    position[IndexOf(axis)] =
        axis == Axis::Vertical ? -offset - size * (1 - child.Pivot().y) : offset + size * child.Pivot().x;
    // With both anchors on one point, `sizeDelta` is the size itself.
    child.SetAnchorMin(topLeft);
    child.SetAnchorMax(topLeft);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

} // namespace vorpel
