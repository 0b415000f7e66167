/*
 * Turns pointer drags, timed glides and coasting after a release into one scroll offset, which a
 * derived class reads in `UpdateCurrentPos` to place its content. The begin of a drag stops other
 * motion, its moves shift the offset and average a speed, and its end starts a refresh, a spring
 * back or coasting. `Update` then advances the glide or, without one, the coasting. A resize marks
 * the measurement stale, and `LateUpdate` measures again and brings the offset into the new range.
 */
#include "ui/controls/lists/TScroller.h"

#include "engine/render/Camera.h"
#include "engine/toolkit/base/ScreenPoints.h"

namespace vorpel {
namespace {

// A viewport of 500 pixels has a rubber band of 100, and a pull of 50 past the start reaches the
// refresh threshold.
constexpr float rubberBandShare = 0.2f;  ///< Of the viewport.
constexpr float refreshPullShare = 0.5f; ///< Of the rubber band.
// The weight of the newest sample in the running average of the drag speed.
constexpr float speedSmoothing = 0.3f;
constexpr float snapBackTime = 0.4f;
// In pixels per second squared: a release at 2000 pixels per second coasts for about half a second
// and 500 pixels.
constexpr float coastingDeceleration = 4000;

} // namespace

void TScroller::Describe(Class<TScroller, UIBehaviour>& c) {
    c.Doc(
        "Keeps a scroll offset along one axis: dragged with a rubber band at the ends, coasting after a release, or "
        "sent to a position. `TList` places its views by it.");
    c.Field<&TScroller::isLock>("isLock", Authored | Scripted)
        .Doc("Drags are ignored while it is true; a list's `PlayStartAnimation` sets it for as long as it runs.");
    c.Field<&TScroller::isVertical>("isVertical", Authored | Scripted)
        .Doc("The content scrolls along y when true, along x when false.");
    c.Field<&TScroller::isClamp>("isClamp", Authored | Scripted)
        .Doc("Drags stop at the ends of the content instead of stretching a rubber band past them.");
    c.Field<&TScroller::topLoading>("topLoading", Authored | Scripted)
        .Doc(
            "Shown while a pull past the start would begin a refresh, at half the rubber band (a tenth of the "
            "viewport); releasing then calls `dealDragTopHandler`.");
    c.Field<&TScroller::dragSpeed>("dragSpeed", Authored)
        .Doc("How far the content moves for each pixel that the pointer is dragged; 1 follows the pointer.");
    c.Field<&TScroller::dealDragTopHandler>("dealDragTopHandler", Writable)
        .Doc(
            "`dealDragTopHandler()` is called when a pull past the start is released with `topLoading` showing; drags "
            "and scrolls then wait for `FinishDragTop`.");
    c.Field<&TScroller::endDragHandler>("endDragHandler", Writable)
        .Doc(
            "`endDragHandler()` is called at the end of each drag, once the content has begun to coast or spring back; "
            "not when a refresh begins.");
    c.Field<&TScroller::startPos>("startPos").Doc("The screen position in pixels where the last drag began.");
    c.Field<&TScroller::endPos>("endPos").Doc("The screen position in pixels where the last drag ended.");
    c.Field<&TScroller::currentPos>("currentPos")
        .Doc("The scroll offset in pixels: 0 at the start of the content and negative towards its end.");
    c.Field<&TScroller::maskSize>("maskSize")
        .Doc("The viewport's length along the axis in pixels, measured again in the late update after a resize.");
    c.Method<&TScroller::SetContentSize>("SetContentSize")
        .Doc("size",
             "Makes the content `size` pixels long; the offset is brought into the new range at the next late update.");
    c.Method<&TScroller::ScrollToPos>("ScrollToPos")
        .Doc("pos, time",
             "Scrolls to the offset `pos` (0 the start, negative towards the end; clamped) over `time` seconds, at "
             "once if 0 or less. Ignored during a refresh.");
    c.Method<&TScroller::FinishDragTop>("FinishDragTop")
        .Doc("Ends the refresh that `dealDragTopHandler` began, so that drags and scrolls work again.");
    c.Method<&TScroller::GetFlag>("GetFlag").Doc("1 for a vertical scroller, -1 for a horizontal one.");
    c.Method<&TScroller::GetRectSize>("GetRectSize")
        .Doc("rect", "The length of `rect` along the axis in pixels, without its sign.");
    c.Method<&TScroller::InverseGetRectSize>("InverseGetRectSize")
        .Doc("rect", "The length of `rect` across the axis in pixels, without its sign.");
    c.Method<&TScroller::GetVectorSize>("GetVectorSize")
        .Doc("v", "The component of `v` along the axis: y when vertical, x when horizontal.");
    c.Method<&TScroller::SetVectorSize>("SetVectorSize")
        .Doc("v, h", "`v` with its component along the axis replaced by `h`.");
    c.Method<&TScroller::InverseSetVectorSize>("InverseSetVectorSize")
        .Doc("v, h",
             "`v` with its component across the axis replaced by `h`, negated when the scroller is horizontal.");
    c.Method<&TScroller::OnBeginDrag>("OnBeginDrag")
        .Doc("event",
             "Begins a drag at `event`'s position and stops any glide or coasting, unless `isLock`; the pointer system "
             "calls it.");
    c.Method<&TScroller::OnDrag>("OnDrag").Doc("event",
                                               "Moves the content by `event`'s movement along the axis times "
                                               "`dragSpeed`, held back past the ends; the pointer system calls it.");
    c.Method<&TScroller::OnEndDrag>("OnEndDrag")
        .Doc("event",
             "Ends a drag: begins a refresh, springs back in 0.4 seconds from past an end, or coasts; the pointer "
             "system calls it.");
}
VORPEL_REGISTER(TScroller);

// Measures at once, so that a `ScrollToPos` in the same frame clamps to the new range. The offset
// itself waits for `LateUpdate`, which clearing `isMeasured` asks for.
void TScroller::SetContentSize(float size) {
    totalSize = size;
    MeasureViewport();
    isMeasured = false;
}

void TScroller::MeasureViewport() {
    maskSize = GetRectSize(rectTransform().GetRect());
    // Negative when the content is shorter than the viewport: 300 in 500 gives -200.
    addMaskSize = totalSize - maskSize;
    tweenSize = rubberBandShare * maskSize;
}

// The nearest offset at which no rubber band is stretched. Content of 1200 in a viewport of 500
// rests between -700 and 0; content shorter than the viewport rests at 0 alone.
float TScroller::Resting(float pos) const {
    return Clamp(pos, std::min(-addMaskSize, 0.0f), 0.0f);
}

void TScroller::ScrollToPos(float pos, float time) {
    if (isTopLoading) return;
    // Both kinds of motion are dropped first, or `Update` would carry the offset away from the
    // position set here.
    glide.reset();
    isAcc = false;
    if (time > 0) return GlideTo(pos, time);
    currentPos = Resting(pos);
    UpdateCurrentPos();
}

// The goal is clamped here, so a caller may pass an offset past an end: `OnEndDrag` passes the
// current one, and 80 becomes a glide back to 0.
void TScroller::GlideTo(float pos, float time) {
    glide = {Resting(pos), Time::Exact(), time};
}

// When the screen point cannot be converted, the last known point stands in for it, so a drag sees
// no movement instead of a jump.
Vector2 TScroller::LocalPoint(const PointerEventData& event) const {
    return ScreenPointToLocalPoint(transform(), event.position, event.pressEventCamera.Get()).value_or(dragStartPos);
}

void TScroller::OnBeginDrag(PointerEventData& event) {
    if (isLock) return;
    glide.reset();
    isAcc = false;
    isStartDrag = true;
    dragStartPos = LocalPoint(event);
    startPos = event.position;
}

void TScroller::OnDrag(PointerEventData& event) {
    if (!isStartDrag || isLock || isTopLoading) return;
    const Vector2 point = LocalPoint(event);
    // The exchange stores the new point and yields the old one, so `moved` covers the movement
    // since the previous event, not since the drag began.
    const float moved = GetVectorSize(point - std::exchange(dragStartPos, point));
    // Speed has no sign; `dir` holds the direction. With 1000 so far and a sample of 2000 it
    // becomes 1300. The fallback for a frame without elapsed time is the speed itself, which
    // leaves the average unchanged.
    speed += (DivideOr(std::abs(moved), Time::Delta(), speed) - speed) * speedSmoothing;

    // Offsets fall towards the end of the content, so a vertical drag upwards, positive in y, must
    // lower the offset, while a horizontal drag to the left is negative already.
    const float step = isVertical ? -moved : moved;
    dir = glm::sign(step);
    // Judged by the offset before this step is added, so the sign follows the pull by one event.
    if (topLoading) topLoading->SetActive(currentPos >= refreshPullShare * tweenSize);
    currentPos += Resistance(step) * dragSpeed * step;
    if (isClamp) currentPos = Resting(currentPos);
    UpdateCurrentPos();
}

/// The share of a step that the content follows. Only a step that leads further past an end is held back.
float TScroller::Resistance(float step) const {
    // How far the offset already lies past the end that the step leads to. With 700 pixels of
    // excess content, an offset of -750 and a step towards the end give 50.
    const float overshoot = step > 0 ? currentPos : -currentPos - addMaskSize;
    if (overshoot <= 0) return 1;
    // Falls from 1 at the end of the content to 0 at the full length of the band. Being 50 past
    // with a band of 100 leaves 0.5, squared 0.25, so a step of 10 moves the content by 2.5 before
    // `dragSpeed`.
    const float slack = 1 - DivideOr(std::min(overshoot, tweenSize), tweenSize, 1);
    return slack * slack;
}

void TScroller::OnEndDrag(PointerEventData& event) {
    if (!isStartDrag || isLock) return;
    // The visible object doubles as the record that the pull went far enough, so it is read before
    // it is hidden.
    if (topLoading && topLoading->ActiveSelf()) {
        topLoading->SetActive(false);
        if (dealDragTopHandler) {
            // Set before the call, so that a handler which calls `FinishDragTop` straight away
            // clears it again and the drag then ends in the usual way, with a spring back.
            isTopLoading = true;
            dealDragTopHandler();
        }
    }
    if (isTopLoading) return;

    endPos = event.position;
    // Content shorter than the viewport has a negative `addMaskSize`, so it takes this branch even
    // at offset 0 and glides to where it is.
    if (currentPos > 0 || -currentPos > addMaskSize) {
        GlideTo(currentPos, snapBackTime);
    } else {
        isAcc = true;
    }
    // Comes last, so that a `ScrollToPos` made by the handler replaces the motion just started.
    endDragHandler();
}

// A glide takes precedence over coasting. At rest it returns early, which spares the derived class
// from placing its content again each frame.
void TScroller::Update() {
    if (glide) {
        StepGlide();
    } else if (isAcc) {
        StepCoasting();
    } else {
        return;
    }
    UpdateCurrentPos();
}

// Each frame covers a growing share of what is left, so the motion eases out.
void TScroller::StepGlide() {
    const float goal = Resting(glide->toPos); // The content may have shrunk since it set off.
    if (HasCome(glide->startTime + glide->totalTime, Time::Exact())) {
        currentPos = goal;
        glide.reset();
    } else {
        // The share is of the distance still left, not of the whole. In a glide of 0.4 seconds
        // from 80 to 0, a frame at 0.1 seconds gives 60 and the next at 0.2 gives 30, so the path
        // depends on the frame rate; the branch above lands exactly on the goal.
        currentPos = Lerp(currentPos, goal, static_cast<float>(Time::Exact() - glide->startTime) / glide->totalTime);
    }
}

void TScroller::StepCoasting() {
    speed = std::max(speed - coastingDeceleration * Time::Delta(), 0.0f);
    const float reached = currentPos + speed * Time::Delta() * dir;
    currentPos = Resting(reached);
    // Clamping leaves an offset within the range unchanged, so a difference means that an end was
    // hit, and the coasting stops there.
    isAcc = speed > 0 && currentPos == reached;
}

void TScroller::LateUpdate() {
    if (isMeasured) return;
    MeasureViewport();
    // Content that is scrolled to its end stays there when the viewport changes.
    if (currentPos != 0) currentPos = Resting(currentPos + (maskSize - prevMaskSize.value_or(maskSize)));
    // Kept apart from `maskSize`, which `SetContentSize` may overwrite before this method has
    // compared the two lengths.
    prevMaskSize = maskSize;
    isMeasured = true;
    UpdateCurrentPos();
}

} // namespace vorpel
