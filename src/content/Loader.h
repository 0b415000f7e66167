#pragma once

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "content/ABCache.h"
#include "core/registry/SingtonMng.h"

namespace vorpel {

struct AssetCache;
class Texture2D;

/// How scripts and the framework load content. Any callback may be unset, and a soft restart ends every load in
/// silence.
class Loader final : public Behaviour, public ISington {
public:
    using AssetCallback = Callback<void(Ref<Object>)>;
    using GroupCallback = Callback<void(std::vector<Ref<Object>>)>;
    using ErrorCallback = Callback<void()>;

    static void Describe(Class<Loader, Behaviour>& c);

    static Loader& instance() { return SingtonMng::GetMono<Loader>(); }

    // The asset cache, in LoaderAssets.cpp.

    /// From the package of that name, from its atlas, or, for a sprite with a web address, from the web. Each call is
    /// one reference to the name; a failure gives them all back. An asset that is there already comes before this
    /// returns, and a template comes deactivated.
    static void LoadAsset(const std::string& name, AssetCallback comp, ErrorCallback error,
                          const ClassInfo* type = nullptr);

    /// The last reference takes the package's with it, and cancels a load that is under way. A name that is not in the
    /// cache releases one load of its package, which is how the assets of a group are given back.
    static void UnLoadAssetWithName(const std::string& name);
    static void UnLoadAsset(const Object& asset);

    // Packages, groups and scenes, in LoaderPackages.cpp. A package's `file` is its name and ".ab".

    static void LoadAssetBundle(std::string_view file, Callback<void(PackageRecord)> comp, ErrorCallback error);
    static void UnLoadAssetBundle(std::string_view file);

    /// A group is answered once, when all of its members have been. Those that were loaded stay so, also if it fails.
    static void LoadAssetBundleGroup(const std::vector<std::string>& files,
                                     Callback<void(std::vector<PackageRecord>)> comp, ErrorCallback error);
    static void LoadAssetGroup(const std::vector<std::string>& names, GroupCallback comp, ErrorCallback error);

    /// Loads the package, and adds its first scene to what is there.
    static void LoadScene(const std::string& name, Callback<void()> comp);
    /// Only loads the package.
    static void CacheScene(const std::string& name, Callback<void()> comp);
    /// Closes the scene. The package stays.
    static void UnLoadScene(const std::string& name);

    // The blocking loads, in BlockingLoads.cpp. A path that holds "://" is fetched over HTTP, and a failure of that is
    // an error line and gives none.

    /// None for a file that does not exist.
    static std::optional<std::string> BlockLoadText(const std::string& path);

    /// Throws for a file that does not exist.
    static std::optional<Bytes> BlockLoadBytes(const std::string& path);

    /// None, without a line, for whatever is missing or no image.
    static Ref<Texture2D> BlockLoadTexture(const std::string& path);

    /// From the first package of its name that opens in the content folders. The package is closed again.
    static Ref<Object> BlockLoadAsset(const std::string& assetName, const ClassInfo& type);
    static Ref<Object> BlockLoadAssetWithPath(const std::filesystem::path& path, const std::string& assetName,
                                              const ClassInfo& type);

    void SingtonInit() override {}

    /// While it is enabled, the loader finds the atlases that the engine asks for.
    void OnEnable() override;
    void OnDisable() override;

private:
    using Entry = std::shared_ptr<AssetCache>;

    /// Leaves `asset` empty where there is none, or the package was released meanwhile.
    static Sequence LoadLocked(PackageRecord record, std::string name, const ClassInfo* type, Ref<Object>* asset);
    static Sequence LoadGroup(std::vector<std::string> names, std::vector<PackageRecord> records, GroupCallback comp,
                              ErrorCallback error);

    void RequestPackage(const Entry& entry, const ClassInfo* type);
    Sequence LoadFromPackage(Entry entry, PackageRecord record, const ClassInfo* type);
    Sequence LoadFromWeb(Entry entry);
    void Finish(const Entry& entry, const Ref<Object>& asset);

    /// False for an entry that has been released, even if its name has been asked for again.
    bool IsCached(const Entry& entry) const;
    void Evict(Entry entry);

    std::unordered_map<std::string, Entry> assetMap;

    /// The names whose last load failed. Releasing one must not take a reference that is somebody else's.
    std::unordered_set<std::string> failedNames;
};

} // namespace vorpel
