/*
 * Moves and scales the map's rectangle in answer to pointer events, two-finger pinches and script
 * calls. `curInputStatus` says which of these has control: handlers and script calls set it, and
 * `Update` advances the matching motion each frame, after looking for a pinch. Position changes
 * end in `SafeSetMapPos`, which applies the pan range and then calls `onMapChange`. Script
 * callbacks may destroy the object or start another move, which is why `IsAlive` is checked after
 * many of them and why the status is often set before they run.
 */
#include "scene/map/MapInputManager.h"

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

constexpr float flickShare = 0.8f; ///< Of the pointer's speed.
// The share of the gap to the newest speed reading that one drag event closes; at 1, earlier
// readings would count for nothing.
constexpr float flickSmoothing = 0.3f;
constexpr float springBackSeconds = 1;
constexpr float zoomPerDiagonal = 2;    ///< What spreading the fingers across the whole screen adds to the scale.
constexpr float gotoPerRadian = 10'000; ///< The sine of a `Goto`'s distance speeds it up.

// The range is centred on 0 and `margin` narrows it at both ends: a slack of 200 allows -100 to
// 100 with no margin, and -99 to 99 with a margin of 1. With no margin, a negative slack, from a
// map smaller than the canvas, leaves 0 as the one position.
float BoundedAlongAxis(float position, float slack, float margin) {
    const float reach = std::max(slack, margin) / 2 - margin;
    return position < -reach ? -reach : std::min(position, reach);
}

} // namespace

