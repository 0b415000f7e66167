/*
 * Runs one battle script on the game's own interpreter and on lua5.1, and compares their speed.
 * The script times its own ticks and returns the seconds, so neither starting a process nor
 * loading the text is counted. Both sides get the same number of units and ticks, and each figure
 * is the best of several runs. The rows are timed alone because their costs are these seconds,
 * which do not come from `BestCost`.
 */
#include <cstdio>
#include <fstream>

#include "Benchmark.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace vorpel {
namespace {

/// A battle's rules in plain Lua, as a game's scripts write them: each tick every unit picks the nearest living enemy,
/// walks to it or strikes it, and buffs wear off; the fallen rise again at their side's gate. It touches no framework
/// class, so the same text runs on any Lua 5.1, and it returns the seconds that its ticks took.
constexpr const char* battleLogic = R"(
function Battle(count, ticks)
    local units = {}
    for i = 1, count do
        units[i] = {side = i % 2, x = (i * 37) % 200, y = (i * 53) % 200, health = 100, attack = 8 + i % 5,
                    armour = i % 7, range = 3 + i % 3, speed = 1 + (i % 4) / 4, buffs = {}, state = 'idle'}
    end
    local function Nearest(unit)
        local best, bestDistance = nil, math.huge
        for _, other in ipairs(units) do
            if other.side ~= unit.side and other.health > 0 then
                local dx, dy = other.x - unit.x, other.y - unit.y
                local distance = dx * dx + dy * dy
                if distance < bestDistance then best, bestDistance = other, distance end
            end
        end
        return best, math.sqrt(bestDistance)
    end
    local function Strike(unit, target)
        local damage = unit.attack
        for _, buff in pairs(unit.buffs) do damage = damage * buff.scale end
        damage = math.max(1, math.floor(damage - target.armour / 2))
        target.health = target.health - damage
        if target.health <= 0 then target.state = 'fallen' end
        if damage > 6 then unit.buffs.fury = {scale = 1.1, left = 3} end
    end
    local started = os.clock()
    for tick = 1, ticks do
        for _, unit in ipairs(units) do
            if unit.health > 0 then
                local target, distance = Nearest(unit)
                if not target then break end
                if distance <= unit.range then
                    unit.state = 'striking'
                    Strike(unit, target)
                else
                    unit.state = 'walking'
                    local step = unit.speed / distance
                    unit.x, unit.y = unit.x + (target.x - unit.x) * step, unit.y + (target.y - unit.y) * step
                end
                for name, buff in pairs(unit.buffs) do
                    buff.left = buff.left - 1
                    if buff.left <= 0 then unit.buffs[name] = nil end
                end
            elseif tick % 10 == 0 then
                unit.health, unit.state, unit.x, unit.y = 100, 'idle', unit.side * 200, 100
            end
        end
    end
    return os.clock() - started
end
)";

// Each side has 150 units, and a living unit looks through the whole list for its enemy, so the
// work of a tick grows with the square of this number: up to 300 * 300 = 90,000 looks a tick.
constexpr int unitCount = 300;
constexpr int tickCount = 60;
constexpr int runCount = 7;

// Takes the seconds that `run` returns rather than timing the call, and keeps the smallest. The
// first run sets the start value, so the loop adds six more to make seven.
double BestOf(const std::function<double()>& run) {
    double best = run();
    for (int i = 1; i < runCount; ++i) best = std::min(best, run());
    return best;
}

/// The same rules on the reference interpreter, in a process of its own.
double SecondsOnLua51(TempFolder& folder) {
    // The battle's text goes in as an argument, not as part of the format, so its many braces are
    // left as they are. The added line prints the seconds bare, for `fscanf` to read below.
    folder.Write("battle.lua",
                 fmt::format("{}\nio.write(string.format('%.9f', Battle({}, {})))", battleLogic, unitCount, tickCount));
    const std::string command = fmt::format("lua5.1 '{}'", (folder.Path() / "battle.lua").string());
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw Error("cannot run lua5.1");
    double seconds = 0;
    const int read = std::fscanf(output, "%lf", &seconds);
    // `pclose` stands first so that the pipe is closed whatever was read. It gives a status other
    // than 0 if lua5.1 is not found or the script fails, and `read` is 1 only if a number came
    // back.
    if (pclose(output) != 0 || read != 1) throw Error("lua5.1 did not run the battle");
    return seconds;
}

} // namespace

VORPEL_TIMED_BENCHMARK(Scripts) {
    TestWorld game;
    game.MakeWorld();
    // Only defines the global function `Battle`; the battles themselves are run by the `Eval`
    // calls below.
    game.Run(battleLogic);
    game.Run("function BattleWithoutJit(...) jit.off() local s = Battle(...) jit.on() jit.flush() return s end");
    TempFolder folder;
    // The arguments as Lua text, "(300, 60)", to be put after a function's name.
    const std::string call = fmt::format("({}, {})", unitCount, tickCount);

    const double reference = BestOf([&] { return SecondsOnLua51(folder); });
    const double compiled = BestOf([&] { return game.Eval<double>("Battle" + call); });
    const double interpreted = BestOf([&] { return game.Eval<double>("BattleWithoutJit" + call); });
    // Speed is the inverse of time, so the reference goes on top: 1 second there against 0.2 here
    // gives 5, which meets the target of 4.
    Report("battle logic in Lua, speed", "the same script on lua5.1", reference / compiled, AtLeast(4));
    Report("battle logic in Lua with the JIT off, speed", "the same script on lua5.1", reference / interpreted,
           AtLeast(2));
}

} // namespace vorpel
