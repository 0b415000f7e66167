#pragma once

#include <functional>

#include "engine/render/Sprite.h"

namespace vorpel {

/// Sprites that share textures, so that they draw together.
class SpriteAtlas : public Object {
public:
    static void Describe(Class<SpriteAtlas, Object>& c);

    using Delivery = std::function<void(Ref<SpriteAtlas>)>;
    using Provider = std::function<void(const std::string& tag, Delivery deliver)>;

    /// Names who finds atlases for `Request`; an empty function names nobody.
    static void SetProvider(Provider provider);

    /// Asks the provider for an atlas. `deliver` may run at once, later or never.
    static void Request(const std::string& tag, Delivery deliver);

    /// None for a name that the atlas lacks.
    Ref<Sprite> GetSprite(std::string_view spriteName) const;

    std::vector<Ref<Sprite>> sprites;
};

} // namespace vorpel
