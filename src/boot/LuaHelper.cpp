/*
 * Gives scripts a toolbox for files, numbers, text and application events, and carries out soft
 * restarts. Describe registers it all, one group at a time, with small functions or lambdas behind
 * the script names. The Listen methods add callbacks to the events of the single instance, and
 * Update fires the Escape and per-frame ones. Closing and opening input share a flag, which Update
 * reads, and a remembered event system.
 */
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

// Kept apart from the event system's own state because Update polls the Escape key directly and
// would not notice that the UI is disabled.
Static<bool> isCloseInput;
// The event system that CloseInput disabled, kept so that OpenInput enables the same one again.
Static<Ref<EventSystem>> cacheES;

std::string PathCombine(const Path& a, const Path& b) {
    // Joining an empty `b` would leave a slash at the end, \"a/\" for \"a\", so `a` is then taken
    // alone.
    std::string joined = b.empty() ? a : a / b;
    std::ranges::replace(joined, '\\', '/');
    return joined;
}

/// Updates are installed with it, so a crash leaves the old content or the new.
bool CopyDirectory(const Path& from, const Path& to) {
    // A missing source folder gives false without a log entry; failures during the copy are logged
    // below.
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
    // A file that was not there counts as deleted, since the caller wants it gone. `errno` is
    // consulted only if Remove reports failure.
    if (Files::Remove(path) || errno == ENOENT) return true;
    // The reason is fetched before logging, which could itself change `errno`.
    const std::string reason = std::generic_category().message(errno);
    Log::Error("cannot delete {}: {}", path.string(), reason);
    return false;
}

/// The wall clock as it reads, as if the local time were universal time.
double GetMillisecond() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // The offset includes summer time. In a zone one hour ahead, 1,000 s after the epoch gives
    // 1,000 + 3,600 s, returned as 4,600,000 ms. The value jumps when the clock or the zone
    // changes, so it does not suit measuring intervals.
    const seconds zoneOffset(fmt::localtime(system_clock::to_time_t(now)).tm_gmtoff);
    return duration<double, std::milli>(now.time_since_epoch() + zoneOffset).count();
}

std::string ConvertUnicodeToString(std::uint32_t units) {
    // The casts keep 16 bits each, low half first, so a surrogate pair can arrive in one number:
    // 0xDE00D83D becomes D83D DE00, the single character U+1F600.
    return ToUtf8(std::u16string{static_cast<char16_t>(units), static_cast<char16_t>(units >> 16)});
}

bool RectContains(float x, float y, float width, float height, float pointX, float pointY) {
    // Near edges count and far ones do not, so rectangles side by side never both claim a point on
    // their common edge: from 0 with width 10, x = 0 is inside and x = 10 is not. A width or
    // height of zero or less contains nothing.
    return pointX >= x && pointX < x + width && pointY >= y && pointY < y + height;
}

void DescribeFiles(HelperClass& c) {
    c.Method<&PathCombine>("PathCombine")
        .Doc("a, b",
             "`b` within the folder `a`, with every `\\` made `/`: (\"a\\\\b\", \"c\") gives \"a/b/c\"; an absolute "
             "`b` stands alone.");
    c.Method<&HTTPLoader::UrlPathCombine>("UrlPathCombine")
        .Doc("a, b", "The two parts of a URL joined by exactly one `/`: (\"base/\", \"/a\") gives \"base/a\".");
    c.StaticMethod("GetPathFileName", [](const std::string& path) {
         // Without a slash, `rfind` gives npos, and adding 1 wraps it to 0, which keeps the whole
         // text. A path that ends in a slash gives \"\". Backslashes do not separate here;
         // PathCombine turns them into slashes.
         return path.substr(path.rfind('/') + 1);
     }).Doc("path", "What follows the last `/` of `path`, or all of it without one: \"a/b.c\" gives \"b.c\".");
    c.StaticMethod("FileExists", [](std::optional<Path> path) {
         return path && Files::IsFile(*path);
     }).Doc("path", "Whether a file, not a folder, is at `path`; false for nil.");
    c.StaticMethod("DirectoryExists", [](std::optional<Path> path) {
         return path && Files::IsFolder(*path);
     }).Doc("path", "Whether a folder is at `path`; false for nil.");
    c.Method<&FileDelete>("FileDelete")
        .Doc("path",
             "Deletes the file at `path`; true if none is left there, false, with the reason logged, if it stays.");
    c.Method<&QuickAcessUtils::CheckDirectory>("CheckDirectory")
        .Defaults(false)
        .Doc("path, deleteFiles",
             "Makes the folder `path` if it is missing; if it was there and `deleteFiles`, deletes "
             "the files at every depth below it. False on failure.");
    c.Method<&CopyDirectory>("CopyDirectory")
        .Doc("from, to",
             "Copies the folder `from` into `to` without its .meta files, so that a failure changes nothing; "
             "false if it failed.");
    c.StaticMethod("GetAllLuaConfigs", [] {
         // Needs a loaded manifest. Begin::RunStages ends before the scripts start if there is
         // none, so scripts can rely on it.
         return (*AppConfig::instance)->allLuaConfig;
     }).Doc("The names of all the script configuration tables that the current content manifest lists.");
    c.StaticMethod("GetAllMediators", [] {
         return (*AppConfig::instance)->allMediators;
     }).Doc("The names of all the mediators that the current content manifest lists.");
}

