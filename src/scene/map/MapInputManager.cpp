#include "scene/map/MapInputManager.h"

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

constexpr float flickShare = 0.8f; ///< Of the pointer's speed.
constexpr float flickSmoothing = 0.3f;
constexpr float springBackSeconds = 1;
constexpr float zoomPerDiagonal = 2;    ///< What spreading the fingers across the whole screen adds to the scale.
constexpr float gotoPerRadian = 10'000; ///< The sine of a `Goto`'s distance speeds it up.

float BoundedAlongAxis(float position, float slack, float margin) {
    const float reach = std::max(slack, margin) / 2 - margin;
    return position < -reach ? -reach : std::min(position, reach);
}

} // namespace

void MapInputManager::Describe(Class<MapInputManager, UIBehaviour>& c) {
    c.Method<&MapInputManager::OnPointerDown>("OnPointerDown");
    c.Method<&MapInputManager::OnPointerUp>("OnPointerUp");
    c.Method<&MapInputManager::OnBeginDrag>("OnBeginDrag");
    c.Method<&MapInputManager::OnDrag>("OnDrag");
    c.Method<&MapInputManager::OnEndDrag>("OnEndDrag");
    c.Method<&MapInputManager::OnPointerExit>("OnPointerExit");
    c.Method<&MapInputManager::SafeSetMapPos>("SafeSetMapPos");
    c.Method<&MapInputManager::SetDragable>("SetDragable");
    c.Method<&MapInputManager::SetGotoFinish>("SetGotoFinish");
    c.Method<&MapInputManager::Goto>("Goto");
    c.Method<&MapInputManager::MoveTo>("MoveTo");
    c.Method<&MapInputManager::FocusTo>("FocusTo");
    c.Field<&MapInputManager::onMapChange>("onMapChange", Writable);
    c.Field<&MapInputManager::onClickEvent>("onClickEvent", Writable);
    c.Field<&MapInputManager::onHold>("onHold", Writable);
    c.Field<&MapInputManager::onHoldCancel>("onHoldCancel", Writable);
    c.Field<&MapInputManager::onBeginDrag>("onBeginDrag", Writable);
    c.Field<&MapInputManager::onEndDrag>("onEndDrag", Writable);
    c.Field<&MapInputManager::canvas>("canvas", Authored | Scripted);
    c.Field<&MapInputManager::padding>("padding", Authored | Scripted);
    c.Field<&MapInputManager::offset>("offset", Authored | Scripted);
    c.Field<&MapInputManager::scaleRange>("scaleRange", Authored | Scripted);
    c.Field<&MapInputManager::scaleRangeForTween>("scaleRangeForTween", Authored | Scripted);
    c.Field<&MapInputManager::dragThreshold>("dragThreshold", Authored | Scripted);
    c.Field<&MapInputManager::lockX>("lockX", Authored | Scripted);
    c.Field<&MapInputManager::lockY>("lockY", Authored | Scripted);
    c.Field<&MapInputManager::lockScale>("lockScale", Authored | Scripted);
    c.Field<&MapInputManager::currentScale>("currentScale", Authored | Scripted);
    c.Field<&MapInputManager::moveCurve>("moveCurve", Authored | Scripted);
}
VORPEL_REGISTER(MapInputManager);

void MapInputManager::Awake() {
    if (!canvas) canvas = gameObject().GetComponentInParent<Canvas>();
    if (canvas) canvasRt = canvas->transform().AsRect();
    screenSize = glm::length(Screen::Size());
}

const RectTransform& MapInputManager::CanvasRect() {
    if (!canvasRt) canvasRt = Required(*this, canvas, "canvas").transform().AsRect();
    return *canvasRt;
}

Vector2 MapInputManager::LocalPoint(const Transform& space, Vector2 screenPoint) {
    const Camera* camera = Required(*this, canvas, "canvas").EventCamera();
    return ScreenPointToLocalPoint(space, screenPoint, camera).value_or(Vector2(0));
}

Vector2 MapInputManager::Bounded(Vector2 position, Vector2 margin) {
    const Vector2 mapSize = rectTransform().SizeDelta() * Vector2(transform().LocalScale());
    const Vector2 slack = mapSize - CanvasRect().SizeDelta() + offset;
    return {BoundedAlongAxis(position.x, slack.x, margin.x), BoundedAlongAxis(position.y, slack.y, margin.y)};
}

