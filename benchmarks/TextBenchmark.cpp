/*
 * Checks that laying out tagged text costs about the same per character however long the text is.
 * CostOfRebuilding gives one TText a string of the wanted length and forces canvas updates until a
 * fixed number of characters is done. The benchmark compares a long and a short text in this way,
 * first with the font that the text starts with and then with a distance-field font.
 */
#include "Benchmark.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/toolkit/canvas/CanvasSystem.h"
#include "support/TestWorld.h"
#include "support/TextFonts.h"
#include "ui/text/TText.h"

namespace vorpel {
namespace {

/// Rebuilds a text of that length until 200,000 characters have been laid out.
double CostOfRebuilding(TText& text, size_t length) {
    constexpr size_t characterCount = 200'000;
    std::string tagged;
    // The sentence is 99 characters long with its tags, so both 100 and 10,000 end one character
    // into a new copy, and the cut never splits a tag.
    while (tagged.size() < length)
        tagged +=
            "The <color=#ff8000>quick <color=red>fox</color></color> jumps over a lazy dog, and "
            "then runs away. ";
    text.SetText(tagged.substr(0, length));
    return BestCost([&] {
        // A length of 100 takes 2,000 rebuilds and one of 10,000 takes 20, so the two costs can be
        // divided directly.
        for (size_t done = 0; done < characterCount; done += length) {
            // The string stays the same between rounds, so the text is marked as changed by hand
            // to give the update something to rebuild.
            text.SetVerticesDirty();
            CanvasSystem::Get().UpdateNow();
        }
    });
}

} // namespace

VORPEL_BENCHMARK(TextRebuild) {
    TestWorld test;
    test.MakeWorld();
    auto& text = TestWorld::Spawn<TText>("Text", &TestWorld::Spawn<Canvas>().transform());
    text.SetStyle({.verticalOverflow = VerticalWrapMode::Overflow});
    text.rectTransform().SetSize({600, 100});
    for (const char* font : {"dynamic", "distance-field"}) {
        Report(fmt::format("Text rebuild of 10,000 characters ({})", font), "100 characters, per character",
               CostOfRebuilding(text, 10'000) / CostOfRebuilding(text, 100), AtMost(1.5));
        // Switching after the report leaves the first pass on the initial font and gives the
        // second the distance-field one.
        text.SetSDFFont(BlockSDFFont());
    }
    test.EndWorld();
}

} // namespace vorpel
