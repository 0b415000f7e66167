#include "scene/battle/Effect.h"

#include "engine/render/ParticleSystem.h"

namespace vorpel {

static void Describe(Class<Effect::MoveTrack>& c) {
    c.Constant("None", Effect::MoveTrack::None);
    c.Constant("Line", Effect::MoveTrack::Line);
    c.Constant("Curve", Effect::MoveTrack::Curve);
    c.Constant("AnimationCurve", Effect::MoveTrack::AnimationCurve);
}
VORPEL_REGISTER(Effect::MoveTrack);

static void Describe(Class<Effect::MountType>& c) {
    c.Constant("None", Effect::MountType::None);
    c.Constant("Chest", Effect::MountType::Chest);
    c.Constant("Head", Effect::MountType::Head);
    c.Constant("Bullet", Effect::MountType::Bullet);
    c.Constant("Other", Effect::MountType::Other);
    c.Constant("Other1", Effect::MountType::Other1);
    c.Constant("Foot", Effect::MountType::Foot);
}
VORPEL_REGISTER(Effect::MountType);

void Effect::Describe(Class<Effect, Behaviour>& c) {
    c.Field<&Effect::track>("track", Authored | Scripted);
    c.Field<&Effect::delayTime>("delayTime", Authored | Scripted);
    c.Field<&Effect::activeTime>("activeTime", Authored | Scripted);
    c.Field<&Effect::effectTime>("effectTime", Authored | Scripted);
    c.Field<&Effect::isAutoCloseEmission>("isAutoCloseEmission", Authored | Scripted);
    c.Field<&Effect::isAttack>("isAttack", Authored | Scripted);
    c.Field<&Effect::isFollowPosition>("isFollowPosition", Authored | Scripted);
    c.Field<&Effect::isFollowRotation>("isFollowRotation", Authored | Scripted);
    c.Field<&Effect::mountOffset>("mountOffset", Authored | Scripted);
    c.Field<&Effect::attackMount>("attackMount", Authored | Scripted);
    c.Field<&Effect::defendMount>("defendMount", Authored | Scripted);
    c.Field<&Effect::animCurve>("animCurve", Authored | Scripted);
    c.Field<&Effect::randX>("randX", Authored | Scripted);
    c.Field<&Effect::randY>("randY", Authored | Scripted);
    c.Field<&Effect::randZ>("randZ", Authored | Scripted);
    c.Field<&Effect::animationCurve>("animationCurve", Authored | Scripted);
    c.Method<&Effect::StartEmission>("StartEmission");
    c.Method<&Effect::StopEmission>("StopEmission");
}
VORPEL_REGISTER(Effect);

void Effect::SetEmission(bool isOn) {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->enableEmission = isOn;
}

} // namespace vorpel
