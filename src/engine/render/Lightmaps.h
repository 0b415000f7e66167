#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// Holds the pictures of a scene's baked light. Renderers pick one by index from the one that was enabled last.
class Lightmaps : public Behaviour {
public:
    static void Describe(Class<Lightmaps, Behaviour>& c);

    /// None when no enabled set has that index.
    static Ref<Texture2D> At(int index);

    /// What a shader needs to draw with a lightmap: this keyword, and the values that `Write` sets.
    static PropertyId Keyword();
    static void Write(PropertyBlock& block, Ref<Texture> lightmap, const Vector4& scaleOffset);

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Texture2D>> textures;
};

} // namespace vorpel
