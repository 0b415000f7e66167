#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/base/UIBehaviour.h"
#include "engine/toolkit/canvas/Canvas.h"

namespace vorpel {

/// Pans and zooms the world map, which is its own rectangle: by dragging, with inertia and a spring-back at the edges,
/// by pinching, and for scripts. A map point is in the map's own space, a canvas point in the canvas's.
class MapInputManager final : public UIBehaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerExitHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    static void Describe(Class<MapInputManager, UIBehaviour>& c);

    enum class InputStatus {
        None,
        Down,
        Move,
        Tween, ///< Coasting after a drag.
        Scale, ///< Being pinched.
        Back,  ///< Springing back within the padding.
        Goto,
        Focus,
    };

    InputStatus Status() const { return curInputStatus; }

    /// Every move goes through here. Gives the anchored position that the pan range allowed.
    Vector2 SafeSetMapPos(Vector2 pos);
    void SetDragable(bool able) { lockX = lockY = !able; }
    void SetGotoFinish(Callback<void()> action) { onGotoFinish = std::move(action); }

    /// Eases the map point to the middle of the screen, in about a second divided by `factor`.
    void Goto(Vector2 pos, int factor);

    /// The same at once.
    void MoveTo(Vector2 pos) { SafeSetMapPos(PositionCentring(pos)); }

    /// Moves to half the canvas's size less the map point under `screenPos`. After a timed move the map is held there
    /// until input or a script takes over.
    void FocusTo(Vector2 screenPos, float tweenTime);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    void Awake() override;
    void OnEnable() override { curInputStatus = InputStatus::None; }
    void Update() override;

    Callback<void()> onMapChange;
    Ref<Canvas> canvas;                  ///< By default the nearest above.
    Vector2 padding{1};                  ///< How far within the pan range the map comes to rest.
    Vector2 offset;                      ///< Widens the pan range.
    Vector2 scaleRange{1, 5};            ///< Where the zoom comes to rest.
    Vector3 scaleRangeForTween{1, 5, 3}; ///< How far a pinch may go; z is the rate at which the zoom eases back.
    float dragThreshold = 5;             ///< How far a press may move and still be a click.
    Callback<void(Vector2)> onClickEvent;
    Callback<void(Vector2)> onHold;
    Callback<void(Vector2)> onHoldCancel; ///< Scripts assign it, but nothing calls it.
    Callback<void()> onBeginDrag;
    Callback<void()> onEndDrag;
    bool lockX = false;
    bool lockY = false;
    bool lockScale = false;
    float currentScale = 1;
    std::shared_ptr<AnimationCurve> moveCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

private:
    static constexpr float moveAcc = 4000;
    static constexpr float noPinch = -1;

    const RectTransform& CanvasRect();
    Vector2 LocalPoint(const Transform& space, Vector2 screenPoint);
    Vector2 CanvasPoint(Vector2 screenPoint) { return LocalPoint(CanvasRect(), screenPoint); }
    Vector2 MapPoint(Vector2 screenPoint) { return LocalPoint(transform(), screenPoint); }
    Vector2 MapPosition() const { return rectTransform().AnchoredPosition(); }

    /// The nearest position that lies `margin` within the pan range.
    Vector2 Bounded(Vector2 position, Vector2 margin);
    Vector2 PositionCentring(Vector2 mapPoint);
    Vector2 PositionFocusing(Vector2 mapPoint) { return CanvasRect().SizeDelta() / 2.0f - mapPoint; }
    Vector2 WithoutLockedAxes(Vector2 vector) const { return {lockX ? 0 : vector.x, lockY ? 0 : vector.y}; }

    void Grab(InputStatus status, Vector2 screenPoint);
    void BeginSpringBack(Vector2 overshoot);
    void Zoom(Vector2 screenPoint, float scale);

    void UpdatePinch();
    /// False when the inertia has ended, or met an edge, and with it the frame's update.
    bool UpdateInertia();
    void UpdateSpringBack();
    void UpdateGoto();
    void UpdateFocus();
    void EaseZoomIntoRange();

    Callback<void()> onGotoFinish;
    Ref<RectTransform> canvasRt;
    InputStatus curInputStatus = InputStatus::None;

    // Dragging and coasting, in canvas units.
    Vector2 moveSpeed;
    Vector2 moveDir;
    float moveSpeedV = 0;
    Vector2 startRtPos;
    Vector2 startMousePos;
    Vector2 prevMousePos;

    Vector2 overPadding;
    double paddingBackTime = 0;

    // Scripted moves. For a focus, the end is the map point.
    Vector2 gotoStartRtPos;
    Vector2 gotoEndRtPos;
    float gotoLerp = 0;
    float gotoLerpTotal = 0;
    double focusStartTm = 0;
    float tweenTm = 0;

    // Zooming, in pixels.
    float screenSize = 0;
    Vector2 lastScaleCenterPos;
    float touchStartDistance = noPinch;
    Vector2 startScaleFocusPos;
    float touchStartScale = 1;
};

} // namespace vorpel
