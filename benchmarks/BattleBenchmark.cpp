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

/// The test world's GPU takes the draw calls and rasterises nothing.
double SecondsPerUnit(int count) {
    TestWorld test;
    test.MakeWorld();
    Camera& camera = SpawnFlatCamera();
    camera.orthographicSize = 300;
    camera.transform().SetPosition({0, 100, 0});
    camera.transform().SetEulerAngles({90, 0, 0});
    test.SetGlobal("soldier", MakeSoldier());
    test.SetGlobal("count", count);
    test.Run(battleScript);
    test.Frames(60);
    return BestSeconds([&] { test.Frames(30); }, 15) / count;
}

} // namespace

VORPEL_BENCHMARK(BattleFrame) {
    Report("a battle frame of 2,000 units, per unit", "of 200", SecondsPerUnit(2000) / SecondsPerUnit(200),
           AtMost(1.5));
}

} // namespace vorpel
