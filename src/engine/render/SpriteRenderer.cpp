/*
 * Draws a sprite as a rectangle of two triangles. For each camera `AddToCamera` first lets
 * `UpdateMesh` bring the four corners in line with the sprite, colour and flips, then adds an item
 * that points to that mesh.
 */
#include "engine/render/SpriteRenderer.h"

namespace vorpel {
namespace {

// The corners run left bottom, left top, right top, right bottom; the two triangles share the
// diagonal from 0 to 2.
constexpr std::array<std::uint32_t, 6> quadTriangles{0, 1, 2, 2, 3, 0};

const PropertyId alphaSplit = "_ALPHASPLIT";
const PropertyId alphaTexture = "_AlphaTex";

} // namespace

void SpriteRenderer::Describe(Class<SpriteRenderer, Renderer>& c) {
    c.Doc("Draws a sprite in the scene with its pivot at the object, `pixelsPerUnit` of its pixels to a unit.");
    c.Field<&SpriteRenderer::sprite>("sprite", Authored | Scripted).Doc("The sprite it draws; nil draws nothing.");
    c.Field<&SpriteRenderer::color>("color", Authored | Scripted)
        .Doc("The colour its vertices carry, which the shader multiplies the picture by; white at first.");
    c.Field<&SpriteRenderer::flipX>("flipX", Authored | Scripted)
        .Doc("Mirrors the sprite left to right about its pivot.");
    c.Field<&SpriteRenderer::flipY>("flipY", Authored | Scripted)
        .Doc("Mirrors the sprite top to bottom about its pivot.");
}
VORPEL_REGISTER_ENGINE(SpriteRenderer);

void SpriteRenderer::AddToCamera(const Camera& camera, DrawList& list) {
    if (!sprite) return;
    // Has to come before the item, since the mesh does not exist until the first update.
    UpdateMesh();
    DrawItem item{.mesh = mesh.Get(),
                  .indices = mesh->Part(0),
                  .mainTexture = sprite->texture.Get(),
                  .toWorld = transform().LocalToWorld()};
    // The item takes the address of the block, which is a member and so does not end with this
    // call.
    if (sprite->alphaTexture) {
        alphaProperties.SetTexture(alphaTexture, sprite->alphaTexture);
        item.addedProperties = &alphaProperties;
        item.addedKeyword = alphaSplit;
    }
    Add(camera, list, item, mesh->GetBounds());
}

void SpriteRenderer::UpdateMesh() {
    // Positions are measured from the pivot, so a negative scale mirrors about it.
    const Vector2 scale = Vector2(flipX ? -1 : 1, flipY ? -1 : 1) * DivideOr(1, sprite->pixelsPerUnit, 0);
    // With padding 2 at the left, a pivot at 16 and 28 pixels of width, x runs from -14 to 14, or
    // from -0.14 to 0.14 at 100 pixels per unit.
    const Vector2 lowest = Vector2(sprite->padding) - sprite->pivot;
    const Vector4 uv = sprite->OuterUV();
    const auto corner = [&](Vector2 share) {
        return Vertex{.position = {(lowest + sprite->textureRect.Size() * share) * scale, 0},
                      .color = ToColor32(color),
                      .uv0 = {glm::mix(Vector2(uv), Vector2(uv.z, uv.w), share), 0, 0}};
    };
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};

    if (!mesh) mesh = Make<Mesh>();
    // An unchanged sprite keeps its mesh as it is, so `Set` runs when a corner differs.
    if (!std::ranges::equal(corners, mesh->Vertices())) mesh->Set(corners, quadTriangles);
}

} // namespace vorpel
