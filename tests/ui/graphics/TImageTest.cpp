/*
 * Runs images that load their sprite by name against a booted game with a few small files, and
 * checks the mesh of an image with round corners. Names are mostly set from script, and the load
 * then finishes some frames later. The tests wait for it through a script counter or through a
 * second image that asked for the same name. IsHeld then tells whether the loader was given its
 * sprite back.
 */
#include "engine/io/Image.h"
#include "support/GameTest.h"
#include "support/PixelTest.h"
#include "support/UITest.h"
#include "ui/graphics/TCircleCornerImage.h"

namespace vorpel {
namespace {

class NamedImages : public WithUI<GameTest> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The files must exist before Boot and the update that follows. Their different sizes let
        // the sizing test tell from the image's size which sprite arrived.
        Write({{"content/wide.png", Png(200, 50)},
               {"content/tall.png", Png(10, 40)},
               {"content/tall_fr.png", Png(8, 8)}});
        Boot();
        InstallUpdate("app");
        image = &Add<TImage>({0, 0, 30, 30});
        SetGlobal("image", image);
        Run("loads = 0; image.onSpriteLoaded = function() loads = loads + 1 end");
    }

    static std::string Png(int width, int height) {
        const Bytes file = Image(width, height, {255, 255, 255, 255}).EncodePng();
        return {file.begin(), file.end()};
    }

    void AwaitLoads(int count) {
        // The count must match exactly, so a load that reports once too often makes the wait fail.
        ASSERT_TRUE(FramesUntil([&] { return Eval<int>("loads") == count; }));
    }

    /// Whether the loader still holds the sprite for somebody.
    bool IsHeld(const std::string& name) {
        // A sprite that is still held reaches the callback during the call itself, while one that
        // must be loaded first would come too late to set the flag. The unload gives back what the
        // probe asked for, so that asking does not change the answer.
        return Eval<bool>(fmt::format(R"((function()
            local isThere = false
            Loader.LoadAsset('{0}', function() isThere = true end, nil, Engine.Sprite)
            Loader.UnLoadAssetWithName('{0}')
            return isThere
        end)())",
                                      name));
    }

    Vector2 Size() const { return image->rectTransform().SizeDelta(); }

    Ref<TImage> image;
};

TEST_F(NamedImages, HideUntilTheLastNameArrivesAndHoldOnlyThat) {
    // Both names are set before a frame runs. One load is reported, not two, and the first sprite
    // is given back.
    Run("image.spriteName = 'wide'; image.spriteName = 'tall'");
    EXPECT_FALSE(image->IsEnabled());
    AwaitLoads(1);
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(image->GetSprite()->Name(), "tall");
    EXPECT_FALSE(IsHeld("wide"));

    auto& second = Add<TImage>({});
    second.SetSpriteName("tall");
    // The sprite is already there for the first image, so the second shows it without waiting.
    // Destroying the second must not take it from the first.
    EXPECT_TRUE(second.IsEnabled());
    DestroyImmediate(&second);
    EXPECT_TRUE(IsHeld("tall"));
    Run("image.spriteName = ''");
    EXPECT_FALSE(IsHeld("tall"));
    EXPECT_TRUE(Eval<bool>("image.spriteName == nil and not image.enabled"));
}

TEST_F(NamedImages, DropASpriteThatArrivesAfterTheNameWasClearedOrTheImageDestroyed) {
    auto& doomed = Add<TImage>({});
    auto& patient = Add<TImage>({});
    for (TImage* each : {image.Get(), &doomed, &patient}) each->SetSpriteName("wide");
    image->SetSpriteName("");
    DestroyImmediate(&doomed);
    // The third image waits for the same sprite, so once it is enabled the sprite has arrived for
    // the other two as well.
    ASSERT_TRUE(FramesUntil([&] { return patient.IsEnabled(); }));
    EXPECT_FALSE(image->IsEnabled() || image->GetSprite());
    EXPECT_TRUE(IsHeld("wide"));
}

TEST_F(NamedImages, StayHiddenWhenAFailedNameIsSetAgain) {
    Run("image.spriteName = 'wide'");
    // A sprite has to be showing first, or staying hidden after the failure would not prove that
    // the old one is gone.
    AwaitLoads(1);
    Run("image.spriteName = 'nothing'");
    std::vector<std::string> errors;
    ASSERT_TRUE(FramesUntil([&] {
        errors = log.Take(LogLevel::Error);
        return !errors.empty() && errors.back() == "Could not find the sprite nothing";
    }));
    EXPECT_THAT(log.Take(LogLevel::Info), testing::Contains("!!!!"));
    Run("image.spriteName = 'nothing'");
    Frames(3);
    EXPECT_FALSE(image->IsEnabled());
}

