#include "content/AssetBundleRemoteConfig.h"

#include <algorithm>

#include "engine/object/Class.h"

namespace vorpel {

void AssetBundleRemoteConfig::Describe(Class<AssetBundleRemoteConfig, Object>& c) {
    c.Field<&AssetBundleRemoteConfig::remotes>("remotes", Authored);
}
VORPEL_REGISTER(AssetBundleRemoteConfig);

void AssetBundleRemoteConfig::AddRemote(const std::string& name) {
    if (!Contain(name)) remotes.push_back(name);
}

bool AssetBundleRemoteConfig::Contain(const std::string& name) const {
    return std::find(remotes.begin(), remotes.end(), name) != remotes.end();
}

void AssetBundleRemoteConfig::RemoveRemote(const std::string& name) {
    std::erase(remotes, name);
}

} // namespace vorpel
