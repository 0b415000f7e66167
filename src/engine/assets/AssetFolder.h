#pragma once

#include <unordered_map>

#include "engine/assets/AssetFormat.h"
#include "engine/io/Files.h"

namespace vorpel {

/// The assets in and below a source folder, on their way into packages. Every error names the file.
class AssetFolder {
public:
    enum class Naming {
        ByFile, ///< "ui/hero.png" is "hero": the folders only keep the source tidy.
        ByPath, ///< It is "ui/hero".
    };

    /// Reads and bakes them. A folder that does not exist has none.
    AssetFolder(const Path& folder, Naming naming);
    ~AssetFolder();

    /// Adds a file that is no part of the source. `origin` stands for it in errors.
    void Add(const std::string& path, Bytes content, Path origin);

    /// Loads each of them, to learn what it refers to and that it is sound. What they refer to is looked for among
    /// them, then in `fallback`. It takes a world.
    void Link(AssetFolder* fallback = nullptr);

    const std::vector<AssetFiles>& Assets() const { return assets; }
    const Path& SourceOf(size_t index) const { return sources[index].path; }

    /// The place in `Assets` of the one that has this name or a part of this name.
    std::optional<size_t> Find(std::string_view name) const;

private:
    struct Source {
        Path path;
        std::unique_ptr<Asset> loaded;
        bool isLoading = false;
        bool isReferredTo = false;
    };

    void Collect(const Path& folder, const Path& prefix, Naming naming);
    void Append(const Path& path, Path origin);
    void Index(size_t index);
    const Asset& Load(size_t index, AssetFolder* fallback);
    const Asset* Refer(std::string_view name, AssetFolder* fallback);

    std::vector<AssetFiles> assets;
    std::vector<Source> sources; ///< One for each asset.
    std::unordered_map<std::string, size_t> byName;
};

} // namespace vorpel
