#include "ui/controls/lists/TScroller.h"

#include "engine/render/Camera.h"
#include "engine/toolkit/base/ScreenPoints.h"

namespace vorpel {
namespace {

constexpr float rubberBandShare = 0.2f;  ///< Of the viewport.
constexpr float refreshPullShare = 0.5f; ///< Of the rubber band.
constexpr float speedSmoothing = 0.3f;
constexpr float snapBackTime = 0.4f;
constexpr float coastingDeceleration = 4000;

} // namespace

void TScroller::Describe(Class<TScroller, UIBehaviour>& c) {
    c.Field<&TScroller::isLock>("isLock", Authored | Scripted);
    c.Field<&TScroller::isVertical>("isVertical", Authored | Scripted);
    c.Field<&TScroller::isClamp>("isClamp", Authored | Scripted);
    c.Field<&TScroller::topLoading>("topLoading", Authored | Scripted);
    c.Field<&TScroller::dragSpeed>("dragSpeed", Authored);
    c.Field<&TScroller::dealDragTopHandler>("dealDragTopHandler", Writable);
    c.Field<&TScroller::endDragHandler>("endDragHandler", Writable);
    c.Field<&TScroller::startPos>("startPos");
    c.Field<&TScroller::endPos>("endPos");
    c.Field<&TScroller::currentPos>("currentPos");
    c.Field<&TScroller::maskSize>("maskSize");
    c.Method<&TScroller::SetContentSize>("SetContentSize");
    c.Method<&TScroller::ScrollToPos>("ScrollToPos");
    c.Method<&TScroller::FinishDragTop>("FinishDragTop");
    c.Method<&TScroller::GetFlag>("GetFlag");
    c.Method<&TScroller::GetRectSize>("GetRectSize");
    c.Method<&TScroller::InverseGetRectSize>("InverseGetRectSize");
    c.Method<&TScroller::GetVectorSize>("GetVectorSize");
    c.Method<&TScroller::SetVectorSize>("SetVectorSize");
    c.Method<&TScroller::InverseSetVectorSize>("InverseSetVectorSize");
    c.Method<&TScroller::OnBeginDrag>("OnBeginDrag");
    c.Method<&TScroller::OnDrag>("OnDrag");
    c.Method<&TScroller::OnEndDrag>("OnEndDrag");
}
VORPEL_REGISTER(TScroller);

void TScroller::SetContentSize(float size) {
    totalSize = size;
    MeasureViewport();
    isMeasured = false;
}

void TScroller::MeasureViewport() {
    maskSize = GetRectSize(rectTransform().GetRect());
    addMaskSize = totalSize - maskSize;
    tweenSize = rubberBandShare * maskSize;
}

float TScroller::Resting(float pos) const {
    return Clamp(pos, std::min(-addMaskSize, 0.0f), 0.0f);
}

void TScroller::ScrollToPos(float pos, float time) {
    if (isTopLoading) return;
    glide.reset();
    isAcc = false;
    if (time > 0) return GlideTo(pos, time);
    currentPos = Resting(pos);
    UpdateCurrentPos();
}

void TScroller::GlideTo(float pos, float time) {
    glide = {Resting(pos), Time::Exact(), time};
}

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
    const float moved = GetVectorSize(point - std::exchange(dragStartPos, point));
    speed += (DivideOr(std::abs(moved), Time::Delta(), speed) - speed) * speedSmoothing;

    const float step = isVertical ? -moved : moved;
    dir = glm::sign(step);
    if (topLoading) topLoading->SetActive(currentPos >= refreshPullShare * tweenSize);
    currentPos += Resistance(step) * dragSpeed * step;
    if (isClamp) currentPos = Resting(currentPos);
    UpdateCurrentPos();
}

/// The share of a step that the content follows. Only a step that leads further past an end is held back.
float TScroller::Resistance(float step) const {
    const float overshoot = step > 0 ? currentPos : -currentPos - addMaskSize;
    if (overshoot <= 0) return 1;
    const float slack = 1 - DivideOr(std::min(overshoot, tweenSize), tweenSize, 1);
    return slack * slack;
}

void TScroller::OnEndDrag(PointerEventData& event) {
    if (!isStartDrag || isLock) return;
    if (topLoading && topLoading->ActiveSelf()) {
        topLoading->SetActive(false);
        if (dealDragTopHandler) {
            isTopLoading = true;
            dealDragTopHandler();
        }
    }
    if (isTopLoading) return;

    endPos = event.position;
    if (currentPos > 0 || -currentPos > addMaskSize) {
        GlideTo(currentPos, snapBackTime);
    } else {
        isAcc = true;
    }
    endDragHandler();
}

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
        currentPos = Lerp(currentPos, goal, static_cast<float>(Time::Exact() - glide->startTime) / glide->totalTime);
    }
}

void TScroller::StepCoasting() {
    speed = std::max(speed - coastingDeceleration * Time::Delta(), 0.0f);
    const float reached = currentPos + speed * Time::Delta() * dir;
    currentPos = Resting(reached);
    isAcc = speed > 0 && currentPos == reached;
}

void TScroller::LateUpdate() {
    if (isMeasured) return;
    MeasureViewport();
    // Content that is scrolled to its end stays there when the viewport changes.
    if (currentPos != 0) currentPos = Resting(currentPos + (maskSize - prevMaskSize.value_or(maskSize)));
    prevMaskSize = maskSize;
    isMeasured = true;
    UpdateCurrentPos();
}

} // namespace vorpel
