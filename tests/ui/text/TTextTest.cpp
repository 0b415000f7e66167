/*
 * Checks the text widget on both of its drawing paths, the dynamic font and the distance-field
 * font, along with its effects, counting, number formats, localisation and shared styles. Most
 * tests set properties through the script, run a frame so that the canvas rebuilds, and compare
 * the quads of the mesh with boxes worked out from the block font. The widget chooses its path
 * from its font and its current text, so a change of either can switch material and texture.
 * Number formatting is also tested alone, without a widget.
 */
#include "TextWidgets.h"
#include "engine/toolkit/canvas/CanvasSystem.h"
#include "support/Allocations.h"
#include "ui/text/BitmapText.h"
#include "ui/text/NumberFormat.h"
#include "ui/text/TTextStyle.h"
#include "ui/text/TTextStyleManager.h"
#include "ui/text/UrlText.h"

namespace vorpel {
namespace {

class TTexts : public TextWidgetTest {
protected:
    /// Whether it draws from the distance-field font, on which its material and its texture must agree.
    bool DrawsSDF(TText& text) {
        // The built mesh, texture and material are those of the last rebuild, so a frame must pass
        // before they are compared.
        Frames();
        const bool byTexture = text.GetSDFFont() && text.GetBuilt().texture == text.GetSDFFont()->texture;
        EXPECT_EQ(text.GetBuilt().material->GetShader()->Name(), byTexture ? "UI/TGUIGraphic_Font" : "UI/TGUIGraphic");
        return byTexture;
    }
};

TEST_F(TTexts, UseTheDistanceFieldFontWhileItCoversTheText) {
    TText& text = AddText();
    // The steps run on one widget and each starts from the state the previous one left, so their
    // order matters.
    const std::pair<const char*, bool> steps[] = {
        {"text.sdfFont = sdf; text.text = 'ab'", true},
        {"text.text = 'a汉'", false},
        {"text:ChangeGray(1); text.text = 'a b'", true},
        {"text.forceDynamic = true", false},
        {"text.forceDynamic = false; text.gameObject:SetActive(false); text.gameObject:SetActive(true)", true},
        {"text.sdfFont = nil", false},
    };
    for (const auto& [script, isSDF] : steps) {
        Run(script);
        EXPECT_EQ(DrawsSDF(text), isSDF) << script;
    }

    // Font and text are set before the widget wakes, so the fallback to the dynamic font must also
    // be chosen at the start and not only when a property changes.
    TText& early = AddAuthored<TText>({0, 0, 100, 100}, nullptr, [](TText& asleep) {
        asleep.SetSDFFont(BlockSDFFont());
        asleep.SetText("汉");
    });
    EXPECT_FALSE(DrawsSDF(early));
}

TEST_F(TTexts, MeasureInTheFontThatDraws) {
    AddText({30, 100});
    Run("text.text = 'ab cd'");
    // The preferred width ignores wrapping, five units of 10, while the height wraps at the
    // widget's 30 and gives two lines.
    EXPECT_EQ(Eval<Vector2>("Engine.Vector2(text.preferredWidth, text.preferredHeight)"), Vector2(50, 20));
    EXPECT_EQ(Eval<float>("text:GetTextHeight('abcdefg')"), 30);
    // Four units fit into 45, so seven need two lines, and the width is held to the limit instead
    // of the full 70.
    EXPECT_EQ(Eval<Vector2>("text:GetTextSize('abcdefg', 45, 0)"), Vector2(45, 20));
    // A height other than 0 comes back as given, 33 instead of the measured 10.
    EXPECT_EQ(Eval<Vector2>("text:GetTextSize('a', 45, 33)"), Vector2(10, 33));
    Run("text.sdfFont = sdf; text.text = 'ab'");
    // The distance-field path adds 3 to the two advances of 10.
    EXPECT_EQ(Eval<Vector2>("Engine.Vector2(text.preferredWidth, text.preferredHeight)"), Vector2(23, 10));
}

TEST_F(TTexts, CutATailThatIsTooWideAndUnderlineWhatIsLeft) {
    TText& text = AddText({60, 10});
    Run("text.horizontalOverflow = 1; text.isTailCut = true; text.isWrapTailCut = true; text.text = 'abcdef'");
    // Six units of 10 fill the width of 60 exactly, so nothing is cut.
    EXPECT_EQ(Quads(text).size(), 6u);

    Run("text.text = 'abcdefg'; text.isUnderLine = true; text.isStrickLine = true; text.alignment = 1");
    const std::vector<Rect> quads = Quads(text);
    // Six units are left of seven, followed by one quad each for the underline and the strike
    // line.
    ASSERT_EQ(quads.size(), 8u);
    // Centring 70 in 60 would start the pen at -5 and the ink at -4. Moving it by 4 puts the ink
    // on the left edge.
    EXPECT_EQ(quads[0], Block(-1)) << "text that starts outside is pulled back";
    EXPECT_EQ(quads[5], Block(49));
    // The line spans the ink that is left, from 0 to 58, and not the seven letters of the text.
    EXPECT_EQ(quads[6], (Rect{0, -12, 58, 4}));
    EXPECT_NEAR(quads[7].YMax(), -3.2f, 1e-4f);
}

TEST_F(TTexts, EndTruncatedLinesInAnEllipsis) {
    TText& text = AddText({50, 20});
    Run("text.isWrapTailCut = true; text.isUnderLine = true; text.text = 'ab cdefg'");
    std::vector<Rect> quads = Quads(text);
    // Each line gets its own underline. The first reaches 20, where the blank after the b begins.
    EXPECT_THAT(std::span(quads).last(2), ElementsAre(Rect{1, -12, 19, 4}, Rect{1, -22, 48, 4}));

    Run("text.text = 'ab cdefghij'");
    quads = Quads(text);
    // Skips a, b, the blank and the c. The second line still ends at 49, and the letters that do
    // not fit leave no quads.
    EXPECT_THAT(std::span(quads).subspan(4), ElementsAre(Block(10, -10), Block(20, -10), Block(30, -10), Block(40, -10),
                                                         Rect{1, -12, 19, 4}, Rect{1, -22, 48, 4}));
    text.rectTransform().SetSize({50, 5});
    // A height of 5 has no room for a line of 10, so neither glyphs nor underlines remain.
    EXPECT_THAT(Quads(text), IsEmpty());
}

TEST_F(TTexts, FoldIntoColumns) {
    TText& text = AddText({10, 15});
    Run("text.verticalOverflow = 1; text.isRevert = true; text.xGap = 12; text.text = 'abcde'");
    // The width of 10 puts one unit in a row. Two rows make a column, and each further column
    // stands 12 to the left of the last.
    EXPECT_THAT(Quads(text), ElementsAre(Block(0), Block(0, -10), Block(-12), Block(-12, -10), Block(-24)));
}

TEST_F(TTexts, ApplyEffectsInTheirOrder) {
    TText& text = AddText();
    Run(R"(text.text = 'a'; text.colorType = 1; text.color = Engine.Color(1, 1, 1, 0.4)
           text.isUnderLine = true; text.isStrickLine = true; text.strickLineColor = Engine.Color(1, 0, 0, 1)
           text.isOutLine = true; text.outLineDistance = Engine.Vector2(1.9, 5); text.isShadow = true)");
    // Glyph, underline and strike line make three quads. The outline draws each nine times in all,
    // and the shadow doubles the result to 54.
    EXPECT_EQ(Quads(text).size(), 3u * 9 * 2);
    // Later vertices are drawn on top, so the last three quads are the text itself, with six
    // vertices each.
    const auto topmost = std::span(text.GetBuilt().mesh.vertices).last(3 * 6);
    // The alpha of the widget's colour, 0.4 of 255, carries over into the gradient.
    EXPECT_EQ(topmost[0].color, (Color32{255, 255, 255, 102}));
    EXPECT_EQ(topmost[6].color, (Color32{255, 235, 4, 102})) << "the underline takes the gradient";
    EXPECT_EQ(topmost[12].color, (Color32{255, 0, 0, 255})) << "the strike line does not";

    Run("text.sdfFont = sdf");
    // On this path only the glyph's four layers are drawn, shadow and text with their outlines,
    // and no lines.
    EXPECT_EQ(Quads(text).size(), 4u);
}

TEST_F(TTexts, CountInGameTime) {
    TText& text = AddText();
    Run("text:TweenInt(0, 100, 2)");
    EXPECT_EQ(text.GetText(), "0");
    Advance(1);
    EXPECT_EQ(text.GetText(), "50");
    Advance(1);
    EXPECT_EQ(text.GetText(), "100");

    Run("text:TweenIntWithFormat('x{0}', 5, 123456789, 0)");
    // With a duration of 0 the end value shows at once. It must keep its digits: held as a float
    // it would become 123456792.
    EXPECT_EQ(text.GetText(), "x123456789");
    Run("text:TweenInt(0, 100, 1); text.text = '0'");
    Advance(0.5);
    // Setting the text stops the count, which would otherwise stand at 50 by now.
    EXPECT_EQ(text.GetText(), "0");
    EXPECT_THAT(ErrorOf("text:TweenIntWithFormat('{1}', 0, 1, 1)"), HasSubstr("no format"));

    Run("text:TweenIntWithFormat('{0:P0}', 0, 1, 1)");
    EXPECT_EQ(text.GetText(), "0 %");
    Advance(1);
    EXPECT_EQ(text.GetText(), "100 %");
    EXPECT_THAT(ErrorOf("text:TweenIntWithFormat('{0:Q}', 0, 1, 1)"), HasSubstr("\"{0:Q}\" is no format"));
    Advance(1);
    // A refused format must not start a count or touch the text.
    EXPECT_EQ(text.GetText(), "100 %");
}

TEST(NumberFormats, SpellOneNumberAsTheInvariantCultureDoes) {
    // Halves round away from zero: 1250 with G2 gives 1.3E+03, and 12500 with a scaling comma
    // gives 13. Sections split by semicolons serve positive, negative and zero values, and a
    // negative section supplies its own sign, so -5 becomes (5). Digits fill placeholders from the
    // right, which turns 125 into 01:25.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"{{{0}}}/{0}", -7, "{-7}/-7"},
        {"{0,3}|{0,-3}|", 1, "  1|1  |"},
        {"{0:}|{0:G}|{0:R}|{0:r3}", -42, "-42|-42|-42|-42"},
        {"{0:G2}|{0:g3}|{0:G3}", 1250, "1.3E+03|1.25e+03|1.25E+03"},
        {"{0:G3}", 123, "123"},
        {"{0:D3}", -7, "-007"},
        {"{0:X2}|{0:x}", 10, "0A|a"},
        {"{0:F1}%", 5, "5.0%"},
        {"{0:N}|{0:N0}", -1234567, "-1,234,567.00|-1,234,567"},
        {"{0:P}|{0:p1}", 5, "500.00 %|500.0 %"},
        {"{0:P0}", -12, "-1,200 %"},
        {"{0:E}|{0:e2}", -1235, "-1.235000E+003|-1.24e+003"},
        {"{0:E0}|{0:E1}", 999, "1E+003|1.0E+003"},
        {"{0:E1}", 0, "0.0E+000"},
        {"{0:C}", 1234567, "¤1,234,567.00"},
        {"{0:C0}", -5, "(¤5)"},
        {"{0:00}|{0:#}|{0:00.##}", 5, "05|5|05"},
        {"{0:#}|{0:0.0}", 0, "|0.0"},
        {"{0:#,##0}|{0:#,##0.00}", -1234567, "-1,234,567|-1,234,567.00"},
        {"{0:0,000}", 5, "0,005"},
        {"{0:0%}|{0:0.0‰}", 5, "500%|5000.0‰"},
        {"{0:0.00%}", -1, "-100.00%"},
        {"{0:0,}|{0:0,,.0}|{0:#,##0,}", 1250000, "1250|1.3|1,250"},
        {"{0:0,}", 12500, "13"},
        {"{0:0.00E+00}|{0:0E0}|{0:0.0e-0}", 12345, "1.23E+04|1E4|1.2e4"},
        {"{0:+0;-0;zero}|{0:0;(0)}", 5, "+5|5"},
        {"{0:+0;-0;zero}|{0:0;(0)}", -5, "-5|(5)"},
        {"{0:+0;-0;zero}|{0:0;;'none'}", 0, "zero|none"},
        {"{0:'#'0}|{0:\\#0}|{0:\"%\"0}", 7, "#7|#7|%7"},
        {"{0:Level 0}|{0:00:00}", 125, "Level 125|01:25"},
    };
    for (const auto& [format, value, text] : cases) EXPECT_EQ(FormatNumber(format, value), text) << format;
    for (const char* format : {"{", "}", "{0", "{x}", "{0,}", "{0:Q}", "{0:Z2}", "{0:A}"}) {
        // The message must quote the format, so that whoever reads the error can find it in a
        // script.
        EXPECT_THAT([&] { FormatNumber(format, 1); }, ThrowsMessage<Error>(HasSubstr(format)));
    }
}

TEST_F(TTexts, AskTheLocalisationHookAsTheyStart) {
    TText& text = AddText();
    Run(R"(words = {title = 'Titel', count = 5}
           TText.getValueFunc = function(key) return words[key] end
           text.isUseMultiLanguage = true
           text.languageKey = '\226\128\131\194\133 title\227\128\128\226\128\168\226\128\175\t')");
    // The hook is asked when the widget starts, so hook and key must be set before this first
    // frame.
    Frames();
    EXPECT_EQ(text.GetText(), "Titel");
    // The white space around the key is removed from the property itself, not just for the lookup.
    EXPECT_EQ(text.languageKey, "title");
    // The hook has to return a string: the number 5 is refused, while nil for an unknown key
    // empties the text.
    EXPECT_THAT(ErrorOf("text.languageKey = 'count'; text:SetLocalLanguage()"), HasSubstr("invalid cast"));
    Run("text.languageKey = 'unknown'; text:SetLocalLanguage()");
    EXPECT_EQ(text.GetText(), "");
}

TEST_F(TTexts, TakeStylesAndColoursByNumber) {
    TText& text = AddText();
    // With no manager spawned, both calls leave the text alone and log nothing at this level.
    Run("text.text = 'a'; TTextStyleManager.SetStyle(1, text); TTextStyleManager.SetColor(1, text)");
    EXPECT_EQ(TTextStyleManager::GetColor(1), Color::white);
    EXPECT_THAT(log.Take(LogLevel::Info), IsEmpty());

    auto& style = Spawn<TTextStyle>();
    style.SetStyle({.fontSize = 20, .alignment = TextAnchor::LowerRight});
    style.SetSDFFont(BlockSDFFont());
    style.isShadow = true;
    auto& color = Spawn<TTextStyleColor>();
    color.color = Color::red;
    auto& manager = Spawn<TTextStyleManager>();
    // Numbers index these lists from 0, yet 0 itself is refused. So 1 meets the null entry, 2
    // finds the last style and 3 is past the end.
    manager.styles = {&style, nullptr, &style};
    manager.colors = {&color, &color};

    Run("for _, id in ipairs({0, 1, 3}) do TTextStyleManager.SetStyle(id, text) end; TTextStyleManager.SetColor(2, "
        "text)");
    EXPECT_EQ(Eval<Color>("TTextStyleManager.GetStyleColor(-1)"), Color::white);
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("没有这个Text Style 0了，请修改代码重新设置。", HasSubstr("1"),
                                                      HasSubstr("3"), "没有这个Color Style -1了"));
    log.ExpectError("没有这个Color Style 2了，请修改代码重新设置。");
    // Styles that are not found leave the text on the font it had.
    EXPECT_FALSE(DrawsSDF(text));

