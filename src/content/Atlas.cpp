#include "content/Atlas.h"

#include "engine/object/Class.h"

namespace vorpel {

void Atlas::Describe(Class<Atlas, Object>& c) {
    c.Doc("An authored list of sprites cut from one texture, found by name; the first of several of one name counts.");
    c.Field<&Atlas::sprites>("sprites", Authored)
        .Doc("The sprites of the atlas, which `vorpel pack` makes from a folder of images.");
    c.Field<&Atlas::alphaTex>("alphaTex", Authored)
        .Doc("A texture holding the atlas's alpha apart, for those who refer to it; the framework never reads it.");
    c.Field<&Atlas::tmpOrder>("tmpOrder", Authored)
        .Doc("A sorting number for those who refer to the atlas; the framework never reads it.");
    c.Field<&Atlas::LayerName>("LayerName", Authored)
        .Doc("A layer's name for those who refer to the atlas; the framework never reads it.");
    c.Field<&Atlas::Mat>("Mat", Authored)
        .Doc("A material for those who refer to the atlas; the framework never reads it.");
}
VORPEL_REGISTER(Atlas);

void Atlas::Init() {
    if (map) return;
    map.emplace();
    for (const Ref<Sprite>& sprite : sprites) {
        if (sprite) map->emplace(sprite->Name(), sprite);
    }
}

Ref<Sprite> Atlas::GetSpriteByName(const std::string& name) {
    Init();
    const auto found = map->find(name);
    return found != map->end() ? found->second : nullptr;
}

} // namespace vorpel
