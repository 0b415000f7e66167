/*
 * Tracks which objects touch a box collider and lets scripts resize that box. Contact events fill
 * and empty the set that `IsInside` reads, and disabling the component clears it. `Awake` records
 * the collider's footprint, which `ResetDetect` later feeds back through `ChangeDetect`, so a
 * reset only restores the authored zone once `Awake` has run.
 */
#include "scene/battle/EnemyDetect.h"

#include "engine/physics/BoxCollider.h"
#include "engine/world/Required.h"

namespace vorpel {

void EnemyDetect::Describe(Class<EnemyDetect, Behaviour>& c) {
    c.Doc("The objects inside a box-shaped zone, whose footprint scripts can change and restore.");
    c.Method<&EnemyDetect::ChangeDetect>("ChangeDetect")
        .Doc("newSize, newOffset",
             "Sets the zone's footprint to `newSize` and its centre to `newOffset`; only x and z count, the height "
             "stays `sizeY`.");
    // The heights are not part of what is restored: the reset takes `sizeY` and `offsetY` as they
    // are at the call.
    c.Method<&EnemyDetect::ResetDetect>("ResetDetect").Doc("Puts the zone back to the footprint recorded as it woke.");
    c.Method<&EnemyDetect::RemoveObject>("RemoveObject")
        .Doc("other",
             "Forgets `other` as inside until a contact with it begins again; nil or an object outside changes "
             "nothing.");
    // With `size.z` 20 and `offset.z` 10 this gives 20 * 0.5 + 10 = 20. `ChangeDetect` does not
    // alter the result, as it leaves the record alone.
    c.Method<&EnemyDetect::AttackRang>("AttackRang")
        .Doc("How far ahead the recorded footprint reaches, in world units: half of `size.z` plus `offset.z`.");
    c.Method<&EnemyDetect::IsInside>("IsInside")
        .Doc("other", "Whether `other` is in the zone now; false for nil and for a destroyed object.");
    c.Field<&EnemyDetect::sizeY>("sizeY", Authored | Scripted)
        .Doc("The zone's height that `ChangeDetect` gives it, in world units; 10 unless set.");
    c.Field<&EnemyDetect::offsetY>("offsetY", Authored | Scripted)
        .Doc("The height of the zone's centre that `ChangeDetect` gives it; 5 unless set.");
    c.Field<&EnemyDetect::size>("size", Authored | Scripted)
        .Doc(
            "The footprint recorded from the box collider as it wakes, with `sizeY` as y; `ResetDetect` goes back to "
            "it.");
    c.Field<&EnemyDetect::offset>("offset", Authored | Scripted)
        .Doc(
            "The centre recorded from the box collider as it wakes, with `offsetY` as y; `ResetDetect` goes back to "
            "it.");
}
VORPEL_REGISTER(EnemyDetect);

BoxCollider& EnemyDetect::Zone() const {
    return Required(*this, gameObject().GetComponent<BoxCollider>(), "BoxCollider");
}

void EnemyDetect::ChangeDetect(const Vector3& newSize, const Vector3& newOffset) {
    Zone().SetSize({newSize.x, sizeY, newSize.z});
    Zone().SetCenter({newOffset.x, offsetY, newOffset.z});
}

// The collider is only read here, so it keeps its own height until the first `ChangeDetect`. A
// collider of size (4, 3, 12) is recorded as (4, 10, 12) with the default `sizeY`.
void EnemyDetect::Awake() {
    const BoxCollider& zone = Zone();
    size = {zone.Size().x, sizeY, zone.Size().z};
    offset = {zone.Center().x, offsetY, zone.Center().z};
}

} // namespace vorpel
