/*
 * Checks two components that keep track of which boxes touch a unit: ColliderWrap, asked with
 * IsCollide, and EnemyDetect, asked with IsInside. Most tests move boxes from Lua, let 0.05 s pass
 * so that physics can report the contacts, and then compare what is in the sets. The rest covers
 * the sizes both components give to their box and the fan test of ColliderWrap, which is pure
 * geometry and needs no contacts.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/world/Gizmos.h"
#include "scene/battle/ColliderWrap.h"
#include "scene/battle/EnemyDetect.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

class CollisionSets : public EngineTest {
protected:
    static BoxCollider& BoxOf(const std::string& name, Vector3 size, Vector3 position = {}) {
        auto& box = Spawn<BoxCollider>(name);
        box.SetSize(size);
        box.transform().SetPosition(position);
        return box;
    }
};

TEST_F(CollisionSets, FollowMovingBoxesAndLeaveOutAreas) {
    GameObject& unit = BoxOf("Unit", Vector3(1)).gameObject();
    SetGlobal("wrap", unit.AddComponent<ColliderWrap>());
    SetGlobal("zone", unit.AddComponent<EnemyDetect>());
    // The word "Area" in a name does not make an object an area: this one is tracked by both
    // components, while "skill_area_1" is left out by the wrap.
    SetGlobal("foe", BoxOf("Area of foe", Vector3(1), {5, 0, 0}).gameObject());
    SetGlobal("area", BoxOf("skill_area_1", Vector3(1)).gameObject());
    // Sets gives two characters for the foe and two for the area, W if the wrap has it and Z if
    // the zone has it. "---Z" thus means that only the area is inside the zone.
    Run("function Sets() local text = '' "
        "for _, o in ipairs{foe, area} do text = text .. (wrap:IsCollide(o) and 'W' or '-') .. (zone:IsInside(o) and "
        "'Z' or '-') end "
        "return text end function Put(x) foe.transform.position = Engine.Vector3(x, 0, 0) end");
    // The wrap widens the unit's box from 1 to 3, so contact with the foe's box ends at 1.5 + 0.5
    // = 2, between 1.9 and 2.1. An entry that was cleared or removed stays away while the boxes go
    // on overlapping; it takes a new contact, as when the foe is switched off and on, to bring it
    // back. Disabling the components empties both sets.
    const std::pair<const char*, const char*> steps[] = {
        {"", "---Z"},
        {"Put(1.9)", "WZ-Z"},
        {"Put(2.1)", "---Z"},
        {"Put(0)", "WZ-Z"},
        {"wrap:ClearCollisionInfo() zone:RemoveObject(area) zone:RemoveObject(nil)", "-Z--"},
        {"foe:SetActive(false) foe:SetActive(true)", "WZ--"},
        {"wrap.enabled = false zone.enabled = false", "----"},
    };
    for (const auto& [script, sets] : steps) {
        Run(script);
        Advance(0.05);
        EXPECT_EQ(Eval<std::string>("Sets()"), sets) << script;
    }
}

TEST_F(CollisionSets, TakeADeadTargetForOneThatIsNotThere) {
    GameObject& unit = BoxOf("Unit", Vector3(1)).gameObject();
    SetGlobal("wrap", unit.AddComponent<ColliderWrap>());
    SetGlobal("zone", unit.AddComponent<EnemyDetect>());
    SetGlobal("foe", BoxOf("Foe", Vector3(1), {0, 0, 1}).gameObject());
    const char* const asks = "{wrap:IsCollide(foe), zone:IsInside(foe), wrap:IsSectorCollide(foe, 90, 10)}";
    Advance(0.05);
    // All three must be true first, or the answers after the destruction would prove nothing.
    ASSERT_THAT(Eval<std::vector<bool>>(asks), ElementsAre(true, true, true));

    Run("Engine.Destroy(foe)");
    Advance(0.05);
    EXPECT_THAT(Eval<std::vector<bool>>(asks), ElementsAre(false, false, false));
    // A destroyed object is accepted like nil, whereas a value of another type raises an error in
    // the script.
    Run("zone:RemoveObject(foe) wrap:DrawDebugSectorCollide(foe, 30, 2)");
    EXPECT_THAT(ErrorOf("wrap:IsCollide(wrap)"), HasSubstr("expected GameObject, got ColliderWrap"));
    EXPECT_THAT(ErrorOf("zone:RemoveObject(5)"), HasSubstr("expected GameObject"));
}

TEST_F(CollisionSets, FollowACrowdThatComesAndGoes) {
    SetGlobal("wrap", BoxOf("Tower", Vector3(10)).gameObject().AddComponent<ColliderWrap>());
    Run(R"(
        foes = {}
        for i = 1, 8 do
            foes[i] = Engine.GameObject('Foe ' .. i)
            foes[i]:AddComponent(Engine.BoxCollider)
        end
        function Put(i, x) foes[i].transform.position = Engine.Vector3(x, 0, 0) end
        function Touched()
            local text = ''
            for i, foe in ipairs(foes) do text = text .. (wrap:IsCollide(foe) and i or '-') end
            return text
        end)");
    // Places carry over from step to step. After the second one, foes 2, 5 and 8 are at 20, 30 and
    // 40 and out of reach, while the rest are within 4 of the middle. In the last step only 2 and
    // 6 appear, because their contacts begin after the clearing; 4, 5, 7 and 8 still overlap but
    // are not reported again.
    const std::pair<const char*, const char*> steps[] = {
        {"", "12345678"},
        {"for i, x in ipairs{0, 20, 3, -4, 30, 1, -2, 40} do Put(i, x) end", "1-34-67-"},
        {"Put(3, 25) Put(5, 2) Put(1, -30)", "---4567-"},
        {"foes[6]:SetActive(false) Put(8, -5)", "---45-78"},
        {"foes[6]:SetActive(true) wrap:ClearCollisionInfo() Put(2, 5)", "-2---6--"},
    };
    for (const auto& [script, touched] : steps) {
        Run(script);
        Advance(0.05);
        EXPECT_EQ(Eval<std::string>("Touched()"), touched) << script;
    }
}

TEST_F(CollisionSets, EnlargeTheBoxUnlessItsSizeIsMeant) {
    // Enlarging sets the width to 3 and the height to 20 and keeps the depth of 8. It is skipped
    // if defineSize is set, and also for this one effect name without it.
    const std::tuple<const char*, bool, Vector3> cases[] = {
        {"Unit", false, {3, 20, 8}}, {"Unit", true, {1, 1, 8}}, {"eff_weapon_dianwang_lighting", false, {1, 1, 8}}};
    for (const auto& [name, defineSize, size] : cases) {
        BoxCollider& box = BoxOf(name, {1, 1, 8});
        box.gameObject().AddComponent<ColliderWrap>().defineSize = defineSize;
        Frames();
        EXPECT_EQ(box.Size(), size) << name;
    }
    Spawn<ColliderWrap>("Ghost");
    Frames();
    log.ExpectError("\"Ghost\" has no BoxCollider");
}

TEST_F(CollisionSets, TestTheFanInTheObjectsOwnPlane) {
    const struct {
        float halfAngle, bearing, range, height;
        bool isInside;
    } cases[] = {
        {30, 0, 5, 2, true},      {30, 29, 5, 0, true},      {30, -29, 5, 50, true},  {30, 31, 5, 0, false},
        {30, 0, 6.1f, 0, false},  {90, 89, 5, 50, true},     {90, -91, 5, 50, false}, {180, 179, 5, 50, true},
        {180, 180, 5, -50, true}, {180, 90, 6.1f, 1, false}, {0, 5, 5, 50, false},
    };
    auto& wrap = Spawn<ColliderWrap>();
    wrap.sectorOffset = 2;
    wrap.transform().SetPosition({3, 1, -4});
    // The uneven scale must not stretch the fan. The points below are therefore placed by turn and
    // position alone.
    wrap.transform().SetLocalScale({1, 2, 3});
    GameObject& other = GameObject::Create("Other");
    for (const Vector3& turn : {Vector3(0), Vector3(0, 135, 0), Vector3(40, 70, 20)}) {
        wrap.transform().SetEulerAngles(turn);
        for (const auto& [halfAngle, bearing, range, height, isInside] : cases) {
            const float radians = bearing * degreesToRadians;
            // The fan begins 2 ahead of the object, so bearing and range count from there and not
            // from the object itself. The height runs along the object's own up axis and must make
            // no difference, even when the object is tilted.
            const Vector3 local(range * std::sin(radians), height, 2 + range * std::cos(radians));
            other.transform().SetPosition(wrap.transform().Position() + FromEuler(turn) * local);
            EXPECT_EQ(wrap.IsSectorCollide(&other, halfAngle, 6), isInside)
                << halfAngle << ", " << bearing << ", " << turn.y;
        }
    }
    wrap.transform().SetEulerAngles({});
    // With the object at (3, 1, -4), this point is 4 ahead and so 2 beyond the start of the fan.
    // It lies exactly on the middle line, which counts as inside even at a half angle of 0.
    other.transform().SetPosition({3, 50, 0});
    EXPECT_TRUE(wrap.IsSectorCollide(&other, 0, 6));
}

TEST_F(CollisionSets, ShowTheFanForASecond) {
    auto& wrap = Spawn<ColliderWrap>();
    wrap.defineSize = true;
    wrap.DrawDebugSectorCollide(nullptr, 90, 4);
    Gizmos now, later;
    wrap.OnDrawGizmos(now);
    ASSERT_EQ(now.lines.size(), 3);
    // The first line is the left edge: 90 degrees to the left of z at a radius of 4.
    EXPECT_THAT(now.lines[0].to, Near(Vector3(-4, 0, 0)));
    Advance(1);
    wrap.OnDrawGizmos(later);
    EXPECT_THAT(later.lines, IsEmpty());
}

TEST_F(CollisionSets, ChangeAndRestoreTheZone) {
    BoxCollider& box = BoxOf("Tower", {4, 1, 12});
    box.SetCenter({0, 0, 2});
    SetGlobal("zone", box.gameObject().AddComponent<EnemyDetect>());
    EXPECT_EQ(box.Size(), Vector3(4, 1, 12));

    Run("zone:ChangeDetect(Engine.Vector3(1, 2, 3), Engine.Vector3(4, 6, 7))");
    // Only x and z are taken from the script. The height becomes 10 around a centre of 5, so the
    // zone stands on the ground whatever y is passed.
    EXPECT_EQ(box.Size(), Vector3(1, 10, 3));
    EXPECT_EQ(box.Center(), Vector3(4, 5, 7));
    // The range is still that of the first box, 2 + 12 / 2 = 8; the changed box would reach to 7 +
    // 1.5.
    EXPECT_EQ(Eval<float>("zone:AttackRang()"), 8);
    Run("zone:ResetDetect()");
    // Width, depth and the rest of the centre return to their first values, but the height stays
    // 10 and does not go back to 1.
    EXPECT_EQ(box.Size(), Vector3(4, 10, 12));
    EXPECT_EQ(box.Center(), Vector3(0, 5, 2));
}

} // namespace
} // namespace vorpel
