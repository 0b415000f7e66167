/*
 * Keeps one material for each combination of inputs, so that graphics with equal settings share
 * it. GetGraphicMaterial builds a key from the inputs, copies a default material on the first
 * request and adds the object to its users. ClearMaterial takes one use away and destroys the
 * material when none is left, so each successful request needs one matching clear.
 */
#include <unordered_map>

#include "ui/graphics/ShaderNameIDCache.h"
#include "ui/graphics/TEffectUtils.h"
#include "ui/graphics/TPixelMask.h"

namespace vorpel {
namespace {

Static<Ref<Material>> defaultGraphicMaterial;
Static<Ref<Material>> defaultSDFMaterial;
Static<std::unordered_map<std::string, std::shared_ptr<GUIMaterialData>>> managedMaterials;

int IdOf(const Ref<Object>& object) {
    return object ? object->Id() : 0;
}

void UseTexture(Material& material, PropertyId keyword, std::string_view property, const Ref<Texture2D>& texture) {
    // Keyword and texture are set together or not at all.
    if (!texture) return;
    material.EnableKeyword(keyword);
    material.SetTexture(ShaderNameIDCache::GetID(property), texture);
}

} // namespace

Ref<Material> TEffectUtils::DefaultGraphicMaterial() {
    if (!*defaultGraphicMaterial) defaultGraphicMaterial = Material::OfShader("UI/TGUIGraphic");
    return *defaultGraphicMaterial;
}

void TEffectUtils::SetDefaultGraphicMaterial(Ref<Material> material) {
    // Affects only materials copied from now on; those in the cache stay as they are. After a
    // null, the next request makes the default anew.
    defaultGraphicMaterial = std::move(material);
}

Ref<Material> TEffectUtils::DefaultSDFGraphicMaterial() {
    if (!*defaultSDFMaterial) defaultSDFMaterial = Material::OfShader("UI/TGUIGraphic_Font");
    return *defaultSDFMaterial;
}

void TEffectUtils::SetDefaultSDFGraphicMaterial(Ref<Material> material) {
    defaultSDFMaterial = std::move(material);
}

std::shared_ptr<GUIMaterialData> TEffectUtils::GetGraphicMaterial(GameObject& o, const Ref<Texture2D>& alphaTex,
                                                                  const Ref<TPixelMask>& mask, int gray,
                                                                  const Ref<Texture>& mainTex, bool isSDF,
                                                                  const Ref<Texture2D>& selfMask) {
    if (!alphaTex && !mask && !mainTex && gray == gray_level::none && !isSDF && !selfMask) return nullptr;

    // Null objects count as 0: an alpha texture with id 12 at grey level 1 and nothing else gives
    // "12_0_0_1_False_0".
    const std::string key = fmt::format("{}_{}_{}_{}_{}_{}", IdOf(alphaTex), IdOf(mask), IdOf(mainTex), gray,
                                        isSDF ? "True" : "False", IdOf(selfMask));
    auto entry = managedMaterials->find(key);
    if (entry == managedMaterials->end()) {
        // A copy, because the keywords set below would otherwise change the default for all its
        // users.
        const Ref<Material> material = (isSDF ? DefaultSDFGraphicMaterial() : DefaultGraphicMaterial())->Copy();
        UseTexture(*material, "_ALPHASPLIT", "_AlphaTex", alphaTex);
        // The mask sets only a keyword here, but its id in the key gives each mask a material of
        // its own.
        if (mask) material->EnableKeyword("_MASK");
        if (mainTex) material->SetMainTexture(mainTex);
        if (gray == gray_level::gray2) material->EnableKeyword("_GRAY2");
        if (gray == gray_level::gray) material->EnableKeyword("_GRAY");
        UseTexture(*material, "_SELF_MASK", "_SelfMask", selfMask);
        entry = managedMaterials->emplace(key, std::make_shared<GUIMaterialData>(GUIMaterialData{key, material})).first;
    }
    // Added on each call, even for an object that is already listed, so two requests need two
    // clears.
    entry->second->children.emplace_back(&o);
    return entry->second;
}

void TEffectUtils::ClearMaterial(GameObject& o, const GUIMaterialData* matData) {
    // A null `matData`, as GetGraphicMaterial gives for neutral inputs, ends up here as nothing to
    // clear.
    const auto entry = matData ? managedMaterials->find(matData->id) : managedMaterials->end();
    if (entry == managedMaterials->end()) return;
    std::vector<Ref<GameObject>>& users = entry->second->children;
    const auto user = std::find(users.begin(), users.end(), &o);
    // Removes a single entry, so other uses by the same object still count.
    if (user != users.end()) users.erase(user);
    if (!users.empty()) return;
    // Destroyed before the erase, which ends `entry` and may free `matData` too.
    Destroy(entry->second->mat);
    managedMaterials->erase(entry);
}

} // namespace vorpel
