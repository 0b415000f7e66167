/*
 * Tests the text markup on plain strings: colour tags, picture tags, links, emoji and the step by
 * step reveal. Most tests run a table of sources and print what was found into one short string,
 * so that text, positions and values are compared together. Positions refer to the text after the
 * tags were taken out and count UTF-16 units.
 */
#include <gmock/gmock.h>

#include "engine/base/Utf.h"
#include "ui/text/markup/ColorTags.h"
#include "ui/text/markup/Emoji.h"
#include "ui/text/markup/LinkTags.h"
#include "ui/text/markup/PictureTags.h"
#include "ui/text/markup/Reveal.h"

namespace vorpel {
namespace {

using namespace std::literals;
using testing::ElementsAre;

/// The tag-free text with each coloured stretch as [rrggbb:text].
std::string Colored(std::string_view source) {
    ColorTags tags;
    tags.ParseRich(ToUtf16(source));
    std::string shown = ToUtf8(tags.Text());
    // The spans are walked from the last to the first, and the closing bracket goes in before the
    // opening one, so no insertion shifts a position still to be used. The positions count UTF-16
    // units while this string is UTF-8, so coloured sources have to stay ASCII.
    for (auto span = tags.Spans().rbegin(); span != tags.Spans().rend(); ++span) {
        const Color32 color = ToColor32(span->color);
        shown.insert(span->start + span->length, "]");
        shown.insert(span->start, fmt::format("[{:02x}{:02x}{:02x}:", color.r, color.g, color.b));
    }
    return shown;
}

TEST(ColorTags, BecomeSpans) {
    // Eight digits begin with the alpha, so #11223344 shows 223344. Unknown and empty colours
    // become black. A nested colour splits the outer one into neighbouring spans that do not
    // overlap.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>ab</color>c", "[ff0000:ab]c"},
        {"<color=#00ff00>x</color> <color='blue'>y</color>", "[00ff00:x] [0000ff:y]"},
        {"<color=\"yellow\">x</color>", "[ffeb04:x]"},
        {"<color=#11223344>x</color>", "[223344:x]"},
        {"<color=teal>x</color>", "[000000:x]"},
        {"<color=>x</color>", "[000000:x]"},
        {"<color=red>a<color=blue>b</color>c</color>", "[ff0000:a][0000ff:b][ff0000:c]"},
        {"<b><color=red>x</color></b>", "<b>[ff0000:x]</b>"},
        {"<color=red>x</color><", "[ff0000:x]<"},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(Colored(source), shown);
}

TEST(ColorTags, LeaveEverythingElseAsWritten) {
    // One colour tag without its partner leaves the whole text as written, even a complete pair
    // inside it.
    for (const char* source : {"<b>x</b>", "<b><i>x</i></b>", "<color=red>x", "<color>x</color>", "<color=red>x</b>",
                               "<color=red>x<", "<color=red>a<color=blue>b</color>", "</", ""}) {
        EXPECT_EQ(Colored(source), source);
    }
}

TEST(ColorTags, NestToAnyDepth) {
    std::string source;
    for (int level = 0; level < 20'000; ++level) source += "<color=red>";
    source += "<color=blue>x";
    // This loop runs once more than the first because it also closes the blue tag. A parser that
    // called itself for each level would be 20,001 calls deep here.
    for (int level = 0; level <= 20'000; ++level) source += "</color>";
    EXPECT_EQ(Colored(source), "[0000ff:x]");
}

TEST(PictureTags, BecomePlaceholders) {
    // A picture leaves one wide space, and its index is the position of that space. Names are put
    // in lower case and lose their blanks. An offset that is no number or too large becomes 0. An
    // empty pair stands for the sign itself, and an unclosed tag is dropped with its text. The sv
    // suffix keeps the length of the literal that contains a null character.
    const std::tuple<std::u16string_view, std::u16string_view, const char*> cases[] = {
        {u"a≙icon_1≙b≙c≙", u"a　b　", "1:icon_1,0 3:c,0 "},
        {u"≙Big Star,-4≙", u"　", "0:bigstar,-4 "},
        {u"≙ĀÐЀԱＡİ𐐀≙", u"　", "0:āðѐաａi̇𐐨,0 "},
        {u"≙star,x≙≙a,1,2≙≙b,99999999999≙", u"　　　", "0:star,0 1:a,0 2:b,0 "},
        {u"≙a\0b≙"sv, u"　", "0:d83cdf07,0 "},
        {u"1≙≙2", u"1≙2", ""},
        {u"x≙star", u"x", ""},
        {u"x≙", u"x", ""},
    };
    for (const auto& [source, shown, expected] : cases) {
        std::u16string decoded;
        std::vector<RichTextPicItem> pictures;
        DecodePictureTags(source, decoded, pictures);
        std::string found;
        for (const auto& item : pictures) found += fmt::format("{}:{},{} ", item.index, item.spriteName, item.offsetY);
        EXPECT_EQ(ToUtf8(decoded), ToUtf8(shown));
        EXPECT_EQ(found, expected);
    }
}

TEST(LinkTags, BecomeRanges) {
    // The end is exclusive: the nine characters of "the rules" run from 4 to 13. A stray or broken
    // tag stays in the text and counts towards later positions, hence the starts at 7 and 12.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"see <url=42>the rules</url> here", "see the rules here", "42:4-13 "},
        {"<url=a>x</url><url=b>yz</url>", "xyz", "a:0-1 b:1-3 "},
        {"<url=x>open", "<url=x>open", ""},
        {"</url> <url=1>a</url>", "</url> a", "1:7-8 "},
        {"<url=x</url><url=1>a</url>", "<url=x</url>a", "1:12-13 "},
    };
    for (const auto& [source, shown, expected] : cases) {
        std::u16string stripped;
        std::vector<ClickableTextEntry> links;
        StripLinkTags(ToUtf16(source), stripped, links);
        std::string found;
        for (const auto& link : links) found += fmt::format("{}:{}-{} ", link.ShowWord, link.StartIndex, link.EndIndex);
        EXPECT_EQ(ToUtf8(stripped), shown);
        EXPECT_EQ(found, expected);
    }
}

TEST(Emoji, BecomePictureTagsOrStars) {
    // A name is made of the UTF-16 units in hex, so U+1F600 becomes d83dde00. Emoji without a
    // picture turn into stars in both results. The variation selector after U+2600 survives the
    // encoding but is swallowed by the masking. A rare Chinese character also takes two units and
    // must be left alone.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"hi\u2764", "hi≙2764≙", "hi*"},
        {"1\u20E3a\u20E3", "≙003120e3≙*", "**"},
        {"\U0001F1EB\U0001F1F7", "≙d83cddebd83cddf7≙", "**"},
        {"\U0001F1E8\U0001F1E6", "**", "**"},
        {"\U0001F914\U0001F680", "*≙d83dde80≙", "**"},
        {"\u24C2\u2328", "≙24c2≙*", "\u24C2*"},
        {"\U0001F600ab", "≙d83dde00≙ab", "*ab"},
        {"x\u2600\uFE0Fy", "x≙2600≙\uFE0Fy", "x*y"},
        {"汉\U00020000", "汉\U00020000", "汉\U00020000"},
    };
    for (const auto& [text, encoded, masked] : cases) {
        EXPECT_EQ(ToUtf8(EncodeEmojiTags(ToUtf16(text))), encoded);
        EXPECT_EQ(ToUtf8(MaskEmoji(ToUtf16(text))), masked);
    }
    // Half of a surrogate pair is no emoji, and the missing second unit must not be read.
    EXPECT_EQ(EmojiLength(std::u16string(1, 0xD83D)), 0u);
}

std::vector<std::string> Steps(std::u16string_view text, bool skipTags = true) {
    std::vector<std::string> steps;
    // Each pass advances once and records what is shown, so the length of the list is the number
    // of steps.
    for (Reveal reveal; !reveal.IsComplete(text);) {
        reveal.Advance(text, skipTags);
        steps.push_back(ToUtf8(reveal.Shown(text)));
    }
    return steps;
}

TEST(Reveal, KeepsTagsBalancedAndCharactersWhole) {
    EXPECT_THAT(Steps(u"ab<color=red>cd</color>e"), ElementsAre("a", "ab", "ab<color=red>c</color>",
                                                                "ab<color=red>cd</color>", "ab<color=red>cd</color>e"));
    // The closing tag is already supplied while x is shown. Passing over the real one takes a step
    // of its own, so the same text appears twice.
    EXPECT_THAT(Steps(u"<b>x</b>"), ElementsAre("<b>x</b>", "<b>x</b>"));
    // Without skipping, tags are typed out like other characters and no closing tag is added.
    EXPECT_THAT(Steps(u"<b>x", false), ElementsAre("<", "<b", "<b>", "<b>x"));
    EXPECT_THAT(Steps(u"x<bold"), ElementsAre("x", "x<bold"));
    // A '<' that is never closed counts as a tag up to the end, so the rest appears in one step.
    EXPECT_THAT(Steps(u"x <= 5 ok"), ElementsAre("x", "x ", "x <= 5 ok"));
    EXPECT_THAT(Steps(u"\U0001F600a"), ElementsAre("\U0001F600", "\U0001F600a"));
}

} // namespace
} // namespace vorpel
