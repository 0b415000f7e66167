#pragma once

#include <filesystem>

#include "core/SingtonMng.h"

namespace vorpel {

/// How scripts and the framework load content.
class Loader final : public Behaviour, public ISington {
public:
    static void Describe(Class<Loader, Behaviour>& c);

    static Loader& instance() { return SingtonMng::GetMono<Loader>(); }

    // The blocking loads, in BlockingLoads.cpp. A path that holds "://" is fetched over HTTP, and a failure of that is
    // an error line and gives none.

    /// None for a file that does not exist.
    static std::optional<std::string> BlockLoadText(const std::string& path);

    /// Throws for a file that does not exist.
    static std::optional<Bytes> BlockLoadBytes(const std::string& path);

    /// From the first package of its name that opens in the content folders. The package is closed again.
    static Ref<Object> BlockLoadAsset(const std::string& assetName, const ClassInfo& type);
    static Ref<Object> BlockLoadAssetWithPath(const std::filesystem::path& path, const std::string& assetName,
                                              const ClassInfo& type);

    void SingtonInit() override {}
};

} // namespace vorpel
