/*
 * Publishes a unit's mount points under fixed names for scripts to look up. It is data only:
 * nothing here attaches an effect, launches a bullet or checks that a place has been set.
 */
#include "scene/battle/MountHelper.h"

namespace vorpel {

// The texts of `Effect::MountType` refer to `mountBullet`, `mountOther` and `mountOther1` by name,
// so renaming one of them here means changing it there too.
void MountHelper::Describe(Class<MountHelper, Behaviour>& c) {
    c.Doc("The places on a unit where scripts attach effects and launch bullets.");
    c.Field<&MountHelper::mountChest>("mountChest", Authored | Scripted)
        .Doc("The unit's chest, where the scripts attach the effects that they mount there.");
    c.Field<&MountHelper::mountHead>("mountHead", Authored | Scripted)
        .Doc("The unit's head, where the scripts attach the effects that they mount there.");
    c.Field<&MountHelper::mountBullet>("mountBullet", Authored | Scripted)
        .Doc("The place that the unit's bullets are launched from.");
    c.Field<&MountHelper::mountFoot>("mountFoot", Authored | Scripted)
        .Doc("The unit's feet, where the scripts attach the effects that they mount there.");
    c.Field<&MountHelper::mountOther>("mountOther", Authored | Scripted)
        .Doc("A further place of the unit's own, where the scripts attach the effects that they mount at `Other`.");
    c.Field<&MountHelper::mountOther1>("mountOther1", Authored | Scripted)
        .Doc("A second further place, where the scripts attach the effects that they mount at `Other1`.");
    c.Field<&MountHelper::mountOther2>("mountOther2", Authored | Scripted)
        .Doc("A third further place, which no `Effect.MountType` names.");
}
VORPEL_REGISTER(MountHelper);

} // namespace vorpel
