#include "core/math/Bezier.h"

#include <algorithm>

#include "engine/object/Class.h"

namespace vorpel {
namespace {

constexpr int chordsPerCurve = 100;
constexpr float directionStep = 0.0001f;

Vector3 DirectionAlong(const auto& path, float t) {
    return Normalized(path.GetPointAtTime(std::min(t + directionStep, 1.0f)) - path.GetPointAtTime(t));
}

Bezier& Segment(const std::shared_ptr<Bezier>& bezier) {
    if (!bezier) throw Error("a segment of a group cannot be nil");
    return *bezier;
}

} // namespace

void Bezier::Describe(Class<Bezier, Record>& c) {
    c.Constructor<Vector3, Vector3>();
    c.Constructor<Vector3, Vector3, Vector3>();
    c.Field<&Bezier::p0>("p0");
    c.Field<&Bezier::p1>("p1");
    c.Field<&Bezier::p2>("p2");
    c.Field<&Bezier::length>("length");
    c.Field<&Bezier::powType>("powType");
    c.Method<&Bezier::GetPointAtTime>("GetPointAtTime");
    c.Method<&Bezier::GetDir>("GetDir");
    c.Method<&Bezier::CalLenth>("CalLenth");
}
VORPEL_REGISTER(Bezier);

Vector3 Bezier::GetPointAtTime(float t) const {
    const float s = 1 - t;
    return powType == straight ? p0 * s + p1 * t : p0 * (s * s) + p1 * (2 * t * s) + p2 * (t * t);
}

Vector3 Bezier::GetDir(float t) const {
    return powType == straight ? Normalized(p1 - p0) : DirectionAlong(*this, t);
}

void Bezier::CalLenth() {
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
    c.Constructor<>();
    c.Field<&BezierGroup::beziers>("beziers");
    c.Field<&BezierGroup::length>("length");
    c.Method<&BezierGroup::AddBezier>("AddBezier");
    c.Method<&BezierGroup::CalLenth>("CalLenth");
    c.Method<&BezierGroup::GetPointAtTime>("GetPointAtTime");
    c.Method<&BezierGroup::GetDir>("GetDir");
}
VORPEL_REGISTER(BezierGroup);

void BezierGroup::AddBezier(std::shared_ptr<Bezier> bezier) {
    if (Segment(bezier).powType == Bezier::straight && Coincide(bezier->p0, bezier->p1)) return;
    beziers.push_back(std::move(bezier));
}

void BezierGroup::CalLenth() {
    length = 0;
    for (const auto& bezier : beziers) {
        Segment(bezier).CalLenth();
        length += bezier->length;
    }
}

Vector3 BezierGroup::GetPointAtTime(float t) const {
    if (beziers.empty()) throw Error("the group has no segments");
    const float target = length * t;
    float before = 0;
    for (const auto& bezier : beziers) {
        const float span = Segment(bezier).length;
        if (span != 0 && target < before + span) return bezier->GetPointAtTime((target - before) / span);
        before += span;
    }
    return beziers.back()->GetPointAtTime(1);
}

Vector3 BezierGroup::GetDir(float t) const {
    return DirectionAlong(*this, t);
}

} // namespace vorpel
