/*
 * Turns the particle systems on and below an object on and off, and publishes a set of settings
 * that nothing here acts on. Enabling the component leads through `StartEmission` to
 * `SetEmission(true)`, and `StopEmission` takes the same path with false. No emission state is
 * kept in the class, so the last call decides. The path, timing, mount and offset fields are plain
 * data that the battle scripts have to read and apply themselves.
 */
#include "scene/battle/Effect.h"

#include "engine/render/ParticleSystem.h"

namespace vorpel {

// The enumerators are listed by hand, so one that is added to the enum in the header needs a line
// here too before it is described.
static void Describe(Class<Effect::MoveTrack>& c) {
    c.Doc("The paths that the battle scripts move an `Effect` along.");
    c.Constant("None", Effect::MoveTrack::None).Doc("The effect is not moved along a path.");
    c.Constant("Line", Effect::MoveTrack::Line).Doc("Along a straight line.");
    c.Constant("Curve", Effect::MoveTrack::Curve).Doc("Along a curve whose shape the battle scripts decide.");
    c.Constant("AnimationCurve", Effect::MoveTrack::AnimationCurve)
        .Doc("Along the curve that the effect's `animCurve` gives.");
}
VORPEL_REGISTER(Effect::MoveTrack);

// Nothing here turns a value into a place on the unit. The texts tie the values to the fields of
// `MountHelper`, and that match is kept by hand on both sides.
static void Describe(Class<Effect::MountType>& c) {
    c.Doc("Where the battle scripts mount an `Effect` on a unit.");
    c.Constant("None", Effect::MountType::None).Doc("On no particular point.");
    c.Constant("Chest", Effect::MountType::Chest).Doc("At the unit's chest.");
    c.Constant("Head", Effect::MountType::Head).Doc("At the unit's head.");
    c.Constant("Bullet", Effect::MountType::Bullet)
        .Doc("The place that the unit's bullets are launched from, its `MountHelper.mountBullet`.");
    c.Constant("Other", Effect::MountType::Other)
        .Doc("A further place of the unit's own, its `MountHelper.mountOther`.");
    c.Constant("Other1", Effect::MountType::Other1).Doc("A second further place, its `MountHelper.mountOther1`.");
    c.Constant("Foot", Effect::MountType::Foot).Doc("At the unit's feet.");
}
VORPEL_REGISTER(Effect::MountType);

// The texts repeat the initial values from the class, such as 1 for `effectTime` and true for
// `isAttack`, so a changed default has to be changed in both places.
void Effect::Describe(Class<Effect, Behaviour>& c) {
    c.Doc(
        "A battle effect: it switches its particles on when enabled, and carries settings that only the battle scripts "
        "read.");
    c.Field<&Effect::track>("track", Authored | Scripted)
        .Doc("The path that the battle scripts move the effect along; the effect itself does not read it.");
    // No timer runs in the component: its particles are switched on as soon as it is enabled,
    // whatever the delay says.
    c.Field<&Effect::delayTime>("delayTime", Authored | Scripted)
        .Doc("The seconds that the battle scripts wait before they show the effect; 0 unless set.");
    c.Field<&Effect::activeTime>("activeTime", Authored | Scripted)
        .Doc("A time in seconds that the battle scripts keep for the effect's active part; 0 unless set.");
    c.Field<&Effect::effectTime>("effectTime", Authored | Scripted)
        .Doc(
            "How long the battle scripts keep the effect, in seconds (the sample destroys a spark after it); 1 unless "
            "set.");
    c.Field<&Effect::isAutoCloseEmission>("isAutoCloseEmission", Authored | Scripted)
        .Doc(
            "Tells the battle scripts whether to stop the particles' emission when the effect's time is up; false "
            "unless set.");
    c.Field<&Effect::isAttack>("isAttack", Authored | Scripted)
        .Doc("Tells the battle scripts whether the effect belongs to an attack; true unless set.");
    c.Field<&Effect::isFollowPosition>("isFollowPosition", Authored | Scripted)
        .Doc("Tells the battle scripts whether the effect follows its mount's position; true unless set.");
    c.Field<&Effect::isFollowRotation>("isFollowRotation", Authored | Scripted)
        .Doc("Tells the battle scripts whether the effect turns with its mount; true unless set.");
    c.Field<&Effect::mountOffset>("mountOffset", Authored | Scripted)
        .Doc("The offset from its mount that the battle scripts place the effect at.");
    c.Field<&Effect::attackMount>("attackMount", Authored | Scripted)
        .Doc("Where on the attacker the battle scripts mount the effect.");
    c.Field<&Effect::defendMount>("defendMount", Authored | Scripted)
        .Doc("Where on the defender the battle scripts mount the effect.");
    // The pointer starts out null, so setting `track` to `AnimationCurve` does not by itself
    // provide a curve to follow.
    c.Field<&Effect::animCurve>("animCurve", Authored | Scripted)
        .Doc("The curve that the battle scripts move the effect by when `track` is `AnimationCurve`.");
    // The vector serves as a pair here, not as a point: its x and y are the two ends of the range.
    // Nothing checks which end is the greater.
    c.Field<&Effect::randX>("randX", Authored | Scripted)
        .Doc("A range, from x to y, that the battle scripts draw a random offset along x from.");
    c.Field<&Effect::randY>("randY", Authored | Scripted)
        .Doc("A range, from x to y, that the battle scripts draw a random offset along y from.");
    c.Field<&Effect::randZ>("randZ", Authored | Scripted)
        .Doc("A range, from x to y, that the battle scripts draw a random offset along z from.");
    // Separate from `animCurve` in spite of the similar name; setting one leaves the other as it
    // is.
    c.Field<&Effect::animationCurve>("animationCurve", Authored | Scripted)
        .Doc("A second curve for the battle scripts; the effect itself does not read it.");
    c.Method<&Effect::StartEmission>("StartEmission")
        .Doc("Lets every active particle system on and below the effect emit again, as enabling the effect does.");
    // The stop does not outlast a disable: when the component is enabled again, `OnEnable` starts
    // the emission once more.
    c.Method<&Effect::StopEmission>("StopEmission")
        .Doc(
            "Stops every active particle system on and below the effect from emitting; the particles that are there "
            "live on.");
}
VORPEL_REGISTER(Effect);

// The one place that both directions go through. The systems are looked up afresh on each call, so
// a child added since the last call is reached as well, while one that is added afterwards keeps
// its own setting until the next call.
void Effect::SetEmission(bool isOn) {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->enableEmission = isOn;
}

} // namespace vorpel
