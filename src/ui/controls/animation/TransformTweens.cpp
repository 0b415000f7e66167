/*
 * Holds the tweens that write to a transform: scale, Euler angles, and positions along a line, a
 * pushed line or a Bezier curve. The base class runs the time and calls `TweenPlayIntervarl` with
 * the value of `animationCurve`, which each kind mixes between its own points. That value is not
 * clamped here, so a curve that leaves 0 to 1 carries the object past its ends. The line tweens
 * share `PointAt`, which deals with locked axes.
 */
#include "ui/controls/animation/TransformTweens.h"

#include "core/math/Bezier.h"

namespace vorpel {

void ScaleAnimation::Describe(Class<ScaleAnimation, TTweenAnimation>& c) {
    c.Doc("Tweens the local scale of its object from `from` to `to`.");
    c.Field<&ScaleAnimation::from>("from", Authored | Scripted)
        .Doc("The local scale at the start of the tween; half size by default.");
    c.Field<&ScaleAnimation::to>("to", Authored | Scripted)
        .Doc("The local scale at the end of the tween; full size by default.");
}
VORPEL_REGISTER(ScaleAnimation);

// The angles are mixed component by component, not by the shortest turn: from 0 to 350 the object
// goes through 350 degrees, not 10 the other way.
void RotateAnimation::Describe(Class<RotateAnimation, TTweenAnimation>& c) {
    c.Doc("Tweens the local Euler angles of its object, in degrees, from `from` to `to`.");
    c.Field<&RotateAnimation::from>("from", Authored | Scripted)
        .Doc("The local Euler angles in degrees at the start of the tween.");
    c.Field<&RotateAnimation::to>("to", Authored | Scripted)
        .Doc("The local Euler angles in degrees at the end of the tween; half a turn about each axis by default.");
}
VORPEL_REGISTER(RotateAnimation);

void LockableLineTween::Describe(Class<LockableLineTween, TTweenAnimation>& c) {
    // `PointAt` writes the object's value into `from` and `to` on a locked axis, so unlocking it
    // later does not bring the authored ends back.
    c.Field<&LockableLineTween::isLockAxes>("isLockAxes", Authored | Scripted)
        .Doc(
            "An axis whose component is exactly 1 is not moved: its ends take the object's value there. z is locked by "
            "default.");
    c.Field<&LockableLineTween::from>("from", Authored | Scripted)
        .Doc("The local position at the start (the anchored position for `RTLineAnimation`), in the parent's units.");
    c.Field<&LockableLineTween::to>("to", Authored | Scripted)
        .Doc("The local position at the end (the anchored position for `RTLineAnimation`), in the parent's units.");
}

void LineAnimation::Describe(Class<LineAnimation, LockableLineTween>& c) {
    c.Doc("Tweens the local position of its object along the line from `from` to `to`, leaving locked axes alone.");
}
VORPEL_REGISTER(LineAnimation);
VORPEL_REGISTER(RTLineAnimation);

void LineAnimation::TweenPlayIntervarl(float value) {
    // The current position goes in so that a locked axis keeps whatever value other code has given
    // it.
    transform().SetLocalPosition(PointAt(value, transform().LocalPosition()));
}

void RTLineAnimation::TweenPlayIntervarl(float value) {
    // The pointer is used without a test; `Describe` asks for a `RectTransform` through
    // `Requires`, and this line depends on it.
    RectTransform& rect = *transform().AsRect();
    rect.SetAnchoredPosition(PointAt(value, rect.AnchoredPosition()));
}

void FantasyLineAnimation::Describe(Class<FantasyLineAnimation, LockableLineTween>& c) {
    c.Doc("Tweens the local position along the line from `from` to `to`, pushed sideways by a second curve.");
    c.Field<&FantasyLineAnimation::fantasyCurve>("fantasyCurve", Authored | Scripted)
        .Doc("Maps the time of a pass (0 to 1) to a sideways push; its default of 0 throughout keeps to the line.");
    c.Field<&FantasyLineAnimation::fantasyCurveRange>("fantasyCurveRange", Authored | Scripted)
        .Doc("How far a `fantasyCurve` value of 1 pushes, in lengths of the line.");
    c.Field<&FantasyLineAnimation::IsLineDirection>("IsLineDirection", Authored | Scripted)
        .Doc(
            "Turns the object about z to follow the slope of `fantasyCurve`; while the game is paused it keeps its "
            "direction.");
}
VORPEL_REGISTER(FantasyLineAnimation);

// Works out the sideways push once for each `Play`, so a change to the ends or the range takes
// effect at the next one. For a line from (0, 0) to (3, 4) and a range of 1, the reach is 5,
// `sinResult` is 4 and `cosResult` is 3. The push is then (-4, 3), a quarter turn to the left of
// the line. Ends that coincide give a reach of 0 and no push.
void FantasyLineAnimation::TweenLoadFrame() {
    TTweenAnimation::TweenLoadFrame();
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    const float reach = glm::distance(from, to) * fantasyCurveRange;
    sinResult = std::sin(angle) * reach;
    cosResult = std::cos(angle) * reach;
}

void FantasyLineAnimation::TweenPlayIntervarl(float value) {
    // Without this curve the object is not moved at all, not even along the line.
    if (!HasTarget(fantasyCurve != nullptr, "fantasyCurve")) return;
    // The push is read at the value that `animationCurve` gave, so it keeps in step with the place
    // on the line rather than with the raw time.
    const Vector3 sideways = Vector3(-sinResult, cosResult, 0) * fantasyCurve->Evaluate(value);
    transform().SetLocalPosition(PointAt(value, transform().LocalPosition()) + sideways);
    if (IsLineDirection) TurnAlongCurve(value);
}

void FantasyLineAnimation::TurnAlongCurve(float value) {
    const float step = Time::Delta();
    // While the game is paused there is no slope to measure, and the last direction stays.
    if (step == 0) return;
    // The frame time serves as a small step along the curve, which gives the slope by a forward
    // difference.
    const float slope = (fantasyCurve->Evaluate(value + step) - fantasyCurve->Evaluate(value)) / step;
    const float angle = std::atan(slope) * radiansToDegrees;
    // A backward pass faces the other way: a slope of 1 gives 45 degrees forward and -135
    // backward. The x and y angles are set to 0, and a result that is not finite leaves the old
    // direction.
    if (std::isfinite(angle)) transform().SetLocalEulerAngles({0, 0, mClock ? angle : angle - 180});
}

void BezierLineAnimation::Describe(Class<BezierLineAnimation, TTweenAnimation>& c) {
    c.Doc(
        "Tweens the local position along the quadratic Bezier curve from `from` to `to` whose control point is "
        "`cross`.");
    c.Field<&BezierLineAnimation::from>("from", Authored | Scripted)
        .Doc("The local position at the start of the curve.");
    c.Field<&BezierLineAnimation::cross>("cross", Authored | Scripted)
        .Doc("The control point of the curve, which the curve bends towards but does not pass through.");
    c.Field<&BezierLineAnimation::to>("to", Authored | Scripted).Doc("The local position at the end of the curve.");
    c.Method<&BezierLineAnimation::GetPointAtTime>("GetPointAtTime")
        .Doc("p0, p1, p2, t",
             "The point at `t` (0 to 1) of the quadratic Bezier curve from `p0` to `p2` with the control point `p1`.");
    // This form takes the animation as its first argument and ignores it, so that the call works
    // on an instance as well as on the class.
    c.Method("GetPointAtTime", [](BezierLineAnimation&, const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                  float t) { return GetPointAtTime(p0, p1, p2, t); })
        .Doc("p0, p1, p2, t",
             "The static `GetPointAtTime` called on an animation, which uses none of the animation's own points.");
}
VORPEL_REGISTER(BezierLineAnimation);

Vector3 BezierLineAnimation::GetPointAtTime(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    // At 0.5 the points weigh a quarter, a half and a quarter: (0, 0), (2, 4) and (4, 0) give (2,
    // 2), halfway up to the control point.
    return Bezier(p0, p1, p2).GetPointAtTime(t);
}

void BezierLineAnimation::TweenPlayIntervarl(float value) {
    // All three axes are written, as this tween has no locks. Even steps of the value do not in
    // general cover even distances along the curve.
    transform().SetLocalPosition(GetPointAtTime(from, cross, to, value));
}

} // namespace vorpel
