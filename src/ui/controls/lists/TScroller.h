#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// Keeps a scroll offset along one axis: dragged with a rubber band at the ends, coasting after a release, or sent to
/// a position. It places nothing itself; a derived class does, in `UpdateCurrentPos`.
class TScroller : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(Class<TScroller, UIBehaviour>& c);

    /// The offset is brought into the new range at the next late update.
    virtual void SetContentSize(float size);

    /// At once unless `time` is above 0. Nothing happens during a refresh.
    void ScrollToPos(float pos, float time);

    /// Ends the refresh that a pull has begun.
    void FinishDragTop() { isTopLoading = false; }

    // Along the axis, or across it.
    int GetFlag() const { return isVertical ? 1 : -1; }
    float GetRectSize(const Rect& rect) const { return std::abs(GetVectorSize(rect.Size())); }
    float InverseGetRectSize(const Rect& rect) const { return std::abs(isVertical ? rect.width : rect.height); }
    float GetVectorSize(Vector2 v) const { return isVertical ? v.y : v.x; }
    Vector2 SetVectorSize(Vector2 v, float h) const { return isVertical ? Vector2(v.x, h) : Vector2(h, v.y); }
    Vector2 InverseSetVectorSize(Vector2 v, float h) const { return isVertical ? Vector2(h, v.y) : Vector2(v.x, -h); }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    void Update() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override { isMeasured = false; }

    bool isLock = false; ///< Drags are ignored.
    bool isVertical = true;
    bool isClamp = false; ///< No rubber band.
    float dragSpeed = 1;

    Ref<GameObject> topLoading; ///< Shows while a release would begin a refresh.
    Callback<void()> dealDragTopHandler;
    Callback<void()> endDragHandler;

    // Where on the screen the last drag began and ended.
    Vector2 startPos;
    Vector2 endPos;

    /// 0 at the start of the content, and negative towards its end.
    float currentPos = 0;

    /// The length of the viewport.
    float maskSize = 0;

protected:
    /// Runs after every change of the offset.
    virtual void UpdateCurrentPos() {}

private:
    struct Glide {
        float toPos;
        double startTime;
        float totalTime;
    };

    void MeasureViewport();
    float Resting(float pos) const;
    float Resistance(float step) const;
    Vector2 LocalPoint(const PointerEventData& event) const;
    void GlideTo(float pos, float time);
    void StepGlide();
    void StepCoasting();

    float totalSize = 100;
    float addMaskSize = 0; ///< By how much the content is longer than the viewport.
    float tweenSize = 20;  ///< The length of the rubber band.
    std::optional<float> prevMaskSize;
    bool isMeasured = false;

    bool isStartDrag = false;
    bool isTopLoading = false;
    Vector2 dragStartPos;

    std::optional<Glide> glide;
    bool isAcc = false;
    float speed = 0;
    float dir = 1;
};

} // namespace vorpel
