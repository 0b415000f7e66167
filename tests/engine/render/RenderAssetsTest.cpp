/*
 * Builds small asset packages from text and generated pictures in memory, loads them and checks
 * the resulting sprites, atlases, meshes and materials, or the message with which a damaged file
 * is refused. The later tests go on to draw: they spawn objects before a flat camera, take a shot
 * and compare single pixels. Particle tests move time forward by hand, so positions, colours and
 * counts can be worked out beforehand.
 */
#include "engine/io/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "support/PixelTest.h"
#include "support/Scenery.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

std::string Png(int width, int height, const Color& color) {
    return std::string(AsText(Image(width, height, ToColor32(color)).EncodePng()));
}

using RenderAssets = EngineTest;

TEST_F(RenderAssets, APictureIsASpriteOrATextureWithItsSettings) {
    const Ref<Package> package = OpenAssets({
        {"frame.png", Png(20, 10, Color::red)},
        {"frame.png.settings", R"({"pivot": [0, 1], "border": [5, 1, 5, 2], "filterMode": "Point"})"},
    });
    const Ref<Sprite> sprite = package->LoadAsset<Sprite>("frame");
    EXPECT_EQ(sprite->texture, package->LoadAsset<Texture2D>("frame"));
    // The file gives the pivot as a fraction, the sprite holds it in pixels: (0, 1) of 20 by 10 is
    // (0, 10).
    EXPECT_EQ(sprite->pivot, Vector2(0, 10));
    // The border is left, bottom, right, top in pixels, so the inner part runs from 5/20 and 1/10
    // to 15/20 and 8/10.
    EXPECT_THAT(sprite->InnerUV(), Near(Vector4(0.25f, 0.1f, 0.75f, 0.8f)));
    EXPECT_EQ(sprite->texture->filterMode, FilterMode::Point);
}

TEST_F(RenderAssets, TheSpritesOfAnAtlasShareATexture) {
    const Ref<Package> package = OpenAssets({
        {"icons.atlas/coin.png", Png(8, 6, Color::red)},
        {"icons.atlas/rare/gem.png", Png(3, 9, Color::blue)},
        {"icons.atlas/rare/gem.png.settings", R"({"border": [1, 1, 1, 1]})"},
    });
    const Ref<SpriteAtlas> atlas = package->LoadAsset<SpriteAtlas>("icons");
    // A sprite goes by its file name without the folder, which is why two files called b.png in
    // one atlas are refused in the next test.
    const Ref<Sprite> gem = atlas->GetSprite("gem");
    EXPECT_EQ(gem->texture, atlas->GetSprite("coin")->texture);
    EXPECT_EQ(gem->Size(), Vector2(3, 9));
    EXPECT_EQ(gem->border, Vector4(1));
    // The gem is one flat colour, so the texel at its corner is enough to show that its rectangle
    // points at its own pixels.
    EXPECT_EQ(gem->texture->GetPixel(ToInt(gem->textureRect.x), ToInt(gem->textureRect.y)), ToColor32(Color::blue));
    EXPECT_FALSE(atlas->GetSprite("key"));
}

TEST_F(RenderAssets, PackingNamesWhatIsDamaged) {
    const std::string png = Png(4, 4, Color::red);
    // Each row pairs the files with a part of the message that must name the culprit. Forty bytes
    // of a PNG hold the signature and the header chunk but break off before any pixels, and a part
    // of 6 indices cannot be cut from a mesh that has 3.
    const std::pair<SourceFiles, std::string> cases[] = {
        {{{"a.png", png.substr(0, 40)}}, "a.png"},
        {{{"a.png", png}, {"a.png.settings", R"({"pivott": 1})"}}, "pivott"},
        {{{"a.atlas/b.png", "text"}}, "b.png"},
        {{{"a.atlas/b.png", png}, {"a.atlas/c/b.png", png}}, "another sprite \"b\""},
        {{{"a.mesh", R"({"triangles": [0, 1, 2], "vertices": [[0, 0, 0]]})"}}, "a.mesh: Mesh.triangles"},
        {{{"a.mesh", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 0], "parts": [6]})"}}, "parts do not fit"},
        {{{"a.material", R"({"shader": "No/Such"})"}}, "\"No/Such\" was not found"},
        {{{"a.shader", "#pragma queue soon"}}, "a.shader: line 1"},
    };
    for (const auto& [files, message] : cases) EXPECT_THAT(RefusalOf(files), HasSubstr(message));
}

