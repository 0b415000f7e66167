#include "scene/map/MapRoadBezier.h"

namespace vorpel {
namespace {

/// A much finer step would be lost in the rounding of the parameter, which then never reaches 1.
constexpr float finestRoadStep = 1e-5f;

} // namespace

void MapRoadBezier::Describe(Class<MapRoadBezier, TRawImage>& c) {
    c.Doc(
        "A road of the world map: a strip along a cubic Bezier curve, its texture repeating down its length; changes "
        "show once the graphic is next rebuilt.");
    c.Field<&MapRoadBezier::p1>("p1", Authored | Scripted)
        .Doc("Where the road starts, in the graphic's own space (pixels of the UI).");
    c.Field<&MapRoadBezier::p2>("p2", Authored | Scripted)
        .Doc("The handle that the road leaves `p1` towards, in the graphic's own space.");
    c.Field<&MapRoadBezier::p3>("p3", Authored | Scripted)
        .Doc("The handle that the road comes to `p4` from, in the graphic's own space.");
    c.Field<&MapRoadBezier::p4>("p4", Authored | Scripted).Doc("Where the road ends, in the graphic's own space.");
    c.Field<&MapRoadBezier::widthStart>("widthStart", Authored | Scripted)
        .Doc("The road's full width where `widthCurve` is 1, in the graphic's own units; 20 unless set.");
    c.Field<&MapRoadBezier::widthCurve>("widthCurve", Authored | Scripted)
        .Doc(
            "The share of `widthStart` over the curve's parameter, from 0 at `p1` to 1 at `p4`; 1 all along unless "
            "set.");
    c.Field<&MapRoadBezier::smoothDelta>("smoothDelta", Authored | Scripted)
        .Doc(
            "The step of the curve's parameter from one pair of vertices to the next, 0.1 unless set; below 0.00001 no "
            "road is built.");
    c.Field<&MapRoadBezier::gapDelta>("gapDelta", Authored | Scripted)
        .Doc("The length of road that one repeat of the texture covers, in the graphic's own units; 0 builds no road.");
}
VORPEL_REGISTER(MapRoadBezier);

void MapRoadBezier::OnPopulateMesh(VertexBuffer& vh) {
    if (const std::string_view flaw = Flaw(); !flaw.empty()) {
        Log::Error("MapRoadBezier on \"{}\" has {}", Name(), flaw);
        return;
    }

    const std::vector<Vector3> points = EdgePoints();
    Vertex vertex;
    vertex.normal = Vector3(0);
    vertex.tangent = Vector4(0);
    vertex.color = ToColor32(GetColor());
    float u = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isRight = i % 2 == 0;
        if (isRight && i > 0) u += glm::distance(points[i], points[i - 2]) / gapDelta;
        vertex.position = points[i];
        vertex.uv0 = Vector4(u, isRight ? 0 : 1, 0, 0);
        vh.AddVertex(vertex);
    }
    for (std::uint32_t a = 0; a + 3 < vh.VertexCount(); a += 2) {
        vh.AddTriangle(a, a + 1, a + 2);
        vh.AddTriangle(a + 3, a + 2, a + 1);
    }
}

std::string_view MapRoadBezier::Flaw() const {
    if (smoothDelta < finestRoadStep) return "too small a smoothDelta";
    if (gapDelta == 0) return "a gapDelta of 0";
    if (!widthCurve) return "no widthCurve";
    return {};
}

Vector3 MapRoadBezier::PointAt(float t) const {
    const float rest = 1 - t;
    return rest * rest * rest * p1 + 3 * rest * rest * t * p2 + 3 * rest * t * t * p3 + t * t * t * p4;
}

Vector3 MapRoadBezier::DirectionAt(float t) const {
    if (t < 1) return Normalized(PointAt(std::min(t + smoothDelta, 1.0f)) - PointAt(t));
    return Normalized(PointAt(1) - PointAt(std::max(1 - smoothDelta, 0.0f)));
}

std::vector<Vector3> MapRoadBezier::EdgePoints() const {
    std::vector<Vector3> points;
    float t = 0;
    while (true) {
        const Vector3 middle = PointAt(t);
        const float halfWidth = widthCurve->Evaluate(t) * widthStart / 2;
        const Vector3 side = glm::cross(DirectionAt(t), axis::forward) * halfWidth;
        points.push_back(middle + side);
        points.push_back(middle - side);
        if (t >= 1) return points;
        t = Clamp01(t + smoothDelta);
    }
}

} // namespace vorpel
