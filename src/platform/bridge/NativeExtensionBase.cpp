#include "platform/bridge/NativeExtensionBase.h"

#include "engine/device/SystemInfo.h"
#include "platform/bridge/TovrikSDKAutoInit.h"

namespace vorpel {

void NativeExtensionBase::Describe(Class<NativeExtensionBase, Behaviour>& c) {
    c.Doc(
        "The native bridge as any platform has it: the start of the services, and the way of their answers onto the "
        "main thread.");
    c.Method<&NativeExtensionBase::IsFunc>("IsFunc").Doc(
        "funcName", "Whether the bridge has a function of that name; false on every platform built here.");
    c.Method<&NativeExtensionBase::TryCallNative>("TryCallNative")
        .Doc("method, args",
             "Performs the bridge operation `method` with the list `args`, nil for none; an unknown one gives nil.");
    c.Method<&NativeExtensionBase::GetValueNative>("GetValueNative")
        .Doc("name",
             "A value of the platform by name: \"sdk_value\" 1, \"social_type\" 0, \"sdk_name\" -1; others nil.");
    c.Method<&NativeExtensionBase::isFuncNative>("isFuncNative")
        .Doc("name", "Whether the platform has a function of that name; false on every platform built here.");
    c.Method<&NativeExtensionBase::GetMacByNetworkInterface>("GetMacByNetworkInterface")
        .Doc("The hardware address of the first network interface in upper-case hex, or \"NULL\" without one.");
    c.Method<&NativeExtensionBase::InitSDKS>("InitSDKS")
        .Doc("finish",
             "Starts the services and calls `finish()` once all are ready; every later call calls it at once.");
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
