#pragma once

#include "engine/render/Renderer.h"

namespace vorpel {

/// Swaps a renderer's material for one of a list.
class MaterialSwitcher final : public Behaviour {
public:
    static void Describe(Class<MaterialSwitcher, Behaviour>& c);

    /// Gives the material; none, with nothing changed, for an index outside the list.
    Ref<Material> SwitchMat(int wanted);

    /// The first renderer on or below its object.
    Ref<Renderer> Render();

    std::vector<Ref<Material>> mats;
    int index = 0;

private:
    Ref<Renderer> _render;
};

} // namespace vorpel
