/*
 * Runs the packed program in a real window on a private X server and proves that a click reaches a
 * Lua handler. The script clicks its own button through xdotool, and the handler's exit status,
 * 42, is the evidence.
 */
#include <csignal>
#include <cstdio>

#include "support/GameTest.h"
#include "support/ScopedVariable.h"

namespace vorpel {
namespace {

/// An X server of its own, on a free display.
class VirtualDesktop {
public:
    // The shell prints its own pid and then becomes Xvfb through exec, so the number read first is
    // the server's pid. Xvfb writes the display number once it is ready, which makes fscanf wait
    // for the start.
    explicit VirtualDesktop(const std::string& size)
        : output(popen(fmt::format("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 {}x24", size).c_str(), "r")) {
        if (!output || std::fscanf(output, "%d %d", &process, &number) != 2) throw Error("Xvfb does not start");
    }

    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    ~VirtualDesktop() {
        // The signal has to come first, because pclose waits for the process to end.
        kill(process, SIGTERM);
        pclose(output);
    }

    std::string Display() const { return fmt::format(":{}", number); }

private:
    std::FILE* output;
    pid_t process = 0;
    int number = 0;
};

using RealWindow = GameTest;

TEST_F(RealWindow, HandsAClickToAScript) {
    // The window fills the desktop, whose y runs downward.
    Write({{"scripts/launcher.lua", R"(
        local canvas = Engine.GameObject('Canvas'):AddComponent(Engine.Canvas)
        local object = Engine.GameObject('Button')
        object.transform:SetParent(canvas.transform, false)
        object:AddComponent(TXImage).rectTransform.anchoredPosition = Engine.Vector2(-80, 120)
        object:AddComponent(Engine.Button).onClick:AddListener(function() Engine.Application.Quit(42) end)
        os.execute('xdotool mousemove 70 80 click 1'))"}});
    Pack();
    const VirtualDesktop desktop("300x400");
    const ScopedVariable display("DISPLAY", desktop.Display());
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    const Outcome outcome = Vorpel({"run", "app", "--data", "data", "--size", "300x400", "--frames", "1800"});
    EXPECT_EQ(outcome.status, 42) << outcome.log;
}

} // namespace
} // namespace vorpel
