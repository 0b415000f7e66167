#include <gmock/gmock.h>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace vorpel {

TEST(Rotation, TurnsAboutZThenXThenY) {
    const Vector3 turned = FromEuler({90, 90, 90}) * axis::right;
    EXPECT_LT(glm::distance(turned, axis::right), 1e-5f); // to y, to z, and back to x
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * axis::forward, axis::right), 1e-5f);
}

TEST(Rotation, ReadsBackWithinOneTurn) {
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                 {{-10, -90, 370}, {350, 270, 10}},
                                                 {{90, 40, 0}, {90, 40, 0}},
                                                 {{0, 360, 0}, {0, 0, 0}}};
    for (const auto& [set, read] : cases) EXPECT_LT(glm::distance(ToEuler(FromEuler(set)), read), 1e-2f);
}

TEST(Rotation, LooksAlongAnyDirection) {
    for (const Vector3& direction : {Vector3(1, 2, 3), axis::up, -axis::up, -axis::forward}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * axis::forward, glm::normalize(direction)), 1e-5f);
    }
}

TEST(Numbers, StayDefinedAtTheEdges) {
    EXPECT_EQ(Clamp(5, 3, 1), 3);
    EXPECT_EQ(ToInt(1e30), 2147483647);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToColor32({0.5f, 2, -1, std::nanf("")}), (Color32{128, 255, 0, 0}));
}

} // namespace vorpel
