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

float Overshooting(float t) {
    constexpr float byATenth = 1.70158f;
    return t * t * ((byATenth + 1) * t - byATenth);
}

float Mirrored(Easing in, float t) {
    return 1 - in(1 - t);
}

float BothEnds(Easing in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : (1 + Mirrored(in, 2 * t - 1)) / 2;
}

} // namespace

static void Describe(Class<Ease>& c) {
    c.Constant("Linear", Ease::Linear);
    c.Constant("InQuad", Ease::InQuad);
    c.Constant("OutQuad", Ease::OutQuad);
    c.Constant("InOutQuad", Ease::InOutQuad);
    c.Constant("InCubic", Ease::InCubic);
    c.Constant("OutCubic", Ease::OutCubic);
    c.Constant("InOutCubic", Ease::InOutCubic);
    c.Constant("InBack", Ease::InBack);
    c.Constant("OutBack", Ease::OutBack);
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
        default: return t;
    }
}

} // namespace vorpel
