/*
 * Checks that ModelInfo's gizmos give the four corners of a quad a normal and a tangent line each,
 * in world space.
 */
#include "engine/world/Gizmos.h"
#include "scene/battle/ModelInfo.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

namespace vorpel {
namespace {

using MeshInspector = EngineTest;

TEST_F(MeshInspector, DrawsNormalsAndTangentsInWorldSpace) {
    auto& info = SpawnShape(Primitive::Quad, Color::white, {0, 5, 0}).gameObject().AddComponent<ModelInfo>();
    info.transform().SetEulerAngles({90, 0, 0});
    info.transform().SetLocalScale(Vector3(4));
    info.length = 2;
    info.isShowNormal = info.isShowTangent = true;
    Gizmos gizmos;
    info.OnDrawGizmos(gizmos);

    ASSERT_EQ(gizmos.lines.size(), 8);
    for (const Gizmos::Line& line : gizmos.lines) {
        // Scaling by 4 puts the corners 2 from the centre and the turn about x lays them flat at
        // height 5, while the lines stay 2 long.
        EXPECT_THAT(glm::abs(line.from), Near(Vector3(2, 5, 2)));
        EXPECT_THAT(line.to - line.from, Near(2.0f * (line.color == Color::green ? axis::up : axis::right)));
    }
}

} // namespace
} // namespace vorpel
