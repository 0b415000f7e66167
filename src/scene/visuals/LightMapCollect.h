#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace vorpel {

struct LightMapCollectData {
    static void Describe(Class<LightMapCollectData>& c);

    Ref<Renderer> render;
    Vector4 st; ///< The lightmap's scale and offset.
    Ref<Texture2D> tex;
};

/// Carries the baked light of the renderers below it over to their clones, which have no lightmap of their own.
class LightMapCollect final : public Behaviour {
public:
    static void Describe(Class<LightMapCollect, Behaviour>& c);

    /// Fills `data` from the scene's lightmaps. This is a step of authoring.
    void Collect();

    void Start() override;

    std::vector<LightMapCollectData> data;
};

} // namespace vorpel
