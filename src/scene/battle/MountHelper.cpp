#include "scene/battle/MountHelper.h"

namespace vorpel {

void MountHelper::Describe(Class<MountHelper, Behaviour>& c) {
    c.Field<&MountHelper::mountChest>("mountChest", Authored | Scripted);
    c.Field<&MountHelper::mountHead>("mountHead", Authored | Scripted);
    c.Field<&MountHelper::mountBullet>("mountBullet", Authored | Scripted);
    c.Field<&MountHelper::mountFoot>("mountFoot", Authored | Scripted);
    c.Field<&MountHelper::mountOther>("mountOther", Authored | Scripted);
    c.Field<&MountHelper::mountOther1>("mountOther1", Authored | Scripted);
    c.Field<&MountHelper::mountOther2>("mountOther2", Authored | Scripted);
}
VORPEL_REGISTER(MountHelper);

} // namespace vorpel
