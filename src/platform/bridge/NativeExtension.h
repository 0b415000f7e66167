#pragma once

#include "platform/bridge/AndroidDevTools.h"
#include "platform/bridge/NativeExtensionBase.h"

namespace vorpel {

/// The bridge to the Java side: callers name an operation and pass an argument array. It lives on the object
/// "Receiver", outside the registry, and so outlives soft restarts.
class NativeExtension : public NativeExtensionBase {
public:
    /// What Java calls when a movie is over.
    using EventListener = JavaListener;

    static constexpr const char* clz_JavaClazz = AndroidDevTools::bridgeClass;

    static void Describe(Class<NativeExtension, NativeExtensionBase>& c);

    static NativeExtension& Instance();

    /// Like `TryCallNative`, but the device id comes from the preferences and the language from the engine.
    static Value TryCall(const std::string& method, const ArgumentArray& args = {});
    static Value GetValue(const JavaText& name) { return Instance().GetValueNative(name); }

    /// What `TryCall` answers to "GetDeviceId", as a text.
    static std::string DeviceId();

    /// An unknown operation gives nothing.
    Value TryCallNative(const std::string& method, const ArgumentArray& args) override;

protected:
    static void FinishMovie();

private:
    void PlayMovie(const BridgeArguments& arguments);
};

} // namespace vorpel
