/*
 * Renders texts to an image and judges the pixels, running each test once with the dynamic font
 * and once with a distance-field font. The fixture puts a white text on a black ground, and its
 * helpers find the box around a colour or count the strokes along a row. Tests usually measure the
 * plain ink first, then switch on an effect and compare the new picture with that box. Effects are
 * plain fields, so a test that changes them marks the vertices dirty before it shoots again.
 */
#include "engine/toolkit/canvas/UIImage.h"
#include "support/PixelTest.h"
#include "support/TextFonts.h"
#include "support/UITest.h"
#include "ui/text/TText.h"

namespace vorpel {
namespace {

/// Texts on black. The parameter says whether they take the distance-field path.
class TextPixels : public WithUI<PixelTest>, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        Add<UIImage>({0, 0, 200, 200}).SetColor(Color::black);
        // The rectangle spans 20 to 200 across and 20 to 180 upwards. Its top at 180 and its
        // centre at 110 are the numbers the tests reckon with.
        text = &Add<TText>({20, 20, 180, 160});
        if (GetParam()) text->SetSDFFont(BakedFont("I田"));
    }

    void Write(std::string words, int size) {
        // This replaces the whole style, so members not named here return to their defaults.
        text->SetStyle({.fontSize = size});
        text->SetText(std::move(words));
    }

    /// The box around the pixels of that colour.
    static Rect AreaOf(const Image& shot, const testing::Matcher<Color32>& color) {
        Vector2 min(shot.Width());
        Vector2 max(0);
        for (int y = 0; y < shot.Height(); ++y) {
            for (int x = 0; x < shot.Width(); ++x) {
                if (!color.Matches(shot.At(x, y))) continue;
                min = glm::min(min, Vector2(x, y));
                // The far edge is exclusive: a single pixel at x gives a box 1 wide.
                max = glm::max(max, Vector2(x + 1, y + 1));
            }
        }
        return Rect::Between(min, max);
    }

    /// Along a line through the picture: how many strokes it crosses, and how many pixels are neither ink nor ground.
    static std::pair<int, int> StrokesAndBlur(std::span<const Color32> row) {
        int strokes = 0;
        int blur = 0;
        for (size_t x = 1; x < row.size(); ++x) {
            // A stroke counts where the row rises past 100, so a soft edge of several pixels still
            // counts once. Red alone is enough, as the text is white on black.
            strokes += row[x].r >= 100 && row[x - 1].r < 100;
            blur += row[x].r > 8 && row[x].r < 247;
        }
        return {strokes, blur};
    }

    TText* text = nullptr;
};

TEST_P(TextPixels, AreCrispAtEverySize) {
    for (const int size : {12, 24, 48, 96}) {
        Write("I田", size);
        const Image shot = Shoot();
        // The row lies eight tenths of the size below the top, in whole pixels: 180 - 9 = 171 for
        // size 12, and 180 - 76 = 104 for size 96.
        const auto [strokes, blur] = StrokesAndBlur(shot.Row(180 - size * 8 / 10));
        EXPECT_EQ(strokes, 4) << size;
        // Allows one soft pixel on either side of each stroke.
        EXPECT_LE(blur, 2 * strokes) << size;
    }
}

TEST_P(TextPixels, HaveOutlineAndShadowAroundTheirInk) {
    Write("I", 96);
    const Rect ink = AreaOf(Shoot(), IsRgb(255, 255, 255));
    EXPECT_NEAR(ink.height, 70, 1.5f) << "the capital height of the font";

    text->isOutLine = true;
    text->outLineDistance = {4, 0};
    text->outLineColor = Color::red;
    text->SetVerticesDirty();
    const Rect outline = AreaOf(Shoot(), IsRgb(255, 0, 0));
    // The outline grows by 4 upwards and downwards too, although the distance is 0 in y.
    EXPECT_THAT(outline.Min(), Near(ink.Min() - 4.0f, 1.5f));
    EXPECT_THAT(outline.Max(), Near(ink.Max() + 4.0f, 1.5f));

    text->isOutLine = false;
    text->isShadow = true;
    text->shadowDistance = {20, -5};
    text->shadowColor = Color::blue;
    text->SetVerticesDirty();
    const Image shot = Shoot();
    // The white box is unchanged, so the shadow lies beneath the text and does not cover it.
    EXPECT_EQ(AreaOf(shot, IsRgb(255, 255, 255)), ink);
    EXPECT_EQ(AreaOf(shot, IsRgb(0, 0, 255)), (Rect{ink.x + 20, ink.y - 5, ink.width, ink.height}));

    text->isOutLine = true;
    text->SetVerticesDirty();
    const Image both = Shoot();
    EXPECT_EQ(AreaOf(both, IsRgb(255, 0, 0)), outline) << "the shadow of the outline is in the shadow's colour";
    // The shadow copies the outlined text, so its far corner is the outline's corner moved by the
    // shadow distance.
    EXPECT_THAT(AreaOf(both, IsRgb(0, 0, 255)).Max(), Near(outline.Max() + Vector2(20, -5), 1.5f));
}

