#pragma once

#include "content/AssetBundleManager.h"

namespace vorpel {

/// One asset name in the loader's cache: all who ask for it share one load and one object.
struct AssetCache {
    std::string name;
    Ref<Object> asset;
    int refCount = 1;
    bool isFinish = false;

    // Those of every requester that waits.
    Callback<void(Ref<Object>)> comp;
    Callback<void()> error;

    AssetBundleManager::Ticket package; ///< Null for a sprite from the web.
};

} // namespace vorpel