void MapInputManager::Describe(Class<MapInputManager, UIBehaviour>& c) {
    c.Doc(
        "Pans and zooms the world map, its own rectangle: by dragging with inertia and a spring-back at the edges, by "
        "pinching, and for scripts.");
    c.Method<&MapInputManager::OnPointerDown>("OnPointerDown")
        .Doc("event",
             "Takes hold of the map, ending a drag under way with `onEndDrag`, and calls `onHold` with the map point "
             "pressed; ignored while pinched.");
    c.Method<&MapInputManager::OnPointerUp>("OnPointerUp")
        .Doc("event",
             "A click if the press moved `dragThreshold` canvas units at most: stops the map and calls `onClickEvent` "
             "with the map point.");
    c.Method<&MapInputManager::OnBeginDrag>("OnBeginDrag")
        .Doc("event", "Calls `onBeginDrag` and starts dragging the map with the pointer; ignored while pinched.");
    c.Method<&MapInputManager::OnDrag>("OnDrag").Doc("event",
                                                     "Moves the map with the pointer, within the pan range and along "
                                                     "the axes not locked, and keeps its speed for the coasting.");
    c.Method<&MapInputManager::OnEndDrag>("OnEndDrag")
        .Doc("event",
             "Calls `onEndDrag`, then lets the map coast, or spring back over a second if it was left outside "
             "`padding`.");
    c.Method<&MapInputManager::OnPointerExit>("OnPointerExit")
        .Doc("event", "A press that leaves the map is no longer a click.");
    c.Method<&MapInputManager::SafeSetMapPos>("SafeSetMapPos")
        .Doc("pos",
             "Moves the map to the anchored position `pos`, kept within the pan range; calls `onMapChange` and gives "
             "the position taken.");
    c.Method<&MapInputManager::SetDragable>("SetDragable")
        .Doc("able",
             "Lets drags move the map along both axes (true) or neither (false), by setting `lockX` and `lockY`.");
    c.Method<&MapInputManager::SetGotoFinish>("SetGotoFinish")
        .Doc("action",
             "Sets what is called, with no arguments, when a `Goto` has brought its point to the middle; nil for "
             "nothing.");
    c.Method<&MapInputManager::Goto>("Goto").Doc(
        "pos, factor",
        "Eases the map point `pos` to the middle of the screen along `moveCurve` in about 1/`factor` seconds, less for "
        "a far point; 0 never arrives.");
    c.Method<&MapInputManager::MoveTo>("MoveTo").Doc(
        "pos", "Puts the map point `pos` in the middle of the screen at once, as far as the pan range allows.");
    c.Method<&MapInputManager::FocusTo>("FocusTo").Doc(
        "screenPos, tweenTime",
        "Moves the map to half the canvas's size less the map point under `screenPos` (pixels) over `tweenTime` "
        "seconds, 0 at once; held there until input takes over.");
    c.Field<&MapInputManager::onMapChange>("onMapChange", Writable)
        .Doc("Called with no arguments after every move of the map, whatever moved it.");
    c.Field<&MapInputManager::onClickEvent>("onClickEvent", Writable)
        .Doc("Called with the map point of a click: a press let go within `dragThreshold` of where it began.");
    c.Field<&MapInputManager::onHold>("onHold", Writable)
        .Doc("Called with the map point where the map is pressed, as the press begins.");
    c.Field<&MapInputManager::onHoldCancel>("onHoldCancel", Writable)
        .Doc("Scripts may assign it, but nothing calls it.");
    c.Field<&MapInputManager::onBeginDrag>("onBeginDrag", Writable)
        .Doc("Called with no arguments as a drag of the map begins.");
    c.Field<&MapInputManager::onEndDrag>("onEndDrag", Writable)
        .Doc("Called with no arguments as a drag ends, or when a new press cuts one short.");
    c.Field<&MapInputManager::canvas>("canvas", Authored | Scripted)
        .Doc("The canvas whose event camera and size the map is measured against; the nearest above unless set.");
    c.Field<&MapInputManager::padding>("padding", Authored | Scripted)
        .Doc(
            "How far within the pan range, in canvas units, the map comes to rest after a drag; beyond that it springs "
            "back.");
    c.Field<&MapInputManager::offset>("offset", Authored | Scripted)
        .Doc("Widens the pan range, in canvas units, beyond the map's scaled size less the canvas's.");
    c.Field<&MapInputManager::scaleRange>("scaleRange", Authored | Scripted)
        .Doc("Where the zoom comes to rest: x the least scale and y the most; outside it the zoom eases back.");
    c.Field<&MapInputManager::scaleRangeForTween>("scaleRangeForTween", Authored | Scripted)
        .Doc(
            "How far a pinch may zoom, x the least scale and y the most; z is the rate a second at which the zoom "
            "eases into `scaleRange`.");
    c.Field<&MapInputManager::dragThreshold>("dragThreshold", Authored | Scripted)
        .Doc("How far a press may move, in canvas units, and still be a click; 5 unless set.");
    c.Field<&MapInputManager::lockX>("lockX", Authored | Scripted)
        .Doc("When true, drags and their coasting leave the map's x alone.");
    c.Field<&MapInputManager::lockY>("lockY", Authored | Scripted)
        .Doc("When true, drags and their coasting leave the map's y alone.");
    c.Field<&MapInputManager::lockScale>("lockScale", Authored | Scripted)
        .Doc("When true, neither pinches nor the easing into `scaleRange` zoom the map.");
    c.Field<&MapInputManager::currentScale>("currentScale", Authored | Scripted)
        .Doc(
            "The map's zoom, as its local scale; a value assigned outside `scaleRange` eases back into it, one inside "
            "shows at the next pinch.");
    c.Field<&MapInputManager::moveCurve>("moveCurve", Authored | Scripted)
        .Doc(
            "The share of the way that a `Goto` has come over the share of its time passed, both from 0 to 1; eases in "
            "and out unless set.");
}
VORPEL_REGISTER(MapInputManager);

void MapInputManager::Awake() {
    if (!canvas) canvas = gameObject().GetComponentInParent<Canvas>();
    if (canvas) canvasRt = canvas->transform().AsRect();
    // The screen's diagonal in pixels, against which `UpdatePinch` measures the spread of the
    // fingers; 1920 by 1080 gives about 2203.
    screenSize = glm::length(Screen::Size());
}