void DescribeNumbers(HelperClass& c) {
    // Shifting a 32-bit number by 32 or more, or by a negative count, is undefined in C++. The
    // mask keeps the count within 0 to 31: 33 becomes 1, and -1 becomes 31.
    constexpr int shiftMask = 31;
    c.StaticMethod("BitSHL", [](int number, int places) {
         return number << (places & shiftMask);
     }).Doc("number, places", "The 32-bit `number` shifted left by `places` modulo 32: `BitSHL(1, 33)` is 2.");
    // Copies of the sign bit move in from the left, so a negative number never reaches 0: -1 stays
    // -1 for every count.
    c.StaticMethod("BitSHR", [](int number, int places) { return number >> (places & shiftMask); })
        .Doc("number, places",
             "The 32-bit `number` shifted right by `places` modulo 32, keeping its sign: -8 by 1 is -4.");
    c.StaticMethod("BitOR", [](int a, int b) {
         return a | b;
     }).Doc("a, b", "The bitwise or of the 32-bit integers `a` and `b`.");
    c.StaticMethod("BitXOR", [](int a, int b) {
         return a ^ b;
     }).Doc("a, b", "The bitwise exclusive or of the 32-bit integers `a` and `b`.");
    c.StaticMethod("BitAND", [](int a, int b) {
         return a & b;
     }).Doc("a, b", "The bitwise and of `a` and `b`, as signed 32-bit integers: (0xFFFFFFFF, -2) gives -2.");
    c.StaticMethod("BitNOT", [](int number) {
         return ~number;
     }).Doc("number", "Every bit of the 32-bit `number` flipped: 0 gives -1.");
    c.StaticMethod("RandomFloat", [](float a, float b) {
         return Random::Between(a, b);
     }).Doc("a, b", "A random number between `a` and `b`, both included, in either order.");
    c.Method<&RectContains>("RectContains")
        .Doc("x, y, width, height, pointX, pointY",
             "Whether the point lies in the rectangle from (`x`, `y`) of that size; "
             "its far edges are outside.");
    c.Method<&GetMillisecond>("GetMillisecond")
        .Doc("Milliseconds since 1970 by the local wall clock, read as if local time were universal time.");
}

void DescribeText(HelperClass& c) {
    c.StaticMethod("LuaToString", [](std::int64_t number) {
         // The whole-number type keeps all the digits, where a floating-point 2^60 would be
         // printed by Lua with an exponent.
         return std::to_string(number);
     }).Doc("number", "The whole `number` in decimal digits without an exponent: 2^60 gives \"1152921504606846976\".");
    c.Method<&ConvertUnicodeToString>("ConvertUnicodeToString")
        .Doc("units",
             "The UTF-8 of two UTF-16 units, the low 16 bits first; a lone unit is followed by a NUL character.");
    c.Method<&Base64::Encode>("ToBase64String").Doc("bytes", "The standard, padded Base64 of `bytes` in one line.");
    c.Method<&Base64::Decode>("FromBase64String")
        .Doc("text",
             "The bytes that the Base64 `text` stands for; white space is skipped, another stray character is an "
             "error.");
    c.Method<&Url::Escape>("EscapeURL")
        .Doc("text",
             "`text` as a form writes a value: a space is \"+\", reserved bytes \"%\" and two lower-case hex digits.");
    c.StaticMethod("UnEscapeURL", [](std::string_view text) {
         // Unescaping can yield bytes that are not valid UTF-8, such as the lone byte FF from
         // \"%ff\", so the result is repaired before a script gets it.
         return RepairUtf8(Url::Unescape(text));
     }).Doc("text", "Undoes `EscapeURL`: \"+\" is a space; a \"%\" without two hex digits stays as it is.");
    c.StaticMethod("GetClipBoardString", [] {
         return World::Device<Display>().Clipboard();
     }).Doc("The text on the device's clipboard; \"\" when it holds none.");
}

} // namespace

