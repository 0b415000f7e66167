/*
 * Moves an object about a remembered place while a sequence runs. `Shake` replaces the running
 * sequence with a new `Run`, which samples the curve once a frame, and `OnDisable` breaks it off.
 * All of them rely on `originPos`, which must never be read from the transform in mid-swing.
 */
#include "scene/battle/CameraShake.h"

#include "engine/world/Required.h"

namespace vorpel {

void CameraShake::Describe(Class<CameraShake, Behaviour>& c) {
    c.Doc(
        "Swings its object along a direction by a curve, about the place where it stood at the start, as a camera "
        "shakes.");
    c.Method<&CameraShake::Shake>("Shake").Doc(
        "Swings the object for `useTime` seconds and puts it back where it stood; a shake under way begins again from "
        "that place.");
    c.Field<&CameraShake::useTime>("useTime", Authored | Scripted)
        .Doc("How long a shake lasts, in seconds of game time.");
    c.Field<&CameraShake::distance>("distance", Authored | Scripted)
        .Doc("How far the swing reaches where the curve is 1, in world units.");
    c.Field<&CameraShake::direction>("direction", Authored | Scripted)
        .Doc("The world direction of the swing; only its direction counts, not its length.");
    c.Field<&CameraShake::curve>("curve", Authored | Scripted)
        .Doc(
            "The share of `distance` over the share of `useTime` passed, both from 0 to 1; a shake without it is an "
            "error.");
}
VORPEL_REGISTER(CameraShake);

void CameraShake::Shake() {
    StopAllSequences();
    StartSequence(Run());
}

Sequence CameraShake::Run() {
    // Before the start step the first shake records the place itself. A restarted shake finds
    // `isShaking` still set and keeps the old place, not the displaced one.
    if (!KnowsOrigin()) originPos = transform().Position();
    isShaking = true;
    transform().SetPosition(originPos);
    const Vector3 along = Normalized(direction);
    float passed = 0;
    // With a `useTime` of 0 or less the loop is skipped, so the division by it never happens.
    while (passed < useTime) {
        const float share = Required(*this, curve, "curve").Evaluate(passed / useTime);
        transform().SetPosition(originPos + along * share * distance);
        // Added after the move, so the first sample is at share 0. With a `useTime` of 1 and
        // frames of 0.25 the samples are at 0, 0.25, 0.5 and 0.75.
        passed += Time::Delta();
        co_await EndOfFrame{};
    }
    transform().SetPosition(originPos);
    isShaking = false;
}

void CameraShake::Start() {
    // A shake may already have moved the object by now, in which case the place that it recorded
    // stands.
    if (!KnowsOrigin()) originPos = transform().Position();
    isPastStart = true;
}

void CameraShake::OnDisable() {
    StopAllSequences();
    if (KnowsOrigin()) transform().SetPosition(originPos);
    // A stopped sequence does not reach its own last lines, so the place and the flag are restored
    // here.
    isShaking = false;
}

} // namespace vorpel