// `Awake` tolerates a missing canvas, so one that a script assigns later is picked up here at
// first use; having none by then is an error.
const RectTransform& MapInputManager::CanvasRect() {
    if (!canvasRt) canvasRt = Required(*this, canvas, "canvas").transform().AsRect();
    return *canvasRt;
}

// The result is in the units of `space`, so the same screen point gives different values for the
// canvas and for the scaled map. A point that cannot be converted gives (0, 0).
Vector2 MapInputManager::LocalPoint(const Transform& space, Vector2 screenPoint) {
    const Camera* camera = Required(*this, canvas, "canvas").EventCamera();
    return ScreenPointToLocalPoint(space, screenPoint, camera).value_or(Vector2(0));
}

// The range follows the map's scale: a map 2000 wide at scale 1.5 covers 3000, which on a canvas
// 1000 wide with no offset leaves a slack of 2000, so x may run from -1000 to 1000.
Vector2 MapInputManager::Bounded(Vector2 position, Vector2 margin) {
    const Vector2 mapSize = rectTransform().SizeDelta() * Vector2(transform().LocalScale());
    const Vector2 slack = mapSize - CanvasRect().SizeDelta() + offset;
    return {BoundedAlongAxis(position.x, slack.x, margin.x), BoundedAlongAxis(position.y, slack.y, margin.y)};
}

Vector2 MapInputManager::PositionCentring(Vector2 mapPoint) {
    // The gap between two map points is in unscaled units, so it is multiplied by the scale to
    // become a shift of the map. At scale 2, with x = 100 in the middle and 150 wanted, the map
    // moves by -100.
    return MapPosition() + currentScale * (MapPoint(Screen::Size() / 2.0f) - mapPoint);
}

// `onMapChange` is called even if the position stays the same, and it sees the new position
// already set. The returned position tells `UpdateInertia` whether an edge cut the move short.
Vector2 MapInputManager::SafeSetMapPos(Vector2 pos) {
    const Vector2 allowed = Bounded(pos, Vector2(0));
    rectTransform().SetAnchoredPosition(allowed);
    onMapChange();
    return allowed;
}

void MapInputManager::Goto(Vector2 pos, int factor) {
    const Vector2 end = PositionCentring(pos);
    const float distance = glm::distance(MapPosition(), end);
    // Checked before any member changes, so a refused call leaves the motion under way as it was.
    if (!std::isfinite(distance)) throw Error("the point is not finite");
    gotoStartRtPos = MapPosition();
    gotoEndRtPos = end;
    gotoLerp = 0;
    // With a factor of 1, a distance of 5000 gives sin(0.5) + 1, about 1.48, and so takes about
    // 0.68 seconds. A factor of 0 gives a pace of 0 and an infinite time, so the share of time
    // passed stays at 0.
    const float pace = (std::sin(distance / gotoPerRadian) + 1) * static_cast<float>(factor);
    gotoLerpTotal = DivideOr(1, pace, std::numeric_limits<float>::infinity());
    curInputStatus = InputStatus::Goto;
}

void MapInputManager::FocusTo(Vector2 screenPos, float tweenTime) {
    if (!IsFinite(screenPos)) throw Error("the point is not finite");
    // Cleared before the immediate move, so that a move started by an `onMapChange` handler is not
    // overwritten.
    curInputStatus = InputStatus::None;
    if (tweenTime <= 0) {
        SafeSetMapPos(PositionFocusing(MapPoint(screenPos)));
        return;
    }
    gotoStartRtPos = MapPosition();
    // This holds a map point, not a position as for `Goto`; `UpdateFocus` turns it into a position
    // each frame, using the canvas's size at that time.
    gotoEndRtPos = MapPoint(screenPos);
    focusStartTm = Time::Exact();
    tweenTm = tweenTime;
    curInputStatus = InputStatus::Focus;
}

// Both pointer positions start out equal, so the first `OnDrag` measures its speed from here, and
// the map's own position is kept as the base for the whole drag.
void MapInputManager::Grab(InputStatus status, Vector2 screenPoint) {
    startMousePos = prevMousePos = CanvasPoint(screenPoint);
    startRtPos = MapPosition();
    curInputStatus = status;
}

