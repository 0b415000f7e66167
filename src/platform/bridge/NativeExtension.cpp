#include "platform/bridge/NativeExtension.h"

#include "engine/audio/AudioListener.h"
#include "engine/device/SystemInfo.h"
#include "engine/world/PlayerPrefs.h"
#include "platform/bridge/NativeExtensionPlugin.h"
#include "platform/bridge/TovrikSDK.h"

namespace vorpel {
namespace {

constexpr const char* deviceIdKey = "_DeviceID";
constexpr const char* deviceIdChannel = "cb3";
constexpr const char* listenerInterface = "com.kestavo.velq.fun.EventListener";

Static<Ref<NativeExtension>> bridge;

template <class Result>
Value CallForValue(std::string_view method, const std::vector<JavaArgument>& arguments) {
    if constexpr (std::is_void_v<Result>) {
        AndroidDevTools::CallJavaStatic(NativeExtension::clz_JavaClazz, method, arguments);
        return {};
    } else {
        return ToValue(AndroidDevTools::CallJavaStatic<Result>(NativeExtension::clz_JavaClazz, method, arguments));
    }
}

Value CallAndDropFlag(std::string_view method, const std::vector<JavaArgument>& arguments) {
    CallForValue<bool>(method, arguments);
    return {};
}

/// An operation whose elements are all texts, and which is one call of the bridge class.
struct Operation {
    std::string_view name;
    std::string_view javaMethod;
    Value (*call)(std::string_view, const std::vector<JavaArgument>&);
    std::string_view elements = ""; ///< One mark each: '+' goes to Java, '-' is only checked.
};

constexpr Operation operations[] = {
    {"GetLanguage", "getLanguage", CallForValue<JavaText>},
    {"GetLocale", "getCountry", CallForValue<JavaText>},
    {"GetMetaDataValue", "getMetaDataValue", CallForValue<JavaText>, "+"},
    {"ReportGEvent", "reportGEvent", CallForValue<void>, "++"},
    {"StartIntent", "StartIntent", CallForValue<void>, "+"},
    {"IsExistObb", "isExistObb", CallForValue<bool>},
    {"CheckPermission", "checkPermission", CallForValue<void>, "++"},
    {"ShowSettings", "ShowSettings", CallForValue<void>},
    {"GetImei", "getImei", CallForValue<JavaText>},
    {"GetDiskFreeSizeMB", "getDiskFreeSizeMB", CallForValue<int>},
    {"GetCachePath", "getCachePath", CallForValue<JavaText>},
    {"CopyTextToClipboard", "copyTextToClipboard", CallForValue<void>, "+"},
    {"GetOSVersion", "getOSVersion", CallForValue<JavaText>},
    {"JoinQQGroup", "joinQQGroup", CallAndDropFlag, "-+"},
    {"RestartApplication", "restartApplication", CallForValue<void>},
    {"GetAndroidId", "getAndroidId", CallForValue<JavaText>},
    {"GetTextFromClipboard", "getTextFromClipboard", CallForValue<JavaText>},
    {"GetSimOperatorName", "getSimOperatorName", CallForValue<JavaText>},
    {"HasNotch", "hasNotch", CallForValue<bool>},
    {"IsMoviePlaying", "isMoviePlaying", CallForValue<bool>},
    {"GetMacAddress", "getMacAddress", CallForValue<JavaText>},
    {"JumpToApp", "jumpToApp", CallForValue<void>, "+-+"},
    {"ShareImageWithSystem", "shareImageWithSystem", CallForValue<void>, "++"},
    {"GetOAID", "getOAID", CallForValue<JavaText>},
};

Value Perform(const Operation& operation, const BridgeArguments& arguments) {
    std::vector<JavaArgument> passed;
    for (size_t i = 0; i < operation.elements.size(); ++i) {
        const JavaText text = arguments.Text(i);
        if (operation.elements[i] == '+') passed.emplace_back(text);
    }
    return operation.call(operation.javaMethod, passed);
}

Value KeptDeviceId(const ArgumentArray& args) {
    const std::string kept = PlayerPrefs::GetString(deviceIdKey, "");
    if (!kept.empty()) return kept;
    const Value answer = NativeExtension::Instance().TryCallNative("GetDeviceId", args);
    PlayerPrefs::SetString(deviceIdKey, answer.As<JavaText>().value_or(""));
    return answer;
}

} // namespace

void NativeExtension::Describe(Class<NativeExtension, NativeExtensionBase>& c) {
    c.Doc(
        "The bridge to the Java side: name an operation and pass a list; it lives on \"Receiver\", through soft "
        "restarts.");
    c.Property<&NativeExtension::Instance>("instance")
        .Doc("The bridge, made on first use on an object \"Receiver\" that outlives scene loads and restarts.");
    c.Method<&NativeExtension::TryCall>("TryCall").Doc("method, args",
                                                       "As `TryCallNative`, but \"GetDeviceId\" is kept in the "
                                                       "preferences once known, and \"GetLanguage\" is the engine's.");
    c.Method<&NativeExtension::GetValue>("GetValue")
        .Doc("name", "The bridge's value by name, as `GetValueNative` gives it; nil for an unknown name.");
    c.StaticMethod("IsFunc", [](const JavaText& funcName) {
         return Instance().isFuncNative(funcName);
     }).Doc("funcName", "Whether the bridge has a function of that name; false on every platform built here.");
}
VORPEL_REGISTER(NativeExtension);

NativeExtension& NativeExtension::Instance() {
    if (!*bridge) {
        GameObject& receiver = GameObject::Create("Receiver");
        receiver.KeepAcrossScenes();
        bridge = &receiver.AddComponent<NativeExtensionPlugin>();
    }
    return **bridge;
}

Value NativeExtension::TryCall(const std::string& method, const ArgumentArray& args) {
    if (method == "GetDeviceId") return KeptDeviceId(args);
    if (method == "GetLanguage") return ToValue(SystemInfo::Language());
    return Instance().TryCallNative(method, args);
}

std::string NativeExtension::DeviceId() {
    return TryCall("GetDeviceId").As<JavaText>().value_or("");
}

Value NativeExtension::TryCallNative(const std::string& method, const ArgumentArray& args) {
    const BridgeArguments arguments(method, args);
    for (const Operation& operation : operations) {
        if (operation.name == method) return Perform(operation, arguments);
    }
    if (method == "GetDeviceId") return CallForValue<JavaText>("getDeviceId", {JavaText(deviceIdChannel)});
    if (method == "InstallAPK") return TovrikSDK::InstallAPK(arguments.Text(0));
    if (method == "PlayMovie") {
        PlayMovie(arguments);
        return {};
    }
    return NativeExtensionBase::TryCallNative(method, args);
}

void NativeExtension::PlayMovie(const BridgeArguments& arguments) {
    const JavaText file = arguments.Text(0);
    const bool maySkip = arguments.Flag(1);
    arguments.Flag(2);
    const EventListener listener{listenerInterface,
                                 [queue = actionQueue](const JavaText&) { queue->addCallbackFunc(FinishMovie); }};

    AudioListener::SetPaused(true);
    try {
        CallForValue<void>("playMovie", {file, maySkip, listener});
    } catch (const std::exception&) {
        AudioListener::SetPaused(false); // No movie is playing whose end would do it.
        throw;
    }
}

void NativeExtension::FinishMovie() {
    Log::Info("PlayMovieFinish");
    AudioListener::SetPaused(false);
}

} // namespace vorpel
