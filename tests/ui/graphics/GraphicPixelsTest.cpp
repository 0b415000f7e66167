/*
 * Renders small scenes of images, masks and models and compares single pixels of the result. A
 * test places its elements by rectangle on a 200 by 200 screen, takes a shot through Shoot or Lit
 * and looks at points on both sides of an edge, so that a border a few pixels off is noticed.
 * Several scenes put a white image larger than the screen under a mask, which leaves the mask
 * alone to decide what is lit.
 */
#include "support/PixelTest.h"
#include "support/Scenery.h"
#include "support/UITest.h"
#include "ui/graphics/TParticleMask.h"
#include "ui/graphics/TPixelMask.h"
#include "ui/graphics/TRendererMask.h"
#include "ui/graphics/TXImage.h"

namespace vorpel {
namespace {

class GraphicPixels : public WithUI<PixelTest> {
protected:
    static constexpr Rect screen{0, 0, 200, 200};
    static constexpr Color32 solid{255, 255, 255, 255};
    static constexpr Color32 clear{255, 255, 255, 0};
    static constexpr Color32 red{255, 0, 0, 255};
    static constexpr Color32 blue{0, 0, 255, 255};

    /// A white image larger than the screen.
    void FillBelow(const Component& parent) { Add<TXImage>({-200, -200, 600, 600}, &parent.transform()); }

