#include "scene/visuals/LODCtrlMono.h"

namespace vorpel {

void LODCtrlMono::Describe(Class<LODCtrlMono, ReferGameObjects>& c) {
    c.Field<&LODCtrlMono::type>("type", Authored);
    c.Field<&LODCtrlMono::showLevel>("showLevel", Authored);
}
VORPEL_REGISTER(LODCtrlMono);

void LODCtrlMono::SetShow(bool isShown) {
    for (const Ref<Object>& entry : monos.value_or(std::vector<Ref<Object>>())) {
        if (!entry) continue;
        auto* behaviour = entry.As<Behaviour>();
        if (!behaviour)
            throw Error("LODCtrlMono on \"{}\" lists a {}, which cannot be disabled", Name(), entry->Type().name);
        behaviour->SetEnabled(isShown);
    }
}

} // namespace vorpel
