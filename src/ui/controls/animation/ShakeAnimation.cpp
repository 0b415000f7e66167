#include "ui/controls/animation/ShakeAnimation.h"

#include "engine/base/Random.h"

namespace vorpel {

void ShakeAnimation::Describe(Class<ShakeAnimation, TrunkAnimation>& c) {
    c.Field<&ShakeAnimation::shakeRange>("shakeRange", Authored | Scripted);
    c.Field<&ShakeAnimation::shakeRate>("shakeRate", Authored | Scripted);
    c.Field<&ShakeAnimation::lookX>("lookX", Authored | Scripted);
    c.Field<&ShakeAnimation::lookY>("lookY", Authored | Scripted);
}
VORPEL_REGISTER(ShakeAnimation);

void ShakeAnimation::Play() {
    t = 0;
    isPlaying = true;
    cachePos = transform().LocalPosition();
}

void ShakeAnimation::Stop() {
    isPlaying = false;
    if (const auto kept = std::exchange(cachePos, std::nullopt)) transform().SetLocalPosition(*kept);
}

void ShakeAnimation::OnUpdate(float) {
    if (!isPlaying) return;
    t += Time::UnscaledDelta();
    if (t < shakeRate) return;
    t = 0;
    const float angle = Random::Between(0.0f, 2 * pi);
    const Vector3 direction(lookX ? 0 : std::sin(angle), lookY ? 0 : std::cos(angle), 0);
    transform().SetLocalPosition(*cachePos + direction * shakeRange);
}

} // namespace vorpel