using AuthoredPixels = PixelTest;

TEST_F(AuthoredPixels, ATemplateDrawsEachPartOfItsMeshWithItsMaterial) {
    // The first triangle covers the upper left half of the square and the second the lower right.
    // The parts of 3 indices each take the materials in order, grass and then water. The child's
    // mesh, Sphere, is not among these files, so its name has to lead to the built-in shape.
    const Ref<Package> package = OpenAssets({
        {"halves.mesh", R"({"vertices": [[-1, -1, 0], [-1, 1, 0], [1, 1, 0], [1, -1, 0]],
                            "triangles": [0, 1, 2, 2, 3, 0], "parts": [3, 3]})"},
        {"leaf.png", Png(2, 2, Color::green)},
        {"grass.material", R"({"shader": "Vorpel/Opaque", "textures": {"_MainTex": "leaf"}})"},
        {"flat.shader",
         "#pragma shader Game/Flat\n#pragma color _Tint\n#define PLAIN_COLOR _Tint\n#include \"Plain.glsl\""},
        {"water.material", R"({"shader": "flat", "colors": {"_Tint": "#0000ff"}})"},
        {"shore.template", R"({"components": [{"class": "MeshFilter", "sharedMesh": "halves"},
                                              {"class": "MeshRenderer", "sharedMaterials": ["grass", "water"]}],
                               "children": [{"name": "Rock", "components": [
                                   {"class": "MeshFilter", "sharedMesh": "Sphere"},
                                   {"class": "MeshRenderer", "material": {"shader": "Vorpel/Opaque"}}]}]})"},
    });
    SpawnFlatCamera();
    Instantiate(*package->LoadAsset<GameObject>("shore"));
    const Image shot = Shoot();
    // Rows count from the bottom: (20, 180) is in the upper left, (180, 20) in the lower right,
    // and the sphere covers the middle.
    EXPECT_THAT(shot.At(20, 180), IsRgb(0, 255, 0));
    EXPECT_THAT(shot.At(180, 20), IsRgb(0, 0, 255));
    EXPECT_THAT(shot.At(100, 100), IsRgb(255, 255, 255));
}

using Particles = PixelTest;

TEST_F(Particles, FlyFadeAndFaceTheCamera) {
    SpawnFlatCamera();
    auto& system = Spawn<ParticleSystem>();
    system.transform().SetForward(axis::right);
    // With no steady rate and no spread, the burst leaves exactly one particle on a known path.
    system.emissionRate = 0;
    system.burstCount = 1;
    system.spreadAngle = 0;
    system.speed = system.lifetime = Vector2(1);
    system.size = Vector2(0.2f);
    system.startColor = Color::red;
    system.endColor = Color::blue;
    Advance(0.5);

    const Image shot = Shoot();
    // At speed 1 the particle is at x 0.5 after half a second, halfway from red to blue. Its
    // square of side 0.2 covers pixels 140 to 160 across and 90 to 110 up, so this point near a
    // corner is inside only if the square faces the camera, and 137 is just outside.
    EXPECT_THAT(shot.At(157, 107), IsRgb(128, 0, 128));
    EXPECT_THAT(shot.At(137, 100), IsRgb(0, 0, 0));
    Advance(0.6);
    // Its age is now 1.1, past its lifetime of 1.
    EXPECT_THAT(system.Particles(), IsEmpty());
}

using Emission = EngineTest;

TEST_F(Emission, KeepsItsRateItsCycleAndItsLimit) {
    auto& system = Spawn<ParticleSystem>();
    system.loop = false;
    system.duration = 1.05f;
    Advance(2);
    EXPECT_EQ(system.Particles().size(), 10);
    // Emission ended at 1.05 seconds, but a system counts as playing while particles of it are
    // alive.
    EXPECT_TRUE(system.IsPlaying());
    Advance(5);
    EXPECT_FALSE(system.IsPlaying());

    system.emissionRate = std::numeric_limits<float>::infinity();
    system.Play();
    Frames(2);
    // An endless rate must stop at the limit on living particles instead of hanging or
    // overflowing.
    EXPECT_EQ(system.Particles().size(), 1000);
}

} // namespace
} // namespace vorpel
