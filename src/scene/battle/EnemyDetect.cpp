#include "scene/battle/EnemyDetect.h"

#include "engine/physics/BoxCollider.h"
#include "engine/world/Required.h"

namespace vorpel {

void EnemyDetect::Describe(Class<EnemyDetect, Behaviour>& c) {
    c.Method<&EnemyDetect::ChangeDetect>("ChangeDetect");
    c.Method<&EnemyDetect::ResetDetect>("ResetDetect");
    c.Method<&EnemyDetect::RemoveObject>("RemoveObject");
    c.Method<&EnemyDetect::AttackRang>("AttackRang");
    c.Method<&EnemyDetect::IsInside>("IsInside");
    c.Field<&EnemyDetect::sizeY>("sizeY", Authored | Scripted);
    c.Field<&EnemyDetect::offsetY>("offsetY", Authored | Scripted);
    c.Field<&EnemyDetect::size>("size", Authored | Scripted);
    c.Field<&EnemyDetect::offset>("offset", Authored | Scripted);
}
VORPEL_REGISTER(EnemyDetect);

BoxCollider& EnemyDetect::Zone() const {
    return Required(*this, gameObject().GetComponent<BoxCollider>(), "BoxCollider");
}

void EnemyDetect::ChangeDetect(const Vector3& newSize, const Vector3& newOffset) {
    Zone().SetSize({newSize.x, sizeY, newSize.z});
    Zone().SetCenter({newOffset.x, offsetY, newOffset.z});
}

void EnemyDetect::Awake() {
    const BoxCollider& zone = Zone();
    size = {zone.Size().x, sizeY, zone.Size().z};
    offset = {zone.Center().x, offsetY, zone.Center().z};
}

} // namespace vorpel
