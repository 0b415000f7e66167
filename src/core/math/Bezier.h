#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Object.h"

namespace vorpel {

/// A straight segment from `p0` to `p1`, or a quadratic curve from `p0` past `p1` to `p2`.
class Bezier final : public Record {
public:
    static void Describe(Class<Bezier, Record>& c);

    static constexpr int straight = 2;
    static constexpr int quadratic = 3;

    Bezier(Vector3 p0, Vector3 p1) : p0(p0), p1(p1), powType(straight) {}
    Bezier(Vector3 p0, Vector3 p1, Vector3 p2) : p0(p0), p1(p1), p2(p2), powType(quadratic) {}

    /// `t` is not clamped.
    Vector3 GetPointAtTime(float t) const;
    /// A unit vector; zero at the end of a curve.
    Vector3 GetDir(float t) const;
    /// Measures `length`.
    void CalLenth();

    Vector3 p0;
    Vector3 p1;
    Vector3 p2;
    float length = 0;
    int powType; ///< Anything but `straight` counts as `quadratic`.
};

/// Segments joined into one path, in which each takes a share of the time that matches its length.
class BezierGroup final : public Record {
public:
    static void Describe(Class<BezierGroup, Record>& c);

    /// Leaves out a straight segment without length.
    void AddBezier(std::shared_ptr<Bezier> bezier);
    /// Measures every segment and `length`.
    void CalLenth();

    /// Both throw for an empty group.
    Vector3 GetPointAtTime(float t) const;
    Vector3 GetDir(float t) const;

    std::vector<std::shared_ptr<Bezier>> beziers;
    float length = 0;
};

} // namespace vorpel
