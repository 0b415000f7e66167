#include "engine/render/SpriteAtlas.h"

namespace vorpel {
namespace {

Static<SpriteAtlas::Provider> currentProvider;

} // namespace

void SpriteAtlas::Describe(Class<SpriteAtlas, Object>& c) {
    c.Field<&SpriteAtlas::sprites>("sprites", Authored | Readable);
    c.Method<&SpriteAtlas::GetSprite>("GetSprite");
    c.StaticMethod("Request", [](const std::string& tag, Callback<void(Ref<SpriteAtlas>)> deliver) {
        Request(tag, std::move(deliver));
    });
}
VORPEL_REGISTER_ENGINE(SpriteAtlas);

void SpriteAtlas::SetProvider(Provider provider) {
    currentProvider = std::move(provider);
}

void SpriteAtlas::Request(const std::string& tag, Delivery deliver) {
    if (const Provider provider = *currentProvider) provider(tag, std::move(deliver));
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const auto isWanted = [&](const Ref<Sprite>& sprite) { return sprite && sprite->Name() == spriteName; };
    const auto found = std::ranges::find_if(sprites, isWanted);
    return found != sprites.end() ? *found : nullptr;
}

} // namespace vorpel
