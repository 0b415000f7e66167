#include <optional>

#include "Benchmark.h"
#include "engine/physics/BoxCollider.h"
#include "scene/battle/AnimationB2M.h"
#include "scene/battle/ColliderWrap.h"
#include "support/Scenery.h"
#include "support/TestWorld.h"

namespace vorpel {
namespace {

/// Units stand 5 apart whatever their number, and each walks a circle that brings it into contact with its neighbours.
constexpr const char* battleScript = R"(
    local side, units = math.ceil(math.sqrt(count)), {}
    for i = 1, count do
        local object = Engine.Instantiate(soldier)
        object:SetActive(true)
        units[i] = {
            transform = object.transform, wrap = object:GetComponent(ColliderWrap), object = object,
            animation = object:GetComponent(AnimationB2M),
            x = (i % side - side / 2) * 5, y = (math.floor(i / side) - side / 2) * 5, angle = i * 2.4,
        }
    end
    local loop = Engine.GameObject('Battle'):AddComponent(BattleLoop)
    loop.round = function(delta)
        for i, unit in ipairs(units) do
            unit.angle = unit.angle + 2 * delta
            unit.transform.position = Engine.Vector3(unit.x + 2 * math.cos(unit.angle), 0, unit.y + 2 * math.sin(unit.angle))
            unit.animation:Play(unit.wrap:IsCollide(units[i % count + 1].object) and 'attack' or 'move', 1)
        end
    end
    loop:SetRun(true)
)";

GameObject& MakeSoldier() {
    const auto baked = Make<B2MData>();
    baked->mesh = Mesh::Of(Primitive::Cube);
    baked->mat = Material::OfShader("Vorpel/BakedUnit");
    baked->animations = {{"move", 1, 0, 29, 30}, {"attack", 1, 30, 59, 30}};

    GameObject& soldier = MeshFilter::CreatePrimitive(Primitive::Cube);
    soldier.SetActive(false);
    soldier.AddComponent<BoxCollider>();
    soldier.AddComponent<ColliderWrap>();
    soldier.AddComponent<AnimationB2M>().data = baked;
    return soldier;
}

/// A battle in a world of its own, past the frames in which its units first meet. The test world's GPU takes the draw
/// calls and rasterises nothing.
class Battle {
public:
    explicit Battle(int count) {
        test.MakeWorld();
        Camera& camera = SpawnFlatCamera();
        camera.orthographicSize = 300;
        camera.transform().SetPosition({0, 100, 0});
        camera.transform().SetEulerAngles({90, 0, 0});
        test.SetGlobal("soldier", MakeSoldier());
        test.SetGlobal("count", count);
        test.Run(battleScript);
        test.Frames(60);
    }

    void Frames(int count) { test.Frames(count); }

private:
    TestWorld test;
};

} // namespace

VORPEL_BENCHMARK(BattleFrame) {
    constexpr int counts[] = {2000, 200};
    // There is one world at a time, so each run has a battle of its own, made untimed before it. The runs take turns in
    // the order of `works`, which `made` follows.
    std::optional<Battle> battle;
    int made = 0;
    const auto makeNext = [&] {
        battle.reset();
        battle.emplace(counts[made++ % std::size(counts)]);
    };
    const auto frames = [&] { battle->Frames(30); };
    const std::function<void()> works[] = {frames, frames};
    const std::vector<double> costs = BestCostsInTurn(works, 15, makeNext);
    battle.reset();
    Report("a battle frame of 2,000 units, per unit", "of 200", costs[0] / counts[0] / (costs[1] / counts[1]),
           AtMost(1.5));
}

} // namespace vorpel
