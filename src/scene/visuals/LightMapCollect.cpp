#include "scene/visuals/LightMapCollect.h"

#include "engine/render/Lightmaps.h"

namespace vorpel {

void LightMapCollectData::Describe(Class<LightMapCollectData>& c) {
    c.Field<&LightMapCollectData::render>("render", Authored);
    c.Field<&LightMapCollectData::st>("st", Authored);
    c.Field<&LightMapCollectData::tex>("tex", Authored);
}

void LightMapCollect::Describe(Class<LightMapCollect, Behaviour>& c) {
    c.Field<&LightMapCollect::data>("data", Authored);
    c.Method<&LightMapCollect::Collect>("Collect", ByName);
}
VORPEL_REGISTER(LightMapCollect);

void LightMapCollect::Collect() {
    data.clear();
    for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) {
        const Ref<Texture2D> lightmap = Lightmaps::At(renderer->lightmapIndex);
        if (lightmap) data.push_back({renderer, renderer->lightmapScaleOffset, lightmap});
    }
}

void LightMapCollect::Start() {
    for (const LightMapCollectData& entry : data) {
        if (!entry.render || Lightmaps::At(entry.render->lightmapIndex)) continue;
        Lightmaps::Write(entry.render->properties, entry.tex, entry.st);
        for (const Ref<Material>& material : entry.render->OwnMaterials())
            material->EnableKeyword(Lightmaps::Keyword());
    }
}

} // namespace vorpel
