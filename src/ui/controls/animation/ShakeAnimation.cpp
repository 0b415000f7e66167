/*
 * Shakes an object by placing it at random offsets from the position that `Play` recorded. `Stop`
 * takes the recorded position back and clears it, so a second `Stop`, or one before any `Play`,
 * moves nothing. The frame time handed down is ignored, but the pause test in the base's `Update`
 * still holds the shake.
 */
#include "ui/controls/animation/ShakeAnimation.h"

#include "engine/base/Random.h"

namespace vorpel {

void ShakeAnimation::Describe(Class<ShakeAnimation, TrunkAnimation>& c) {
    c.Doc(
        "Makes its object jump about the place where it was when it began to play, by unscaled time; `Stop` puts it "
        "back.");
    c.Field<&ShakeAnimation::shakeRange>("shakeRange", Authored | Scripted)
        .Doc("How far each jump goes from the starting place, in the parent's units (pixels in UI).");
    c.Field<&ShakeAnimation::shakeRate>("shakeRate", Authored | Scripted)
        .Doc("Seconds of unscaled time between jumps; 0 jumps every frame.");
    c.Field<&ShakeAnimation::lookX>("lookX", Authored | Scripted)
        .Doc("Keeps the object still along x, so that it jumps only up and down.");
    c.Field<&ShakeAnimation::lookY>("lookY", Authored | Scripted)
        .Doc("Keeps the object still along y, so that it jumps only sideways.");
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
    // Counting again from 0 drops the surplus, so an update makes at most one jump.
    t = 0;
    const float angle = Random::Between(0.0f, 2 * pi);
    // Sine and cosine give a length of 1, so with both axes free a jump covers exactly
    // `shakeRange`: an angle of 0 and a range of 10 give (0, 10).
    const Vector3 direction(lookX ? 0 : std::sin(angle), lookY ? 0 : std::cos(angle), 0);
    transform().SetLocalPosition(*cachePos + direction * shakeRange);
}

} // namespace vorpel
