/*
 * Turns the environments of a level into text and back, and lists them for scripts. One table of
 * names serves all three uses, with the name at index i standing for the number i + 1, so its
 * order must match the enum's. A number outside the table passes both ways as plain digits, so it
 * survives being written and read again.
 */
#include "editor/MapSource.h"

#include <array>
#include <charconv>

namespace vorpel {
namespace {

/// In the order of their numbers, from 1.
constexpr std::array<std::string_view, 12> mapSourceNames{
    "env_junshijidi",          "env_weisuofangjian",   "env_yixingshamo_1",    "env_yixingshamo_2",
    "env_junshijidi_boss",     "env_bingfengzhidi_01", "env_bingfengzhidi_02", "env_rongyankuangchan_01",
    "env_rongyankuangchan_02", "env_hedianzhan01",     "env_hedianzhan",       "env_jinbi",
};
// Stops the build when an enumerator is put before `env_jinbi` without the table being resized.
// The order of the entries is not compared.
static_assert(mapSourceNames.size() == static_cast<size_t>(MapSource::env_jinbi));

/// For the script reference, in the same order.
constexpr std::array<std::string_view, mapSourceNames.size()> mapSourceSummaries{
    "The military base; the editor outlines 26 by 56 units of ground for it.",
    "An environment with the editor's usual outline of 24 by 44 units of ground.",
    "The first of two environments of one name; the editor outlines 24 by 44 units of ground.",
    "The second of two environments of one name; the editor outlines 24 by 44 units of ground.",
    "The military base of a boss level; the editor outlines 26 by 56 units of ground, as for the base.",
    "The first of two environments of one name; the editor outlines 24 by 44 units of ground.",
    "The second of two environments of one name; the editor outlines 24 by 44 units of ground.",
    "The first of two environments of one name; the editor outlines 24 by 44 units of ground.",
    "The second of two environments of one name; the editor outlines 24 by 44 units of ground.",
    "An environment of its own, apart from `env_hedianzhan`; the editor outlines 24 by 44 units of ground.",
    "An environment of its own, apart from `env_hedianzhan01`; the editor outlines 24 by 44 units of ground.",
    "An environment with the editor's usual outline of 24 by 44 units of ground.",
};

} // namespace

void Describe(Class<MapSource>& c) {
    c.Doc(
        "The environment that a level is played in, written by name as the level's `map_source`; reading takes a "
        "number too.");
    // Index 0 becomes number 1, and the summary at the same index goes with it.
    for (size_t i = 0; i < mapSourceNames.size(); ++i) {
        c.Constant(mapSourceNames[i], static_cast<MapSource>(i + 1)).Doc(mapSourceSummaries[i]);
    }
}
VORPEL_REGISTER(MapSource);

std::string MapSourceName(MapSource source) {
    const int number = static_cast<int>(source);
    // `std::ssize` is signed, so a negative number compares correctly. 0 and 13 have no name here
    // and come out as "0" and "13".
    const bool hasName = number >= 1 && number <= std::ssize(mapSourceNames);
    return hasName ? std::string(mapSourceNames[number - 1]) : std::to_string(number);
}

MapSource ParseMapSource(std::string_view text) {
    const auto named = std::ranges::find(mapSourceNames, text);
    // Names are tried before digits: "env_junshijidi_boss" at index 4 gives 5.
    if (named != mapSourceNames.end()) return static_cast<MapSource>(named - mapSourceNames.begin() + 1);
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The digits must fill the whole text: "7" passes, while "", "7a" and a number too large for
    // an int throw.
    if (failure != std::errc() || end != text.data() + text.size()) throw Error("There is no map \"{}\"", text);
    return static_cast<MapSource>(number);
}

} // namespace vorpel
