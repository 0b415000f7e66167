/*
 * Runs the packed game as a process of its own and judges it from outside, by its log lines and
 * exit status. One test gives it a window on a virtual X server and sends real pointer and key
 * input; the other takes the graphics drivers away and expects a single error line.
 */
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "support/ScopedVariable.h"

namespace vorpel {
namespace {

using RealWindow = GameTest;

TEST_F(RealWindow, AClickAndAKeyReachTheScripts) {
    Write({{"scripts/launcher.lua", R"(
        local canvas = Engine.GameObject('Canvas'):AddComponent(Engine.Canvas)
        local image = Engine.GameObject('Button'):AddComponent(Engine.Image)
        image.transform:SetParent(canvas.transform, false)
        image.transform.anchoredPosition = Engine.Vector2(50, 100)
        image.gameObject:AddComponent(Engine.Button).onClick:AddListener(function()
            print('clicked', Engine.Input.mousePosition.x, Engine.Input.mousePosition.y)
        end)
        coroutine.wrap(function()
            Engine.Yield()
            print('ready')
            repeat Engine.Yield() until Engine.Input.GetKeyDown(Engine.Key.Escape)
            Engine.Application.Quit(5)
        end)())"}});
    Pack();

    const ChildProcess server({"Xvfb", "-displayfd", "2", "-screen", "0", "300x400x24"}, folder / "server.log");
    const ScopedVariable screen("DISPLAY", ":" + server.AwaitLine("[0-9]+"));
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    ChildProcess game({ChildProcess::Vorpel(), "run", "app", "--data", "data", "--size", "300x400", "--frames", "3600"},
                      folder / "game.log");
    // The script prints ready with the button's listener already added, so input sent from here on
    // finds it listening.
    game.AwaitLine(".*ready");

    ChildProcess({"xdotool", "mousemove", "210", "90", "click", "1"}, folder / "tool.log").Wait();
    // The pointer goes to 90 from the top, while the script counts from the bottom and sees the
    // middle of the pixel: 400 - 90 - 0.5 = 309.5.
    EXPECT_EQ(game.AwaitLine(".*clicked.*"), "[info] clicked\t210.5\t309.5");
    ChildProcess({"xdotool", "key", "Escape"}, folder / "tool.log").Wait();
    EXPECT_EQ(game.Wait(), 5) << game.Log();
}

TEST_F(RealWindow, AMachineWithoutTheGraphicsDriverGetsOneClearError) {
    Pack();
    // The named file is never written, so EGL finds no vendor library to load.
    const ScopedVariable noDrivers("__EGL_VENDOR_LIBRARY_FILENAMES", folder / "none.json");
    const Outcome run = Play({"--frames", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.log, testing::MatchesRegex("\\[error\\] Vorpel needs OpenGL ES 3[^\n]*\n"));
}

} // namespace
} // namespace vorpel