void LuaHelper::Describe(HelperClass& c) {
    DescribeEvents(c);
    DescribeFiles(c);
    DescribeNumbers(c);
    DescribeText(c);
    c.Doc(
        "What scripts need and Lua lacks: paths and files, bit operations, encodings, the time, and the application's "
        "events.");
    c.Field<&HTTPLoader::isSimualteWeakNet>("isSimualteWeakNet")
        .Doc(
            "True delays the outcome of every HTTP attempt by up to three seconds, to try the game on a weak network.");
    c.Method<&LuaHelper::SingtonInit>("SingtonInit")
        .Doc("Does nothing; the helper is set up when the first `Listen` makes it.");
    c.Method<&LuaHelper::ReStart>("ReStart").Doc(
        "Restarts softly at the end of the frame: the restart-scoped singletons go and the first scene starts again. "
        "Without \"Main Camera\", an error.");
    c.Method<&LuaHelper::CloseInput>("CloseInput")
        .Doc("Closes input: the UI takes none, and `ListenEsc` hears no Escape, until `OpenInput`.");
    c.Method<&LuaHelper::OpenInput>("OpenInput").Doc("Opens input again after `CloseInput`.");
    c.Method<&EffectReference::SetLayer>("SetLayer")
        .Doc("root, layer",
             "Gives every object on and below `root` the layer named `layer`, and so the effects to come "
             "of references there without a layer of their own.");
    c.StaticMethod("DebugTime", [](const Value&) {
     }).Doc("label", "Does nothing; kept for scripts that time themselves with it.");
    c.StaticMethod("SetBuglyStatus", [](const Value&) {
         throw Error("not implemented");
     }).Doc("status", "Not built: any call is an error, \"not implemented\".");
}
VORPEL_REGISTER(LuaHelper);

// The callbacks are only ever added here, so a script that registers the same one again, for
// example each time a screen opens, adds to the event once more.
void LuaHelper::DescribeEvents(HelperClass& c) {
    c.StaticMethod("ListenGamePause", [](const Callback<void(bool)>& call) { instance().eventGamePause += call; })
        .Doc("callback",
             "Adds `callback(paused)`, called with true when the application goes to the background, false when it is "
             "back.");
    c.StaticMethod("ListenGameFocus", [](const Callback<void(bool)>& call) { instance().eventGameFocus += call; })
        .Doc(
            "callback",
            "Adds `callback(focused)`, called with true when the application gains the focus, false when it loses it.");
    c.StaticMethod("ListenGameQuit", [](const Callback<void()>& call) {
         instance().eventGameQuit += call;
     }).Doc("callback", "Adds `callback()`, called once as the application quits.");
    c.StaticMethod("ListenUpdate", [](const Callback<void()>& call) {
         instance().eventUpdate += call;
     }).Doc("callback", "Adds `callback()`, called once in every frame's updates.");
    c.StaticMethod("ListenEsc", [](const Callback<void()>& call) { instance().escKeyDown += call; })
        .Doc("callback",
             "Adds `callback()`, called when Escape or a phone's back button goes down while input is open.");
    c.StaticMethod("ListenEnter", [](const Callback<void()>& call) {
         instance().enterKeyDown += call;
     }).Doc("callback", "Adds `callback()`, which nothing calls: kept for scripts that register one.");
}

// Called by scripts, and by Begin after it has wiped unsuitable updates. In that case no script
// has run yet, so the first scene itself must already hold \"Main Camera\".
void LuaHelper::ReStart() {
    constexpr float overAllOthers = 1000;
    const GameObject* object = Scene::Find("Main Camera");
    Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
    // One check covers a missing object and an object without a camera. It comes before any
    // change, so a failed call leaves the running game as it was.
    if (!camera) throw Error("there is no active object \"Main Camera\" with a camera");
    camera->depth = overAllOthers;
    // The singletons are given up before the first scene is requested, so that its start-up does
    // not build on the old ones; LuaEntry closes its script state when it is destroyed.
    SingtonMng::Destroy();
    Scenes::LoadFirst();
}

void LuaHelper::CloseInput() {
    isCloseInput = true;
    // Looked up on the first call and then kept, so closing input twice does no harm.
    if (!*cacheES) cacheES = &EventSystem::Current();
    (*cacheES)->SetEnabled(false);
}

void LuaHelper::OpenInput() {
    isCloseInput = false;
    // Without an earlier CloseInput there is nothing to enable, and only the flag is written.
    if (*cacheES) (*cacheES)->SetEnabled(true);
}

void LuaHelper::Update() {
    // Escape callbacks run before the per-frame ones of the same frame. The flag is read once,
    // ahead of them, so a callback that closes input affects Escape from the next frame on.
    if (Input::GetKeyDown(Key::Escape) && !*isCloseInput) escKeyDown();
    // Runs whether input is open or closed, so per-frame script work goes on while input is
    // blocked.
    eventUpdate();
}

} // namespace vorpel
