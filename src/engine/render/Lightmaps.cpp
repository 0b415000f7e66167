/*
 * Keeps the enabled lightmap sets in the order they were enabled and looks textures up in the last
 * one. Disabling takes a set out wherever it stands, so the one enabled before it serves again.
 */
#include "engine/render/Lightmaps.h"

namespace vorpel {
namespace {

const PropertyId keyword = "LIGHTMAP_ON";
const PropertyId textureProperty = "_Lightmap";
const PropertyId tilingProperty = textureProperty.Tiling();

Static<std::vector<Lightmaps*>> enabledSets;

} // namespace

void Lightmaps::Describe(Class<Lightmaps, Behaviour>& c) {
    c.Doc("The scene's lightmaps, which renderers pick by `lightmapIndex`; the set enabled last is the one used.");
    c.RunsInEditMode();
    c.Field<&Lightmaps::textures>("textures", Authored | Scripted)
        .Doc("The lightmaps by 0-based index; a renderer whose index has no texture here is drawn without one.");
}
VORPEL_REGISTER_ENGINE(Lightmaps);

Ref<Texture2D> Lightmaps::At(int index) {
    // The test for emptiness must come before `back()`, which needs an element. An index that the
    // last set lacks gives null, even if an earlier set has it.
    if (index < 0 || enabledSets->empty() || index >= std::ssize(enabledSets->back()->textures)) return nullptr;
    return enabledSets->back()->textures[index];
}

PropertyId Lightmaps::Keyword() {
    return keyword;
}

void Lightmaps::Write(PropertyBlock& block, Ref<Texture> lightmap, const Vector4& scaleOffset) {
    block.SetTexture(textureProperty, std::move(lightmap));
    block.SetVector(tilingProperty, scaleOffset);
}

void Lightmaps::OnEnable() {
    enabledSets->push_back(this);
}

void Lightmaps::OnDisable() {
    std::erase(*enabledSets, this);
}

} // namespace vorpel
