/*
 * Checks rich texts in which a ≙name≙ mark leaves a gap in the line and a picture is laid over it,
 * then feeds several text widgets long and malformed strings. The fixture writes small red
 * pictures into the content folder, and its helper waits for them to be enabled before listing
 * those that show. Most tests set the text through the script and compare that list with pen
 * positions in a font whose units are 10 wide at size 10. One test packs a whole game and reads
 * pixels from its screenshot instead.
 */
#include "TextWidgets.h"
#include "engine/io/Files.h"
#include "engine/toolkit/controls/InputField.h"
#include "support/GameTest.h"
#include "support/PixelTest.h"
#include "ui/text/RichText.h"
#include "ui/text/TypewriterEffect.h"
#include "ui/text/UrlText.h"

namespace vorpel {
namespace {

class Pictures : public WithTexts<GameTest> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::string red(AsText(Image(16, 16, {255, 0, 0, 255}).EncodePng()));
        Write({{"content/star.png", red}, {"content/2764.png", red}, {"content/d83cdf07.png", red}});
    }

    /// The name and the box, in the text's space, of each picture that shows.
    std::vector<std::string> Shown(const RichText& text) {
        Frames(2);
        // Images may become enabled some frames after the text is set, so this waits for all of
        // them, inactive ones included. With no images the condition holds at once.
        EXPECT_TRUE(FramesUntil([&] { return std::ranges::all_of(text.images, &TImage::IsEnabled); }));
        std::vector<std::string> pictures;
        for (const Ref<TImage>& image : text.images) {
            const Rect box = image->rectTransform().GetRect();
            // The box is relative to the pivot, so adding the local position gives the corner in
            // the text's space whatever the pivot is.
            const Vector2 corner = Vector2(image->transform().LocalPosition()) + box.Min();
            if (!image->gameObject().ActiveSelf()) continue;
            pictures.push_back(fmt::format("{} {},{} {}", *image->SpriteName(), corner.x, corner.y, box.width));
        }
        return pictures;
    }
};

TEST_F(Pictures, SitInTheirGapsAndAreReused) {
    Boot();
    auto& text = AddText<EmojiRichText>({40, 20});
    Run("text.richText = 'a≙Star≙bc≙star,-4≙\\n≙star≙'");
    Frames();
    // Measuring another string counts its mark as one unit, 10 + 10 wide, and must leave the
    // pictures of the shown text alone.
    EXPECT_EQ(Eval<Vector2>("text:GetTextSize('≙other≙a', 100, 0)"), Vector2(20, 10));
    // Four units fill the width of 40, so the second gap wraps to line two, where its -4 lowers
    // the picture from -18 to -22. The third gap falls on line three, outside the height of 20,
    // and its picture gets width 0.
    EXPECT_THAT(Shown(text), ElementsAre("star 10,-8 10", "star 0,-22 10", HasSubstr(" 0")));
    EXPECT_EQ(text.GetText(), "a\u3000bc\u3000\n\u3000");

    Run("text.horizontalOverflow = 1; text.richText = '≙star≙abc≙star≙'");
    EXPECT_EQ(text.PreferredWidth(), 50);
    // The second gap runs from 40 to 50, past the width of 40, so only the first picture shows.
    EXPECT_THAT(Shown(text), ElementsAre("star 0,-8 10"));
    // Only two marks are left, yet the three children made for the first text stay and are used
    // again.
    EXPECT_EQ(text.transform().ChildCount(), 3);

    const Ref<EmojiRichText> clone = Instantiate(text, &TheCanvas().transform());
    EXPECT_THAT(Shown(*clone), ElementsAre("star 0,-8 10"));
    // The clone comes with copies of the children. If it did not take them over, new ones would
    // raise this count.
    EXPECT_EQ(clone->transform().ChildCount(), 3);
}

TEST_F(Pictures, SitInTheirGapsOnTheDistanceFieldPath) {
    Boot();
    auto& text = AddText<RichText>();
    Run("text.sdfFont = sdf; text.isOutLine = true; text.isShadow = true");
    Run("text.richText = 'x\\n<color=red>a</color> ≙star≙b'");
    // On line two the a takes 10 and the blank 5, so the gap starts at 15 and the b at 25.
    EXPECT_THAT(Shown(text), ElementsAre("star 15,-20 10"));
    // The line break, the blank and the gap keep a quad each, which makes six units. Each is drawn
    // four times: shadow and text, both with an outline.
    EXPECT_EQ(Quads(text).size(), 6u * 4);
    EXPECT_EQ(Quads(text).back(), Block(25, -10));
}