TEST_F(NamedImages, RememberSizingsForEveryLaterLoad) {
    Run("image.spriteName = 'wide'; image:SetNativeSize(); image:SetPivot()");
    // The pivot is moved away from the centre so that the load visibly sets it back.
    image->rectTransform().SetPivot({0, 0});
    EXPECT_EQ(Size(), Vector2(30));
    AwaitLoads(1);
    EXPECT_EQ(Size(), Vector2(200, 50));
    EXPECT_EQ(image->rectTransform().Pivot(), Vector2(0.5f));
    Run("image:SetRatioSize(100, 100)");
    // The sprite of 200 by 50 is scaled by 0.5 to fit into 100 by 100, which gives 100 by 25.
    EXPECT_EQ(Size(), Vector2(100, 25));

    Run("image.spriteName = 'tall'");
    AwaitLoads(2);
    // The native size applies again. Fitting into the earlier 100 by 100 would have given 25 by
    // 100, so a ratio applied to a sprite already present does not carry over to the next load.
    EXPECT_EQ(Size(), Vector2(10, 40));
    Run("image.spriteName = 'wide'; image:SetRatioSize(40, 40)");
    AwaitLoads(3);
    // Asked for while the load is under way, the ratio wins over the native size: 200 by 50 fits
    // into 40 by 40 as 40 by 10.
    EXPECT_EQ(Size(), Vector2(40, 10));
}

TEST_F(NamedImages, TakeTheLocalisedNameOfTheirAuthoredSprite) {
    const Ref<Sprite> authored = SpriteOf(Texture2D::White());
    authored->SetName("tall");
    image->SetSprite(authored);
    // The name comes from the sprite itself, since none was set, and passes through the function
    // before loading: tall becomes tall_fr.
    Run("image.isUseMultiLanguage = true; TImage.getValueFunc = function(name) return name .. '_fr' end");
    AwaitLoads(1);
    EXPECT_EQ(image->SpriteName(), "tall_fr");
    EXPECT_EQ(Eval<std::string>("TImage.getValueFunc('a')"), "a_fr");

    Run("TImage.getValueFunc = function() return 5 end");
    EXPECT_THAT(ErrorOf("image.spriteName = 'wide'"), HasSubstr("TImage.spriteName"));
    // A function that returns no string raises an error in the script, and the earlier name stays.
    EXPECT_EQ(image->SpriteName(), "tall_fr");
}

using RoundCorners = WithUI<PixelTest>;

TEST_F(RoundCorners, AreCutOffAsFinelyAsAsked) {
    auto& image = Add<TCircleCornerImage>({0, 0, 200, 200});
    image.SetSprite(SpriteOf(TextureOf(2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}})));
    image.radius = 50;
    const Image shot = Shoot();
    for (const int y : {10, 189}) {
        // Pixel (10, 10) is about 56 from the corner's centre at (50, 50) and is cut off by the
        // radius of 50. Pixel (25, 10) is about 47 away and stays.
        EXPECT_THAT(shot.At(10, y), IsRgb(0, 0, 0));
        EXPECT_THAT(shot.At(189, y), IsRgb(0, 0, 0));
        EXPECT_THAT(shot.At(25, y), IsRgb(255, 0, 0));
        EXPECT_THAT(shot.At(101, y), IsRgb(0, 0, 255));
    }

    for (const auto& [smoothDelta, arcVertices] : {std::pair(4u, 7u), {1, 2}, {0, 1}, {1000, 158}}) {
        image.smoothDelta = smoothDelta;
        // The mesh is marked dirty so that the next frame builds it with the new value.
        image.SetVerticesDirty();
        Frames();
        // The mesh is a closed fan: one centre vertex, then the four arcs, with one triangle for
        // each arc vertex. A value of 4 gives 1 + 4 * 7 = 29 vertices and 84 indices.
        EXPECT_EQ(image.GetBuilt().mesh.vertices.size(), 1 + 4 * arcVertices);
        EXPECT_EQ(image.GetBuilt().mesh.indices.size(), 3 * 4 * arcVertices);
    }
}

} // namespace
} // namespace vorpel
