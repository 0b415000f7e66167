#include "platform/bridge/TovrikSDKAutoInit.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace vorpel {

void TovrikSDKAutoInit::Describe(Class<TovrikSDKAutoInit, Object>& c) {
    c.Doc(
        "An authored asset in the resources folder \"TovrikSDKAutoInit\" that starts one service before the scripts "
        "run.");
    c.Field<&TovrikSDKAutoInit::order>("order", Authored)
        .Doc("Assets start in ascending order, each without waiting for the one before; 0 by default.");
}
VORPEL_REGISTER(TovrikSDKAutoInit);

void TovrikSDKAutoInit::Init(const Callback<void()>& finish) {
    std::vector<Ref<TovrikSDKAutoInit>> assets = Resources::LoadAll<TovrikSDKAutoInit>(folder);
    if (assets.empty()) return finish();
    std::ranges::stable_sort(assets, {}, [](const Ref<TovrikSDKAutoInit>& asset) { return asset->order; });

    const Callback<void()> done = [finish, waiting = std::ssize(assets)]() mutable {
        if (--waiting == 0) finish();
    };
    for (const Ref<TovrikSDKAutoInit>& asset : assets) {
        Log::Info("[SDK Init]{} ({})", asset->Name(), asset->Type().name);
        asset->DoInit(done);
    }
}

} // namespace vorpel
