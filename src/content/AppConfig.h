#pragma once

#include <filesystem>
#include <unordered_set>

#include "content/AppConfigABDepends.h"
#include "engine/assets/AuthoredReader.h"
#include "engine/base/Static.h"

namespace vorpel {

/// The files that an update has to fetch.
struct AppConfigCompareResult : Record {
    static void Describe(Class<AppConfigCompareResult, Record>& c);

    void Add(const std::string& file, int size);

    std::vector<std::string> files;
    std::vector<int> sizes;
    std::int64_t total = 0;
};

/// The content manifest: the version of the content, and every package and script file of it.
class AppConfig final : public Object, public Validated {
public:
    static void Describe(Class<AppConfig, Object>& c);

    static constexpr std::string_view usualAssetName = "appconfig";

    static inline Static<Ref<AppConfig>> instance;
    static inline Static<std::string> configAssetName{std::string(usualAssetName)};

    /// Bounds on what a manifest may hold, far above what a game needs, so that one from a hostile host cannot block
    /// a frame or fill the memory: all its lists together, and each of its texts in bytes.
    static inline Static<int> maxEntries{250000};
    static inline Static<int> maxTextLength{1024};

    /// Loads `instance`, or leaves it empty with an error line.
    static void Init();

    /// The manifest that is in the content folders now, or none. `instance` stays as it is. A manifest whose package
    /// does not load, or that was downloaded and whose signature does not hold, is passed over with an error line.
    static Ref<AppConfig> Load();

    /// The manifest in that package file, on the same terms as `Load`.
    static Ref<AppConfig> LoadFile(const std::filesystem::path& package);

    /// From "ver.txt"; none when that gives something other than a text.
    static std::optional<std::string> GetChannel();

    /// Whether there is one manifest in or below the folder, and every file there that it lists is unchanged.
    static bool VerifyAssets(const std::filesystem::path& path);

    bool isRemote(const std::string& fn) const { return remoteMap.contains(fn); }

    /// What has to be fetched to move from this manifest to `other`.
    std::shared_ptr<AppConfigCompareResult> Compare(const AppConfig& other) const;

    /// `depends`; throws when a script has left it missing or at odds with itself.
    const AppConfigABDepends& Lists() const;

    void Validate() override { Lists().CheckNames(); }

    std::vector<std::string> allMediators;
    std::vector<std::string> allLuaConfig;
    std::shared_ptr<AppConfigABDepends> depends = std::make_shared<AppConfigABDepends>();
    std::string version;
    std::vector<std::string> remotes; ///< The logical names of the packages that are not shipped.

private:
    std::unordered_set<std::string> remoteMap;
};

} // namespace vorpel
