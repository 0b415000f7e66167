#pragma once

#include "engine/render/DrawList.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// A component that cameras draw, with materials.
class Renderer : public Behaviour, public Drawable {
public:
    static void Describe(Class<Renderer, Behaviour>& c);

    /// The first material, which other renderers may use too.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);

    /// The first material as this renderer's own: a shared one is first replaced by a copy.
    Ref<Material> OwnMaterial();
    std::vector<Ref<Material>> OwnMaterials();

    std::vector<Ref<Material>> sharedMaterials;
    PropertyBlock properties;
    int sortingOrder = 0;

    /// Which of the scene's lightmaps lights it; none when negative. A clone has none.
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

    void OnEnable() override { SetDrawn(true); }
    void OnDisable() override { SetDrawn(false); }

protected:
    /// Adds `item`, which lies within `bounds`, with this renderer's material of that index, if the camera sees it.
    void Add(const Camera& camera, DrawList& list, DrawItem item, const Bounds& bounds, size_t materialIndex = 0);

private:
    /// The shader that it draws with until it is given a material.
    virtual std::string_view DefaultShader() const { return "Vorpel/Transparent"; }

    void SetLightmapIndex(int index) { lightmapIndex = index; }
    Ref<Material> MaterialAt(size_t index) const;
    Ref<Material> OwnMaterialAt(size_t index);

    std::vector<Ref<Material>> ownCopies;
};

} // namespace vorpel
