/*
 * Draws small scenes and compares single pixels of the picture with expected colours. The fixture
 * spawns a flat camera; a test places shapes, takes a shot, then changes one thing and takes
 * another, so state carries on within a test. The cases cover textures, draw order, several
 * cameras, render textures, image effects, the overlay, sprites, lightmaps and shader variants,
 * and end with what is shown when something is missing.
 */
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Lightmaps.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PixelTest.h"
#include "support/Scenery.h"

namespace vorpel {
namespace {

using enum Primitive;

const auto isRed = IsRgb(255, 0, 0);
const auto isGreen = IsRgb(0, 255, 0);
const auto isBlue = IsRgb(0, 0, 255);
const auto isBlack = IsRgb(0, 0, 0);
const auto isWhite = IsRgb(255, 255, 255);
const auto isMagenta = IsRgb(255, 0, 255);

/// One unit is 100 pixels, and the origin is at (100, 100).
class Drawing : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        camera = &SpawnFlatCamera();
    }

    // Takes a new shot at each call, so it shows changes made since the last one.
    Color32 Middle() { return Shoot().At(100, 100); }

    /// Red and green at the bottom, blue and white at the top.
    static Ref<Texture2D> FourColors() {
        const auto texture = Make<Texture2D>(2, 2);
        texture->SetPixels(std::array{ToColor32(Color::red), ToColor32(Color::green), ToColor32(Color::blue),
                                      ToColor32(Color::white)});
        // Without filtering each quarter keeps its pure colour, which the exact comparisons need.
        texture->filterMode = FilterMode::Point;
        return texture;
    }

    Ref<Camera> camera;
};

TEST_F(Drawing, PutsATexturesOriginAtTheBottomLeftAndFollowsItsChanges) {
    const Ref<Texture2D> texture = FourColors();
    SpawnShape(Quad, Color::white).SharedMaterial()->SetMainTexture(texture);
    const Image shot = Shoot();
    // The quad of one unit covers the pixels from 50 to 150, so 75 and 125 are the middles of its
    // quarters and 45 is outside.
    EXPECT_THAT(shot.At(75, 75), isRed);
    EXPECT_THAT(shot.At(125, 75), isGreen);
    EXPECT_THAT(shot.At(75, 125), isBlue);
    EXPECT_THAT(shot.At(45, 100), isBlack);

    // The texture has been drawn already, so the change must reach the copy that the graphics
    // device uses.
    texture->SetPixel(0, 1, ToColor32(Color::green));
    EXPECT_THAT(Shoot().At(75, 125), isGreen);
}

TEST_F(Drawing, ShowsFrontFacesOnlyMirroredOrNot) {
    Transform& quad = SpawnShape(Quad, Color::red).transform();
    // A negative scale turns the winding of the triangles round, so the culled side has to change
    // with it.
    quad.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Middle(), isRed);
    quad.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Middle(), isBlack);
}

TEST_F(Drawing, OrdersByDepthThenBySortingOrderQueueAndDistance) {
    SpawnShape(Cube, Color::white, {0, 0, 3});
    SpawnShape(Cube, Color::black, {0, 0, 6});
    EXPECT_THAT(Middle(), isWhite);

    MeshRenderer& near = SpawnShape(Quad, Color::red, {0, 0, -1}, "Vorpel/Transparent");
    MeshRenderer& far = SpawnShape(Quad, Color::green, {0, 0, 1}, "Vorpel/Transparent");
    EXPECT_THAT(Middle(), isRed);
    // The later queue draws the farther green quad over the nearer red one.
    far.SharedMaterial()->SetRenderQueue(3001);
    EXPECT_THAT(Middle(), isGreen);
    near.sortingOrder = 1;
    near.properties.SetColor("_Color", Color::blue.WithAlpha(0.5f));
    // The sorting order outweighs the queue, so blue is now drawn last: half of it over green
    // gives 128 in both.
    EXPECT_THAT(Middle(), IsRgb(0, 128, 128));

    near.transform().SetPosition({0, 0, 4});
    EXPECT_THAT(Middle(), isGreen) << "no order shows what lies behind something opaque";
}

TEST_F(Drawing, StacksCamerasByDepthEachWithItsLayersAndItsPartOfTheScreen) {
    // Red is nearer than green, yet green wins at the middle because the second camera clears the
    // depth before it draws.
    SpawnShape(Quad, Color::red, {0, 0, -5});
    SpawnShape(Quad, Color::green, {0.3f, 0, 0}).gameObject().SetLayer(Layers::ui);
    camera->cullingMask = 1;
    Camera& second = SpawnFlatCamera();
    second.cullingMask = 1 << Layers::ui;
    second.clearFlags = ClearFlags::Depth;
    Image shot = Shoot();
    EXPECT_THAT(shot.At(60, 100), isRed);
    EXPECT_THAT(shot.At(100, 100), isGreen);

    camera->depth = 1;
    // Now this camera draws last, into the lower left 100 by 100 pixels. The scene shrinks with
    // it, so red covers 25 to 75, and the blue background hides the green at 95 but not at 105.
    camera->rect = {0, 0, 0.5f, 0.5f};
    camera->backgroundColor = Color::blue;
    shot = Shoot();
    EXPECT_THAT(shot.At(50, 50), isRed);
    EXPECT_THAT(shot.At(95, 95), isBlue);
    EXPECT_THAT(shot.At(105, 105), isGreen);
}

