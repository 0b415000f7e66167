#include "core/scripting/LuaSvr.h"

#include "core/scripting/LuaCMDHelper.h"

namespace vorpel {
namespace {

constexpr int progressOnceListed = 2;
constexpr int progressWhenDone = 100;

} // namespace

void LuaSvr::BlockInit(const BindList& programClasses) {
    GameObject& proxy = GameObject::Create("LuaSvrProxy");
    lgo = &proxy.AddComponent<LuaSvrGameObject>();
    proxy.KeepAcrossScenes();
    doBind(programClasses);
    doinit();
    if (HasStackMoved()) Log::Error("Some function not remove temp value from lua stack. You should fix it.");
}

void LuaSvr::doBind(const BindList& programClasses) {
    BindList all;
    for (const BindList& list :
         {ClassInfo::Listed(Listing::Engine), ClassInfo::Listed(Listing::Toolkit), programClasses}) {
        all.insert(all.end(), list.begin(), list.end());
    }
    bindProgress = progressOnceListed;
    for (size_t i = 0; i < all.size(); ++i) {
        luaState->Bind(*all[i]);
        bindProgress = progressOnceListed + static_cast<int>(i * (progressWhenDone - progressOnceListed) / all.size());
    }
    bindProgress = progressWhenDone;
}

void LuaSvr::doinit() {
    LuaSvrGameObject& driver = **lgo;
    luaState->OpenTimers();
    LuaCMDHelper::Open(*luaState);
    luaState->OpenWaitBridge(driver);
    luaState->OpenHelpers();
    luaState->OpenValueTypes();
    driver.state = luaState;
    driver.onUpdate = [host = shared_from_this()] { host->tick(); };
    inited = true;
}

void LuaSvr::tick() {
    if (!inited) return;
    if (HasStackMoved()) {
        Log::Error("Some function not remove temp value({}) from lua stack. You should fix it.",
                   luaState->TopTypeName());
    }
    luaState->ReleaseQueued();
    luaState->TickTimers(Time::Delta());
}

bool LuaSvr::HasStackMoved() {
    const int height = luaState->StackHeight();
    return std::exchange(errorReported, height) != height;
}

void LuaSvr::Destroy() {
    inited = false;
    if (*lgo) DestroyImmediate(&(*lgo)->gameObject());
}

} // namespace vorpel
