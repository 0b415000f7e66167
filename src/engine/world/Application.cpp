/*
 * Answers questions about the running application from the settings of the current world, for C++
 * callers and for scripts alike. Nothing is cached here: each getter goes through `TheSettings`
 * again, so a world must be current, and a returned reference points into that world's settings.
 * Quitting is only a note: `Quit` leaves a status in the kernel and `ExitStatus` reads it back.
 */
#include "engine/world/Application.h"

#include <charconv>

#include "engine/world/World.h"

namespace vorpel {
namespace {

const Settings& TheSettings() {
    return World::Current().GetSettings();
}

} // namespace

void Application::Describe(Class<Application>& c) {
    c.Doc("The running application: what it was packed as, its folders, and quitting.");
    c.Property<&Application::Name>("productName").Doc("The game's name as the packed settings give it.");
    c.Property<&Application::Identifier>("identifier")
        .Doc("The game's identifier from the packed settings, which also names its folder of player data.");
    c.Property<&Application::Version>("version").Doc("The version string the game was packed with.");
    c.Property<&Application::DataPath>("dataPath").Doc("The folder of the packed game, which holds its settings.");
    c.Property<&Application::StreamingAssetsPath>("streamingAssetsPath")
        .Doc("The folder `streaming` inside `dataPath`, for files shipped as they stand.");
    c.Property<&Application::PersistentDataPath>("persistentDataPath")
        .Doc("The player's writable folder, kept between runs: preferences, downloads and saves go there.");
    c.Property<&World::IsPlaying>("isPlaying")
        .Doc("True in play mode; false in the editor outside play, where only components made for it run.");
    c.Method<&Application::Quit>("Quit").Defaults(0).Doc(
        "status", "Ends the application after this frame with the exit `status`; the first status given stands.");
}
VORPEL_REGISTER_ENGINE(Application);

const std::string& Application::Name() {
    return TheSettings().name;
}

const std::string& Application::Identifier() {
    return TheSettings().identifier;
}

const std::string& Application::Version() {
    return TheSettings().version;
}

std::string Application::DataPath() {
    return TheSettings().appFolder;
}

std::string Application::StreamingAssetsPath() {
    return TheSettings().appFolder / "streaming";
}

std::string Application::PersistentDataPath() {
    return TheSettings().dataFolder;
}

const std::string& Application::Key(std::string_view name) {
    // The map compares with `std::less<>`, so the lookup takes the `string_view` without building
    // a string.
    const auto found = TheSettings().keys.find(name);
    if (found == TheSettings().keys.end()) throw Error("The setting keys.{} is missing", name);
    return found->second;
}

std::uint32_t Application::NumericKey(std::string_view name) {
    const std::string& text = Key(name);
    std::int64_t number = 0;
    // Read as signed 64 bits and narrowed at the end, so that a key stored as -1 and one stored as
    // 4294967295 both give 0xFFFFFFFF.
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character that does not fit and calls that success: "12a"
    // reads as 12. Only the end pointer tells. Empty text fails by its error code.
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) {
        throw Error("The setting keys.{} is no whole number", name);
    }
    return static_cast<std::uint32_t>(number);
}

void Application::Quit(int status) {
    std::optional<int>& exitStatus = World::Kernel().exitStatus;
    // The test is for presence, not value: after `Quit(0)`, a later `Quit(3)` changes nothing.
    if (!exitStatus) exitStatus = status;
}

std::optional<int> Application::ExitStatus() {
    return World::Kernel().exitStatus;
}

} // namespace vorpel