TEST_F(Pictures, OfPlayersAreEmojiAndNeverWebAddresses) {
    Boot();
    auto& text = AddText<EmojiInputRichText>();
    text.SetText("\u2764\U0001F914≙H ttp://127.0.0.1:9/a.png≙");
    // U+1F914 has no picture here and becomes a *, which fills 10 to 20. The address between the
    // marks shows as the local picture d83cdf07.
    EXPECT_THAT(Shown(text), ElementsAre("2764 0,-8 10", "d83cdf07 20,-8 10"));
    EXPECT_EQ(text.GetText(), "\u3000*\u3000");
    EXPECT_TRUE(Eval<bool>("EmojiDecoder.ContainsEmoji('a\u2600') and not EmojiDecoder.ContainsEmoji('\u24C2')"));
    EXPECT_EQ(Eval<std::string>("EmojiDecoder.instance:EncodeEmoji('hi\u2764')"), "hi≙2764≙");
}

TEST_F(Pictures, ReachTheScreenOfAPackedGame) {
    Write({{"resources/title.sdffont",
            fmt::format(R"({{"fonts": ["{}"], "characters": "H", "ascii": false}})", latinFontFile)},
           {"resources/panel.template", R"({"components": [{"class": "Canvas"}], "children": [
               {"name": "Dynamic", "components": [
                   {"class": "RectTransform", "sizeDelta": [200, 60], "anchoredPosition": [0, 30]},
                   {"class": "RichText", "fontSize": 40, "richText": "H≙star≙H"}]},
               {"name": "Field", "components": [
                   {"class": "RectTransform", "sizeDelta": [200, 60], "anchoredPosition": [0, -30]},
                   {"class": "RichText", "fontSize": 40, "richText": "H≙star≙H", "sdfFont": "title"}]}]})"},
           {"scripts/launcher.lua", R"(
               local texts = Engine.Instantiate(Engine.Resources.Load('panel')):GetComponentsInChildren(RichText)
               LuaHelper.ListenUpdate(function()
                   local image = texts[2].images[1]
                   if image and image.enabled then Engine.Application.Quit(0) end
               end))"}});
    Pack();
    const Outcome outcome = Play({"--size", "200x120", "--screenshot", "shot.png"});
    // Status 0 comes from the script, which quits once the second text's picture is enabled.
    // Without a finished run there may be no screenshot to decode, so the test stops here.
    ASSERT_EQ(outcome.status, 0) << outcome.log;

    const Image shot = Image::Decode(Files::Read(folder / "shot.png"));
    // Rows count from the bottom and each text is 60 high, so 110 and 50 both lie 10 below the top
    // of their text.
    for (const int y : {110, 50}) {
        EXPECT_THAT(shot.At(24, y), IsRgb(255, 255, 255)) << "the last stem before the gap";
        EXPECT_THAT(shot.At(31, y), IsRgb(255, 0, 0));
        EXPECT_THAT(shot.At(68, y), IsRgb(255, 0, 0));
        EXPECT_THAT(shot.At(76, y), IsRgb(255, 255, 255)) << "the first stem after it";
    }
}

using HostileText = TextWidgetTest;

// Appends whole pieces, so the result can run past the length: a piece of 30 asked for 50,000
// gives 1,667 pieces, or 50,010 bytes. The piece must not be empty, or the loop would not end.
std::string Repeated(std::string_view piece, size_t length) {
    std::string text;
    while (text.size() < length) text += piece;
    return text;
}

TEST_F(HostileText, HarmsNoWidget) {
    using namespace std::literals;
    // The s suffix keeps the bytes after the \0, where a plain literal would end the string.
    const std::string texts[] = {
        "\xFF\xC3 \xED\xA0\xBD\0\xF0\x9F<url=\xE2\x89\x99"s,
        Repeated("<color=red><size=9999><b><url=", 50'000) + Repeated("</url></b></size></color>", 50'000),
        Repeated("<", 50'000) + Repeated("</", 50'000) + ">",
        Repeated("\n ", 100'000),
    };
    for (const bool isSDF : {false, true}) {
        for (TText* text : std::initializer_list<TText*>{&AddText<UrlText>(), &AddText<EmojiInputRichText>()}) {
            if (isSDF) text->SetSDFFont(BlockSDFFont());
            text->isUnderLine = text->isRevert = text->isWrapTailCut = true;
            for (const std::string& hostile : texts) {
                text->SetText(hostile);
                Frames();
            }
            DestroyImmediate(&text->gameObject());
        }
    }

    auto& field = Add<InputField>({0, 0, 100, 100});
    field.textComponent = &AddText();
    auto& writer = AddText().gameObject().AddComponent<TypewriterEffect>();
    for (const std::string& hostile : texts) {
        field.SetText(hostile);
        writer.SetFullTextWithTime(hostile, 0.01f);
        writer.Restart();
        Frames(2);
        // The typewriter must hand back the very bytes it was given, the zero byte and malformed
        // sequences included.
        EXPECT_EQ(writer.Label()->GetText(), hostile);
    }
}

} // namespace
} // namespace vorpel
