/*
 * Changes a renderer's material by index. SwitchMat checks the index, records it and assigns the
 * material to whatever Render finds, and since that lookup happens on demand, no earlier setup
 * call is needed.
 */
#include "scene/visuals/MaterialSwitcher.h"

#include "engine/world/Required.h"

namespace vorpel {

void MaterialSwitcher::Describe(Class<MaterialSwitcher, Behaviour>& c) {
    c.Doc("Swaps the material of the first renderer on or below its object for one of a list.");
    c.Field<&MaterialSwitcher::mats>("mats", Authored | Scripted)
        .Doc("The materials to switch between; `SwitchMat` takes a 0-based index into it.");
    c.Field<&MaterialSwitcher::index>("index", Authored | Scripted)
        .Doc("The 0-based index of the material last switched to; assigning it changes no material.");
    c.Property<&MaterialSwitcher::Render>("render").Doc(
        "The first renderer on or below its object, inactive ones included; found once and kept.");
    c.Method<&MaterialSwitcher::SwitchMat>("SwitchMat")
        .Doc(
            "wanted",
            "Gives the renderer `mats[wanted]` (0-based) and returns it; nil, with nothing changed, outside the list.");
}
VORPEL_REGISTER(MaterialSwitcher);

Ref<Material> MaterialSwitcher::SwitchMat(int wanted) {
    // With three materials, 0 to 2 pass while -1 and 3 are turned away; an empty list turns away
    // every index. This check has to come before `index` is written, so that a refused call leaves
    // the last choice standing.
    if (wanted < 0 || wanted >= std::ssize(mats)) return nullptr;
    index = wanted;
    Required(*this, Render(), "render").SetSharedMaterial(mats[index]);
    return mats[index];
}

Ref<Renderer> MaterialSwitcher::Render() {
    // Searches again on each call until a renderer is found, so one added later is still picked
    // up.
    if (!_render) _render = gameObject().GetComponentInChildren<Renderer>(true);
    return _render;
}

} // namespace vorpel
