#include <fmt/format.h>
#include <malloc.h>

#include "Benchmark.h"
#include "support/TestWorld.h"

namespace vorpel {
namespace {

// The yardstick is lua-cjson, loaded into the same interpreter as the game's scripts, whichever that is: its module
// for Lua 5.1 asks the host for nothing beyond the C interface of Lua 5.1, which LuaJIT gives as well, so both codecs
// run on the same state, with the same allocator and the same collector. Each codec reads the same text and writes the
// same tables, and cjson keeps its defaults, as a game would. The collector runs as it does in a game, in steps
// during the work; it only starts each run from a clean heap, so that no run pays for the garbage of another.
constexpr const char* documents = R"(
    for pattern in package.cpath:gmatch('[^;]+') do
        local open = package.loadlib(pattern:gsub('?', 'cjson'), 'luaopen_cjson')
        cjson = cjson or open and open()
    end
    assert(cjson, 'lua-cjson is not installed')

    local units = {}
    for i = 1, 5500 do
        units[i] = {id = i, name = 'unit number ' .. i, alive = i % 3 > 0, speed = i / 8, gold = i * 7919,
                    position = {i % 512 + 0.25, 0, i % 300 + 0.5}, skills = {i % 7, i % 11, i % 13},
                    owner = {id = 100000 + i, guild = 'The Order of ' .. i % 40}}
    end

    -- Dialogue and paths: quotes, backslashes, control characters, and text in three scripts.
    local pieces = {'a line of plain words, ', 'she said "stay" and "go", ', [[C:\games\save\slot ]], '\t\r\n',
                    'вперёд к победе ', '勝利への道 ', '😀🏰 ', '\1\31\127 ', 'naïve café ', '\\"\\n '}
    local lines = {}
    for i = 1, 2000 do
        local line = {}
        for j = 1, 24 do line[j] = pieces[(i * j + j) % #pieces + 1] end
        lines[i] = table.concat(line)
    end

    -- Wholes, fractions and numbers with exponents, in lists.
    local numbers = {}
    for i = 1, 4000 do
        numbers[i] = {i * 7919, -i, i / 7, i * 1.25e-9, -i * 3.5e21, i + 0.5, 2 ^ 40 + i, 1 / (i + 3)}
    end

    -- Chains of objects and arrays in turn, some hundreds deep.
    local chains = {}
    for i = 1, 60 do
        local chain = {leaf = i}
        for depth = 1, 400 do chain = depth % 2 == 0 and {next = chain, at = depth} or {chain, depth} end
        chains[i] = chain
    end

    -- Many small records.
    local records = {}
    for i = 1, 30000 do records[i] = {x = i % 640, y = i % 480, on = i % 2 == 0, tag = 't' .. i % 10} end

    tables = {units = units, strings = lines, numbers = numbers, nested = chains, records = records}
    texts = {}
    for shape, value in pairs(tables) do texts[shape] = LuaJson.encode(value) end
)";

/// The C library merges the chunks that the collector frees only when a large block is asked for next, so without this
/// the codec that asks first would pay for the garbage of the one before.
void StartFromACleanHeap(TestWorld& game) {
    game.Run("collectgarbage()");
    malloc_trim(0);
}

struct Shape {
    const char* name;
    const char* title;
};

} // namespace

VORPEL_BENCHMARK(ScriptJson) {
    TestWorld game;
    game.MakeWorld();
    game.Run(documents);
    const Shape shapes[] = {{"units", "1 MB of units"},
                            {"strings", "long strings"},
                            {"numbers", "numbers"},
                            {"nested", "400 levels deep"},
                            {"records", "many small objects"}};
    const auto run = [&game](std::string call) { return [&game, call] { game.Run(call); }; };
    for (const Shape& shape : shapes) {
        const std::string text = fmt::format("texts.{}", shape.name);
        const std::string table = fmt::format("tables.{}", shape.name);
        const std::function<void()> works[] = {run("cjson.decode(" + text + ")"), run("LuaJson.decode(" + text + ")"),
                                               run("cjson.encode(" + table + ")"),
                                               run("LuaJson.encode(" + table + ")")};
        const std::vector<double> costs = BestCostsInTurn(works, 20, [&] { StartFromACleanHeap(game); });
        Report(fmt::format("LuaJson: speed of decoding {}", shape.title), "lua-cjson", costs[0] / costs[1], AtLeast(2));
        Report(fmt::format("LuaJson: speed of encoding {}", shape.title), "lua-cjson", costs[2] / costs[3], AtLeast(2));
    }
}

} // namespace vorpel
