/*
 * Makes a world on this machine's devices from the run options, and runs its frames until
 * something ends them. The settings are read first, since the window takes its title from them,
 * then the devices are made, and the world gets both. The player keeps the options, because the
 * loop still needs the frame limit and the screenshot's path.
 */
#include "cli/Player.h"

#include <cstdlib>

#include "boot/Begin.h"
#include "cli/GameSettings.h"
#include "engine/audio/SoundDevice.h"
#include "engine/device/InputSystem.h"
#include "engine/device/Window.h"
#include "engine/java/DesktopJava.h"
#include "engine/java/JniJava.h"
#include "engine/render/Graphics.h"
#include "engine/render/gpu/GlesGpu.h"
#include "engine/vendors/offline/OfflineServices.h"
#include "engine/world/Clock.h"

namespace vorpel {
namespace {

// A relative path counts as unset, so the data folder does not depend on the working folder.
Path FolderInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && Path(value).is_absolute() ? value : "";
}

Path UsersDataFolder() {
    if (Path xdg = FolderInEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg;
    const Path home = FolderInEnvironment("HOME");
    if (home.empty()) throw Error("Neither XDG_DATA_HOME nor HOME is set: name a data folder with --data");
    return home / ".local/share";
}

Settings SettingsFor(const RunOptions& options) {
    Settings settings = AppSettings::Read(Files::Resolve(options.app));
    // `UsersDataFolder` is called just when --data is missing, so a run with --data needs neither
    // environment variable. The identifier keeps the games' folders apart.
    settings.dataFolder = Files::Resolve(options.data ? *options.data : UsersDataFolder() / settings.identifier);
    Files::MakeFolder(settings.dataFolder);
    return settings;
}

std::shared_ptr<Clock> ClockFor(const RunOptions& options) {
    if (options.step) return std::make_shared<SteppedClock>(*options.step);
    return std::make_shared<PacedClock>();
}

std::shared_ptr<Java> JavaFor(const RunOptions& options) {
    if (options.jvmClassPath) return std::make_shared<JniJava>(JniJava::StartMachine(*options.jvmClassPath));
    return std::make_shared<DesktopJava>();
}

Devices DevicesFor(const RunOptions& options, const Settings& settings) {
    using Output = SoundDevice::Output;
    Devices devices;
    devices.Set<Display>(std::make_shared<Window>(Window::Settings{settings.name, options.size, options.isHeadless}));
    devices.Set<Gpu>(std::make_shared<GlesGpu>());
    devices.Set<SoundDevice>(std::make_shared<SoundDevice>(options.isHeadless ? Output::Silent : Output::Speakers));
    devices.Set<Java>(JavaFor(options));
    AddOfflineServices(devices);
    devices.Set<Clock>(ClockFor(options));
    return devices;
}

} // namespace

Player::Player(RunOptions runOptions, bool isPlaying) : options(std::move(runOptions)) {
    // Reads the member, as the parameter has been moved from.
    const Settings settings = SettingsFor(options);
    world.emplace(settings, DevicesFor(options, settings), isPlaying);
    World::Use<InputSystem>();
}

int Player::Run() {
    std::optional<Image> lastPicture;
    for (bool isLast = false; !isLast;) {
        world->RunFrame();
        // Without a limit `frames` is empty and equals no number. With --frames 3 the loop ends
        // after the frame that brings the count to 3.
        isLast = Application::ExitStatus() || Begin::HasFailed() || options.frames == Time::FrameCount();
        // Taken before `Present`, since a back buffer need not keep its picture once it has been
        // shown.
        if (isLast && options.screenshot) lastPicture = Graphics::CaptureScreen();
        World::Device<Display>().Present();
    }
    world->NotifyQuit();
    if (lastPicture) Files::Write(*options.screenshot, lastPicture->EncodePng());
    // A failed start-up outranks a status that the game has set. A run that ends at its frame
    // limit with no status gives 0.
    return Begin::HasFailed() ? failureStatus : Application::ExitStatus().value_or(0);
}

} // namespace vorpel
