#pragma once

#include "ui/controls/animation/TTweenAnimation.h"

namespace vorpel {

class ScaleAnimation final : public TTweenAnimation {
public:
    static void Describe(Class<ScaleAnimation, TTweenAnimation>& c);

    Vector3 from{0.5f};
    Vector3 to{1};

private:
    void TweenPlayIntervarl(float value) override { transform().SetLocalScale(Mix(from, to, value)); }
};

class RotateAnimation final : public TTweenAnimation {
public:
    static void Describe(Class<RotateAnimation, TTweenAnimation>& c);

    Vector3 from;
    Vector3 to{180};

private:
    void TweenPlayIntervarl(float value) override { transform().SetLocalEulerAngles(Mix(from, to, value)); }
};

/// A tween of the position between two points, which leaves the locked axes alone.
class LockableLineTween : public TTweenAnimation {
public:
    static void Describe(Class<LockableLineTween, TTweenAnimation>& c);

    Vector3 isLockAxes{0, 0, 1}; ///< Exactly 1 locks an axis.
    Vector3 from;
    Vector3 to;

protected:
    LockableLineTween() = default;

    /// On each locked axis both ends first take the value of `current`.
    template <glm::length_t N>
    glm::vec<N, float> PointAt(float value, const glm::vec<N, float>& current) {
        glm::vec<N, float> point = current;
        for (glm::length_t i = 0; i < N; ++i) {
            if (isLockAxes[i] == 1) {
                from[i] = to[i] = current[i];
            } else {
                point[i] = Mix(from[i], to[i], value);
            }
        }
        return point;
    }
};

class LineAnimation : public LockableLineTween {
public:
    static void Describe(Class<LineAnimation, LockableLineTween>& c);

private:
    void TweenPlayIntervarl(float value) override;
};

/// Moves the anchored position of a rectangle.
class RTLineAnimation final : public LineAnimation {
public:
    static void Describe(Class<RTLineAnimation, LineAnimation>& c) {
        c.Doc(
            "Tweens the anchored position of its rectangle along the line from `from` to `to`, leaving locked axes "
            "alone.");
        c.Requires<RectTransform>();
    }

private:
    void TweenPlayIntervarl(float value) override;
};

/// Moves along the line, pushed sideways by a second curve.
class FantasyLineAnimation final : public LockableLineTween {
public:
    static void Describe(Class<FantasyLineAnimation, LockableLineTween>& c);

    std::shared_ptr<AnimationCurve> fantasyCurve = AnimationCurve::Of({{0, 0}, {1, 0}});
    float fantasyCurveRange = 1;  ///< How far a value of 1 pushes, in lengths of the line.
    bool IsLineDirection = false; ///< Turns the object with the slope of that curve.

private:
    void TweenLoadFrame() override;
    void TweenPlayIntervarl(float value) override;
    void TurnAlongCurve(float value);

    float sinResult = 0;
    float cosResult = 0;
};

/// Moves along the quadratic Bezier curve whose control point is `cross`.
class BezierLineAnimation final : public TTweenAnimation {
public:
    static void Describe(Class<BezierLineAnimation, TTweenAnimation>& c);

    static Vector3 GetPointAtTime(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t);

    Vector3 from;
    Vector3 cross;
    Vector3 to;

private:
    void TweenPlayIntervarl(float value) override;
};

} // namespace vorpel
