#include "ui/controls/animation/TransformTweens.h"

#include "core/math/Bezier.h"

namespace vorpel {

void ScaleAnimation::Describe(Class<ScaleAnimation, TTweenAnimation>& c) {
    c.Field<&ScaleAnimation::from>("from", Authored | Scripted);
    c.Field<&ScaleAnimation::to>("to", Authored | Scripted);
}
VORPEL_REGISTER(ScaleAnimation);

void RotateAnimation::Describe(Class<RotateAnimation, TTweenAnimation>& c) {
    c.Field<&RotateAnimation::from>("from", Authored | Scripted);
    c.Field<&RotateAnimation::to>("to", Authored | Scripted);
}
VORPEL_REGISTER(RotateAnimation);

void LockableLineTween::Describe(Class<LockableLineTween, TTweenAnimation>& c) {
    c.Field<&LockableLineTween::isLockAxes>("isLockAxes", Authored | Scripted);
    c.Field<&LockableLineTween::from>("from", Authored | Scripted);
    c.Field<&LockableLineTween::to>("to", Authored | Scripted);
}
VORPEL_REGISTER(LineAnimation);
VORPEL_REGISTER(RTLineAnimation);

void LineAnimation::TweenPlayIntervarl(float value) {
    transform().SetLocalPosition(PointAt(value, transform().LocalPosition()));
}

void RTLineAnimation::TweenPlayIntervarl(float value) {
    RectTransform& rect = *transform().AsRect();
    rect.SetAnchoredPosition(PointAt(value, rect.AnchoredPosition()));
}

void FantasyLineAnimation::Describe(Class<FantasyLineAnimation, LockableLineTween>& c) {
    c.Field<&FantasyLineAnimation::fantasyCurve>("fantasyCurve", Authored | Scripted);
    c.Field<&FantasyLineAnimation::fantasyCurveRange>("fantasyCurveRange", Authored | Scripted);
    c.Field<&FantasyLineAnimation::IsLineDirection>("IsLineDirection", Authored | Scripted);
}
VORPEL_REGISTER(FantasyLineAnimation);

void FantasyLineAnimation::TweenLoadFrame() {
    TTweenAnimation::TweenLoadFrame();
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    const float reach = glm::distance(from, to) * fantasyCurveRange;
    sinResult = std::sin(angle) * reach;
    cosResult = std::cos(angle) * reach;
}

void FantasyLineAnimation::TweenPlayIntervarl(float value) {
    if (!HasTarget(fantasyCurve != nullptr, "fantasyCurve")) return;
    const Vector3 sideways = Vector3(-sinResult, cosResult, 0) * fantasyCurve->Evaluate(value);
    transform().SetLocalPosition(PointAt(value, transform().LocalPosition()) + sideways);
    if (IsLineDirection) TurnAlongCurve(value);
}

void FantasyLineAnimation::TurnAlongCurve(float value) {
    const float step = Time::Delta();
    // While the game is paused there is no slope to measure, and the last direction stays.
    if (step == 0) return;
    const float slope = (fantasyCurve->Evaluate(value + step) - fantasyCurve->Evaluate(value)) / step;
    const float angle = std::atan(slope) * radiansToDegrees;
    if (std::isfinite(angle)) transform().SetLocalEulerAngles({0, 0, mClock ? angle : angle - 180});
}

void BezierLineAnimation::Describe(Class<BezierLineAnimation, TTweenAnimation>& c) {
    c.Field<&BezierLineAnimation::from>("from", Authored | Scripted);
    c.Field<&BezierLineAnimation::cross>("cross", Authored | Scripted);
    c.Field<&BezierLineAnimation::to>("to", Authored | Scripted);
    c.Method<&BezierLineAnimation::GetPointAtTime>("GetPointAtTime");
    c.Method("GetPointAtTime", [](BezierLineAnimation&, const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                  float t) { return GetPointAtTime(p0, p1, p2, t); });
}
VORPEL_REGISTER(BezierLineAnimation);

Vector3 BezierLineAnimation::GetPointAtTime(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    return Bezier(p0, p1, p2).GetPointAtTime(t);
}

void BezierLineAnimation::TweenPlayIntervarl(float value) {
    transform().SetLocalPosition(GetPointAtTime(from, cross, to, value));
}

} // namespace vorpel
