#include "scene/visuals/MaterialSwitcher.h"

#include "engine/world/Required.h"

namespace vorpel {

void MaterialSwitcher::Describe(Class<MaterialSwitcher, Behaviour>& c) {
    c.Field<&MaterialSwitcher::mats>("mats", Authored | Scripted);
    c.Field<&MaterialSwitcher::index>("index", Authored | Scripted);
    c.Property<&MaterialSwitcher::Render>("render");
    c.Method<&MaterialSwitcher::SwitchMat>("SwitchMat");
}
VORPEL_REGISTER(MaterialSwitcher);

Ref<Material> MaterialSwitcher::SwitchMat(int wanted) {
    if (wanted < 0 || wanted >= std::ssize(mats)) return nullptr;
    index = wanted;
    Required(*this, Render(), "render").SetSharedMaterial(mats[index]);
    return mats[index];
}

Ref<Renderer> MaterialSwitcher::Render() {
    if (!_render) _render = gameObject().GetComponentInChildren<Renderer>(true);
    return _render;
}

} // namespace vorpel
