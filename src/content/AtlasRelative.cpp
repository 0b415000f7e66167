#include "content/AtlasRelative.h"

#include "content/Loader.h"
#include "core/tasks/ExceptionHandler.h"

namespace vorpel {

void AtlasRelative::Describe(Class<AtlasRelative, Object>& c) {
    c.Doc(
        "The atlas map \"atlas_relative\" that `vorpel pack` makes: which atlas, and so which package, holds each "
        "sprite.");
    c.Field<&AtlasRelative::sprites>("sprites", Authored).Doc("The names of the sprites that atlases hold.");
    c.Field<&AtlasRelative::atlasName>("atlasName", Authored)
        .Doc("For each of `sprites`, in the same order, the name of the atlas that holds it.");
}
VORPEL_REGISTER(AtlasRelative);

void AtlasRelative::Init() {
    instance = Loader::BlockLoadAsset(std::string(assetName), ClassOf<AtlasRelative>()).As<AtlasRelative>();
    if (*instance) {
        (*instance)->InitMap();
    } else {
        ExceptionHandler::HandleWorseException("Can not read atlas_relative, app can not run any more!");
    }
}

std::optional<std::string> AtlasRelative::GetAtlasName(const std::string& spriteName) {
    if (!*instance) return std::nullopt;
    const auto found = (*instance)->map.find(spriteName);
    return found != (*instance)->map.end() ? std::optional(found->second) : std::nullopt;
}

void AtlasRelative::InitMap() {
    for (size_t i = 0; i < std::min(sprites.size(), atlasName.size()); ++i) {
        if (!map.emplace(sprites[i], atlasName[i]).second) Log::Error("{} contains", sprites[i]);
    }
}

} // namespace vorpel
