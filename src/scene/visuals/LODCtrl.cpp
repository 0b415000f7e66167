#include "scene/visuals/LODCtrl.h"

namespace vorpel {

void LODCtrl::Describe(Class<LODCtrl, Behaviour>& c) {
    c.Field<&LODCtrl::type>("type", Authored | Scripted);
    c.Field<&LODCtrl::showLevel>("showLevel", Authored | Scripted);
    c.Field<&LevelOfDetail::level>("level");
    c.Method<&LevelOfDetail::SetLODLevel>("SetLODLevel");
}
VORPEL_REGISTER(LODCtrl);

} // namespace vorpel
