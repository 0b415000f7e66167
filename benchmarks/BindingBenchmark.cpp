/*
 * Measures what a call or a field access from Lua into a registered native class costs, against a
 * plain C function called in the same kind of loop. The objects under test are put into script
 * globals first, and every statement then becomes a script of its own that repeats it 200,000
 * times. All the scripts take turns in one world, and each cost is divided by that of the plain
 * function.
 */
#include <lua.hpp>

#include "Benchmark.h"
#include "support/TestWorld.h"

namespace vorpel {
namespace {

// Its members cover different shapes of binding: a field, a method that changes state, a static
// function, and methods that return a flag and a text.
struct Counter : Behaviour {
    static void Describe(Class<Counter, Behaviour>& c) {
        c.Field<&Counter::total>("total");
        c.Method<&Counter::Add>("Add");
        c.Method<&Counter::Max>("Max");
        c.Method<&Counter::IsAbove>("IsAbove");
        c.Method<&Counter::Label>("Label");
    }

    bool IsAbove(float amount) const { return total > amount; }
    const std::string& Label() const { return label; }
    std::string label = "a counter";

    static int Max(int a, int b) { return std::max(a, b); }
    float Add(float amount) { return total += amount; }

    float total = 0;
};

// Describes no members of its own, so `d:Add(1)` can only be answered by what the base class has
// described.
struct DerivedCounter : Counter {
    static void Describe(Class<DerivedCounter, Counter>&) {}
};

/// The yardstick: a plain native function through Lua's C interface, as `math.max` is on the reference interpreter.
/// LuaJIT's own `math.max` would be compiled into the loop and cost nothing.
int NativeMax(lua_State* L) {
    lua_Number best = luaL_checknumber(L, 1);
    // Starts at 2 because `best` already holds argument 1. An argument that is no number raises a
    // Lua error, as does a call with none.
    for (int i = 2, count = lua_gettop(L); i <= count; ++i) best = std::max(best, luaL_checknumber(L, i));
    lua_pushnumber(L, best);
    return 1;
}

} // namespace

VORPEL_REGISTER(Counter);
VORPEL_REGISTER(DerivedCounter);

VORPEL_BENCHMARK(Binding) {
    TestWorld game;
    game.MakeWorld();
    game.SetGlobal("counter", TestWorld::Spawn<Counter>());
    game.SetGlobal("derived", TestWorld::Spawn<DerivedCounter>());
    game.Run("thing = Engine.GameObject('thing') text = thing:AddComponent(TText) place = thing.transform");
    if (const auto failure = game.Lua().Protected([](lua_State* L) { lua_register(L, "NativeMax", NativeMax); }))
        throw Error(*failure);
    // The names are copied into locals so that the loop does not pay for looking up globals. `{}`
    // is where the statement goes, so any other brace in this text would have to be doubled. The
    // closure owns its script but only refers to `game`.
    const auto loop = [&](const char* statement) {
        return [&game, script = fmt::format("local max, Max, c, d, x = NativeMax, Counter.Max, counter, derived "
                                            "local thing, place, v, V3, TText = thing, place, Engine.Vector3(1, 2, 3), "
                                            "Engine.Vector3, TText "
                                            "for i = 1, 200000 do {} end",
                                            statement)] { game.Run(script); };
    };

    const struct {
        const char* name;
        const char* statement;
        double bound;
    } rows[] = {{"a static call", "x = Max(1, 2)", 1.0},
                {"a method", "x = c:Add(1)", 2.0},
                {"an inherited method", "x = d:Add(1)", 2.0},
                {"a field read", "x = c.total", 2.0},
                {"a field write", "c.total = 1", 2.0},
                {"a method that gives a flag", "x = c:IsAbove(1)", 2.0},
                {"a method that gives a text", "x = c:Label()", 2.0},
                {"a method that takes a flag", "thing:SetActive(true)", 2.0},
                {"a property that gives an object", "x = thing.transform", 2.0},
                {"a property that gives a vector", "x = place.localPosition", 2.5},
                {"a property that takes a vector", "place.localPosition = v", 2.5},
                {"a vector made", "x = V3(1, 2, 3)", 2.5},
                {"a vector's field read", "x = v.y", 2.5},
                {"GetComponent", "x = thing:GetComponent(TText)", 3.0}};
    // The yardstick must stay first: `costs[0]` divides all the others, and row `i` finds its cost
    // at `i + 1`.
    std::vector<std::function<void()>> works{loop("x = max(1, 2)")};
    for (const auto& row : rows) works.push_back(loop(row.statement));
    const std::vector<double> costs = BestCostsInTurn(works, 60);
    for (size_t i = 0; i < std::size(rows); ++i) {
        Report(fmt::format("Lua binding: {}", rows[i].name), "a native max(1, 2)", costs[i + 1] / costs[0],
               AtMost(rows[i].bound));
    }
}

} // namespace vorpel
