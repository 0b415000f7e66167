/*
 * Changes a mesh while it is being built, for shadows, outlines, gradients, mask coordinates and
 * mirroring. Each effect goes through Rework, which turns the buffer into a plain list of
 * triangles, lets the effect edit or extend it, and writes it back. Order in that list is drawing
 * order, so whatever is to lie on top must come last.
 */
#include "ui/graphics/TEffectUtils.h"

namespace vorpel {
namespace {

// Start value for the searches for a smallest or largest position; positions within this range
// replace it.
constexpr float farthestCoordinate = 2147483648.0f;
constexpr size_t mostOutlineVertices = 2'000'000;

constexpr Vector2 outlineDirections[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};

/// Lets `effect` work on the buffer's triangles.
template <class Effect>
void Rework(const GameObject& to, VertexBuffer& vh, const Effect& effect) {
    if (!to.ActiveSelf()) return;
    VertexStream stream(vh);
    effect(stream.vertices);
    vh.SetTriangles(stream.vertices);
}

// `along` is 0 for x and 1 for y. With a width of 100 and a pivot of 0.5, x from -50 to 50 is
// squeezed to -50 to 0, and the mirrored copy runs from 0 to 50. The mirror line is the far end of
// the squeezed mesh itself, so the halves meet even if the mesh does not fill its rectangle.
void AddFlip(const RectTransform& to, VertexBuffer& vh, int along) {
    Rework(to.gameObject(), vh, [&](std::vector<Vertex>& verts) {
        const float pivot = to.Pivot()[along] * to.GetRect().Size()[along];
        float mirror = -farthestCoordinate;
        for (Vertex& vertex : verts) {
            vertex.position[along] = (vertex.position[along] - pivot) / 2;
            mirror = std::max(mirror, vertex.position[along]);
        }
        // Backwards, so that the mirrored triangles face the same way.
        verts.reserve(verts.size() * 2);
        for (size_t i = verts.size(); i-- > 0;) {
            verts.emplace_back(verts[i]).position[along] = mirror + (mirror - verts[i].position[along]);
        }
    });
}

} // namespace

void TEffectUtils::ApplyShadowZeroAlloc(std::vector<Vertex>& verts, Color32 color, size_t start, size_t end, float x,
                                        float y) {
    verts.reserve(verts.size() + end - start);
    for (size_t i = start; i < end; ++i) {
        // The untouched vertex is appended before its old place becomes the shadow, which leaves
        // the original above it.
        verts.push_back(verts[i]);
        Vertex& shadow = verts[i];
        shadow.position += Vector3(x, y, 0);
        shadow.normal = Vector3(0);
        // The two alphas are multiplied, 128 and 128 giving 64, and the result is at least 1.
        const int alpha = std::max(color.a * shadow.color.a / 255, 1);
        shadow.color = {color.r, color.g, color.b, static_cast<std::uint8_t>(alpha)};
    }
}

void TEffectUtils::ApplyShadow(const GameObject& to, VertexBuffer& vh, const Color& color, float x, float y) {
    Rework(to, vh,
           [&](std::vector<Vertex>& verts) { ApplyShadowZeroAlloc(verts, ToColor32(color), 0, verts.size(), x, y); });
}

void TEffectUtils::ApplyOutLine(const GameObject& to, VertexBuffer& vh, const Color& color, float x, float) {
    Rework(to, vh, [&](std::vector<Vertex>& verts) {
        const size_t count = verts.size();
        const int rings = ToInt(x);
        if (count == 0 || rings < 1) return;
        const size_t copies = std::size(outlineDirections) * static_cast<size_t>(rings);
        // Dividing the limit avoids an overflow in the product. For 600 vertices up to 3333 copies
        // pass; a width of 2 needs 16.
        if (copies > mostOutlineVertices / count) throw Error("The outline of \"{}\" is too wide: {}", to.Name(), x);

        verts.reserve(count * (copies + 1));
        for (int ring = 1; ring <= rings; ++ring) {
            for (const Vector2& direction : outlineDirections) {
                const Vector2 offset = direction * static_cast<float>(ring);
                // The last `count` vertices are the originals, as each call appends them again.
                // With 3 vertices the first call works on 0 to 2 and the second on 3 to 5, so the
                // originals end on top.
                ApplyShadowZeroAlloc(verts, ToColor32(color), verts.size() - count, verts.size(), offset.x, offset.y);
            }
        }
    });
}

void TEffectUtils::ApplyPicMask(const GameObject& to, VertexBuffer& vh) {
    Rework(to, vh, [](std::vector<Vertex>& verts) {
        const Rect bounds = GetRect(verts);
        for (Vertex& vertex : verts) {
            // With bounds 40 wide from -20, a vertex at x 10 gets 0.75. A mesh without width or
            // height gets 0 on that axis.
            vertex.uv1 = {DivideOr(vertex.position.x - bounds.x, bounds.width, 0),
                          DivideOr(vertex.position.y - bounds.y, bounds.height, 0), 0, 0};
        }
    });
}

void TEffectUtils::ApplyGradientColor(const GameObject& to, VertexBuffer& vh, const Color& color1,
                                      const Color& color2) {
    Rework(to, vh, [&](std::vector<Vertex>& verts) {
        const Rect bounds = GetRect(verts);
        for (Vertex& vertex : verts) {
            // Replaces the vertex colour, alpha included, instead of tinting it. A mesh without
            // height takes `color2` throughout.
            vertex.color = ToColor32(Lerp(color2, color1, DivideOr(vertex.position.y - bounds.y, bounds.height, 0)));
        }
    });
}

void TEffectUtils::AddFlipLR(const RectTransform& to, VertexBuffer& vh) {
    AddFlip(to, vh, 0);
}

void TEffectUtils::AddFlipBT(const RectTransform& to, VertexBuffer& vh) {
    AddFlip(to, vh, 1);
}

Rect TEffectUtils::GetRect(std::span<const Vertex> stream) {
    // The effects here loop over the same vertices afterwards, so they never use the bounds of an
    // empty list.
    Vector2 min(farthestCoordinate);
    Vector2 max(-farthestCoordinate);
    for (const Vertex& vertex : stream) {
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    return Rect::Between(min, max);
}

} // namespace vorpel
