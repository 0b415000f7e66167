#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Json.h"

namespace vorpel {

/// What a package's index says of one asset.
struct AssetEntry {
    std::string name; ///< "hero"; among the resources also "folder/hero".
    std::string path; ///< The name with its extension.

    /// Further names by which objects of the asset are found, as the sprites of an atlas are. Baking lists them.
    std::vector<std::string> parts;

    /// The assets that it refers to. Packing finds them by loading it.
    std::vector<std::string> references;
};

/// One asset as it lies in a source folder or in a package: a file, or a folder of files.
struct AssetFiles : AssetEntry {
    /// Ends the name of the JSON file that may lie beside an asset: "hero.png.settings".
    static constexpr std::string_view settingsEnding = ".settings";

    Bytes content;
    std::map<std::string, Bytes>
        members; ///< By their paths inside the folder. Where there are any, `content` is unused.
    Json settings = Json::Object{};

    Json ParseContent() const { return Json::Parse(AsText(content)); }
    std::string Text() const { return std::string(AsText(content)); }

    /// Throws when the folder lacks it.
    const Bytes& Member(const std::string& memberPath) const {
        const auto found = members.find(memberPath);
        if (found == members.end()) throw Error("{} is missing", memberPath);
        return found->second;
    }
};

} // namespace vorpel
