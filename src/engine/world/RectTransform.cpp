#include "engine/world/RectTransform.h"

#include "engine/world/Behaviour.h"

namespace vorpel {

void RectTransform::Describe(Class<RectTransform, Transform>& c) {
    c.Property<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("anchorMin", Authored | Scripted);
    c.Property<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("anchorMax", Authored | Scripted);
    c.Property<&RectTransform::Pivot, &RectTransform::SetPivot>("pivot", Authored | Scripted);
    c.Property<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("sizeDelta", Authored | Scripted);
    c.Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition",
                                                                                      Authored | Scripted);
    c.Property<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin>("offsetMin");
    c.Property<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>("offsetMax");
    c.Property<&RectTransform::GetRect>("rect");
}
VORPEL_REGISTER_ENGINE(RectTransform);

void RectTransform::SetOffsets(const Vector2& min, const Vector2& max) {
    const Vector2 size = max - min;
    const Vector2 position = min + size * pivot;
    Require(IsFinite(size) && IsFinite(position), "offset");
    sizeDelta = size;
    anchoredPosition = position;
    Arrange();
}

void RectTransform::SetSize(const Vector2& size) {
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    return {TransformPoint({rect.x, rect.y, 0}), TransformPoint({rect.x, rect.YMax(), 0}),
            TransformPoint({rect.XMax(), rect.YMax(), 0}), TransformPoint({rect.XMax(), rect.y, 0})};
}

void RectTransform::Reveal() {
    if (std::exchange(isRevealed, true)) return;
    BecomeA(ClassOf<RectTransform>());
    OnPositionSet();
    Arrange();
}

void RectTransform::CopyPlacement(const RectTransform& other) {
    SetLocalPosition(other.LocalPosition());
    SetLocalRotation(other.LocalRotation());
    SetLocalScale(other.LocalScale());
    if (!other.isRevealed) return;
    Reveal();
    anchorMin = other.anchorMin;
    anchorMax = other.anchorMax;
    pivot = other.pivot;
    sizeDelta = other.sizeDelta;
    anchoredPosition = other.anchoredPosition;
    Arrange();
}

void RectTransform::Change(Vector2& setting, const Vector2& value) {
    Require(IsFinite(value), "rectangle");
    if (setting == value) return;
    setting = value;
    Arrange();
}

Rect RectTransform::ParentRect() const {
    return Parent() ? static_cast<const RectTransform*>(Parent())->rect : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect frame = ParentRect();
    return frame.Min() + frame.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Arrange() {
    if (!isRevealed) return;
    const Vector2 position = AnchorPoint() + anchoredPosition;
    const Vector2 size = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    const Vector2 corner = -size * pivot;
    // Settings that are each finite can still overflow together. The rectangle then stays as it was.
    if (!IsFinite(position) || !IsFinite(corner + size)) return;

    Place({position, LocalPosition().z});
    const Rect arranged{corner.x, corner.y, size.x, size.y};
    if (std::exchange(rect, arranged) == arranged) return;
    for (size_t i = 0; i < Children().size(); ++i) static_cast<RectTransform*>(Children()[i])->Arrange();
    gameObject().Notify(&Behaviour::OnRectTransformDimensionsChange);
}

void RectTransform::OnPositionSet() {
    if (isRevealed) anchoredPosition = Vector2(LocalPosition()) - AnchorPoint();
}

void RectTransform::OnNewParent() {
    Arrange();
}

} // namespace vorpel
