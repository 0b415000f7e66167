#include "Benchmark.h"
#include "support/TestWorld.h"

namespace vorpel {

VORPEL_BENCHMARK(ScriptJson) {
    TestWorld game;
    game.MakeWorld();
    game.Run(R"(
        for pattern in package.cpath:gmatch('[^;]+') do
            local open = package.loadlib(pattern:gsub('?', 'cjson'), 'luaopen_cjson')
            cjson = cjson or open and open()
        end
        assert(cjson, 'lua-cjson is not installed')
        units = {}
        for i = 1, 5500 do
            units[i] = {id = i, name = 'unit number ' .. i, alive = i % 3 > 0, speed = i / 8, gold = i * 7919,
                        position = {i % 512 + 0.25, 0, i % 300 + 0.5}, skills = {i % 7, i % 11, i % 13},
                        owner = {id = 100000 + i, guild = 'The Order of ' .. i % 40}}
        end
        text = LuaJson.encode(units))");
    const auto run = [&](const char* call) { return [&game, call] { game.Run(call); }; };
    const std::function<void()> works[] = {run("cjson.decode(text)"), run("LuaJson.decode(text)"),
                                           run("cjson.encode(units)"), run("LuaJson.encode(units)")};
    // The collector stays out of what is timed.
    const std::vector<double> costs =
        BestCostsInTurn(works, 30, [&] { game.Run("collectgarbage(); collectgarbage('stop')"); });
    game.Run("collectgarbage('restart')");
    Report("LuaJson: speed of decoding 1 MB", "lua-cjson", costs[0] / costs[1], AtLeast(2));
    Report("LuaJson: speed of encoding 1 MB", "lua-cjson", costs[2] / costs[3], AtLeast(2));
}

} // namespace vorpel
