#include "Benchmark.h"
#include "support/TestWorld.h"

namespace vorpel {
namespace {

struct Counter : Behaviour {
    static void Describe(Class<Counter, Behaviour>& c) {
        c.Field<&Counter::total>("total");
        c.Method<&Counter::Add>("Add");
        c.Method<&Counter::Max>("Max");
    }

    static int Max(int a, int b) { return std::max(a, b); }
    float Add(float amount) { return total += amount; }

    float total = 0;
};

struct DerivedCounter : Counter {
    static void Describe(Class<DerivedCounter, Counter>&) {}
};

} // namespace

VORPEL_REGISTER(Counter);
VORPEL_REGISTER(DerivedCounter);

VORPEL_BENCHMARK(Binding) {
    TestWorld game;
    game.MakeWorld();
    game.SetGlobal("counter", TestWorld::Spawn<Counter>());
    game.SetGlobal("derived", TestWorld::Spawn<DerivedCounter>());
    const auto loop = [&](const char* statement) {
        return [&game, script = fmt::format("local max, Max, c, d, x = math.max, Counter.Max, counter, derived "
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
                {"a field read", "x = c.total", 1.6},
                {"a field write", "c.total = 1", 1.6}};
    std::vector<std::function<void()>> works{loop("x = max(1, 2)")};
    for (const auto& row : rows) works.push_back(loop(row.statement));
    const std::vector<double> costs = BestCostsInTurn(works, 60);
    for (size_t i = 0; i < std::size(rows); ++i) {
        Report(fmt::format("Lua binding: {}", rows[i].name), "math.max(1, 2)", costs[i + 1] / costs[0],
               AtMost(rows[i].bound));
    }
}

} // namespace vorpel