    Run("TTextStyleManager.SetStyle(2, text); TTextStyleManager.SetColor(1, text)");
    EXPECT_TRUE(DrawsSDF(text));
    // Quad 0 is the shadow and quad 1 the glyph, twice the size 10 block. It still sits at the top
    // left, so the style's alignment is not applied.
    EXPECT_EQ(Quads(text).at(1), (Rect{2, -16, 16, 16}));
    EXPECT_EQ(text.GetColor(), Color::red);
    EXPECT_EQ(std::pair(text.fontStyleID, text.colorStyleID), std::pair(2, -1));

    Run("text.sdfFont = nil; text.text = '汉'; TTextStyleManager.SetStyle(2, text)");
    // A style can bring the distance-field font, but the text still decides whether that font can
    // draw it.
    EXPECT_FALSE(DrawsSDF(text));
}

TEST_F(TTexts, RebuildWithoutAllocating) {
    for (const bool isSDF : {false, true}) {
        // The cast gives both list entries one type, without which the loop could not deduce the
        // list.
        for (TText* text : {&AddText<TText>(), static_cast<TText*>(&AddText<UrlText>())}) {
            text->SetFont(Spawn<Text>().GetFont());
            if (isSDF) text->SetSDFFont(BlockSDFFont());
            text->SetText("Some <color=red>tagged</color> <url=1>text that wraps</url> and is too long for its room");
            text->colorType = TTextColorType::Gradient;
            text->isOutLine = text->isShadow = text->isUnderLine = text->isTailCut = true;
            const auto rebuild = [text] {
                text->SetVerticesDirty();
                CanvasSystem::Get().UpdateNow();
            };
            // The first rebuilds may grow buffers. Only the third is counted, when everything has
            // reached its size.
            rebuild();
            rebuild();
            EXPECT_EQ(CountAllocations(rebuild), 0u) << text->Type().name << isSDF;
        }
    }
}

TEST_F(TTexts, InABitmapFontDrawFromItsHolder) {
    auto& holder = Spawn<BitmapTextFont>();
    holder.font = BlockFont();
    holder.fontAtlas = SpriteOf(Make<Texture2D>(4, 4));
    auto& text = Add<BitmapText>({0, 0, 100, 100});
    text.SetText("12");
    EXPECT_FALSE(text.MainTexture());

    text.SetBitmapFont(&holder);
    // The mesh follows the holder at once, four vertices for each of two characters, while the
    // texture is read after a frame.
    EXPECT_EQ(text.GetBuilt().mesh.VertexCount(), 8u);
    Frames();
    EXPECT_EQ(text.GetBuilt().texture, holder.fontAtlas->texture);
    text.SetBitmapFont(nullptr);
    EXPECT_EQ(text.GetBuilt().mesh.VertexCount(), 0u);
}

} // namespace
} // namespace vorpel
