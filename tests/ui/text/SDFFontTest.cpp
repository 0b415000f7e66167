/*
 * Checks how a distance-field font lays out, measures, colours and bakes its glyphs. The fixture
 * builds a font from a small hand-written glyph table, so that expected positions can be worked
 * out by hand, and its helper turns a string into a mesh and returns one corner for each quad.
 * Tests change the shared layout settings before generating, and read the mesh or the size left
 * behind by the latest call. The last test bakes real fonts from recipes instead.
 */
#include "support/EngineTest.h"
#include "support/TextFonts.h"

namespace vorpel {
namespace {

/// At half its point size, glyphs are 8 by 10 and 10 apart, the "1" only 4 apart, and lines are 20 high.
class DistanceField : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        font = Make<SDFFont>();
        font->pointSize = 22;
        font->lineHeight = 40;
        // The ! has an entry, but with -1 in its texture box and no size, and the font counts it
        // as a glyph it cannot draw.
        std::vector<SDFCharInfo> table{{'1', {0, 0, 1, 1}, {2, -30, 16, 20}, 8}, {'!', {-1, 0, 1, 1}, {}, 0}};
        for (const char unit : std::string_view("abc2")) table.push_back({unit, {0, 0, 1, 1}, {2, -30, 16, 20}, 20});
        table.push_back({'?', {0.5f, 0, 1, 1}, {2, -30, 16, 20}, 20});
        font->SetCharInfos(table);
    }

    void TearDown() override {
        // Members outlive TearDown, so without this the font would be released only after the
        // engine has been taken down.
        font = nullptr;
        EngineTest::TearDown();
    }

    /// The bottom left corner of each unit.
    std::vector<Vector2> Generate(std::u16string_view text) {
        font->Generate(mesh, text, info, size.x, size.y);
        std::vector<Vector2> corners;
        for (size_t at = 0; at < mesh.vertices.size(); at += 4) corners.emplace_back(mesh.vertices[at].position);
        return corners;
    }

    Ref<SDFFont> font;
    // The rectangle hangs down from y 0. Its width of 25 holds two glyphs of 10 but not three.
    SDFGenerateInfo info{.rect = {0, -100, 25, 100}, .fontSize = 11};
    Geometry mesh;
    Vector2 size;
};

TEST_F(DistanceField, AdvancesWrapsAndAligns) {
    using V = Vector2;
    EXPECT_THAT(Generate(u"12"), ElementsAre(V(1, -15), V(5, -15)));
    // The 1 moves the pen by 4 before another digit, but by 10 before a letter.
    EXPECT_THAT(Generate(u"1a"), ElementsAre(V(1, -15), V(11, -15)));
    // Blanks keep a quad at the pen. They advance by 5, 22 and 11, so the a starts at 38 and its
    // ink at 39.
    EXPECT_THAT(Generate(u" \t\u3000a"), ElementsAre(V(0, -15.5f), V(5, -15.5f), V(27, -15.5f), V(39, -15)));
    EXPECT_THAT(Generate(u""), IsEmpty());

    info.hWrap = true;
    info.anchor = TextAnchor::LowerCenter;
    // The c wraps, which makes three lines of 20 standing on the bottom at -100. The first line's
    // top is thus at -40 and its glyphs are 15 lower, at -55. The line break keeps a quad at the
    // origin.
    EXPECT_THAT(Generate(u"abc\nb"), ElementsAre(V(4, -55), V(14, -55), V(9, -75), V(0, 0), V(9, -95)));
    // The width is that of the ink in the widest line, from 4 to 22.
    EXPECT_EQ(size, V(18, 60));
}

TEST_F(DistanceField, MeasuresAlongTheLastHardLine) {
    EXPECT_EQ(font->GetPreferredSize(u"", info), Vector2(5, 20));
    // Tags take no room: 10 + 5 + 10 for the units, and 3 more that a text with glyphs gets.
    EXPECT_EQ(font->GetPreferredSize(u"a <color=red>b</color>", info), Vector2(28, 20));
    info.hWrap = true;
    // The width is that of abc before wrapping, 30 + 3, while the height counts the wrapped lines:
    // a, ab and c.
    EXPECT_EQ(font->GetPreferredSize(u"a\nabc", info), Vector2(33, 60));
}