void MapInputManager::OnPointerDown(PointerEventData& event) {
    if (curInputStatus == InputStatus::Scale) return;
    if (curInputStatus == InputStatus::Move) onEndDrag();
    if (!IsAlive()) return;
    // The new status also stops any coasting, spring-back, `Goto` or focus, since `Update` does
    // nothing for `Down` but ease the zoom.
    Grab(InputStatus::Down, event.position);
    onHold(MapPoint(event.position));
}

void MapInputManager::OnPointerUp(PointerEventData& event) {
    // A drag has changed the status to `Move` by now, and leaving the map has changed it to
    // `None`, so neither ends as a click.
    if (curInputStatus != InputStatus::Down) return;
    if (glm::distance(CanvasPoint(event.position), startMousePos) > dragThreshold) return;
    curInputStatus = InputStatus::None;
    // `OnDrag` blends new readings into this speed, so it is cleared to keep an earlier drag out
    // of the next one.
    moveSpeed = Vector2(0);
    onClickEvent(MapPoint(event.position));
}

void MapInputManager::OnPointerExit(PointerEventData& /*event*/) {
    if (curInputStatus == InputStatus::Down) curInputStatus = InputStatus::None;
}

void MapInputManager::OnBeginDrag(PointerEventData& event) {
    if (curInputStatus == InputStatus::Scale) return;
    onBeginDrag();
    // Grabbing again moves the base from the press to where the drag began.
    if (IsAlive()) Grab(InputStatus::Move, event.position);
}

void MapInputManager::OnDrag(PointerEventData& event) {
    if (curInputStatus != InputStatus::Move) return;
    const Vector2 point = CanvasPoint(event.position);
    // A frame without elapsed time keeps the old speed, as there is nothing to divide by.
    if (Time::Delta() > 0) {
        // From rest, 10 units in 0.02 seconds is 500 a second; 0.8 of that is 400, and 0.3 of the
        // way there gives 120.
        moveSpeed = Lerp(moveSpeed, (point - prevMousePos) / Time::Delta() * flickShare, flickSmoothing);
    }
    moveSpeed = WithoutLockedAxes(moveSpeed);
    prevMousePos = point;
    // The position comes from the whole way since the grab, not from the last step. A map stopped
    // at an edge therefore follows again only once the pointer has come back as far as it
    // overshot.
    SafeSetMapPos(startRtPos + WithoutLockedAxes(point - startMousePos));
}

