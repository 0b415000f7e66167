#include "engine/base/Utf.h"
#include "engine/font/BitmapFont.h"
#include "engine/font/DynamicFont.h"
#include "engine/font/TextGenerator.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

/// Lays text out from the top left corner in a font whose glyphs are 8 wide, 10 apart and in lines of 10.
class Generating : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<BitmapGlyph> glyphs;
        for (const char32_t character : std::u32string_view(U"abcdefx<>/=-5 你好世界。（\U0001F600\uFFFD")) {
            glyphs.push_back({static_cast<int>(character), {0, 0, 1, 1}, {1, 0, 8, 8}, 10});
        }
        const auto blocks = Make<BitmapFont>();
        blocks->SetGlyphs(glyphs);
        blocks->size = 10;
        blocks->ascent = 8;
        blocks->descent = 2;
        font = blocks;
    }

    void TearDown() override {
        font = nullptr;
        EngineTest::TearDown();
    }

    void Populate(std::u16string_view text) { generator.Populate(text, *font, settings); }

    /// The text with "|" between its lines.
    std::string Wrapped(std::u16string_view text) {
        Populate(text);
        std::string lines;
        for (const TextLine& line : generator.Lines()) {
            lines += (line.start > 0 ? "|" : "") + ToUtf8(text.substr(line.start, line.end - line.start));
        }
        return lines;
    }

    Ref<Font> font;
    TextGenerator generator;
    TextSettings settings{.style = {.fontSize = 10}, .extents = {40, 100}, .pivot = {0, 1}};
};

TEST_F(Generating, WrapsAtWordsAndBetweenIdeographs) {
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"ab cde f", "ab |cde |f"},    {u"abcd   ef", "abcd   |ef"},         {u"abcdef", "abcd|ef"},
        {u"ab-cde -5", "ab-|cde |-5"},  {u"a\n\nb\n", "a\n|\n|b\n|"},         {u"你好世界你", "你好世界|你"},
        {u"你好世界。", "你好世|界。"}, {u"你好世（界", "你好世|（界"},       {u"你好abc", "你好|abc"},
        {u"abcd\u3000", "abcd|\u3000"}, {u"<b>abcd</b> e", "<b>abcd</b> |e"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Wrapped(text), lines);
}

TEST_F(Generating, GivesEveryUnitAQuadAndTheInvisibleOnesLieAtThePen) {
    Populate(u"a <b>\U0001F600</b>\nb");
    const std::span<const TextQuad> quads = generator.Quads();
    ASSERT_EQ(quads.size(), 14u);
    EXPECT_EQ(generator.VisibleQuads().size(), 13u);
    EXPECT_EQ(quads[0].area, (Rect{1, -8, 8, 8}));
    EXPECT_EQ(quads[1].area, (Rect{10, -8, 0, 0}));
    EXPECT_EQ(quads[2].area, (Rect{20, -8, 0, 0}));
    EXPECT_EQ(quads[5].area, (Rect{21, -8, 8, 8}));
    EXPECT_EQ(quads[6].area, (Rect{30, -8, 0, 0}));
    EXPECT_EQ(quads[12].area, (Rect{1, -18, 8, 8}));
    EXPECT_EQ(quads[13].area, (Rect{10, -18, 0, 0}));

    Populate(std::u16string(1, 0xD83D));
    EXPECT_EQ(generator.Quads()[0].area.width, 8) << "a lone surrogate draws as U+FFFD";
}

TEST_F(Generating, AlignsSpacesAndTruncatesLines) {
    settings.style.lineSpacing = 2;
    const std::pair<TextAnchor, Vector2> firstGlyphs[] = {
        {TextAnchor::UpperRight, {21, -8}}, {TextAnchor::MiddleCenter, {11, -43}}, {TextAnchor::LowerLeft, {1, -78}}};
    for (const auto& [anchor, corner] : firstGlyphs) {
        settings.style.alignment = anchor;
        Populate(u"ab \nc");
        EXPECT_EQ(generator.Quads()[0].area.Min(), corner);
    }

    settings.extents.y = 30;
    EXPECT_EQ(Wrapped(u"a\nb\nc"), "a\n|b\n");
    EXPECT_EQ(generator.PreferredHeight(u"a\nb\nc", *font, settings), 50);
    EXPECT_EQ(generator.PreferredWidth(u"a\nabc def", *font, settings), 70);
    settings.extents.y = 9;
    Populate(u"a");
    EXPECT_THAT(generator.VisibleQuads(), IsEmpty());
}

