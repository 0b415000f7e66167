#include "platform/bridge/NativeExtensionPlugin.h"

namespace vorpel {

void NativeExtensionPlugin::Describe(Class<NativeExtensionPlugin, NativeExtension>& c) {
    c.Method<&NativeExtensionPlugin::LoginCallback>("LoginCallback", ByName);
    c.Method<&NativeExtensionPlugin::ErrorCallback>("ErrorCallback", ByName);
    c.Method<&NativeExtensionPlugin::PayCallback>("PayCallback", ByName);
    c.Method<&NativeExtensionPlugin::PlayMovieFinish>("PlayMovieFinish", ByName);
}

Value NativeExtensionPlugin::TryCallNative(const std::string& method, const ArgumentArray& args) {
    const BridgeArguments arguments(method, args);
    if (method == "Login") {
        const Callback<void()> onLogin = arguments.Function(0);
        arguments.Function(1);
        onLogin();
    } else if (method == "Logout") {
        const Callback<void()> onLogout = arguments.Function(0);
        if (!onLogout) throw Error("Logout: element 1 must be a function");
        onLogout();
    } else if (method != "Pay") {
        return NativeExtension::TryCallNative(method, args);
    }
    return {};
}

Value NativeExtensionPlugin::GetValueNative(const JavaText& name) {
    if (name == "sdk_value") return 1;
    if (name == "social_type") return 0;
    if (name == "sdk_name") return -1;
    return {};
}

void NativeExtensionPlugin::LoginCallback(const std::string& text) {
    Log::Info("LoginCallback ->{}", text);
    loginCallback(text);
}

void NativeExtensionPlugin::ErrorCallback(const std::string& text) {
    Log::Info("LoginCallback ->{}", text);
    errorCallback(text);
}

void NativeExtensionPlugin::PayCallback(const std::string& text) {
    Log::Info("PayCallback ->{}", text);
    payCallback(text);
}

void LoginResultData::Describe(Class<LoginResultData, Record>& c) {
    c.Doc("A record of a login's outcome that scripts make and pass for themselves; nothing native reads it.");
    c.Constructor<>().Doc("Makes a record whose `isSuc` is false.");
    c.Field<&LoginResultData::isSuc>("isSuc").Doc("Whether the login succeeded; false until a script sets it.");
}
VORPEL_REGISTER(LoginResultData);

} // namespace vorpel
