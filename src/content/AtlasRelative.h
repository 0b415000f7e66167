#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Static.h"
#include "engine/object/Object.h"

namespace vorpel {

/// The atlas map: which atlas, and so which package, holds each sprite.
class AtlasRelative final : public Object {
public:
    static void Describe(Class<AtlasRelative, Object>& c);

    static constexpr std::string_view assetName = "atlas_relative";

    static inline Static<Ref<AtlasRelative>> instance;

    /// Loads `instance`, or leaves it empty with an error line.
    static void Init();

    /// None for a name that the map does not list, and for every name while there is no map.
    static std::optional<std::string> GetAtlasName(const std::string& spriteName);

    std::vector<std::string> sprites;
    std::vector<std::string> atlasName; ///< One for each sprite.

private:
    void InitMap();

    std::unordered_map<std::string, std::string> map;
};

} // namespace vorpel
