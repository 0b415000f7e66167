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
    const auto seconds = [&](const char* statement) {
        const std::string script = fmt::format(
            "local max, Max, c, d, x = math.max, Counter.Max, counter, derived for i = 1, 200000 do {} end", statement);
        return BestSeconds([&] { game.Run(script); }, 60);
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
    const double yardstick = seconds("x = max(1, 2)");
    for (const auto& row : rows) {
        Report(fmt::format("Lua binding: {}", row.name), "math.max(1, 2)", seconds(row.statement) / yardstick,
               AtMost(row.bound));
    }
}

} // namespace vorpel
