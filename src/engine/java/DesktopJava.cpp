#include "engine/java/DesktopJava.h"

#include <algorithm>
#include <limits>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/world/Application.h"

namespace vorpel {
namespace {

struct Call {
    std::string_view method;
    std::span<const JavaArgument> arguments;
    JavaType result;
};

std::vector<std::string> Texts(const Call& call) {
    std::vector<std::string> texts;
    for (const JavaArgument& argument : call.arguments) {
        if (const auto* text = std::get_if<JavaText>(&argument)) texts.push_back(text->value_or(""));
    }
    return texts;
}

JavaResult Nothing(const Call& call) {
    switch (call.result) {
        case JavaType::Boolean: return false;
        case JavaType::Int: return 0;
        case JavaType::Text: return "";
        default: return {};
    }
}

JavaResult OnlyLog(const Call& call) {
    Log::Info("[desktop] {}({})", call.method, fmt::join(Texts(call), ", "));
    return Nothing(call);
}

/// The movie is over as soon as it has begun.
JavaResult PlayMovie(const Call& call) {
    for (const JavaArgument& argument : call.arguments) {
        if (const auto* listener = std::get_if<JavaListener>(&argument)) listener->function("");
    }
    return OnlyLog(call);
}

JavaResult Copy(const Call& call) {
    Screen::SetClipboard(Texts(call).at(0));
    return {};
}

/// Each game gets an id of its own, from which that of the machine cannot be worked out.
std::string DeviceId() {
    return Md5::HexOf(AsBytes(Application::Identifier() + SystemInfo::MachineId()));
}

std::string MacAddress() {
    return fmt::format("{:02X}", fmt::join(SystemInfo::HardwareAddress().value_or(Bytes{}), ":"));
}

std::string CacheFolder() {
    const Path folder = Path(Application::PersistentDataPath()) / "cache";
    Files::MakeFolder(folder);
    return folder;
}

int FreeMegabytes() {
    const std::uintmax_t megabytes = std::filesystem::space(CacheFolder()).available >> 20;
    return static_cast<int>(std::min<std::uintmax_t>(megabytes, std::numeric_limits<int>::max()));
}

template <auto function>
JavaResult Ask(const Call&) {
    return function();
}

constexpr std::pair<std::string_view, JavaResult (*)(const Call&)> desktopMethods[] = {
    {"copyTextToClipboard", Copy},
    {"getTextFromClipboard", Ask<Screen::Clipboard>},
    {"getLanguage", Ask<SystemInfo::LanguageCode>},
    {"getCountry", Ask<SystemInfo::CountryCode>},
    {"getOSVersion", Ask<SystemInfo::OperatingSystemRelease>},
    {"getDeviceId", Ask<DeviceId>},
    {"getAndroidId", Ask<DeviceId>},
    {"getMacAddress", Ask<MacAddress>},
    {"getCachePath", Ask<CacheFolder>},
    {"getDiskFreeSizeMB", Ask<FreeMegabytes>},
    {"playMovie", PlayMovie},

    {"FullScreenRequest", Nothing},
    {"checkPermission", Nothing},
    {"getImei", Nothing},
    {"getOAID", Nothing},
    {"getSimOperatorName", Nothing},
    {"getMetaDataValue", Nothing},
    {"hasNotch", Nothing},
    {"isExistObb", Nothing},
    {"isMoviePlaying", Nothing},

    {"ShowSettings", OnlyLog},
    {"StartIntent", OnlyLog},
    {"installApp", OnlyLog},
    {"joinQQGroup", OnlyLog},
    {"jumpToApp", OnlyLog},
    {"reportGEvent", OnlyLog},
    {"restartApplication", OnlyLog},
    {"shareImageWithSystem", OnlyLog},
};

} // namespace

JavaResult DesktopJava::CallStatic(std::string_view className, std::string_view method,
                                   std::span<const JavaArgument> arguments, JavaType result) {
    for (const auto& [name, answer] : desktopMethods) {
        if (name == method) return answer({method, arguments, result});
    }
    throw Error("{}.{}: there is no such method without Java", className, method);
}

} // namespace vorpel
