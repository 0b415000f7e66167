#include "engine/assets/AssetFormat.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AuthoredReader.h"

namespace vorpel {
namespace {

std::map<std::string_view, AssetFormat>& Formats() {
    static std::map<std::string_view, AssetFormat> formats;
    return formats;
}

} // namespace

AssetFormat AssetFormat::Described(std::string_view extension, const ClassInfo& (*type)()) {
    const auto decode = [type](const AssetFiles& files) -> Asset::Finish {
        return
            [type, json = files.ParseContent()](Asset& asset) { asset.Add(AuthoredReader(asset).Make(json, type())); };
    };
    return {.extensions = {extension}, .decode = decode};
}
VORPEL_ASSET_FORMAT(AssetFormat::Described(".asset", ClassOf<Object>));

bool AssetFormat::Register(AssetFormat format) {
    for (const std::string_view extension : format.extensions) {
        if (!Formats().emplace(extension, format).second) throw Error("Two formats claim {}", extension);
    }
    return true;
}

const AssetFormat* AssetFormat::Find(const std::filesystem::path& path) {
    std::string extension = path.extension();
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto found = Formats().find(extension);
    return found != Formats().end() ? &found->second : nullptr;
}

} // namespace vorpel
