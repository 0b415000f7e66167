#pragma once

#include "cli/GameSettings.h"
#include "engine/assets/AssetFolder.h"

namespace vorpel {

/// A file for the content host, as the manifest lists it.
struct ListedFile {
    std::string name;
    std::string md5;
    size_t size = 0;
};

/// The authored JSON of the two assets that describe a game's content.
class Manifests {
public:
    /// An `AtlasRelative`.
    static Json AtlasMap(const AssetFolder& content);

    /// An `AppConfig`. `packages` has one file for each asset of `content`, which has been linked.
    static Json Manifest(const GameSettings& settings, const AssetFolder& content,
                         const std::vector<ListedFile>& packages, const std::vector<ListedFile>& scripts);
};

} // namespace vorpel
