/*
 * Builds road meshes along a curve whose control points are set in Lua, and checks their vertices,
 * indices and texture coordinates and the refusal of unusable settings.
 */
#include "scene/map/MapRoadBezier.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

class MapRoads : public UITest {
protected:
    /// The mesh of a straight road 3000 long, after the script has changed `road`.
    const VertexBuffer& RoadAfter(const std::string& script) {
        auto& road = Add<MapRoadBezier>({0, 0, 100, 100}, nullptr, "Road");
        SetGlobal("road", &road);
        Run("V = Engine.Vector3 road.p2, road.p3, road.p4 = V(1000, 0, 0), V(2000, 0, 0), V(3000, 0, 0) " + script);
        Frames();
        return road.GetBuilt().mesh;
    }
};

TEST_F(MapRoads, RepeatTheirTextureAlongAStrip) {
    const VertexBuffer& mesh = RoadAfter("road.color = Engine.Color(1, 0.5, 0, 1)");
    // Eleven samples, a tenth of the curve apart, give two vertices each and ten pieces of six
    // indices.
    ASSERT_EQ(mesh.vertices.size(), 22u);
    ASSERT_EQ(mesh.indices.size(), 60u);
    EXPECT_THAT(std::span(mesh.indices).last(6), ElementsAre(18, 19, 20, 21, 20, 19));
    EXPECT_THAT(mesh.vertices[0].position, Near(Vector3(0, -10, 0)));
    EXPECT_THAT(mesh.vertices[21].position, Near(Vector3(3000, 10, 0)));
    // One repeat per 1000 units makes 3 at the end.
    EXPECT_THAT(mesh.vertices[20].uv0, Near(Vector4(3, 0, 0, 0)));
    EXPECT_THAT(mesh.vertices[21].uv0, Near(Vector4(3, 1, 0, 0)));
    EXPECT_EQ(mesh.vertices[5].color, (Color32{255, 128, 0, 255}));
}

TEST_F(MapRoads, FollowTheirStepAndWidthCurve) {
    SetGlobal("taper", AnimationCurve::Linear(0, 1, 1, 0));
    const VertexBuffer& mesh = RoadAfter("road.smoothDelta = 0.3 road.widthCurve = taper");
    // Steps of 0.3 sample 0, 0.3, 0.6 and 0.9, and the end at 1 makes five samples. At 0.9 the
    // taper leaves a tenth of the half width 10.
    ASSERT_EQ(mesh.vertices.size(), 10u);
    EXPECT_THAT(mesh.vertices[7].position, Near(Vector3(2700, 1, 0), 0.01f));
    EXPECT_EQ(mesh.vertices[8].position, mesh.vertices[9].position);

    // A road without length has no direction to take its width from, and its vertices must still
    // be finite.
    for (const Vertex& vertex : RoadAfter("road.p2, road.p3, road.p4 = road.p1, road.p1, road.p1").vertices) {
        EXPECT_EQ(vertex.position, Vector3(0));
    }
}

TEST_F(MapRoads, StayEmptyWithSettingsThatMakeNoRoad) {
    // A step of 1e-20 is positive but would ask for 1e20 samples, so it counts as unusable too.
    for (const std::string setting : {"smoothDelta = 0", "smoothDelta = -1", "smoothDelta = 1e-20", "gapDelta = 0"}) {
        EXPECT_THAT(RoadAfter("road." + setting).vertices, IsEmpty()) << setting;
        log.ExpectError("MapRoadBezier on \"Road\"");
    }
}

} // namespace
} // namespace vorpel