Vector2 MapInputManager::PositionCentring(Vector2 mapPoint) {
    return MapPosition() + currentScale * (MapPoint(Screen::Size() / 2.0f) - mapPoint);
}

Vector2 MapInputManager::SafeSetMapPos(Vector2 pos) {
    const Vector2 allowed = Bounded(pos, Vector2(0));
    rectTransform().SetAnchoredPosition(allowed);
    onMapChange();
    return allowed;
}

void MapInputManager::Goto(Vector2 pos, int factor) {
    const Vector2 end = PositionCentring(pos);
    const float distance = glm::distance(MapPosition(), end);
    if (!std::isfinite(distance)) throw Error("the point is not finite");
    gotoStartRtPos = MapPosition();
    gotoEndRtPos = end;
    gotoLerp = 0;
    const float pace = (std::sin(distance / gotoPerRadian) + 1) * static_cast<float>(factor);
    gotoLerpTotal = DivideOr(1, pace, std::numeric_limits<float>::infinity());
    curInputStatus = InputStatus::Goto;
}

void MapInputManager::FocusTo(Vector2 screenPos, float tweenTime) {
    if (!IsFinite(screenPos)) throw Error("the point is not finite");
    curInputStatus = InputStatus::None;
    if (tweenTime <= 0) {
        SafeSetMapPos(PositionFocusing(MapPoint(screenPos)));
        return;
    }
    gotoStartRtPos = MapPosition();
    gotoEndRtPos = MapPoint(screenPos);
    focusStartTm = Time::Exact();
    tweenTm = tweenTime;
    curInputStatus = InputStatus::Focus;
}

void MapInputManager::Grab(InputStatus status, Vector2 screenPoint) {
    startMousePos = prevMousePos = CanvasPoint(screenPoint);
    startRtPos = MapPosition();
    curInputStatus = status;
}

void MapInputManager::OnPointerDown(PointerEventData& event) {
    if (curInputStatus == InputStatus::Scale) return;
    if (curInputStatus == InputStatus::Move) onEndDrag();
    if (!IsAlive()) return;
    Grab(InputStatus::Down, event.position);
    onHold(MapPoint(event.position));
}

void MapInputManager::OnPointerUp(PointerEventData& event) {
    if (curInputStatus != InputStatus::Down) return;
    if (glm::distance(CanvasPoint(event.position), startMousePos) > dragThreshold) return;
    curInputStatus = InputStatus::None;
    moveSpeed = Vector2(0);
    onClickEvent(MapPoint(event.position));
}

void MapInputManager::OnPointerExit(PointerEventData& /*event*/) {
    if (curInputStatus == InputStatus::Down) curInputStatus = InputStatus::None;
}

void MapInputManager::OnBeginDrag(PointerEventData& event) {
    if (curInputStatus == InputStatus::Scale) return;
    onBeginDrag();
    if (IsAlive()) Grab(InputStatus::Move, event.position);
}

void MapInputManager::OnDrag(PointerEventData& event) {
    if (curInputStatus != InputStatus::Move) return;
    const Vector2 point = CanvasPoint(event.position);
    if (Time::Delta() > 0) {
        moveSpeed = Lerp(moveSpeed, (point - prevMousePos) / Time::Delta() * flickShare, flickSmoothing);
    }
    moveSpeed = WithoutLockedAxes(moveSpeed);
    prevMousePos = point;
    SafeSetMapPos(startRtPos + WithoutLockedAxes(point - startMousePos));
}

void MapInputManager::OnEndDrag(PointerEventData& /*event*/) {
    if (curInputStatus != InputStatus::Move) return;
    onEndDrag();
    if (!IsAlive()) return;
    moveSpeedV = glm::length(moveSpeed);
    moveDir = Normalized(moveSpeed);
    overPadding = Vector2(0);
    const Vector2 overshoot = MapPosition() - Bounded(MapPosition(), padding);
    if (WithoutLockedAxes(overshoot) != Vector2(0)) {
        BeginSpringBack(overshoot);
    } else {
        curInputStatus = InputStatus::Tween;
    }
}

void MapInputManager::BeginSpringBack(Vector2 overshoot) {
    curInputStatus = InputStatus::Back;
    overPadding = overshoot;
    paddingBackTime = Time::Exact();
}

