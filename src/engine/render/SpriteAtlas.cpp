/*
 * Looks up sprites by name in an atlas and passes requests for whole atlases on to one provider
 * that the program shares. The provider has to be set before a request: one made without it is
 * dropped and not kept for later.
 */
#include "engine/render/SpriteAtlas.h"

namespace vorpel {
namespace {

Static<SpriteAtlas::Provider> currentProvider;

} // namespace

void SpriteAtlas::Describe(Class<SpriteAtlas, Object>& c) {
    c.Doc("Sprites packed together onto shared pages, found by their names.");
    c.Field<&SpriteAtlas::sprites>("sprites", Authored | Readable)
        .Doc("Its sprites, each named as its source picture was.");
    c.Method<&SpriteAtlas::GetSprite>("GetSprite")
        .Doc("name", "The first of its sprites called `name`; nil if it has none of that name.");
    c.StaticMethod("Request", [](const std::string& tag,
                                 Callback<void(Ref<SpriteAtlas>)> deliver) { Request(tag, std::move(deliver)); })
        .Doc("tag, deliver",
             "Asks the enabled `Loader` for the atlas `tag`; `deliver(atlas)` is called once it is loaded, "
             "perhaps at once, or never without a loader.");
}
VORPEL_REGISTER_ENGINE(SpriteAtlas);

void SpriteAtlas::SetProvider(Provider provider) {
    currentProvider = std::move(provider);
}

void SpriteAtlas::Request(const std::string& tag, Delivery deliver) {
    // The function is copied before the call, so a provider that calls `SetProvider` while it runs
    // does not destroy itself.
    if (const Provider provider = *currentProvider) provider(tag, std::move(deliver));
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    // Empty entries in the list are passed over. The search runs through the list in order, so its
    // cost grows with the atlas.
    const auto isWanted = [&](const Ref<Sprite>& sprite) { return sprite && sprite->Name() == spriteName; };
    const auto found = std::ranges::find_if(sprites, isWanted);
    return found != sprites.end() ? *found : nullptr;
}

} // namespace vorpel
