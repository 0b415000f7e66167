#pragma once

#include <filesystem>
#include <functional>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFiles.h"

namespace vorpel {

/// How the files with certain extensions become objects. A format registers itself beside the class that it makes:
///
///     VORPEL_ASSET_FORMAT({.extensions = {".txt"}, .decode = [](AssetFiles files) -> Asset::Finish {
///         return [bytes = std::move(files.content)](Asset& asset) { asset.Add(Make<TextAsset>(bytes)); };
///     }});
///
/// Each step refuses bad input by throwing, and its caller adds the name of the file. Packing runs all of them, in a
/// world that has no device but a clock, so nothing is shipped that would not load.
struct AssetFormat {
    std::vector<std::string_view> extensions; ///< In lower case, with the dot.
    bool isFolder = false;                    ///< In the source.

    /// Optional; any thread. Turns the files that were read from `source` into those that are shipped.
    std::function<void(AssetFiles& files, const std::filesystem::path& source)> bake;

    /// Any thread, so it touches no object. It does the slow work, and leaves the rest to what it returns.
    std::function<Asset::Finish(AssetFiles files)> decode;

    /// What an authored JSON document holds, counted before any value is made of it.
    struct Extent {
        std::uint64_t items = 0;       ///< In all its lists together.
        std::uint64_t longestText = 0; ///< In bytes, among its texts and the names of its members.
    };
    /// Throws to refuse a document of a class before it is built. Any thread.
    using Admission = void (*)(const Extent& extent);

    /// A JSON object of the authored fields of a `type`, or of the class derived from it that "class" names.
    static AssetFormat Described(std::string_view extension, const ClassInfo& (*type)());

    /// Has the documents of the class that is so named measured, and passed to `admit`, before they are built, so that
    /// a class whose files may come from a hostile host can bound what they cost. At most one for each class.
    static bool Admit(std::string_view className, Admission admit);

    static bool Register(AssetFormat format);

    /// The format for the extension of `path`, or null.
    static const AssetFormat* Find(const std::filesystem::path& path);
};

} // namespace vorpel

#define VORPEL_ASSET_FORMAT(...)                                              \
    [[maybe_unused]] static const bool VORPEL_JOIN(registered, __COUNTER__) = \
        ::vorpel::AssetFormat::Register(__VA_ARGS__)