TEST_F(Generating, FollowsPairedMarkupAndShowsTheRest) {
    settings.extents.x = 1000;
    settings.color = Color::white.WithAlpha(0.4f);
    Populate(u"<color=#F00><size=20>a</size><color=\"blue\">b</color>c</color>d");
    std::vector<std::pair<float, Color32>> drawn;
    for (const TextQuad& quad : generator.Quads()) {
        if (quad.area.width > 0) drawn.emplace_back(quad.area.width, quad.color);
    }
    using Drawn = std::pair<float, Color32>;
    EXPECT_THAT(drawn, ElementsAre(Drawn{16, {255, 0, 0, 102}}, Drawn{8, {0, 0, 255, 102}}, Drawn{8, {255, 0, 0, 102}},
                                   Drawn{8, {255, 255, 255, 102}}));
    EXPECT_EQ(generator.Lines()[0].metrics.Height(), 20);

    EXPECT_EQ(generator.PreferredWidth(u"<b>a", *font, settings), 40);
    EXPECT_EQ(generator.PreferredWidth(u"<b=5>a</b>", *font, settings), 100);
    settings.style.supportRichText = false;
    EXPECT_EQ(generator.PreferredWidth(u"<b>a</b>", *font, settings), 80);
}

std::u16string Ideographs(size_t count, char16_t first = u'一') {
    std::u16string text;
    while (text.size() < count) text += first++;
    return text;
}

Bytes PictureOf(Font& font, GlyphKey key) {
    const Texture2D& texture = *font.GetTexture();
    const Rect uv = font.Find(key).uv;
    const glm::ivec2 min = uv.Min() * texture.Size();
    const glm::ivec2 max = uv.Max() * texture.Size();
    Bytes picture;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) picture.push_back(texture.GetPixel(x, y).a);
    }
    return picture;
}

TEST_F(Generating, GrowsTheFontTextureAndKeepsItsPictures) {
    font = DynamicFont::Default();
    settings = {.style = {.fontSize = 40}, .extents = {4000, 4000}};
    Populate(u"a汉\U0010FFFD");
    const Ref<Texture2D> first = font->GetTexture();
    const Bytes ideograph = PictureOf(*font, {U'汉', 40});
    EXPECT_THAT(ideograph, testing::Contains(255));
    EXPECT_NE(ideograph, PictureOf(*font, {0x10FFFD, 40})) << "that is the sign for a missing glyph";

    Populate(Ideographs(200));
    EXPECT_GT(font->GetTexture()->Width(), first->Width());
    EXPECT_EQ(font->GetTexture()->GetPixel(0, 0).a, 255);
    EXPECT_EQ(PictureOf(*font, {U'汉', 40}), ideograph);
}

TEST_F(Generating, StartsANewTextureWhenTheLargestIsFull) {
    font = DynamicFont::Default();
    settings = {.style = {.fontSize = 500}, .extents = {1e6f, 1e6f}};
    const auto drawnCount = [this] {
        return std::ranges::count_if(generator.Quads(), [](const TextQuad& quad) { return quad.area.width > 0; });
    };
    Populate(Ideographs(2000));
    EXPECT_LT(drawnCount(), 200);
    Populate(Ideographs(20, u'汉'));
    EXPECT_EQ(drawnCount(), 20);
    EXPECT_EQ(font->GetTexture()->GetPixel(0, 0).a, 255);
}

TEST_F(Generating, AsksAFontsOwnFallbacksBeforeTheSystems) {
    const Ref<Package> package = OpenAssets({
        {"serif.ttf", Files::ReadText("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf")},
        {"serif.ttf.settings", R"({"fallbacks": ["mono"]})"},
        {"mono.ttf", Files::ReadText("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")},
    });
    font = package->LoadAsset<Font>("serif");
    const auto advance = [this](char32_t character) { return font->Find({character, 100}).advance; };
    EXPECT_EQ(advance('i'), 32);
    EXPECT_EQ(advance(U'☂'), 60) << "every glyph of the monospaced font is that wide";
    EXPECT_EQ(advance(U'汉'), 100);
    EXPECT_THAT(RefusalOf({{"broken.ttf", "text"}}), HasSubstr("not a TrueType or OpenType font"));
}

} // namespace
} // namespace vorpel
