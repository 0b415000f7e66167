#include "content/Atlas.h"

#include "engine/object/Class.h"

namespace vorpel {

void Atlas::Describe(Class<Atlas, Object>& c) {
    c.Field<&Atlas::sprites>("sprites", Authored);
    c.Field<&Atlas::alphaTex>("alphaTex", Authored);
    c.Field<&Atlas::tmpOrder>("tmpOrder", Authored);
    c.Field<&Atlas::LayerName>("LayerName", Authored);
    c.Field<&Atlas::Mat>("Mat", Authored);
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
