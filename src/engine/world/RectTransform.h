#pragma once

#include "engine/world/Transform.h"

namespace vorpel {

/// A transform with a rectangle that is anchored in its parent's. Its x and y follow from the anchors.
///
/// Every transform is made as one of these, and only begins to say so when one is added to its object. That way
/// whoever holds the transform still holds it afterwards. Until then it is a plain transform, and its rectangle takes
/// no memory.
class RectTransform final : public Transform {
public:
    static void Describe(Class<RectTransform, Transform>& c);

    const Vector2& AnchorMin() const { return Part().anchorMin; }
    const Vector2& AnchorMax() const { return Part().anchorMax; }
    const Vector2& Pivot() const { return Part().pivot; }
    const Vector2& SizeDelta() const { return Part().sizeDelta; }
    const Vector2& AnchoredPosition() const { return Part().anchoredPosition; }

    void SetAnchorMin(const Vector2& anchor) { Change(&Area::anchorMin, anchor); }
    void SetAnchorMax(const Vector2& anchor) { Change(&Area::anchorMax, anchor); }
    void SetPivot(const Vector2& point) { Change(&Area::pivot, point); }
    void SetSizeDelta(const Vector2& size) { Change(&Area::sizeDelta, size); }
    void SetAnchoredPosition(const Vector2& position) { Change(&Area::anchoredPosition, position); }

    /// The bottom left and top right corners, measured from their anchors.
    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vector2 OffsetMax() const { return AnchoredPosition() + SizeDelta() * (1.0f - Pivot()); }
    void SetOffsetMin(const Vector2& offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(const Vector2& offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(const Vector2& min, const Vector2& max);

    /// In its own space, whose origin is the pivot.
    const Rect& GetRect() const { return Part().rect; }

    /// Makes the rectangle that large whatever the anchors are.
    void SetSize(const Vector2& size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    friend GameObject;

    /// What a rect transform has beyond a plain one.
    struct Area {
        Vector2 anchorMin{0.5f};
        Vector2 anchorMax{0.5f};
        Vector2 pivot{0.5f};
        Vector2 sizeDelta{100};
        Vector2 anchoredPosition;
        Rect rect;
    };

    /// What a plain transform reads as.
    static const Area plain;

    RectTransform() = default;

    const Area& Part() const { return area ? *area : plain; }
    Area& OwnPart();
    void Reveal();
    void CopyPlacement(const RectTransform& other);
    void Change(Vector2 Area::* setting, const Vector2& value);
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    void Arrange();

    void OnPositionSet() override;
    void OnNewParent() override;

    bool isRevealed = false;
    std::unique_ptr<Area> area; ///< Made when it is first changed or revealed.
};

} // namespace vorpel