void MapInputManager::OnEndDrag(PointerEventData& /*event*/) {
    if (curInputStatus != InputStatus::Move) return;
    onEndDrag();
    if (!IsAlive()) return;
    // Speed and direction are kept apart so that `UpdateInertia` can brake the speed without
    // turning the motion.
    moveSpeedV = glm::length(moveSpeed);
    moveDir = Normalized(moveSpeed);
    overPadding = Vector2(0);
    // Drags may reach the full pan range, but rest lies `padding` inside it: with limits of 100
    // and a padding of 1, a map left at 100 overshoots by 1.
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

// Keeps the map point under `screenPoint` in place while the scale changes, as far as the pan
// range allows.
void MapInputManager::Zoom(Vector2 screenPoint, float scale) {
    if (lockScale) return;
    lastScaleCenterPos = screenPoint;
    currentScale = Clamp(scale, scaleRangeForTween.x, scaleRangeForTween.y);
    // Must be read before the local scale changes, as it is the point now under the fingers. If
    // its x is 100 and the scale grows from 1 to 1.5, the map moves by -50 to keep it there.
    const Vector2 fixedPoint = MapPoint(screenPoint);
    const float growth = currentScale - transform().LocalScale().x;
    // Set before the move, because `Bounded` works out the pan range from the local scale.
    transform().SetLocalScale(Vector3(currentScale));
    SafeSetMapPos(MapPosition() - fixedPoint * growth);
}

void MapInputManager::Update() {
    // Comes first so that two fingers take over from any other motion within the same frame.
    UpdatePinch();
    if (!IsAlive()) return;
    switch (curInputStatus) {
        case InputStatus::Scale: return;
        case InputStatus::Tween:
            if (!UpdateInertia()) return;
            break;
        // The zoom is not eased during a `Goto`, whose end position was worked out for the scale
        // at its start.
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
        // A third finger leaves the status at `Scale`, so drags stay ignored until fewer than two
        // fingers remain.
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
        // Distance, midpoint and scale are fixed for the whole pinch; later frames compare with
        // them, so errors do not add up.
        touchStartDistance = distance;
        startScaleFocusPos = (first.position + second.position) / 2.0f;
        touchStartScale = currentScale;
    }
    if (eitherHas(TouchPhase::Moved)) {
        // On a diagonal of 2000 pixels, spreading the fingers by 500 more gives 0.25, which adds
        // 0.5 to the starting scale. A diagonal of 0 gives no zoom.
        const float spread = DivideOr(distance - touchStartDistance, screenSize, 0);
        Zoom(startScaleFocusPos, touchStartScale + spread * zoomPerDiagonal);
    }
    if (first.IsOver() || second.IsOver()) curInputStatus = InputStatus::None;
}

bool MapInputManager::UpdateInertia() {
    // Braking is constant: a speed of 1000 lasts about a quarter of a second and carries the map
    // about 125 units.
    moveSpeedV -= moveAcc * Time::Delta();
    if (moveSpeedV <= 0) {
        curInputStatus = InputStatus::None;
        return false;
    }
    const Vector2 wanted = MapPosition() + moveDir * moveSpeedV * Time::Delta();
    // Getting back the wanted position means that no edge was met, and the coasting goes on.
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
    // Set before the last step, so a move started by its `onMapChange` handler stays in force.
    if (progress >= 1) curInputStatus = InputStatus::None;
    // Only the change in the remaining overshoot is applied. An overshoot of 10 shrinks to 9 at
    // progress 0.1 and to 7.2 at 0.2, moving the map by 1 and then 1.8; at progress 1 the factor
    // is 0, so the rest goes at once, whatever the frame rate.
    const Vector2 before = std::exchange(overPadding, overPadding * (1 - progress));
    SafeSetMapPos(MapPosition() + (overPadding - before));
}

void MapInputManager::UpdateGoto() {
    gotoLerp += Time::Delta();
    const float t = Required(*this, moveCurve, "moveCurve").Evaluate(gotoLerp / gotoLerpTotal);
    SafeSetMapPos(gotoStartRtPos * (1 - t) + gotoEndRtPos * t);
    // Arrival is judged by the curve's value and not by the time, so a custom `moveCurve` has to
    // reach 1 for the `Goto` to finish.
    if (t < 1 || !IsAlive()) return;
    // Cleared before the callback, which may thus start the next `Goto`.
    curInputStatus = InputStatus::None;
    onGotoFinish();
}

void MapInputManager::UpdateFocus() {
    const Vector2 target = PositionFocusing(gotoEndRtPos);
    const auto passed = static_cast<float>(Time::Exact() - focusStartTm);
    // The status stays at `Focus` after the time is up, so the target is set again each frame and
    // `onMapChange` keeps being called.
    SafeSetMapPos(passed < tweenTm ? Lerp(gotoStartRtPos, target, passed / tweenTm) : target);
}

void MapInputManager::EaseZoomIntoRange() {
    const bool isTooLarge = currentScale > scaleRange.y;
    if (!isTooLarge && currentScale >= scaleRange.x) return;
    // Closes a share of the gap each frame: with a rate of 3 and a frame of 0.02 seconds, 6% of
    // it, so a scale of 6 over a limit of 5 becomes 5.94. `Zoom` then applies the limits of
    // `scaleRangeForTween`.
    currentScale = Lerp(currentScale, isTooLarge ? scaleRange.y : scaleRange.x, scaleRangeForTween.z * Time::Delta());
    Zoom(lastScaleCenterPos, currentScale);
}

} // namespace vorpel
