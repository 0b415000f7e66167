#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace vorpel {

/// An authored list of sprites, with a look-up by name. Its other fields are for whoever refers to it.
class Atlas final : public Object {
public:
    static void Describe(Class<Atlas, Object>& c);

    /// Builds the look-up, once. Of sprites with one name the first counts.
    void Init();

    /// None for an unknown name.
    Ref<Sprite> GetSpriteByName(const std::string& name);

    std::vector<Ref<Sprite>> sprites;
    Ref<Texture> alphaTex;
    int tmpOrder = 0;
    std::string LayerName;
    Ref<Material> Mat;

private:
    std::optional<std::unordered_map<std::string, Ref<Sprite>>> map;
};

} // namespace vorpel
