/*
 * Saves baked light while authoring and puts it back at run time. Collect turns each renderer's
 * lightmap index into a direct reference to the texture, stored with its scale and offset, and
 * Start writes these to the renderers whose index finds no lightmap. Start has nothing to restore
 * unless Collect has filled the list before.
 */
#include "scene/visuals/LightMapCollect.h"

#include "engine/render/Lightmaps.h"

namespace vorpel {

void LightMapCollectData::Describe(Class<LightMapCollectData>& c) {
    c.Doc("One renderer's baked light, as `LightMapCollect` keeps it for the renderer's clones.");
    c.Field<&LightMapCollectData::render>("render", Authored).Doc("The renderer that the light was baked for.");
    c.Field<&LightMapCollectData::st>("st", Authored)
        .Doc("The part of the lightmap that the renderer uses: its scale in x and y, its offset in z and w.");
    c.Field<&LightMapCollectData::tex>("tex", Authored).Doc("The lightmap texture that the renderer was baked into.");
}

void LightMapCollect::Describe(Class<LightMapCollect, Behaviour>& c) {
    c.Doc(
        "Carries the baked light of the renderers below it over to their clones, which have no lightmap of their own.");
    c.Field<&LightMapCollect::data>("data", Authored)
        .Doc(
            "The renderers below and their baked light, filled when authoring; at `Start` each renderer without a "
            "lightmap is given its own.");
    c.Method<&LightMapCollect::Collect>("Collect", ByName)
        .Doc(
            "Fills `data` anew from the scene's lightmaps for every renderer below, inactive ones too; a step of "
            "authoring.");
}
VORPEL_REGISTER(LightMapCollect);

void LightMapCollect::Collect() {
    data.clear();
    for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) {
        const Ref<Texture2D> lightmap = Lightmaps::At(renderer->lightmapIndex);
        // Renderers without a lightmap are left out, so each entry is stored with a texture.
        if (lightmap) data.push_back({renderer, renderer->lightmapScaleOffset, lightmap});
    }
}

void LightMapCollect::Start() {
    for (const LightMapCollectData& entry : data) {
        // Passes over entries whose renderer is gone, and renderers whose own index still finds a
        // lightmap, as those need no replacement.
        if (!entry.render || Lightmaps::At(entry.render->lightmapIndex)) continue;
        Lightmaps::Write(entry.render->properties, entry.tex, entry.st);
        // Writing the texture is not enough, since the keyword selects the shader variant that
        // samples it. It is enabled on the renderer's own materials because a change to a shared
        // one would reach other renderers too.
        for (const Ref<Material>& material : entry.render->OwnMaterials())
            material->EnableKeyword(Lightmaps::Keyword());
    }
}

} // namespace vorpel
