/*
 * Checks what a canvas draws, in two ways: by the draw calls and triangles that reach the test
 * GPU, and by single pixels of a rendered picture. Batches reads the counters after running
 * frames, while CanvasPixels lays out coloured patches and compares what Shoot returns. Areas and
 * pixels are both measured from the bottom left. Most tests change one scene step by step, so a
 * later expectation rests on what the earlier lines left behind.
 */
#include "engine/toolkit/canvas/CanvasGroup.h"
#include "engine/toolkit/canvas/RectMask.h"
#include "engine/toolkit/canvas/UIImage.h"
#include "engine/toolkit/graphics/RawImage.h"
#include "support/PixelTest.h"
#include "support/Scenery.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};

using Batches = UITest;

TEST_F(Batches, JoinOnlyNeighboursWithOneTexture) {
    std::vector<RawImage*> images;
    for (int i = 0; i < 4; ++i) images.push_back(&Add<RawImage>({0, 0, 10, 10}));
    // Runs a frame before reading the counters, so that the number includes the change made just
    // before the call.
    const auto drawCalls = [&] {
        Frames();
        return gpu->Take().drawCalls;
    };
    EXPECT_EQ(drawCalls(), 1);
    // Another texture on the second image splits the run into 0, then 1, then 2 and 3, which takes
    // three calls. Once it is the last sibling, 0, 2 and 3 are neighbours again and two calls do.
    images[1]->SetTexture(Texture2D::Black());
    EXPECT_EQ(drawCalls(), 3);
    images[1]->transform().SetAsLastSibling();
    EXPECT_EQ(drawCalls(), 2);
    DestroyImmediate(images[1]);
    EXPECT_EQ(drawCalls(), 1);
    TheCanvas().gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(Batches, LoseOnlyTheGraphicWhoseRebuildFails) {
    struct Restless : Graphic {
        void OnPopulateMesh(VertexBuffer& vh) override {
            // Leaves as much half done as it can before it throws: the graphic is dirty again
            // during its own rebuild, and its triangle names vertices that were never added.
            SetVerticesDirty();
            vh.AddTriangle(7, 8, 9);
            throw Error("half made");
        }
    };
    Add<Restless>({0, 0, 10, 10});
    Add<UIImage>({0, 0, 10, 10});
    Frames(2);
    log.ExpectError("half made");
    // A plain image takes two triangles, so two frames make 4. The failed graphic adds none and
    // does not keep its neighbour from being drawn.
    EXPECT_EQ(gpu->Take().triangles, 4);
}

class CanvasPixels : public WithUI<PixelTest> {
protected:
    UIImage& AddPatch(const Rect& area, const Color& color, Transform* parent = nullptr) {
        auto& image = Add<UIImage>(area, parent);
        image.SetColor(color);
        return image;
    }
};

TEST_F(CanvasPixels, FollowOrderAlphaMovesAndMasks) {
    auto& group = Add<CanvasGroup>({0, 0, 200, 200});
    auto& raised = AddPatch({0, 0, 100, 100}, Color::red, &group.transform());
    AddPatch({50, 50, 100, 100}, Color::blue);
    EXPECT_THAT(Shoot().At(75, 75), IsRgb(0, 0, 255));

    // Its own sorting lifts the red patch above the blue one, yet the alpha of the group still
    // reaches it: half red over blue gives 128, 0, 127.
    raised.gameObject().AddComponent<Canvas>().SetOverrideSorting(true);
    group.SetAlpha(0.5f);
    EXPECT_THAT(Shoot().At(75, 75), IsRgb(128, 0, 127));

    // The position is that of the centre, so the patch now covers 100 to 200 in both directions,
    // with black behind it.
    raised.rectTransform().SetAnchoredPosition({150, 150});
    auto& outer = Add<RectMask>({0, 0, 40, 30});
    // The patch is larger than both masks, so their overlap decides what shows: x from 10 to 40
    // and y from 10 to 30. The pixels at x 40 and x 9 lie just outside it.
    AddPatch({-100, -100, 400, 400}, Color::green, &Add<RectMask>({10, 10, 100, 100}, &outer.transform()).transform());
    const Image shot = Shoot();
    EXPECT_THAT(shot.At(175, 175), IsRgb(128, 0, 0));
    EXPECT_THAT(shot.At(39, 29), IsRgb(0, 255, 0));
    EXPECT_THAT(shot.At(40, 29), IsRgb(0, 0, 0));
    EXPECT_THAT(shot.At(9, 20), IsRgb(0, 0, 0));
}

TEST_F(CanvasPixels, OfACameraLieAmongTheThingsOfTheScene) {
    TheCanvas().SetRenderMode(RenderMode::ScreenSpaceCamera);
    TheCanvas().SetWorldCamera(&SpawnFlatCamera());
    AddPatch({0, 0, 100, 200}, Color::red);
    SpawnShape(Primitive::Quad, Color::blue);
    Image shot = Shoot();
    EXPECT_THAT(shot.At(75, 100), IsRgb(0, 0, 255));
    EXPECT_THAT(shot.At(99, 10), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.At(100, 10), IsRgb(0, 0, 0));
    // Brings the canvas in front of the quad, so the pixel that was blue turns red.
    TheCanvas().planeDistance = 5;
    EXPECT_THAT(Shoot().At(75, 100), IsRgb(255, 0, 0));
}

TEST_F(CanvasPixels, OfASlicedImageKeepItsBorder) {
    auto& image = Add<UIImage>({0, 0, 200, 200});
    image.SetSprite(SpriteOf(TextureOf(3, 3, {red, red, red, red, blue, red, red, red, red})));
    image.GetSprite()->border = Vector4(1);
    // At this density the border of one texel covers ten pixels, so 0 to 9 and 190 to 199 are red
    // and the blue middle stretches from 10 to 189.
    image.GetSprite()->pixelsPerUnit = 10;
    image.SetImageType(ImageType::Sliced);
    const Image shot = Shoot();
    for (const int at : {9, 190}) EXPECT_THAT(shot.At(at, 100), IsRgb(255, 0, 0));
    for (const int at : {10, 189}) EXPECT_THAT(shot.At(at, at), IsRgb(0, 0, 255));
}

TEST_F(CanvasPixels, OfAFilledImageShowItsShare) {
    SetGlobal("image", &Add<UIImage>({0, 0, 200, 200}));
    Run("image.type = Engine.ImageType.Filled");
    // The quarters that show: bottom left, top left, top right, bottom right.
    const std::pair<const char*, const char*> cases[] = {
        {"Horizontal, 0, true, 0.5", "##.."}, {"Horizontal, 1, true, 0.5", "..##"},
        {"Vertical, 1, true, 0.5", ".##."},   {"Radial360, 0, true, 0.25", "#..."},
        {"Radial360, 2, true, 0.75", "#.##"}, {"Radial360, 1, false, 0.5", ".##."},
        {"Radial360, 0, true, -3", "...."},   {"Radial360, 0, true, 9", "####"}};
    for (const auto& [settings, expected] : cases) {
        // The settings complete the name of the fill method and supply the other three values of
        // the Lua assignment. An amount outside 0 to 1 is clamped: -3 shows nothing and 9 the
        // whole image.
        Run(fmt::format(
            "image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount = Engine.FillMethod.{}",
            settings));
        const Image shot = Shoot();
        std::string quarters;
        for (const glm::ivec2& at : {glm::ivec2(5, 5), {5, 195}, {195, 195}, {195, 5}}) {
            quarters += shot.At(at.x, at.y).r > 0 ? '#' : '.';
        }
        EXPECT_EQ(quarters, expected) << settings;
    }
}

} // namespace
} // namespace vorpel
