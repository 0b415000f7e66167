#include "platform/bridge/NativeExtensionBase.h"

#include "engine/device/SystemInfo.h"
#include "platform/bridge/TovrikSDKAutoInit.h"

namespace vorpel {

void NativeExtensionBase::Describe(Class<NativeExtensionBase, Behaviour>& c) {
    c.Method<&NativeExtensionBase::IsFunc>("IsFunc");
    c.Method<&NativeExtensionBase::TryCallNative>("TryCallNative");
    c.Method<&NativeExtensionBase::GetValueNative>("GetValueNative");
    c.Method<&NativeExtensionBase::isFuncNative>("isFuncNative");
    c.Method<&NativeExtensionBase::GetMacByNetworkInterface>("GetMacByNetworkInterface");
    c.Method<&NativeExtensionBase::InitSDKS>("InitSDKS");
}
VORPEL_REGISTER(NativeExtensionBase);

void NativeExtensionBase::ActionQueue::addCallbackFunc(Action action) {
    const std::scoped_lock lock(mutex);
    actions.push_back(std::move(action));
}

NativeExtensionBase::Action NativeExtensionBase::ActionQueue::TakeOldest() {
    const std::scoped_lock lock(mutex);
    if (actions.empty()) return nullptr;
    Action oldest = std::move(actions.front());
    actions.pop_front();
    return oldest;
}

Value NativeExtensionBase::TryCallNative(const std::string& method, const ArgumentArray&) {
    return method == "GetMacByNetworkInterface" ? GetMacByNetworkInterface() : Value();
}

std::string NativeExtensionBase::GetMacByNetworkInterface() const {
    const std::optional<Bytes> address = SystemInfo::HardwareAddress();
    return address ? fmt::format("{:02X}", fmt::join(*address, "")) : "NULL";
}

void NativeExtensionBase::InitSDKS(const Callback<void()>& finish) {
    if (std::exchange(isInitSDKs, true)) return finish();
    TovrikSDKAutoInit::Init(finish);
}

void NativeExtensionBase::Update() {
    while (const Action action = actionQueue->TakeOldest()) action();
}

} // namespace vorpel