TEST_F(DistanceField, ColoursByHeightAndBySpan) {
    info.top = Color::white;
    info.bottom = Color::black;
    info.itatic = true;
    Generate(u"<color=red>a</color>b");
    // A colour tag replaces the gradient for the units inside it.
    EXPECT_EQ(mesh.vertices[2].color, (Color32{255, 0, 0, 255}));
    // The glyph spans -15 to -5 in a line of 20, so its bottom is a quarter of the way up, 64 of
    // 255, and its top three quarters, 191.
    EXPECT_EQ(mesh.vertices[4].color, (Color32{64, 64, 64, 255}));
    EXPECT_EQ(mesh.vertices[7].color, (Color32{191, 191, 191, 255}));
    EXPECT_EQ(mesh.vertices[7].position.x - mesh.vertices[4].position.x, 4);
}

TEST_F(DistanceField, PutsShadowAndOutlineUnderTheText) {
    info.isOutLine = info.isShadow = true;
    info.outLineSize = 5;
    info.outColor = Color::green;
    info.shadowSize = {2, -3};
    info.shadowColor = Color::blue;
    EXPECT_THAT(Generate(u"a"), ElementsAre(Vector2(3, -18), Vector2(3, -18), Vector2(1, -15), Vector2(1, -15)));
    for (const size_t copy : {0, 1, 2, 3}) {
        // Six indices draw one quad, and later quads cover earlier ones. The order is therefore
        // shadow outline, shadow, text outline, text.
        const Vertex& corner = mesh.vertices[mesh.indices[6 * copy]];
        const bool isOutline = copy % 2 == 0;
        EXPECT_EQ(corner.normal, isOutline ? Vector3(1, 0.5f, 0.11f) : Vector3(0, 0, 0.11f));
        const Vector4 outlineColor = copy < 2 ? Vector4(0, 0, 1, 1) : Vector4(0, 1, 0, 1);
        // The outline colour travels in the tangent, while the vertex colour stays that of the
        // layer it surrounds.
        EXPECT_EQ(corner.tangent, isOutline ? outlineColor : Vector4(0)) << "the outline of the shadow is the shadow's";
        EXPECT_EQ(corner.color, ToColor32(copy < 2 ? Color::blue : Color::white));
    }
}

TEST_F(DistanceField, KnowsWhatItCannotDraw) {
    // Blanks and line breaks pass although the table has no entry for them.
    EXPECT_TRUE(font->CheckCouldSDF(u"ab \t\r\n\u3000"));
    EXPECT_FALSE(font->CheckCouldSDF(u"az"));
    EXPECT_FALSE(font->CheckCouldSDF(u"!"));
    Generate(u"z!");
    log.ExpectError("33 not exist!!!33 !");
    // The unknown z is drawn as the ?, whose texture box is the one that starts at 0.5.
    EXPECT_EQ(mesh.vertices[0].uv0.x, 0.5f);
}

TEST_F(DistanceField, IsBakedOnlyFromARecipeThatCanBeFollowed) {
    font = BakedFont("a 汉a");
    // The blank gets no glyph and the repeated a is baked once.
    EXPECT_EQ(font->CharInfos().size(), 2u);
    EXPECT_TRUE(font->CheckCouldSDF(u"汉 a"));

    const std::pair<const char*, const char*> refusals[] = {
        {R"("characters": "汉")", "no font has \"汉\" (U+6C49)"},
        {R"("characters": "😀")", "beyond U+FFFF"},
        {R"("pointSize": 50)", "multiple of 8"},
        {R"("charactersFile": "absent.txt")", "absent.txt"},
    };
    for (const auto& [member, refusal] : refusals) {
        // Each recipe differs from a usable one by a single member, so the refusal can only come
        // from that member.
        const std::string recipe = fmt::format(R"({{"fonts": ["{}"], "ascii": false, {}}})", latinFontFile, member);
        EXPECT_THAT(RefusalOf({{"a.sdffont", recipe}}), HasSubstr(refusal));
    }
}

} // namespace
} // namespace vorpel
