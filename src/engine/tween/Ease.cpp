/*
 * Turns a share of time into a share of the way by picking a curve for the given ease. Only the
 * curves that start slowly are written out; those that end slowly are the same curves mirrored,
 * and those that do both join a curve to its mirror image. Nothing here limits `t` to 0 to 1, so
 * that is up to the caller.
 */
#include "engine/tween/Ease.h"

#include "engine/object/Class.h"

namespace vorpel {
namespace {

using Easing = float (*)(float);

float Quadratic(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// The bracket is 1 at the end, so the curve lands on the goal, but it is negative for small `t`:
// at 0.42 the result is about -0.1.
float Overshooting(float t) {
    constexpr float byATenth = 1.70158f;
    return t * t * ((byATenth + 1) * t - byATenth);
}

float Mirrored(Easing in, float t) {
    return 1 - in(1 - t);
}

// The halves meet at 0.5 because `in` gives 0 at 0 and 1 at 1. With `Quadratic`, 0.25 gives 0.25 /
// 2 = 0.125, and 0.75 gives (1 + 0.75) / 2 = 0.875.
float BothEnds(Easing in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : (1 + Mirrored(in, 2 * t - 1)) / 2;
}

} // namespace

static void Describe(Class<Ease>& c) {
    c.Doc("How a tween goes from its start to its goal: the share of the way it has gone at each share of its time.");
    c.Constant("Linear", Ease::Linear).Doc("At an even pace throughout.");
    c.Constant("InQuad", Ease::InQuad).Doc("Starts slowly and speeds up: the way gone is the square of the time.");
    c.Constant("OutQuad", Ease::OutQuad).Doc("Starts fast and slows down to the goal, as `InQuad` backwards.");
    c.Constant("InOutQuad", Ease::InOutQuad).Doc("Speeds up to halfway, then slows down to the goal, by squares.");
    c.Constant("InCubic", Ease::InCubic).Doc("Starts more slowly than `InQuad`: the way gone is the cube of the time.");
    c.Constant("OutCubic", Ease::OutCubic).Doc("Starts fast and slows down to the goal, as `InCubic` backwards.");
    c.Constant("InOutCubic", Ease::InOutCubic).Doc("Speeds up to halfway, then slows down to the goal, by cubes.");
    c.Constant("InBack", Ease::InBack)
        .Doc("Draws back behind the start by about a tenth of the way, then speeds to the goal.");
    c.Constant("OutBack", Ease::OutBack)
        .Doc("Speeds past the goal by about a tenth of the way, then settles back on it.");
}
VORPEL_REGISTER(Ease);

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::InQuad: return Quadratic(t);
        case Ease::OutQuad: return Mirrored(Quadratic, t);
        case Ease::InOutQuad: return BothEnds(Quadratic, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Mirrored(Cubic, t);
        case Ease::InOutCubic: return BothEnds(Cubic, t);
        case Ease::InBack: return Overshooting(t);
        case Ease::OutBack: return Mirrored(Overshooting, t);
        // `Linear` has no case of its own and ends here.
        default: return t;
    }
}

} // namespace vorpel
