/*
 * Draws the sprite as a fan of triangles around a centre vertex. The outline runs
 * counter-clockwise from the bottom right corner, one arc for each corner, and the straight edges
 * arise where the end of one arc is joined to the start of the next.
 */
#include "ui/graphics/TCircleCornerImage.h"

namespace vorpel {
namespace {

constexpr float quarterTurn = pi / 2;
constexpr float finestStep = 0.01f;

struct Corner {
    Vector2 centre;
    float startAngle;
};

} // namespace

void TCircleCornerImage::Describe(Class<TCircleCornerImage, TImage>& c) {
    c.Doc("An image whose sprite is drawn with round corners; without a sprite it draws as a plain `TImage`.");
    c.Field<&TCircleCornerImage::smoothDelta>("smoothDelta", Authored)
        .Range(4, 10)
        .Doc("Vertices to a radian of each corner's arc: more is smoother. 4 by default.");
    c.Field<&TCircleCornerImage::radius>("radius", Authored)
        .Doc("The radius of each corner, in canvas units; 20 by default.");
}
VORPEL_REGISTER(TCircleCornerImage);

void TCircleCornerImage::OnPopulateMesh(VertexBuffer& vh) {
    if (!ActiveSprite()) return TImage::OnPopulateMesh(vh);

    const Rect area = DrawingRect(false);
    const Rect uv = TextureRect();
    const Color32 shade = ToColor32(GetColor());
    const Vector2 min = area.Min() + radius;
    const Vector2 max = area.Max() - radius;
    const Corner corners[] = {{{max.x, min.y}, -quarterTurn}, {max, 0}, {{min.x, max.y}, quarterTurn}, {min, pi}};
    // The default of 4 gives steps of 0.25 radians and so 7 vertices to a corner, the last step
    // being cut short. Zero gives one vertex to a corner, and `finestStep` bounds the mesh for
    // very large values.
    const float step = std::max(DivideOr(1, static_cast<float>(smoothDelta), quarterTurn), finestStep);

    // The triangles below use index 0 as the centre, so the buffer must be empty on entry.
    vh.AddVertex(area.Center(), shade, uv.Center());
    for (const Corner& corner : corners) {
        for (float swept = 0; swept < quarterTurn;) {
            // The clamp puts the last vertex exactly at the arc's end and ends the loop.
            swept = std::min(swept + step, quarterTurn);
            const float angle = corner.startAngle + swept;
            const Vector2 point = corner.centre + radius * Vector2(std::cos(angle), std::sin(angle));
            const Vector2 across(DivideOr(point.x - area.x, area.width, 0), DivideOr(point.y - area.y, area.height, 0));
            vh.AddVertex(point, shade, uv.Min() + uv.Size() * across);
        }
    }
    for (std::uint32_t i = 2; i < vh.VertexCount(); ++i) vh.AddTriangle(0, i, i - 1);
    // Closes the fan between the last outline vertex and the first.
    vh.AddTriangle(0, 1, vh.VertexCount() - 1);
}

} // namespace vorpel