TEST_F(Drawing, DrawsInPerspectiveWhereTheConversionSays) {
    camera->orthographic = false;
    camera->transform().SetPosition({3, 4, -5});
    camera->transform().LookAt({0, 0, 0});
    const Vector3 place{1.5f, -1, 2};
    SpawnShape(Sphere, Color::red, place).transform().SetLocalScale(Vector3(0.3f));
    const Vector3 onScreen = camera->WorldToScreenPoint(place);
    EXPECT_THAT(Shoot().At(ToInt(onScreen.x), ToInt(onScreen.y)), isRed);

    // The z of the screen point carries the depth, without which the way back would give a ray and
    // no single place.
    EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), Near(place));
    const Ray ray = camera->ScreenPointToRay(onScreen);
    EXPECT_THAT(ray.At(glm::distance(ray.origin, place)), Near(place));
}

TEST_F(Drawing, FillsAMultisampledTextureThatTheSameFrameShowsAndScriptsReadBack) {
    Run("target = Engine.RenderTexture(64, 64, 24, 64)");
    const auto target = Eval<Ref<RenderTexture>>("target");
    // 64 samples were asked for, and the texture settles for the most that the device offers.
    EXPECT_EQ(target->Samples(), Graphics::Device().MostSamples());
    Camera& filler = SpawnFlatCamera();
    // By depth this camera would come after the one that shows its texture, but a target must be
    // filled before it is shown.
    filler.depth = 5;
    filler.targetTexture = target;
    filler.backgroundColor = Color::blue;
    filler.transform().SetPosition({50, 0, -10});
    // The filler looks at x = 50, far from the other shapes. This quad fills the upper right
    // quarter of its view.
    SpawnShape(Quad, Color::red, {50.5f, 0.5f, 0});
    SpawnShape(Quad, Color::white).SharedMaterial()->SetMainTexture(target);

    const Image shot = Shoot();
    EXPECT_THAT(shot.At(125, 125), isRed);
    EXPECT_THAT(shot.At(75, 125), isBlue);

    Run(R"(Engine.RenderTexture.active = target
           copy = Engine.Texture2D(64, 64, Engine.TextureFormat.RGB24)
           copy:ReadPixels(Engine.Rect(0, 0, 64, 64)))");
    EXPECT_THAT(Image::Decode(Eval<Bytes>("copy:EncodeToPNG()")).At(48, 48), isRed);
    // From x = 1 a width of 64 ends at 65, one column past the texture.
    EXPECT_THAT(ErrorOf("copy:ReadPixels(Engine.Rect(1, 0, 64, 64))"), HasSubstr("outside the picture"));
}

class KeepRed : public ImageEffect {
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        const Ref<Material> material = Material::OfShader("Vorpel/Copy");
        // The colour multiplies the picture: white becomes red and black stays black.
        material->SetMainColor(Color::red);
        Graphics::Blit(source, destination, material);
    }
};

TEST_F(Drawing, AnImageEffectAlsoGetsWhatEarlierCamerasDrew) {
    SpawnShape(Quad, Color::white, {0, 0.5f, 0});
    Camera& second = SpawnFlatCamera();
    second.clearFlags = ClearFlags::Depth;
    // This camera draws no shapes itself, so the white that its effect turns red can come only
    // from the first camera.
    second.cullingMask = 0;
    auto& effect = second.gameObject().AddComponent<KeepRed>();
    const Image shot = Shoot();
    EXPECT_THAT(shot.At(100, 150), isRed);
    EXPECT_THAT(shot.At(100, 50), isBlack);

    effect.SetEnabled(false);
    EXPECT_THAT(Shoot().At(100, 150), isWhite);
}

TEST_F(Drawing, DrawsTheOverlayLastInPixelsWithinItsScissor) {
    struct Panel : Drawable {
        Panel() { SetDrawn(true); }
        void AddToOverlay(DrawList& list) override {
            Mesh& quad = *Mesh::Of(Quad);
            // Overlay places are in pixels: the quad covers 80 to 120, and the scissor cuts it at
            // 100. So pixel 80 is white, while 79 and 100 show the red quad.
            const Matrix place = Compose({100, 100, 0}, {}, Vector3(40));
            list.Add({&quad, quad.Part(0), Material::Shared("Vorpel/Transparent").Get(), nullptr, nullptr, place,
                      PixelRect{0, 0, 100, 200}},
                     {});
        }
    } panel;
    SpawnShape(Quad, Color::red, {0, 0, -9});
    const Image shot = Shoot();
    EXPECT_THAT(shot.At(80, 100), isWhite);
    EXPECT_THAT(shot.At(79, 100), isRed);
    EXPECT_THAT(shot.At(100, 100), isRed);
}

