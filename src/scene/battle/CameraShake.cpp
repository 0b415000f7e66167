#include "scene/battle/CameraShake.h"

#include "engine/world/Required.h"

namespace vorpel {

void CameraShake::Describe(Class<CameraShake, Behaviour>& c) {
    c.Method<&CameraShake::Shake>("Shake");
    c.Field<&CameraShake::useTime>("useTime", Authored | Scripted);
    c.Field<&CameraShake::distance>("distance", Authored | Scripted);
    c.Field<&CameraShake::direction>("direction", Authored | Scripted);
    c.Field<&CameraShake::curve>("curve", Authored | Scripted);
}
VORPEL_REGISTER(CameraShake);

void CameraShake::Shake() {
    StopAllSequences();
    StartSequence(Run());
}

Sequence CameraShake::Run() {
    if (!KnowsOrigin()) originPos = transform().Position();
    isShaking = true;
    transform().SetPosition(originPos);
    const Vector3 along = Normalized(direction);
    float passed = 0;
    while (passed < useTime) {
        const float share = Required(*this, curve, "curve").Evaluate(passed / useTime);
        transform().SetPosition(originPos + along * share * distance);
        passed += Time::Delta();
        co_await EndOfFrame{};
    }
    transform().SetPosition(originPos);
    isShaking = false;
}

void CameraShake::Start() {
    if (!KnowsOrigin()) originPos = transform().Position();
    isPastStart = true;
}

void CameraShake::OnDisable() {
    StopAllSequences();
    if (KnowsOrigin()) transform().SetPosition(originPos);
    isShaking = false;
}

} // namespace vorpel
