/*
 * Tests the contact space on its own, without a world: first single pairs of boxes with known
 * answers, then a moving crowd whose reported contacts are compared at each step with a plain
 * check of all pairs. Step reports changes, so the crowd test adds them up into the set of pairs
 * that touch now.
 */
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "engine/physics/ContactSpace.h"

namespace vorpel {
namespace {

Box Cube(Vector3 center, float turn = 0) {
    // The last vector holds half sizes, so the cube has sides of 1 and two of them meet face to
    // face at a distance of 1.
    return {center, AngleAxis(turn, axis::up), Vector3(0.5f)};
}

TEST(ContactSpace, TellsWhetherTwoBoxesTouch) {
    // A cube turned by 45 degrees reaches 0.707 along x: at 1.2 it touches, as 0.707 + 0.5 =
    // 1.207. At (1.1, 1.1) the centres are 1.556 apart on the diagonal, more than that same 1.207,
    // though the bounds overlap.
    const struct {
        const char* what;
        Box box;
        bool touches;
    } cases[] = {
        {"the same place", Cube({0, 0, 0}), true},
        {"face to face", Cube({1, 0, 0}), true},
        {"a hair apart", Cube({1.001f, 0, 0}), false},
        {"reaching in with an edge", Cube({1.2f, 0, 0}, 45), true},
        {"only the bounds overlap", Cube({1.1f, 0, 1.1f}, 45), false},
        {"wholly inside", {{0.1f, 0, 0}, {}, Vector3(0.1f)}, true},
        {"flat", {{0, 0, 0}, {}, {3, 0, 3}}, true},
        {"nowhere", Cube({NAN, 0, 0}), false},
        {"endless", {{}, {}, Vector3(INFINITY)}, false},
    };
    for (const auto& [what, box, touches] : cases) {
        ContactSpace space;
        space.Add(Cube({0, 0, 0}));
        space.Add(box);
        EXPECT_EQ(space.Step().size(), touches) << what;
    }
}

TEST(ContactSpace, KeepsTrackOfACrowdThatMovesComesAndGoes) {
    using Id = ContactSpace::BodyId;
    std::mt19937 random(1);
    const auto within = [&](float reach) { return std::uniform_real_distribution(-reach, reach)(random); };
    ContactSpace space;
    std::map<Id, Vector3> centers;
    std::set<std::pair<Id, Id>> reported;

    for (int step = 0; step < 100; ++step) {
        // The crowd was filled up to 60 in the step before, so an index below 40 exists.
        if (!centers.empty()) space.Remove(centers.extract(std::next(centers.begin(), step % 40)).key());
        while (centers.size() < 60) {
            const Vector3 center(within(6), 0, within(6));
            centers[space.Add(Cube(center))] = center;
        }
        for (auto& [id, center] : centers) {
            // Bodies whose id divides by 3 stay where they are, and the others carry their stored
            // centre along.
            if (id % 3 != 0) space.Move(id, Cube(center += Vector3(within(0.4f), 0, within(0.4f))));
        }
        for (const auto& [first, second, begins] : space.Step()) {
            // Fails when a pair begins twice or ends without having begun.
            ASSERT_TRUE(begins ? reported.insert({first, second}).second : reported.erase({first, second}) == 1);
        }

        std::set<std::pair<Id, Id>> touching;
        for (const auto& [a, here] : centers) {
            for (const auto& [b, there] : centers) {
                // The cubes are never turned and share one height, so they touch when neither x
                // nor z differs by more than 1.
                if (a < b && std::abs(here.x - there.x) <= 1 && std::abs(here.z - there.z) <= 1)
                    touching.insert({a, b});
            }
        }
        ASSERT_EQ(reported, touching) << "step " << step;
    }
}

} // namespace
} // namespace vorpel
