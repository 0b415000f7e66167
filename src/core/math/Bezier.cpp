/*
 * Evaluates straight segments and quadratic curves, and joins them into a path that is travelled
 * by length. A group finds the segment in which a share of its total length falls, then asks that
 * segment for the point. It relies on the stored lengths, so `CalLenth` has to run after segments
 * are added or changed and before points are asked for. Directions come from two nearby points,
 * except on a straight segment, where the ends suffice.
 */
#include "core/math/Bezier.h"

#include <algorithm>

#include "engine/object/Class.h"

namespace vorpel {
namespace {

constexpr int chordsPerCurve = 100;
constexpr float directionStep = 0.0001f;

// Works for a curve and a group alike, as it needs only `GetPointAtTime`. The second sample is
// held at 1, so at `t` = 1 both points coincide and there is no direction left.
Vector3 DirectionAlong(const auto& path, float t) {
    return Normalized(path.GetPointAtTime(std::min(t + directionStep, 1.0f)) - path.GetPointAtTime(t));
}

Bezier& Segment(const std::shared_ptr<Bezier>& bezier) {
    if (!bezier) throw Error("a segment of a group cannot be nil");
    return *bezier;
}

} // namespace

void Bezier::Describe(Class<Bezier, Record>& c) {
    c.Doc("A straight segment from `p0` to `p1`, or a quadratic curve from `p0` bent towards `p1` to `p2`.");
    c.Constructor<Vector3, Vector3>().Doc("p0, p1", "The straight segment from `p0` to `p1`, of `powType` 2.");
    c.Constructor<Vector3, Vector3, Vector3>().Doc(
        "p0, p1, p2", "The quadratic curve from `p0` to `p2` that `p1` bends, of `powType` 3.");
    c.Field<&Bezier::p0>("p0").Doc("Where it starts, at time 0.");
    c.Field<&Bezier::p1>("p1").Doc(
        "Where a straight segment ends; for a curve, the point it bends towards and does not reach.");
    c.Field<&Bezier::p2>("p2").Doc("Where a curve ends, at time 1; a straight segment leaves it unused.");
    c.Field<&Bezier::length>("length").Doc("Its length as `CalLenth` last measured it; 0 until then.");
    c.Field<&Bezier::powType>("powType").Doc("2 for a straight segment; anything else is a quadratic curve.");
    c.Method<&Bezier::GetPointAtTime>("GetPointAtTime")
        .Doc("t",
             "The point at `t`, from 0 at `p0` to 1 at its end; `t` is not held to that range, and the pace is not "
             "even.");
    c.Method<&Bezier::GetDir>("GetDir").Doc("t",
                                            "The unit direction of travel at `t`; a curve gives zero at its very end.");
    c.Method<&Bezier::CalLenth>("CalLenth").Doc("Measures `length`: a curve along 100 chords, a segment exactly.");
}
VORPEL_REGISTER(Bezier);

Vector3 Bezier::GetPointAtTime(float t) const {
    const float s = 1 - t;
    // At `t` = 0.5 a curve weighs its points 0.25, 0.5 and 0.25; the weights add up to 1 at every
    // `t`.
    return powType == straight ? p0 * s + p1 * t : p0 * (s * s) + p1 * (2 * t * s) + p2 * (t * t);
}

Vector3 Bezier::GetDir(float t) const {
    return powType == straight ? Normalized(p1 - p0) : DirectionAlong(*this, t);
}

void Bezier::CalLenth() {
    // One chord measures a straight segment exactly. A curve's chords cut its bends, so its length
    // comes out slightly short at most.
    const int chords = powType == straight ? 1 : chordsPerCurve;
    length = 0;
    Vector3 previous = p0;
    for (int i = 1; i <= chords; ++i) {
        const Vector3 point = GetPointAtTime(static_cast<float>(i) / static_cast<float>(chords));
        length += glm::distance(point, previous);
        previous = point;
    }
}

void BezierGroup::Describe(Class<BezierGroup, Record>& c) {
    c.Doc("Segments joined into one path, each taking a share of the path's time that matches its length.");
    c.Constructor<>().Doc("A path without segments; `AddBezier` adds them, and then `CalLenth` measures it.");
    c.Field<&BezierGroup::beziers>("beziers").Doc("Its segments in order, as a list of copies.");
    c.Field<&BezierGroup::length>("length").Doc(
        "The sum of its segments' lengths as `CalLenth` last measured them; 0 until then.");
    c.Method<&BezierGroup::AddBezier>("AddBezier")
        .Doc("bezier",
             "Adds `bezier` at the end of the path; a straight segment without length is left out, nil is an error.");
    c.Method<&BezierGroup::CalLenth>("CalLenth")
        .Doc("Measures every segment, and the `length` of the whole path; call it after adding.");
    c.Method<&BezierGroup::GetPointAtTime>("GetPointAtTime")
        .Doc("t", "The point at `t` of the way along the path by length, from 0 to 1; an empty path is an error.");
    c.Method<&BezierGroup::GetDir>("GetDir").Doc(
        "t", "The unit direction of travel at `t` of the way along the path; zero at its end.");
}
VORPEL_REGISTER(BezierGroup);

void BezierGroup::AddBezier(std::shared_ptr<Bezier> bezier) {
    // `Segment` throws for nil before the pointer is used on the right. The group's `length` is
    // not updated by adding.
    if (Segment(bezier).powType == Bezier::straight && Coincide(bezier->p0, bezier->p1)) return;
    beziers.push_back(std::move(bezier));
}

void BezierGroup::CalLenth() {
    length = 0;
    for (const auto& bezier : beziers) {
        // Segments are held by shared pointer, so this also sets `length` on the object that other
        // holders see.
        Segment(bezier).CalLenth();
        length += bezier->length;
    }
}

Vector3 BezierGroup::GetPointAtTime(float t) const {
    if (beziers.empty()) throw Error("the group has no segments");
    // With segments of length 2 and 6, `t` = 0.5 gives a target of 4. The first ends at 2, so the
    // second is asked for (4 - 2) / 6, a third of its own time.
    const float target = length * t;
    float before = 0;
    for (const auto& bezier : beziers) {
        const float span = Segment(bezier).length;
        // A span of 0 is passed over, which avoids dividing by it. Within a curve the share of
        // length serves as its time, so the pace there is only roughly even.
        if (span != 0 && target < before + span) return bezier->GetPointAtTime((target - before) / span);
        before += span;
    }
    // Reached at `t` = 1, where the target is no longer below the sum, and for every `t` while the
    // lengths are still 0.
    return beziers.back()->GetPointAtTime(1);
}

// Both samples are taken on the whole path, so close to a joint they can lie on two different
// segments.
Vector3 BezierGroup::GetDir(float t) const {
    return DirectionAlong(*this, t);
}

} // namespace vorpel
