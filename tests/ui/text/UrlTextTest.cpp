/*
 * Lays out linked text in blocks 10 units wide, then checks which clicks report a link value and
 * that tail cutting ignores markup.
 */
#include "TextWidgets.h"
#include "ui/text/UrlText.h"

namespace vorpel {
namespace {

using Links = TextWidgetTest;

TEST_F(Links, ReportAClickOnEitherLineOnBothPaths) {
    for (const bool isSDF : {false, true}) {
        auto& text = AddText<UrlText>({60, 30});
        if (isSDF) text.SetSDFFont(BlockSDFFont());
        text.isOutLine = text.isShadow = true;
        const std::string marked = "<color=red>abcd</color><url=42>efgh</url>i<url=7>j</url>";
        text.SetText(marked);
        std::vector<std::string> heard;
        text.OnClick->AddListener([&](const std::string& value) { heard.push_back(value); });

        // The SDF path draws the 10 visible letters; the other also counts the colour tags, 29
        // characters once the url tags are gone.
        EXPECT_EQ(Quads(text).size(), isSDF ? 10u * 4 : 29u * 9 * 2);
        EXPECT_EQ(text.GetText(), marked);
        EXPECT_THAT(text.Entries().at(0).Rects, ElementsAre(Rect{41, -8, 18, 8}, Rect{1, -18, 18, 8}));
        // With the text's top left at (100, 500), these land on d, f, h, i, j and the blank after
        // j.
        for (const Vector2& point : {Vector2(135, 496), {155, 496}, {115, 486}, {125, 486}, {135, 486}, {155, 486}}) {
            Click(point);
        }
        EXPECT_THAT(heard, ElementsAre("42", "42", "7"));
        EXPECT_EQ(log.Take(LogLevel::Info), heard);
        // The listener holds a reference to heard, which ends with this pass.
        DestroyImmediate(&text.gameObject());
    }
}

TEST_F(Links, AreNotCutForTheLengthOfTheirMarkup) {
    auto& text = AddText<UrlText>({30, 10});
    text.SetText("<url=1>abc</url>");
    // The second pass has both flags on; three letters exactly fill the width of 30.
    for (bool* cut : {&text.isWrapTailCut, &text.isTailCut}) {
        *cut = true;
        text.SetVerticesDirty();
        EXPECT_THAT(Quads(text), ElementsAre(Block(0), Block(10), Block(20)));
    }
}

} // namespace
} // namespace vorpel
