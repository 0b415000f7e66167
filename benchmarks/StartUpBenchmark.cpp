/*
 * Compares a whole run of a minimal game, from process start to exit, with the same game on
 * another engine. Both games are written into one temporary folder, and ours is packed before any
 * timing. CostOf then times the shell command through RunIn and picks up the memory peak that the
 * game itself left in peak.txt. The two results are reported as ratios, where less than 1 means
 * that ours is quicker or smaller.
 */
#include <cstdlib>

#include "Benchmark.h"
#include "engine/base/Error.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace vorpel {
namespace {

/// Each game notes its own peak of memory, since the count that a parent gets of a child begins at the parent's.
const std::string notePeak = R"(
    local function notePeak()
        local file = io.open('peak.txt', 'w')
        file:write((io.open('/proc/self/status'):read('*a'):match('VmHWM:%s*(%d+)')))
        file:close()
    end
)";

struct StartUpCost {
    double seconds;
    double kilobytes;
};

// The shell expands `$PWD` and opens log.txt after the `cd`, so saved data and the log both land
// in the temporary folder. On a failing exit status that log becomes part of the error.
void RunIn(const TempFolder& folder, const std::string& command) {
    const std::string line =
        fmt::format("cd '{}' && XDG_DATA_HOME=$PWD SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null {} 2>log.txt",
                    folder.Path().string(), command);
    if (std::system(line.c_str()) != 0) throw Error("{} failed: {}", command, folder.Read("log.txt"));
}

StartUpCost CostOf(const TempFolder& folder, const std::string& command) {
    const double seconds = BestCost([&] { RunIn(folder, command); });
    // The script opens peak.txt with 'w', so every run replaces the figure, and what is read here
    // comes from the last run, not necessarily from the quickest. VmHWM is counted in kilobytes.
    return {seconds, std::stod(folder.Read("peak.txt"))};
}

} // namespace

// Both games draw one rectangle, off-screen, and quit.
VORPEL_TIMED_BENCHMARK(StartUp) {
    const TempFolder folder;
    folder.Write("source/game.json", R"({
        "name": "Least", "identifier": "org.example.least", "version": "1.0.0", "content_version": "1.0.0",
        "keys": {"script_package": "SAMPLE001", "script_file": "SAMPLE", "table_store": "samples",
                 "debug_code": "12345678", "seed_mask": 1, "pre_hello_seed": 1}})");
    // The listener has to be added before `Quit` is called, or the peak would not be written.
    // Noting it at the quit lets it cover the drawing too.
    folder.Write("source/scripts/launcher.lua", notePeak + R"(
        local object = Engine.GameObject('Square')
        object.transform:SetParent(Engine.GameObject('Canvas'):AddComponent(Engine.Canvas).transform, false)
        object:AddComponent(TXImage)
        LuaHelper.ListenGameQuit(notePeak)
        Engine.Application.Quit(0))");
    folder.Write("other/conf.lua", "function love.conf(t) t.window.width, t.window.height = 375, 750 end");
    folder.Write("other/main.lua", notePeak + R"(
        love.quit = notePeak
        function love.draw()
            love.graphics.rectangle('fill', 0, 0, 100, 100)
            love.event.quit(0)
        end)");

    const std::string vorpel = "'" + ChildProcess::Vorpel() + "'";
    // Packing stays outside CostOf, so the measured time holds the run alone.
    RunIn(folder, vorpel + " pack source app");
    const StartUpCost own = CostOf(folder, vorpel + " run app --headless --size 375x750");
    const StartUpCost other = CostOf(folder, "love other");
    Report("time from start to first frame and exit", "LÖVE", own.seconds / other.seconds, AtMost(1));
    ReportFigure("memory of that run", "LÖVE", own.kilobytes / other.kilobytes, AtMost(1));
}

} // namespace vorpel
