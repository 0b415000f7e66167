#include "content/AssetBundleRemoteConfig.h"

#include <algorithm>

#include "engine/object/Class.h"

namespace vorpel {

void AssetBundleRemoteConfig::Describe(Class<AssetBundleRemoteConfig, Object>& c) {
    c.Doc(
        "The editor's list of the packages that are not shipped; a running game takes them from the manifest's "
        "`remotes`.");
    c.Field<&AssetBundleRemoteConfig::remotes>("remotes", Authored)
        .Doc("The logical names of the packages that stay on the content host, each once.");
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