TEST_F(Drawing, PlacesASpriteByItsPivotAndFlipsIt) {
    auto& renderer = Spawn<SpriteRenderer>();
    renderer.sprite = Sprite::Create(FourColors(), {0, 0, 2, 1}, {0, 0});
    // Two pixels by one at 4 to the unit make 50 by 25 pixels on the screen, up and right from the
    // pivot at (100, 100).
    renderer.sprite->pixelsPerUnit = 4;
    Image shot = Shoot();
    EXPECT_THAT(shot.At(110, 110), isRed);
    EXPECT_THAT(shot.At(140, 110), isGreen);
    EXPECT_THAT(shot.At(110, 130), isBlack);

    renderer.flipX = true;
    renderer.color = Color::white.WithAlpha(0.5f);
    // The flip mirrors about the pivot, so green now covers 50 to 75; at half strength over black
    // it gives 128.
    EXPECT_THAT(Shoot().At(60, 110), IsRgb(0, 128, 0));
}

TEST_F(Drawing, LightsARendererButNotItsCloneByItsPartOfTheLightmap) {
    Spawn<Lightmaps>().textures = {FourColors()};
    MeshRenderer& renderer = SpawnShape(Quad, Color::white, {}, "Vorpel/Unit");
    renderer.lightmapIndex = 0;
    // Scales the coordinates by half and moves them right by half: the middle (0.5, 0.5) reads the
    // lightmap at (0.75, 0.25), its green quarter.
    renderer.lightmapScaleOffset = {0.5f, 0.5f, 0.5f, 0};
    EXPECT_THAT(Middle(), isGreen);
    EXPECT_EQ(Instantiate(renderer)->lightmapIndex, -1);
}

TEST_F(Drawing, PicksTheVariantForKeywordsAndTheLevelOfDetail) {
    // The colour tells which variant was compiled: green for level 400, red for 200, blue for the
    // keyword.
    const Ref<Shader> shader = Shader::FromText(R"(
        #pragma shader Test/Levels
        #pragma lod 400 200
        #pragma keywords BLUE
        #ifdef BLUE
        #define PLAIN_COLOR vec4(0, 0, 1, 1)
        #else
        #define PLAIN_COLOR vec4(LOD == 200, LOD == 400, 0, 1)
        #endif
        #include "Plain.glsl")");
    MeshRenderer& renderer = SpawnShape(Quad, Color::white, {}, "Test/Levels");
    EXPECT_THAT(Middle(), isGreen);
    // 399 rules out level 400. At 0 no level fits, and the lowest one is used.
    for (const int level : {399, 0}) {
        Shader::SetGlobalMaximumLOD(level);
        EXPECT_THAT(Middle(), isRed);
    }
    renderer.SharedMaterial()->EnableKeyword("BLUE");
    EXPECT_THAT(Middle(), isBlue);
}

TEST_F(Drawing, FallsBackOnWhatIsMissingOrBrokenAndSaysSoOnce) {
    const Ref<Shader> broken = Shader::FromText("#pragma shader Test/Broken\n\nvoid main() { nonsense; }");
    SpawnShape(Quad, Color::red, {-0.5f, 0.5f, 0}, "Test/Broken");
    SpawnShape(Quad, Color::red, {0.5f, 0.5f, 0}, "Test/Absent");
    // A second request for the absent shader, which must not add a second error.
    Material::OfShader("Test/Absent");
    const Ref<Texture2D> texture = FourColors();
    SpawnShape(Quad, Color::green, {0, -0.5f, 0}).SharedMaterial()->SetMainTexture(texture);
    Destroy(texture);
    // Draws the faulty scene several times before the shot, so a message repeated in each frame
    // would show up in the log.
    Frames(3);

    const Image shot = Shoot();
    EXPECT_THAT(shot.At(50, 150), isMagenta);
    EXPECT_THAT(shot.At(150, 150), isMagenta);
    // The destroyed texture had red in this quarter; the material's own green shows that it is no
    // longer used.
    EXPECT_THAT(shot.At(75, 25), isGreen);
    log.ExpectError("There is no shader \"Test/Absent\"");
    log.ExpectWarning("\"_MainTex\" of the material");
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre(testing::ContainsRegex("\"Test/Broken\" does not compile: 0:3.*nonsense")));
}

} // namespace
} // namespace vorpel
