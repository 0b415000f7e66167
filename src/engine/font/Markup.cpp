/*
 * Splits marked-up text into runs of one look. FindPairs reads the tags and matches each closing
 * one with an opening one; Parse then walks the paired tags and emits the runs between them. Both
 * use the `open` stacks, which hold indices into `tags`, and each leaves them empty for the next.
 * Tags of different kinds may cross, since every kind has its own stack.
 */
#include "engine/font/Markup.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace vorpel {
namespace {

using Tag = Markup::Tag;

// Counts both angle brackets. The limit keeps a stray '<' from costing a search through the whole
// text.
constexpr size_t longestTag = 24;
// In the order of Tag::Kind, because ReadContent turns the position of a name into its kind.
constexpr std::array<std::string_view, Tag::KindCount> tagNames{"b", "i", "size", "color"};

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},      {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"maroon", "#800000"}, {"lightblue", "#add8e6"}, {"navy", "#000080"},    {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},    {"red", "#ff0000"},     {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#ffffff"},     {"yellow", "#ffff00"},
};

std::optional<int> ReadNumber(std::string_view digits, int base) {
    int number = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    // All the digits must be used up, so "30px" fails, as do an empty string, a negative number
    // and one too large for an int.
    if (failure != std::errc() || end != digits.data() + digits.size() || number < 0) return std::nullopt;
    return number;
}

/// A name, or "#" and one or two hexadecimal digits for each of three or four channels.
std::optional<Color32> ReadColor(std::string_view value) {
    for (const auto& [name, digits] : namedColors) {
        // The replacement begins with '#', which no name does, so the rest of the loop cannot
        // match again.
        if (value == name) value = digits;
    }
    if (!value.starts_with('#')) return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 3 && value.size() != 4 && value.size() != 6 && value.size() != 8) return std::nullopt;

    const size_t width = value.size() > 4 ? 2 : 1;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (size_t channel = 0; channel * width < value.size(); ++channel) {
        const std::optional<int> level = ReadNumber(value.substr(channel * width, width), 16);
        if (!level) return std::nullopt;
        // A single digit is doubled: "#f80" gives 0xff, 0x88 and 0x00, the same as "#ff8800".
        // Alpha stays at 255 unless it is given.
        channels[channel] = static_cast<std::uint8_t>(width == 1 ? *level * 0x11 : *level);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

/// `content` is what stands between the angle brackets.
std::optional<Tag> ReadContent(std::string_view content) {
    Tag tag;
    tag.closes = content.starts_with('/');
    if (tag.closes) content.remove_prefix(1);
    const size_t equals = content.find('=');
    const auto name = std::ranges::find(tagNames, content.substr(0, equals));
    if (name == tagNames.end()) return std::nullopt;
    tag.kind = static_cast<Tag::Kind>(name - tagNames.begin());

    const bool takesValue = !tag.closes && (tag.kind == Tag::Size || tag.kind == Tag::Tint);
    // A value must be there exactly when one is needed, which rejects "<size>", "<b=1>" and
    // "</size=30>".
    if (takesValue != (equals != content.npos)) return std::nullopt;
    if (!takesValue) return tag;

    const std::string_view value = content.substr(equals + 1);
    // The kind that is not being read gets a harmless default, so the one test below covers both.
    const std::optional<int> size = tag.kind == Tag::Size ? ReadNumber(value, 10) : 0;
    const std::optional<Color32> color = tag.kind == Tag::Tint ? ReadColor(value) : Color32{};
    if (!size || !color) return std::nullopt;
    tag.size = *size;
    tag.color = *color;
    return tag;
}

/// Case and quotation marks do not matter.
std::optional<Tag> ReadTag(std::u16string_view text, size_t start) {
    std::array<char, longestTag> content{};
    size_t length = 0;
    for (size_t at = start + 1; at < std::min(text.size(), start + longestTag); ++at) {
        const char16_t unit = text[at];
        if (unit == '>') {
            std::optional<Tag> tag = ReadContent({content.data(), length});
            if (tag) {
                tag->start = start;
                tag->end = at + 1;
            }
            return tag;
        }
        // Another '<' may begin a real tag, which FindPairs then finds by itself: in "a <<b>" the
        // first is text. Stopping at anything beyond ASCII also makes the cast to char below
        // lossless.
        if (unit == '<' || unit > '~') break;
        if (unit == '"' || unit == '\'') continue;
        content[length++] = static_cast<char>(unit >= 'A' && unit <= 'Z' ? unit - 'A' + 'a' : unit);
    }
    return std::nullopt;
}

} // namespace

std::span<const TextRun> Markup::Parse(std::u16string_view text, const TextLook& plain) {
    FindPairs(text);
    runs.clear();
    TextLook look = plain;
    for (size_t index = 0; index < tags.size(); ++index) {
        const Tag& tag = tags[index];
        if (!tag.paired) continue;
        // The text before a tag and the tag itself both take the look from before the tag, and a
        // run may be empty. "a<b>c</b>" gives ends 1, 4, 5, 9 and 9, with bold from 4 to the
        // second-last run.
        runs.push_back({tag.start, look, false});
        runs.push_back({tag.end, look, true});
        if (tag.closes) {
            // Cannot find the stack empty, because only paired tags get here and the opening one
            // comes first.
            open[tag.kind].pop_back();
        } else {
            open[tag.kind].push_back(index);
        }
        look = Look(plain);
    }
    runs.push_back({text.size(), look, false});
    return runs;
}

void Markup::FindPairs(std::u16string_view text) {
    tags.clear();
    for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        std::optional<Tag> tag = ReadTag(text, at);
        if (!tag) continue;
        std::vector<size_t>& unclosed = open[tag->kind];
        if (!tag->closes) {
            // The index that the tag is about to get below. Indices stay right when the vector
            // reallocates, as pointers would not.
            unclosed.push_back(tags.size());
        } else if (!unclosed.empty()) {
            // Matches the innermost opening tag of this kind, so in "<b><b>x</b>" the second is
            // paired and the first stays text.
            tag->paired = tags[unclosed.back()].paired = true;
            unclosed.pop_back();
        }
        tags.push_back(*tag);
    }
    // Drops the tags that were never closed, so that Parse starts with empty stacks.
    for (std::vector<size_t>& unclosed : open) unclosed.clear();
}

TextLook Markup::Look(const TextLook& plain) const {
    TextLook look = plain;
    look.bold |= !open[Tag::Bold].empty();
    look.italic |= !open[Tag::Italic].empty();
    // The innermost size replaces the outer ones and is not scaled by them.
    if (!open[Tag::Size].empty()) look.size = tags[open[Tag::Size].back()].size;
    if (!open[Tag::Tint].empty()) {
        look.color = tags[open[Tag::Tint].back()].color;
        // Multiplies the two alphas: 128 under a plain alpha of 128 gives 64.
        look.color.a = static_cast<std::uint8_t>(look.color.a * plain.color.a / 255);
    }
    return look;
}

} // namespace vorpel
