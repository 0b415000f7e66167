/*
 * Turns anchors, pivot, size and anchored position into a local position and a rectangle, and
 * carries a changed rectangle down to the children. A setter stores its value and calls `Arrange`.
 * A position set directly goes the other way, through `OnPositionSet`, which finds the anchored
 * position to match. Until `Reveal` has run, settings are stored but nothing is arranged.
 */
#include "engine/world/RectTransform.h"

#include "engine/world/Behaviour.h"

namespace vorpel {

void RectTransform::Describe(Class<RectTransform, Transform>& c) {
    c.Doc(
        "A transform with a rectangle anchored in its parent's, in pixels of the canvas; its x and y follow the "
        "anchors.");
    c.Property<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("anchorMin", Authored | Scripted)
        .Doc("Where its lower left anchor lies in the parent's rectangle, from (0, 0) at its lower left to (1, 1).");
    c.Property<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("anchorMax", Authored | Scripted)
        .Doc(
            "Where its upper right anchor lies in the parent's rectangle; apart from `anchorMin`, it stretches with "
            "it.");
    c.Property<&RectTransform::Pivot, &RectTransform::SetPivot>("pivot", Authored | Scripted)
        .Doc("The point it turns, scales and is placed about, as a part of its size: (0.5, 0.5) is its centre.");
    c.Property<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("sizeDelta", Authored | Scripted)
        .Doc("Its size in pixels beyond the span between its anchors; with both anchors at one point, its size.");
    c.Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition",
                                                                                      Authored | Scripted)
        .Doc("Where its pivot lies in pixels from the point that the anchors and the pivot pick in the parent.");
    // Neither offset is stored: setting one rewrites `sizeDelta` and `anchoredPosition` together.
    c.Property<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin>("offsetMin")
        .Doc("Its lower left corner in pixels from its lower left anchor; setting it keeps the upper right corner.");
    c.Property<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>("offsetMax")
        .Doc("Its upper right corner in pixels from its upper right anchor; setting it keeps the lower left corner.");
    c.Property<&RectTransform::GetRect>("rect").Doc(
        "Its rectangle in its own space, whose origin is the pivot, as the anchors and sizes make it.");
}
VORPEL_REGISTER_ENGINE(RectTransform);

const RectTransform::Area RectTransform::plain;

// With the pivot at (0.5, 0.5), corners (10, 20) and (110, 60) give a size of (100, 40) and a
// position of (60, 40). Both are stored before the one call to `Arrange`, so no listener sees half
// of the change.
void RectTransform::SetOffsets(const Vector2& min, const Vector2& max) {
    const Vector2 size = max - min;
    const Vector2 position = min + size * Pivot();
    Require(IsFinite(size) && IsFinite(position), "offset");
    Area& own = OwnPart();
    own.sizeDelta = size;
    own.anchoredPosition = position;
    Arrange();
}

// Solves the size formula of `Arrange` for `sizeDelta`. In a parent 800 wide, anchors at 0.25 and
// 0.75 span 400, so a width of 300 is stored as -100.
void RectTransform::SetSize(const Vector2& size) {
    SetSizeDelta(size - ParentRect().Size() * (AnchorMax() - AnchorMin()));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect& rect = GetRect();
    return {TransformPoint({rect.x, rect.y, 0}), TransformPoint({rect.x, rect.YMax(), 0}),
            TransformPoint({rect.XMax(), rect.YMax(), 0}), TransformPoint({rect.XMax(), rect.y, 0})};
}

// A new area holds the same defaults as `plain`, so making one changes nothing that the getters
// give.
RectTransform::Area& RectTransform::OwnPart() {
    if (!area) area = std::make_unique<Area>();
    return *area;
}

void RectTransform::Reveal() {
    // The flag must be set before the calls below, as `OnPositionSet` and `Arrange` do nothing
    // without it. Both also use `area` unchecked, so it has to exist by then.
    if (std::exchange(isRevealed, true)) return;
    OwnPart();
    BecomeA(ClassOf<RectTransform>());
    // Derives the anchored position from where the transform is now. Without this, `Arrange` would
    // move it to the stored anchored position.
    OnPositionSet();
    Arrange();
}

void RectTransform::CopyPlacement(const RectTransform& other) {
    SetLocalPosition(other.LocalPosition());
    SetLocalRotation(other.LocalRotation());
    SetLocalScale(other.LocalScale());
    if (!other.isRevealed) return;
    Reveal();
    *area = *other.area;
    // The copied area still has the other's rectangle. This fits position and size to the parent
    // of this one, and notifies only if the rectangle comes out different.
    Arrange();
}

void RectTransform::Change(Vector2 Area::* setting, const Vector2& value) {
    Require(IsFinite(value), "rectangle");
    // Reads through `Part`, so that setting a default value on a transform without an area does
    // not make one.
    if (Part().*setting == value) return;
    OwnPart().*setting = value;
    Arrange();
}

Rect RectTransform::ParentRect() const {
    // Every transform is made as a rect transform, and a plain one has no rectangle.
    return Parent() ? static_cast<const RectTransform*>(Parent())->GetRect() : Rect{};
}

// In the parent's space, whose origin is the parent's pivot. If the parent reaches from -400 to
// 400 and the anchors are 0.25 and 0.75, a pivot of 0.5 gives 0 and a pivot of 0 gives -200.
Vector2 RectTransform::AnchorPoint() const {
    const Rect frame = ParentRect();
    const Area& own = Part();
    return frame.Min() + frame.Size() * (own.anchorMin + (own.anchorMax - own.anchorMin) * own.pivot);
}

void RectTransform::Arrange() {
    // The walk down may stop at a plain transform: its rectangle never changes, so nothing below
    // it depends on what changed above.
    if (!isRevealed) return;
    Area& own = *area;
    const Vector2 position = AnchorPoint() + own.anchoredPosition;
    const Vector2 size = ParentRect().Size() * (own.anchorMax - own.anchorMin) + own.sizeDelta;
    // The lower left corner as seen from the pivot: a size of (200, 50) with the pivot at (0.5, 0)
    // gives (-100, 0).
    const Vector2 corner = -size * own.pivot;
    // Settings that are each finite can still overflow together. The rectangle then stays as it was.
    if (!IsFinite(position) || !IsFinite(corner + size)) return;

    Place({position, LocalPosition().z});
    const Rect arranged{corner.x, corner.y, size.x, size.y};
    // Children measure against this rectangle in this transform's own space, so a mere move needs
    // no work below and no notice.
    if (std::exchange(own.rect, arranged) == arranged) return;
    // The size is read again on each turn, because a child's `Arrange` notifies behaviours, which
    // may change the list. Descendants are thus told before this object is.
    for (size_t i = 0; i < Children().size(); ++i) static_cast<RectTransform*>(Children()[i])->Arrange();
    gameObject().Notify(&Behaviour::OnRectTransformDimensionsChange);
}

// The inverse of the position in `Arrange`: with the anchor point at (100, 0), a local position of
// (130, 20) is stored as (30, 20). The size stays as it is.
void RectTransform::OnPositionSet() {
    if (isRevealed) area->anchoredPosition = Vector2(LocalPosition()) - AnchorPoint();
}

void RectTransform::OnNewParent() {
    Arrange();
}

} // namespace vorpel
