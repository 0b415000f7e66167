#include "boot/LuaHelper.h"

#include <fmt/chrono.h>

#include "content/AppConfig.h"
#include "content/ContentInstall.h"
#include "content/HTTPLoader.h"
#include "core/storage/QuickAcessUtils.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Random.h"
#include "engine/base/Utf.h"
#include "engine/device/Display.h"
#include "engine/device/Input.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Url.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/canvas/EventSystem.h"
#include "engine/world/Scene.h"
#include "engine/world/World.h"
#include "scene/visuals/EffectReference.h"

namespace vorpel {
namespace {

using HelperClass = Class<LuaHelper, Behaviour>;

Static<bool> isCloseInput;
Static<Ref<EventSystem>> cacheES;

std::string PathCombine(const Path& a, const Path& b) {
    std::string joined = b.empty() ? a : a / b;
    std::ranges::replace(joined, '\\', '/');
    return joined;
}

/// Updates are installed with it, so a crash leaves the old content or the new.
bool CopyDirectory(const Path& from, const Path& to) {
    if (!Files::IsFolder(from)) return false;
    try {
        ContentInstall::Copy(from, to, true);
        return true;
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Error, failure.what());
        return false;
    }
}

bool FileDelete(const Path& path) {
    if (Files::Remove(path) || errno == ENOENT) return true;
    const std::string reason = std::generic_category().message(errno);
    Log::Error("cannot delete {}: {}", path.string(), reason);
    return false;
}

/// The wall clock as it reads, as if the local time were universal time.
double GetMillisecond() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const seconds zoneOffset(fmt::localtime(system_clock::to_time_t(now)).tm_gmtoff);
    return duration<double, std::milli>(now.time_since_epoch() + zoneOffset).count();
}

std::string ConvertUnicodeToString(std::uint32_t units) {
    return ToUtf8(std::u16string{static_cast<char16_t>(units), static_cast<char16_t>(units >> 16)});
}

bool RectContains(float x, float y, float width, float height, float pointX, float pointY) {
    return pointX >= x && pointX < x + width && pointY >= y && pointY < y + height;
}

void DescribeFiles(HelperClass& c) {
    c.Method<&PathCombine>("PathCombine");
    c.Method<&HTTPLoader::UrlPathCombine>("UrlPathCombine");
    c.StaticMethod("GetPathFileName", [](const std::string& path) { return path.substr(path.rfind('/') + 1); });
    c.StaticMethod("FileExists", [](std::optional<Path> path) { return path && Files::IsFile(*path); });
    c.StaticMethod("DirectoryExists", [](std::optional<Path> path) { return path && Files::IsFolder(*path); });
    c.Method<&FileDelete>("FileDelete");
    c.Method<&QuickAcessUtils::CheckDirectory>("CheckDirectory").Defaults(false);
    c.Method<&CopyDirectory>("CopyDirectory");
    c.StaticMethod("GetAllLuaConfigs", [] { return (*AppConfig::instance)->allLuaConfig; });
    c.StaticMethod("GetAllMediators", [] { return (*AppConfig::instance)->allMediators; });
}

void DescribeNumbers(HelperClass& c) {
    constexpr int shiftMask = 31;
    c.StaticMethod("BitSHL", [](int number, int places) { return number << (places & shiftMask); });
    c.StaticMethod("BitSHR", [](int number, int places) { return number >> (places & shiftMask); });
    c.StaticMethod("BitOR", [](int a, int b) { return a | b; });
    c.StaticMethod("BitXOR", [](int a, int b) { return a ^ b; });
    c.StaticMethod("BitAND", [](int a, int b) { return a & b; });
    c.StaticMethod("BitNOT", [](int number) { return ~number; });
    c.StaticMethod("RandomFloat", [](float a, float b) { return Random::Between(a, b); });
    c.Method<&RectContains>("RectContains");
    c.Method<&GetMillisecond>("GetMillisecond");
}

void DescribeText(HelperClass& c) {
    c.StaticMethod("LuaToString", [](std::int64_t number) { return std::to_string(number); });
    c.Method<&ConvertUnicodeToString>("ConvertUnicodeToString");
    c.Method<&Base64::Encode>("ToBase64String");
    c.Method<&Base64::Decode>("FromBase64String");
    c.Method<&Url::Escape>("EscapeURL");
    c.StaticMethod("UnEscapeURL", [](std::string_view text) { return RepairUtf8(Url::Unescape(text)); });
    c.StaticMethod("GetClipBoardString", [] { return World::Device<Display>().Clipboard(); });
}

} // namespace

void LuaHelper::Describe(HelperClass& c) {
    DescribeEvents(c);
    DescribeFiles(c);
    DescribeNumbers(c);
    DescribeText(c);
    c.Field<&HTTPLoader::isSimualteWeakNet>("isSimualteWeakNet");
    c.Method<&LuaHelper::SingtonInit>("SingtonInit");
    c.Method<&LuaHelper::ReStart>("ReStart");
    c.Method<&LuaHelper::CloseInput>("CloseInput");
    c.Method<&LuaHelper::OpenInput>("OpenInput");
    c.Method<&EffectReference::SetLayer>("SetLayer");
    c.StaticMethod("DebugTime", [](const Value&) {});
    c.StaticMethod("SetBuglyStatus", [](const Value&) { throw Error("not implemented"); });
}
VORPEL_REGISTER(LuaHelper);

void LuaHelper::DescribeEvents(HelperClass& c) {
    c.StaticMethod("ListenGamePause", [](const Callback<void(bool)>& call) { instance().eventGamePause += call; });
    c.StaticMethod("ListenGameFocus", [](const Callback<void(bool)>& call) { instance().eventGameFocus += call; });
    c.StaticMethod("ListenGameQuit", [](const Callback<void()>& call) { instance().eventGameQuit += call; });
    c.StaticMethod("ListenUpdate", [](const Callback<void()>& call) { instance().eventUpdate += call; });
    c.StaticMethod("ListenEsc", [](const Callback<void()>& call) { instance().escKeyDown += call; });
    c.StaticMethod("ListenEnter", [](const Callback<void()>& call) { instance().enterKeyDown += call; });
}

void LuaHelper::ReStart() {
    constexpr float overAllOthers = 1000;
    const GameObject* object = Scene::Find("Main Camera");
    Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
    if (!camera) throw Error("there is no active object \"Main Camera\" with a camera");
    camera->depth = overAllOthers;
    SingtonMng::Destroy();
    Scenes::LoadFirst();
}

void LuaHelper::CloseInput() {
    isCloseInput = true;
    if (!*cacheES) cacheES = &EventSystem::Current();
    (*cacheES)->SetEnabled(false);
}

void LuaHelper::OpenInput() {
    isCloseInput = false;
    if (*cacheES) (*cacheES)->SetEnabled(true);
}

void LuaHelper::Update() {
    if (Input::GetKeyDown(Key::Escape) && !*isCloseInput) escKeyDown();
    eventUpdate();
}

} // namespace vorpel
