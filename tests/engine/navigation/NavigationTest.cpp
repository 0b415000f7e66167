/*
 * Lets an agent walk over a navigation mesh in simulated frames and judges it by the places it
 * passes and the frames it needs. The fixture builds a floor, a wall and an agent under one
 * surface; a test sets a destination, and Walk runs frames until the agent rests. Distances turn
 * into frame counts at 60 frames a second. Later tests change the ground under the agent, try
 * extreme settings and drive it from scripts.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

/// A floor of 30 by 30 with a wall across its middle, from x = -5 to 5, and an agent before the wall.
class Navigation : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        surface = &Spawn<NavMeshSurface>("Level");
        Transform& floor = MeshFilter::CreatePrimitive(Primitive::Plane).transform();
        floor.SetParent(&surface->transform());
        floor.SetLocalScale(Vector3(30));
        // The box is centred at half its height, so it stands on the floor and fills z from -0.5
        // to 0.5.
        wall = &AddBlock({0, 1.5f, 0}, {10, 3, 1});
        agent = &Spawn<NavMeshAgent>("Scout", &surface->transform());
        // This box of 8 units hangs under the surface too. Were it taken for an obstacle, it would
        // block the very ground on which the agent stands.
        agent->gameObject().AddComponent<BoxCollider>().SetSize(Vector3(8));
        agent->transform().SetPosition({1, 0, -5});
        agent->speed = 5;
        // Without braking the agent keeps its full speed to the end, so the tests can reckon time
        // as distance by speed.
        agent->autoBraking = false;
    }

    BoxCollider& AddBlock(Vector3 center, Vector3 size) {
        auto& block = Spawn<BoxCollider>("Block", &surface->transform());
        block.transform().SetPosition(center);
        block.SetSize(size);
        return block;
    }

    /// Runs frames until the agent stands still, and gives the places that it came through.
    std::vector<Vector3> Walk() {
        std::vector<Vector3> trail{Where()};
        // The first frame runs before the first comparison, or the walk would end at its start.
        // The limit of 2000 places, about 33 seconds, ends a walk that never comes to rest.
        for (Frames(); Where() != trail.back() && trail.size() < 2000; Frames()) trail.push_back(Where());
        return trail;
    }

    Vector3 Where() const { return agent->transform().Position(); }

    Ref<NavMeshSurface> surface;
    Ref<BoxCollider> wall;
    Ref<NavMeshAgent> agent;
};

TEST_F(Navigation, ArrivesRoundTheNearerEndOfAWall) {
    // From x = 1 the wall's end at 5 is 4 units away and the one at -5 is 6.
    agent->SetDestination({1, 0, 5});
    const std::vector<Vector3> trail = Walk();
    EXPECT_THAT(Where(), Near(Vector3(1, 0, 5)));
    EXPECT_GT(agent->transform().Forward().z, 0.5f);
    for (const Vector3& place : trail) {
        // Half the wall's thickness and 0.3 of room make 0.8: a place nearer to the middle line
        // than that must lie beyond the wall's end.
        EXPECT_TRUE(std::abs(place.z) > 0.8f || place.x > 5.2f) << place.x << ", " << place.z;
        EXPECT_NEAR(place.y, 0, 1e-3);
    }
    // Two diagonals of 6 and the wall's end with the agent's room, at 5 units a second.
    EXPECT_NEAR(trail.size() / 60.0, 14.0 / 5, 0.2);
}

TEST_F(Navigation, StopsShortAndBrakesWhenToldTo) {
    agent->stoppingDistance = 2;
    agent->SetDestination({11, 0, -5});
    // 10 units less the 2 of stopping distance, at 5 a second, take 1.6 seconds or 96 frames.
    EXPECT_NEAR(Walk().size(), 8.0 / 5 * 60, 3);
    EXPECT_THAT(Where(), Near(Vector3(9, 0, -5), 0.01f));

    // The destination is still set, so the smaller distance alone sends the agent on from x = 9 to
    // 11.
    agent->stoppingDistance = 0;
    agent->autoBraking = true;
    const std::vector<Vector3> trail = Walk();
    EXPECT_THAT(Where(), Near(Vector3(11, 0, -5)));
    // Measures the last step but one, as the last may be cut short by arrival. At full speed it
    // would be 5 / 60.
    EXPECT_LT(glm::distance(trail.end()[-2], trail.end()[-3]), 1.0 / 60);
}

TEST_F(Navigation, ComesAsNearAsItCanWhateverItIsGiven) {
    // Each case starts where the one before ended. The first destination lies beyond the floor's
    // edge at z = -15; a negative speed and a destination far out of reach leave the agent where
    // it is.
    const std::tuple<Vector3, float, Vector3> cases[] = {{{1, 0, -500}, 5, {1, 0, -14.4f}},
                                                         {{1, 3, -3}, INFINITY, {1, 0, -3}},
                                                         {{1, 0, -9}, -5, {1, 0, -3}},
                                                         {{1e30f, 0, 0}, 5, {1, 0, -3}}};
    for (const auto& [destination, speed, end] : cases) {
        agent->speed = speed;
        agent->SetDestination(destination);
        Walk();
        EXPECT_THAT(Where(), Near(end, 0.3f)) << destination.z;
    }
    // A finite 1e30 is accepted above, but an infinite destination is an error.
    EXPECT_THROW(agent->SetDestination(Vector3(INFINITY)), Error);
}

TEST_F(Navigation, ClimbsARamp) {
    AddBlock({0, 0, -10}, {20, 0.1f, 4}).transform().SetEulerAngles({0, 0, 20});
    agent->SetDestination({8, 3, -10});
    Walk();
    // At x = 8 the slope of 20 degrees has risen 8 * tan 20 = 2.91, and half the block's thickness
    // adds 0.05.
    EXPECT_THAT(Where(), Near(Vector3(8, 2.96f, -10), 0.2f));
}

TEST_F(Navigation, FindsANewWayWhenItIsMovedOrTheGroundIsRebuilt) {
    agent->SetDestination({1, 0, 5});
    Advance(0.5);
    agent->transform().SetPosition({1, 0, -2});
    wall->gameObject().SetActive(false);
    Frames();
    // The wall is gone but the mesh still has it: the way round is longer than 10, while the
    // straight one is 7.
    EXPECT_GT(agent->RemainingDistance(), 10);
    surface->Build();
    EXPECT_NEAR(Walk().size(), 7.0 / 5 * 60, 5);
    EXPECT_THAT(Where(), Near(Vector3(1, 0, 5)));
}

TEST_F(Navigation, ReportsMissingGroundOnce) {
    agent->SetDestination({1, 0, 5});
    Frames(2);
    surface->SetEnabled(false);
    Spawn<NavMeshSurface>("Void");
    Frames(5);
    log.ExpectError("\"Scout\" is not on a navigation mesh");
    log.ExpectError("\"Void\": nothing is walkable");
}

TEST_F(Navigation, BuildsOrRefusesWithAnySettings) {
    SetGlobal("surface", surface);
    for (const char* setting : {"agentRadius", "agentHeight", "stepHeight", "maxSlope", "cellSize"}) {
        for (const char* value : {"0", "-1", "1e-9", "1000", "math.huge"}) {
            // Fresh settings keep one bad value from reaching the next case, and the coarse cell
            // keeps the builds small.
            surface->settings = {.cellSize = 1};
            const std::string error = ErrorOf(fmt::format("surface.{} = {} surface:Build()", setting, value));
            EXPECT_THAT(error, testing::AnyOf("", HasSubstr("\"Level\"")));
        }
    }
}

TEST_F(Navigation, IsDrivenByScriptsThroughTheWrap) {
    agent->autoBraking = true;
    SetGlobal("scout", agent->gameObject());
    Run("nav = scout:AddComponent(NavMeshAgentWrap)");
    EXPECT_TRUE(Eval<bool>("nav:IsStop()"));
    EXPECT_FALSE(agent->autoBraking);

    Run("nav:EnableNav() nav:SetSpeed(2) nav:SetStopDistance(1) nav:SetDestination(Engine.Vector3(9, 0, -5))");
    Advance(1);
    EXPECT_EQ(Eval<Vector3>("nav:GetDestination()"), Vector3(9, 0, -5));
    EXPECT_EQ(Eval<float>("nav:GetStopDistance()"), 1);
    Run("nav:DisableNav()");
    Advance(1);
    // One second at speed 2 leads from x = 1 to 3; had DisableNav not stopped it, the next would
    // have led to 5.
    EXPECT_THAT(Eval<Vector3>("nav:GetNextPosition()"), Near(Vector3(3, 0, -5)));
}

} // namespace
} // namespace vorpel
