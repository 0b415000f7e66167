#pragma once

#include "engine/animation/AnimationCurve.h"
#include "ui/graphics/TRawImage.h"

namespace vorpel {

/// A road of the world map: a strip along a cubic Bezier curve, with the texture repeating down its length. A changed
/// field shows once the graphic is next marked dirty.
class MapRoadBezier final : public TRawImage {
public:
    static void Describe(Class<MapRoadBezier, TRawImage>& c);

    // The start, the two handles and the end, in the graphic's own space.
    Vector3 p1;
    Vector3 p2;
    Vector3 p3;
    Vector3 p4;

    float widthStart = 20;
    /// The share of `widthStart`, over the curve's parameter.
    std::shared_ptr<AnimationCurve> widthCurve = AnimationCurve::EaseInOut(0, 1, 1, 1);
    float smoothDelta = 0.1f; ///< The step of the parameter from one pair of vertices to the next.
    float gapDelta = 1000;    ///< The length that one repeat of the texture covers.

protected:
    void OnPopulateMesh(VertexBuffer& vh) override;

private:
    /// What keeps the road from being built; empty when nothing does.
    std::string_view Flaw() const;
    Vector3 PointAt(float t) const;
    Vector3 DirectionAt(float t) const;

    /// In pairs across the road, the right one first.
    std::vector<Vector3> EdgePoints() const;
};

} // namespace vorpel
