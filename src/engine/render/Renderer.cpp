/*
 * Gives renderers their materials, their property values and their way into a camera's draw list.
 * A derived renderer passes an item to Add, which tests whether the camera sees it, fills in
 * material and properties, and enters it under a sort key. Materials are shared until someone asks
 * for an own one. The copy then takes the shared one's slot and is also remembered in `ownCopies`,
 * and comparing the two lists later shows whether a slot still holds the renderer's own material.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/ScriptedProperties.h"

namespace vorpel {

void Renderer::Describe(Class<Renderer, Behaviour>& c) {
    c.Doc("A component that cameras draw with its materials, if its layer is in their `cullingMask`.");
    c.Abstract();
    c.RunsInEditMode();
    c.Field<&Renderer::sharedMaterials>("sharedMaterials", Authored | Scripted)
        .Doc(
            "Its materials, one for each part of what it draws; a missing one draws with the renderer's default "
            "shader.");
    c.Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial")
        .Doc("Its first material, which other renderers may share: a change to it shows on all of them.");
    c.Property<&Renderer::OwnMaterial, &Renderer::SetSharedMaterial>("material")
        .Doc(
            "Its first material as its own: reading it first puts a copy in place of a shared one. Setting it shares.");
    // Authored files only write this property, so it has no getter, and loading a template makes
    // no copy of a material.
    c.Property<nullptr, &Renderer::SetSharedMaterial>("material", Authored)
        .Doc("Its first material, as the template names it.");
    c.Property<&Renderer::OwnMaterials>("materials")
        .Doc("All its materials as its own, each shared one first replaced by a copy, as `material` does.");
    c.Field<&Renderer::sortingOrder>("sortingOrder", Authored | Scripted)
        .Doc("Draws it after those of lower order, before the render queue and the distance are weighed.");
    c.Field<&Renderer::lightmapIndex>("lightmapIndex")
        .Doc("The 0-based index of its lightmap in the enabled `Lightmaps`; negative for none. A copy has none.");
    // The field above is not marked as authored, so scene files reach the index through this
    // setter.
    c.Property<nullptr, &Renderer::SetLightmapIndex>("lightmapIndex", Authored)
        .Doc("The 0-based index of its lightmap in the enabled `Lightmaps`, as the scene file gives it; -1 for none.");
    c.Field<&Renderer::lightmapScaleOffset>("lightmapScaleOffset", Authored | Scripted)
        .Doc("Where its part of the lightmap lies: scale in x and y, then offset in z and w, in texture coordinates.");
    c.Method("GetPropertyBlock", [](Renderer& self, MaterialPropertyBlock& block) {
         // The cast assigns only the property values and leaves the Record part of the script's
         // object alone.
         static_cast<PropertyBlock&>(block) = self.properties;
     }).Doc("block", "Copies the renderer's own property values into `block`, in place of what it held.");
    c.Method("SetPropertyBlock",
             [](Renderer& self, MaterialPropertyBlock* block) {
                 self.properties = block ? PropertyBlock(*block) : PropertyBlock();
             })
        .Doc("block",
             "Draws with a copy of `block`'s values over its materials', for this renderer alone; nil clears them.");
}
VORPEL_REGISTER_ENGINE(Renderer);

Ref<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    // `front` needs an element, so an empty list first gets one. Materials after the first stay as
    // they are.
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

Ref<Material> Renderer::OwnMaterial() {
    return OwnMaterialAt(0);
}

std::vector<Ref<Material>> Renderer::OwnMaterials() {
    // The test for 0 makes the loop run once even on an empty list. OwnMaterialAt then adds a
    // slot, so the result holds a copy of the default material.
    for (size_t i = 0; i == 0 || i < sharedMaterials.size(); ++i) OwnMaterialAt(i);
    return sharedMaterials;
}

// An index past the end and an empty slot both give the shared material of the default shader.
Ref<Material> Renderer::MaterialAt(size_t index) const {
    const bool isGiven = index < sharedMaterials.size() && sharedMaterials[index];
    return isGiven ? sharedMaterials[index] : Material::Shared(DefaultShader());
}

Ref<Material> Renderer::OwnMaterialAt(size_t index) {
    sharedMaterials.resize(std::max(sharedMaterials.size(), index + 1));
    // Both lists get the same length, so the index is valid in each.
    ownCopies.resize(sharedMaterials.size());
    // A copy counts as own only while it is still in its slot. If material M is replaced by copy
    // C, later reads return C; once SetSharedMaterial puts N there, the next read copies N. The
    // first test covers a slot that is empty in both lists, which would compare equal.
    if (!ownCopies[index] || ownCopies[index] != sharedMaterials[index]) {
        ownCopies[index] = sharedMaterials[index] = MaterialAt(index)->Copy();
    }
    return ownCopies[index];
}

void Renderer::Add(const Camera& camera, DrawList& list, DrawItem item, const Bounds& bounds, size_t materialIndex) {
    if (!camera.Sees(gameObject().Layer()) || !camera.MaySee(bounds, item.toWorld)) return;
    item.material = MaterialAt(materialIndex).Get();
    // The item points at this renderer's block, so the renderer has to stay alive until the list
    // is drawn.
    item.properties = &properties;
    const float distance = camera.DistanceTo(MultiplyPoint(item.toWorld, bounds.center));
    // Sorting order weighs most: order 1 in queue 2000 comes after order 0 in queue 3000.
    list.Add(item, {sortingOrder, item.material->RenderQueue(), distance});
}

} // namespace vorpel
