#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/ScriptedProperties.h"

namespace vorpel {

void Renderer::Describe(Class<Renderer, Behaviour>& c) {
    c.Abstract();
    c.RunsInEditMode();
    c.Field<&Renderer::sharedMaterials>("sharedMaterials", Authored | Scripted);
    c.Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial");
    c.Property<&Renderer::OwnMaterial, &Renderer::SetSharedMaterial>("material");
    c.Property<nullptr, &Renderer::SetSharedMaterial>("material", Authored);
    c.Property<&Renderer::OwnMaterials>("materials");
    c.Field<&Renderer::sortingOrder>("sortingOrder", Authored | Scripted);
    c.Field<&Renderer::lightmapIndex>("lightmapIndex");
    c.Property<nullptr, &Renderer::SetLightmapIndex>("lightmapIndex", Authored);
    c.Field<&Renderer::lightmapScaleOffset>("lightmapScaleOffset", Authored | Scripted);
    c.Method("GetPropertyBlock", [](Renderer& self, MaterialPropertyBlock& block) {
        static_cast<PropertyBlock&>(block) = self.properties;
    });
    c.Method("SetPropertyBlock", [](Renderer& self, MaterialPropertyBlock* block) {
        self.properties = block ? PropertyBlock(*block) : PropertyBlock();
    });
}
VORPEL_REGISTER_ENGINE(Renderer);

Ref<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

Ref<Material> Renderer::OwnMaterial() {
    return OwnMaterialAt(0);
}

std::vector<Ref<Material>> Renderer::OwnMaterials() {
    for (size_t i = 0; i == 0 || i < sharedMaterials.size(); ++i) OwnMaterialAt(i);
    return sharedMaterials;
}

Ref<Material> Renderer::MaterialAt(size_t index) const {
    const bool isGiven = index < sharedMaterials.size() && sharedMaterials[index];
    return isGiven ? sharedMaterials[index] : Material::Shared(DefaultShader());
}

Ref<Material> Renderer::OwnMaterialAt(size_t index) {
    sharedMaterials.resize(std::max(sharedMaterials.size(), index + 1));
    ownCopies.resize(sharedMaterials.size());
    if (!ownCopies[index] || ownCopies[index] != sharedMaterials[index]) {
        ownCopies[index] = sharedMaterials[index] = MaterialAt(index)->Copy();
    }
    return ownCopies[index];
}

void Renderer::Add(const Camera& camera, DrawList& list, DrawItem item, const Bounds& bounds, size_t materialIndex) {
    if (!camera.Sees(gameObject().Layer()) || !camera.MaySee(bounds, item.toWorld)) return;
    item.material = MaterialAt(materialIndex).Get();
    item.properties = &properties;
    const float distance = camera.DistanceTo(MultiplyPoint(item.toWorld, bounds.center));
    list.Add(item, {sortingOrder, item.material->RenderQueue(), distance});
}

} // namespace vorpel