    /// One character for each point: '#' where it is lit, '.' where it is black.
    std::string Lit(const std::vector<glm::ivec2>& points) {
        const Image shot = Shoot();
        std::string lit;
        for (const glm::ivec2& point : points) lit += shot.At(point.x, point.y).r > 127 ? '#' : '.';
        return lit;
    }
};

TEST_F(GraphicPixels, TurnGreyInTwoStyles) {
    for (const int level : {0, 1, 2}) {
        // The strips are 60 wide, which puts their middles at x 30, 90 and 150. At level 1 a red
        // of 255 weighed with the usual 0.299 gives 76.
        auto& image = Add<TXImage>({static_cast<float>(level) * 60, 0, 60, 200});
        image.SetSprite(SpriteOf(TextureOf(1, 1, {red})));
        image.ChangeGray(level);
    }
    const Image shot = Shoot();
    EXPECT_THAT(shot.At(30, 100), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.At(90, 100), IsRgb(76, 76, 76));
    EXPECT_THAT(shot.At(150, 100), IsRgb(89, 89, 89));
}

TEST_F(GraphicPixels, AreClippedToTheMasksTextureWhereverItGoes) {
    auto& mask = Add<TPixelMask>({50, 50, 100, 100});
    mask.SetTexture(TextureOf(2, 1, {solid, clear}));
    FillBelow(mask);
    // The solid half of the texture covers x 50 to 99 and the clear half 100 to 149, so 100 is
    // dark although it lies inside the mask.
    EXPECT_EQ(Lit({{49, 100}, {50, 100}, {99, 149}, {100, 100}, {75, 150}}), ".##..");
    mask.transform().SetEulerAngles({0, 0, 90});
    // The quarter turn moves the solid half from the left to the bottom, so the point at y 60 is
    // lit and the one at y 140 is not.
    EXPECT_EQ(Lit({{140, 60}, {60, 140}}), "#.");
}

TEST_F(GraphicPixels, UnderNestedMasksShowOnlyWhereAllOverlap) {
    auto& outer = Add<TPixelMask>({0, 0, 120, 200});
    auto& middle = Add<TPixelMask>({0, 0, 200, 120}, &outer.transform());
    FillBelow(Add<TPixelMask>({80, 80, 100, 100}, &middle.transform()));
    // The three masks overlap from 80 to 120 on both axes. Each dark point lies outside exactly
    // one of them: the outer, the middle and the innermost in turn.
    EXPECT_EQ(Lit({{100, 100}, {130, 100}, {100, 130}, {70, 100}}), "#...");
    outer.rectTransform().SetOffsetMax({50, 200});
    // The outer mask now ends at 50, before the innermost begins at 80. The point at 65 lies in
    // that gap and would light up if the reversed range were drawn.
    EXPECT_EQ(Lit({{100, 100}, {65, 100}}), "..");
}

TEST_F(GraphicPixels, FadeTowardsTheEdgesThatAskForIt) {
    auto& mask = Add<TPixelMask>(screen);
    mask.fade = {0.5f, 0, 0.25f, 0};
    mask.fadePower = {2, 0, 0, 0};
    FillBelow(mask);
    const Image shot = Shoot();
    // This corner stays white because neither the right nor the bottom edge asks for a fade.
    EXPECT_THAT(shot.At(199, 0), IsRgb(255, 255, 255));
    EXPECT_THAT(shot.At(25, 50), IsRgb(130, 130, 130));
    EXPECT_THAT(shot.At(150, 150), IsRgb(62, 62, 62));
}

TEST_F(GraphicPixels, TakeTheirAlphaFromTheSelfMaskAndTheSplitTexture) {
    const Ref<Sprite> split = SpriteOf(TextureOf(2, 1, {clear, clear}));
    // The second texel is black yet opaque, and its half comes out dark, so the alpha is taken
    // from the colour of this texture and not from its alpha channel. The sprite's own alpha of 0
    // does not count either, or the left half would be dark too.
    split->alphaTexture = TextureOf(2, 1, {solid, {0, 0, 0, 255}});
    AddAuthored<TXImage>(screen, nullptr, [&](TXImage& image) {
        image.selfMask = TextureOf(1, 2, {clear, solid});
        image.SetSprite(split);
    });
    EXPECT_EQ(Lit({{50, 150}, {150, 150}, {50, 50}}), "#..");
}

TEST_F(GraphicPixels, AreMirroredIntoAllFourQuarters) {
    auto& image = Add<TXImage>(screen);
    image.SetSprite(SpriteOf(TextureOf(2, 2, {red, blue, blue, blue})));
    image.flipLR = image.flipBT = true;
    // Each quarter is 100 wide and holds the whole 2 by 2 texture, so red fills the outer 50 by 50
    // of each corner. The last two points fall on blue texels, which read as '.'.
    EXPECT_EQ(Lit({{25, 25}, {175, 25}, {25, 175}, {175, 175}, {75, 25}, {25, 125}}), "####..");
}

TEST_F(GraphicPixels, OfAModelBeforeA3DMaskAreClippedAsTheCameraSeesThem) {
    auto& camera = Spawn<Camera>();
    TheCanvas().SetRenderMode(RenderMode::ScreenSpaceCamera);
    TheCanvas().SetWorldCamera(&camera);
    auto& mask = Add<TPixelMask>({100, 50, 50, 100});
    mask.use3DMask = true;
    MeshRenderer& model = SpawnShape(Primitive::Quad, Color::white, {0, 0, 0.5f});
    model.transform().SetParent(&mask.transform());
    model.gameObject().AddComponent<TRendererMaskItem>();
    EXPECT_EQ(Lit({{101, 100}, {148, 148}, {98, 100}, {152, 100}, {120, 152}}), "##...");
}

TEST_F(GraphicPixels, OfAModelKeepTheirTextureOnceItsMaskItemIsGone) {
    TheCanvas().SetRenderMode(RenderMode::ScreenSpaceCamera);
    TheCanvas().SetWorldCamera(&Spawn<Camera>());
    auto& mask = Add<TPixelMask>(screen);
    MeshRenderer& model = SpawnShape(Primitive::Quad, Color::white, {0, 0, 0.5f});
    model.SharedMaterial()->SetMainTexture(TextureOf(1, 1, {red}));
    model.transform().SetParent(&mask.transform());
    auto& item = model.gameObject().AddComponent<TRendererMaskItem>();
    EXPECT_THAT(Shoot().At(125, 100), IsRgb(255, 0, 0));
    Destroy(&item);
    // The destruction takes effect while frames run, so the second shot has to wait for them.
    Frames();
    EXPECT_THAT(Shoot().At(125, 100), IsRgb(255, 0, 0));
}

TEST_F(GraphicPixels, OfAMaskedEffectShowOnlyInsideAParticleMask) {
    TheCanvas().SetRenderMode(RenderMode::ScreenSpaceCamera);
    TheCanvas().SetWorldCamera(&SpawnFlatCamera());
    SpawnShape(Primitive::Quad, Color::white, {}, "Vorpel/Masked");
    auto& mask = Add<TParticleMask>({0, 0, 10, 10});
    mask.rectTransform().SetOffsetMax({100, 120});
    EXPECT_EQ(mask.transform().LocalScale(), Vector3(100, 120, 1));
    // The last point lies inside the mask but beside the quad, which shows that the mask draws
    // nothing visible of its own.
    EXPECT_EQ(Lit({{90, 110}, {110, 110}, {90, 130}, {20, 20}}), "#...");
}

} // namespace
} // namespace vorpel
