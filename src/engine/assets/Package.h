#pragma once

#include <filesystem>

#include "engine/assets/LoadRequest.h"
#include "engine/base/Static.h"

namespace vorpel {

class Asset;
class PackageFile;
struct AssetEntry;

/// An open content package. It stays open until it is unloaded, and keeps each asset that has been loaded from it.
/// What an asset refers to is looked for in the same package, then in the other open ones, then among the resources.
///
/// Nothing here throws: a failure is an error line that names the file, and gives none.
class Package final : public Object {
public:
    static void Describe(Class<Package, Object>& c);

    /// What the files of one package may inflate to together, in bytes: a package from a hostile host must not take a
    /// phone's memory. Packages that are loading already keep the bound that they began with.
    static inline Static<std::int64_t> maxInflatedSize{std::int64_t{64} << 20};

    static Ref<Package> LoadFromFile(const std::filesystem::path& path);
    static Ref<Package> LoadFromBytes(Bytes bytes, std::string origin);

    /// The result of these is the package.
    static LoadHandle LoadFromFileAsync(const std::filesystem::path& path);
    static LoadHandle LoadFromBytesAsync(Bytes bytes, std::string origin);

    /// The open package that holds an asset of that name, or null.
    static Package* Holding(std::string_view assetName);

    explicit Package(std::shared_ptr<const PackageFile> file);
    ~Package() override;

    /// None, without a line, when it has no such asset or the asset is no `type`. Null stands for any type.
    Ref<Object> LoadAsset(std::string_view assetName, const ClassInfo* type = nullptr);

    template <class T>
    Ref<T> LoadAsset(std::string_view assetName) {
        return LoadAsset(assetName, &ClassOf<T>()).template As<T>();
    }

    /// The result is also none when the package is unloaded in the meantime.
    LoadHandle LoadAssetAsync(std::string assetName, const ClassInfo* type = nullptr);

    /// Has workers decode the asset and all that it refers to. Once they are done, `LoadAsset` is quick.
    std::vector<LoadJob> Prepare(std::string_view assetName);

    bool Contains(std::string_view assetName) const;
    std::vector<std::string> AssetNames() const;

    /// What `Scenes::Open` takes.
    std::vector<std::string> ScenePaths() const;

    /// Closes the package at once, and destroys it. Objects that are not destroyed with it live on by their handles.
    void Unload(bool destroyLoadedObjects);

private:
    struct Slot;

    static Ref<Package> Open(std::shared_ptr<const PackageFile> file);
    static LoadHandle OpenAsync(std::function<std::shared_ptr<const PackageFile>()> read);

    Package* ProviderOf(std::string_view assetName);
    Slot& SlotOf(std::string_view assetName);
    const Asset& Load(std::string_view assetName);
    void Dispose() override;

    std::shared_ptr<const PackageFile> file;
    std::vector<Slot> slots; ///< One for each entry of the file.
};

} // namespace vorpel