void MapInputManager::Zoom(Vector2 screenPoint, float scale) {
    if (lockScale) return;
    lastScaleCenterPos = screenPoint;
    currentScale = Clamp(scale, scaleRangeForTween.x, scaleRangeForTween.y);
    const Vector2 fixedPoint = MapPoint(screenPoint);
    const float growth = currentScale - transform().LocalScale().x;
    transform().SetLocalScale(Vector3(currentScale));
    SafeSetMapPos(MapPosition() - fixedPoint * growth);
}

void MapInputManager::Update() {
    UpdatePinch();
    if (!IsAlive()) return;
    switch (curInputStatus) {
        case InputStatus::Scale: return;
        case InputStatus::Tween:
            if (!UpdateInertia()) return;
            break;
        case InputStatus::Goto: UpdateGoto(); return;
        case InputStatus::Back: UpdateSpringBack(); break;
        case InputStatus::Focus: UpdateFocus(); break;
        default: break;
    }
    if (IsAlive()) EaseZoomIntoRange();
}

void MapInputManager::UpdatePinch() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 2) {
        touchStartDistance = noPinch;
        if (touches.size() < 2 && curInputStatus == InputStatus::Scale) curInputStatus = InputStatus::None;
        return;
    }

    const Touch first = touches[0];
    const Touch second = touches[1];
    const auto eitherHas = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    const float distance = glm::distance(first.position, second.position);
    curInputStatus = InputStatus::Scale;
    // Two fingers that are left of three start a pinch of their own.
    if (eitherHas(TouchPhase::Began) || touchStartDistance == noPinch) {
        touchStartDistance = distance;
        startScaleFocusPos = (first.position + second.position) / 2.0f;
        touchStartScale = currentScale;
    }
    if (eitherHas(TouchPhase::Moved)) {
        const float spread = DivideOr(distance - touchStartDistance, screenSize, 0);
        Zoom(startScaleFocusPos, touchStartScale + spread * zoomPerDiagonal);
    }
    if (first.IsOver() || second.IsOver()) curInputStatus = InputStatus::None;
}

bool MapInputManager::UpdateInertia() {
    moveSpeedV -= moveAcc * Time::Delta();
    if (moveSpeedV <= 0) {
        curInputStatus = InputStatus::None;
        return false;
    }
    const Vector2 wanted = MapPosition() + moveDir * moveSpeedV * Time::Delta();
    if (Coincide(SafeSetMapPos(wanted), wanted)) return IsAlive();
    if (!IsAlive()) return false;
    const Vector2 rest = Bounded(wanted, padding);
    if (Coincide(wanted, rest)) {
        curInputStatus = InputStatus::None;
    } else {
        BeginSpringBack(wanted - rest);
    }
    return false;
}

void MapInputManager::UpdateSpringBack() {
    const float progress = Clamp01(static_cast<float>(Time::Exact() - paddingBackTime) / springBackSeconds);
    if (progress >= 1) curInputStatus = InputStatus::None;
    const Vector2 before = std::exchange(overPadding, overPadding * (1 - progress));
    SafeSetMapPos(MapPosition() + (overPadding - before));
}

void MapInputManager::UpdateGoto() {
    gotoLerp += Time::Delta();
    const float t = Required(*this, moveCurve, "moveCurve").Evaluate(gotoLerp / gotoLerpTotal);
    SafeSetMapPos(gotoStartRtPos * (1 - t) + gotoEndRtPos * t);
    if (t < 1 || !IsAlive()) return;
    curInputStatus = InputStatus::None;
    onGotoFinish();
}

void MapInputManager::UpdateFocus() {
    const Vector2 target = PositionFocusing(gotoEndRtPos);
    const auto passed = static_cast<float>(Time::Exact() - focusStartTm);
    SafeSetMapPos(passed < tweenTm ? Lerp(gotoStartRtPos, target, passed / tweenTm) : target);
}

void MapInputManager::EaseZoomIntoRange() {
    const bool isTooLarge = currentScale > scaleRange.y;
    if (!isTooLarge && currentScale >= scaleRange.x) return;
    currentScale = Lerp(currentScale, isTooLarge ? scaleRange.y : scaleRange.x, scaleRangeForTween.z * Time::Delta());
    Zoom(lastScaleCenterPos, currentScale);
}

} // namespace vorpel
