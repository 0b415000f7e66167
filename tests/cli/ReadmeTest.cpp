/*
 * Follows the README as a reader would: it takes the example game out of the fenced blocks, packs
 * it and runs it with the real program. One test compares the log and the last picture with what
 * the README promises, the other runs the game without a display. A changed heading or block in
 * the README can therefore fail these tests.
 */
#include <regex>

#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "support/GameTest.h"
#include "support/ScopedVariable.h"

namespace vorpel {
namespace {

/// The first fenced block after `heading` in the README, without its fences.
std::string BlockAfter(const std::string& readme, const std::string& heading) {
    const size_t place = readme.find(heading);
    if (place == std::string::npos) throw Error("the README has no {}", heading);
    std::smatch block;
    // The block's text may hold no backtick, as the match ends at the first one. The captured text
    // keeps its last line break, which the comparison with whole log lines relies on.
    const std::regex fenced("```[a-z]*\n([^`]*)```");
    if (!std::regex_search(readme.begin() + static_cast<std::ptrdiff_t>(place), readme.end(), block, fenced)) {
        throw Error("the README has no block after {}", heading);
    }
    return block[1];
}

/// The columns between which the picture has bright pixels.
std::pair<int, int> BrightColumns(const Image& picture) {
    constexpr int bright = 128;
    // Without a bright pixel the result is {width, -1}, a negative span that fails the caller's
    // check of the word's width.
    int left = picture.Width(), right = -1;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).r < bright) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {left, right};
}

using Readme = GameTest;

TEST_F(Readme, ItsGameOfTenLinesShowsItsWholeWordWithTheOneErrorLineThatItQuotes) {
    const std::string readme = Files::ReadText(Path(VORPEL_SAMPLE).parent_path() / "README.md");
    folder.Write("hello/game.json", BlockAfter(readme, "`hello/game.json`:"));
    folder.Write("hello/scripts/launcher.lua", BlockAfter(readme, "`hello/scripts/launcher.lua`:"));
    ASSERT_EQ(Vorpel({"pack", "hello", "hello-app"}).status, 0);

    const Outcome run =
        Vorpel({"run", "hello-app", "--data", "data", "--headless", "--frames", "120", "--screenshot", "hello.png"});
    EXPECT_EQ(run.status, 0);
    const std::regex errorLine("\\[error\\][^\n]*\n");
    std::string errors;
    for (std::sregex_iterator line(run.log.begin(), run.log.end(), errorLine), end; line != end; ++line) {
        errors += line->str();
    }
    // The errors are joined in log order, so an additional error line fails this as surely as a
    // missing one.
    EXPECT_EQ(errors, BlockAfter(readme, "logs this one"));

    const Image picture = Image::Decode(Files::Read(folder / "hello.png"));
    const auto [left, right] = BrightColumns(picture);
    EXPECT_GT(left, 0);
    EXPECT_LT(right, picture.Width() - 1);
    // In a picture 300 wide, columns 90 to 210 pass: their middle is 150, and their span of 120
    // exceeds 300 / 3 = 100.
    EXPECT_NEAR((left + right) / 2.0, picture.Width() / 2.0, 8) << left << " to " << right;
    EXPECT_GT(right - left, picture.Width() / 3);
}

TEST_F(Readme, ItsGameRunsOffScreenWithoutADisplayAndWithoutAWordFromWayland) {
    const std::string readme = Files::ReadText(Path(VORPEL_SAMPLE).parent_path() / "README.md");
    folder.Write("hello/game.json", BlockAfter(readme, "`hello/game.json`:"));
    folder.Write("hello/scripts/launcher.lua", BlockAfter(readme, "`hello/scripts/launcher.lua`:"));
    ASSERT_EQ(Vorpel({"pack", "hello", "hello-app"}).status, 0);
    // All four are unset, since any of them could lead SDL to a display or a chosen driver on the
    // machine that runs the test.
    const ScopedVariable noX("DISPLAY", std::nullopt), noWayland("WAYLAND_DISPLAY", std::nullopt),
        noSession("XDG_RUNTIME_DIR", std::nullopt), noChoice("SDL_VIDEODRIVER", std::nullopt);

    const Outcome run = Vorpel({"run", "hello-app", "--data", "data", "--frames", "3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.log, testing::HasSubstr("There is no display, so the game is drawn off-screen"));
    EXPECT_THAT(run.log, testing::Not(testing::HasSubstr("XDG_RUNTIME_DIR")));
}

} // namespace
} // namespace vorpel
