/*
 * Checks meshes, materials, textures and renderers as objects, partly from C++ and partly through
 * scripts. The scene test counts GPU calls and heap allocations of a frame in which nothing
 * changes. The script tests look at what is copied and what is shared, and at the message each
 * impossible request gets. The last two compare geometry and atlas pages with properties that must
 * hold for every shape or image, not with stored results.
 */
#include "engine/render/AtlasLayout.h"
#include "engine/render/SpriteAtlas.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"

namespace vorpel {
namespace {

using RenderObjects = EngineTest;

TEST_F(RenderObjects, AnIdleSceneUploadsAndAllocatesNothingAndSkipsWhatIsOutOfView) {
    SpawnFlatCamera();
    // Six cubes are spawned here, among them one far to the side, one at z -11 and one disabled,
    // yet the frame may take only two draw calls.
    for (const float x : {0.0f, 0.9f, 1.1f, -40.0f}) SpawnShape(Primitive::Cube, Color::red, {x, 0, 0});
    SpawnShape(Primitive::Cube, Color::red, {0, 0, -11});
    SpawnShape(Primitive::Cube, Color::red).SetEnabled(false);
    Frames(2);
    // Throws away the counts of the first frames, in which meshes and programs are still being
    // made.
    gpu->Take();

    EXPECT_EQ(CountAllocations([&] { Frames(); }), 0);
    const CountingGpu::Counts counts = gpu->Take();
    EXPECT_EQ(counts.drawCalls, 2);
    EXPECT_EQ(counts.meshUploads + counts.textureUploads + counts.programs, 0);
}

TEST_F(RenderObjects, ARendererCopiesASharedMaterialOnceAndBlocksByValue) {
    // Reading renderer.material gives the renderer its own copy, which sharedMaterial then returns
    // as well, so the 0.25 does not reach the original. The block is copied when set: changing it
    // to 2 afterwards has no effect on the renderer, and GetPropertyBlock writes the 1 back over
    // it.
    Run(R"(shared = Engine.Material('Vorpel/Unit')
           renderer = Engine.MeshFilter.CreatePrimitive(Engine.PrimitiveType.Cube):GetComponent(Engine.MeshRenderer)
           renderer.sharedMaterial = shared
           renderer.material:SetFloat('_Ambient', 0.25)
           block = Engine.MaterialPropertyBlock()
           block:SetFloat('_A', 1)
           renderer:SetPropertyBlock(block)
           block:SetFloat('_A', 2)
           renderer:GetPropertyBlock(block))");
    EXPECT_EQ(Eval<float>("renderer.material:GetFloat('_Ambient')"), 0.25f);
    EXPECT_EQ(Eval<float>("shared:GetFloat('_Ambient')"), 0.55f);
    EXPECT_TRUE(Eval<bool>("renderer.material == renderer.sharedMaterial"));
    EXPECT_EQ(Eval<float>("block:GetFloat('_A')"), 1);
}

TEST_F(RenderObjects, ScriptsCannotAskForTheImpossible) {
    Run(R"(mesh = Engine.Mesh()
           mesh.vertices = {Engine.Vector3(0, 0, 0), Engine.Vector3(0, 1, 0), Engine.Vector3(1, 0, 0)}
           mesh.triangles = {0, 1, 2}
           texture = Engine.Texture2D(2, 2))");
    // The rows share one mesh and run in order, so a refused assignment must leave it as it was:
    // emptying the vertices still fails because of the triangle 0, 1, 2, and the message names its
    // highest index.
    const std::pair<std::string, std::string> cases[] = {
        {"Engine.Texture2D(0, 4)", "cannot be 0 by 4"},
        {"Engine.Texture2D(16384, 16384)", "cannot be"},
        {"Engine.Texture2D(4, 4, 9)", "no texture format"},
        {"Engine.RenderTexture(-1, 100000)", "cannot be"},
        {"texture:SetPixels({Engine.Color(1, 1, 1, 1)})", "do not fill"},
        {"texture:ReadPixels(Engine.Rect(0, 0, math.huge, 1))", "do not fit"},
        {"Engine.Sprite.Create(texture, Engine.Rect(1, 0, 2, 2))", "does not lie inside"},
        {"mesh.triangles = {0, 1, 3}", "names vertex 3"},
        {"mesh.triangles = {0, 1, -1}", "names vertex"},
        {"mesh.triangles = {0, 1}", "whole triangles"},
        {"mesh.vertices = {}", "names vertex 2"},
        {"mesh.uv = {}", "0 values for 3 vertices"},
        {"Engine.Graphics.Blit(texture, nil, Engine.Material('Vorpel/Copy'), -1)", "no such pass"},
        {"Engine.Input.GetTouch(0)", "no touch 0"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(ErrorOf(script), HasSubstr(message)) << script;
    // Bytes that are no image, and keys or buttons out of range, are answered with false and not
    // with an error.
    EXPECT_FALSE(Eval<bool>("texture:LoadImage(Engine.Bytes('no image'))"));
    EXPECT_FALSE(Eval<bool>("Engine.Input.GetKey(-5) or Engine.Input.GetMouseButton(99)"));
}

TEST_F(RenderObjects, PrimitivesFaceOutward) {
    using enum Primitive;
    for (const Primitive shape : {Quad, Plane, Cube, Sphere, Cylinder}) {
        // Works on a copy, as the built-in mesh is shared and supplies the normals to compare
        // with.
        const Ref<Mesh> mesh = Instantiate(*Mesh::Of(shape));
        mesh->RecalculateNormals();
        for (size_t i = 0; i < mesh->Vertices().size(); ++i) {
            const Vertex& given = Mesh::Of(shape)->Vertices()[i];
            // Triangles that meet at a pole can have no area, and so no normal worth comparing.
            const bool isAtAPole = std::abs(given.position.x) + std::abs(given.position.z) < 1e-4f;
            if (isAtAPole) continue;
            // The recalculated normal follows the winding, so a triangle wound the wrong way gives
            // a negative product.
            ASSERT_GE(glm::dot(mesh->Vertices()[i].normal, given.normal), 0) << static_cast<int>(shape);
        }
    }
}

TEST(AtlasPages, HoldEveryImageApartFromTheOthers) {
    std::vector<Image> images{{3000, 2, {255, 0, 0, 255}}};
    // Sizes vary while the red value stays unique: image 1 is 38 by 92, image 59 is 84 by 370.
    for (std::uint8_t i = 1; i < 60; ++i)
        images.emplace_back(1 + i * 37 % 700, 1 + i * 91 % 500, Color32{i, 0, 0, 255});
    const AtlasLayout layout(images);

    // The wide image gets a page of exactly its own size.
    EXPECT_EQ(layout.pages[layout.places[0].page], images[0]);
    EXPECT_LE(layout.pages.size(), 4);
    for (size_t i = 1; i < images.size(); ++i) {
        const auto [page, corner] = layout.places[i];
        EXPECT_LE(std::max(layout.pages[page].Width(), layout.pages[page].Height()), AtlasLayout::pageSide);
        // The texels diagonally outside the four corners must repeat the image's own colour, so
        // that filtering at its edge never picks up a neighbour.
        for (const int x : {-1, images[i].Width()}) {
            for (const int y : {-1, images[i].Height()}) {
                EXPECT_EQ(layout.pages[page].At(corner.x + x, corner.y + y), images[i].At(0, 0));
            }
        }
    }
}

} // namespace
} // namespace vorpel