TEST_P(TextPixels, EndTruncatedLinesInAnEllipsisWithinTheirRectangle) {
    text->rectTransform().SetSizeDelta({100, 50});
    text->isWrapTailCut = true;
    Write("IIIIIIIIIIIII IIIIIIIIIIIII IIIIIIIIIIIII", 24);
    const Image shot = Shoot();
    const Rect ink = AreaOf(shot, IsRgb(255, 255, 255, 120));
    EXPECT_LE(ink.XMax(), 160) << "the right edge of the rectangle, which is centred on 110";
    // The cut must not take too much either: the ink has to reach within 20 of the edge.
    EXPECT_GE(ink.XMax(), 140);
}

TEST_P(TextPixels, MeasureTheirSpacesAsTheyDrawThem) {
    if (GetParam()) {
        // A font made elsewhere may hold a glyph for the space, which the distance-field path does not draw.
        std::vector<SDFCharInfo> glyphs = text->GetSDFFont()->CharInfos();
        // CharInfos is copied first, so the font changes only when the longer list is set on it.
        glyphs.push_back({' ', {-1, -1, 0, 0}, {}, 20});
        text->GetSDFFont()->SetCharInfos(glyphs);
    }
    auto& measured = Add<UIImage>({20, 0, 180, 10}); // A bar under the text, as wide as it measures.
    // Half grey is about 127 away from white, just outside the tolerance of 120, so the bar is not
    // taken for ink.
    measured.SetColor(Color::gray);
    std::vector<float> gaps;
    for (const char* words : {"II", "I I", "I\u3000I\tI"}) {
        // Restores the full width, since the previous round shrank the rectangle to fit its own
        // words.
        text->rectTransform().SetSizeDelta({180, 160});
        text->SetStyle({.fontSize = 48, .horizontalOverflow = HorizontalWrapMode::Overflow});
        text->SetText(words);
        text->rectTransform().SetSizeDelta({text->PreferredWidth(), 160});
        measured.rectTransform().SetSizeDelta({text->PreferredWidth(), 10});
        const Image shot = Shoot();
        // The rectangle is centred on 110, so its right edge is half the measured width further.
        // If blanks were measured wider or narrower than drawn, this gap would differ from that of
        // II.
        gaps.push_back(110 + text->PreferredWidth() / 2 - AreaOf(shot, IsRgb(255, 255, 255, 120)).XMax());
    }
    EXPECT_NEAR(gaps[1], gaps[0], 1) << "from the last ink to the rectangle's right edge";
    EXPECT_NEAR(gaps[2], gaps[0], 1);
}

TEST_P(TextPixels, RunFromTopColourToBottomColourAndGrey) {
    Write("I", 96);
    const Rect ink = AreaOf(Shoot(), IsRgb(255, 255, 255));
    const auto at = [&](const Image& shot, float share) {
        // A share of 0 is the lowest row of the ink and 1 the highest. The - 1 keeps the sample
        // inside the box, whose far edge is exclusive.
        return shot.At(ToInt(ink.Center().x), ToInt(ink.y + (ink.height - 1) * share));
    };
    text->colorType = TTextColorType::Gradient;
    text->gradientTopColor = Color::red;
    text->gradientBottomColor = Color::blue;
    text->SetVerticesDirty();
    const Image shot = Shoot();
    // The ends of the ink need not be the ends of the gradient, so some of the other colour is
    // allowed.
    EXPECT_THAT(at(shot, 1), IsRgb(255, 0, 0, 60));
    EXPECT_THAT(at(shot, 0), IsRgb(0, 0, 255, 60));

    text->ChangeGray(1);
    const Color32 grey = at(Shoot(), 0.5f);
    // Halfway the colour is about (127, 0, 127). A plain average would give 85, while 52 fits the
    // usual brightness weights of 0.299 for red and 0.114 for blue.
    EXPECT_THAT(grey, IsRgb(52, 52, 52, 4));
}

TEST_P(TextPixels, AreUnderlinedOnTheDynamicPathOnly) {
    for (const int size : {12, 60}) {
        // The second round would otherwise start with the line still on, and the line would count
        // as ink.
        text->isUnderLine = false;
        Write("I I", size);
        const Rect ink = AreaOf(Shoot(), IsRgb(255, 255, 255, 120));
        text->isUnderLine = true;
        text->SetVerticesDirty();
        // The middle of the ink is the blank between the two letters, so only an underline that
        // runs on through blanks can be lit there.
        const Color32 belowTheGap = Shoot().At(ToInt(ink.Center().x), ToInt(ink.y) - 2);
        EXPECT_EQ(belowTheGap.r, GetParam() ? 0 : 255) << size;
    }
}

// False runs the dynamic path and true the distance-field path.
INSTANTIATE_TEST_SUITE_P(BothPaths, TextPixels, testing::Bool());

} // namespace
} // namespace vorpel
