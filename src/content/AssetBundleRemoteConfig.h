#pragma once

#include <string>
#include <vector>

#include "engine/base/Static.h"
#include "engine/object/Object.h"

namespace vorpel {

/// The editor's list of the packages that are not shipped. The running game takes them from the manifest's `remotes`
/// instead, so nothing sets `instance` there.
class AssetBundleRemoteConfig final : public Object {
public:
    static void Describe(Class<AssetBundleRemoteConfig, Object>& c);

    static inline Static<Ref<AssetBundleRemoteConfig>> instance;

    /// Adds the name unless it is there already.
    void AddRemote(const std::string& name);
    bool Contain(const std::string& name) const;
    void RemoveRemote(const std::string& name);
    void ClearUnUsed() {}

    std::vector<std::string> remotes;
};

} // namespace vorpel
