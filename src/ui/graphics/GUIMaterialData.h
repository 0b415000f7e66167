#pragma once

#include "engine/render/Material.h"
#include "engine/world/GameObject.h"

namespace vorpel {

/// A material that graphics have selected.
struct GUIMaterialData {
    std::string id; ///< Its key in the shared cache.
    Ref<Material> mat;
    std::vector<Ref<GameObject>> children; ///< Its users, once for each selection.
};

} // namespace vorpel
