/*
 * Splits rich text into tag-free text, coloured spans and a map back to source positions.
 * `ParseRich` first has `LookAhead` scan backwards, so that a tag finds its closing tag by lookup,
 * then walks forwards with a stack of open pairs in place of recursion. Output is added by `Keep`
 * alone, in source order, which the binary search in `Locate` relies on.
 */
#include "ui/text/markup/ColorTags.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vorpel {
namespace {

constexpr size_t nowhere = std::u16string_view::npos;
constexpr std::u16string_view colorTag = u"color";
constexpr size_t longestValue = 32;

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"green", Color::green}, {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
    {"red", Color::red},     {"cyan", {0, 1, 1, 1}},
    {"black", Color::black}, {"magenta", {1, 0, 1, 1}},
    {"blue", Color::blue},   {"gray", Color::gray},
    {"white", Color::white},
};

/// Black for what is no hexadecimal number.
Color FromHex(std::string_view digits) {
    while (digits.starts_with(' ')) digits.remove_prefix(1);
    while (digits.ends_with(' ')) digits.remove_suffix(1);
    std::uint32_t bits = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    // The whole value must be digits: `12zz` stops early and gives black, as does an empty value
    // or one that overflows 32 bits.
    if (failure != std::errc() || end != digits.data() + digits.size()) return Color::black;
    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return ToColor({channel(16), channel(8), channel(0), 255});
}

} // namespace

void ColorTags::ParseRich(std::u16string_view source) {
    text.clear();
    spans.clear();
    sourceIndices.clear();
    LookAhead(source);

    // The bottom entry spans the whole source, so text outside any pair needs no case of its own,
    // and popping it ends the loop.
    open.assign(1, {source.size(), source.size(), false, std::nullopt});
    for (size_t at = 0; !open.empty();) {
        if (at < open.back().contentEnd) {
            at = ReadUpToPair(source, at);
            continue;
        }
        // The closing tag of any other pair is kept as text, while that of a colour pair is
        // skipped.
        if (!open.back().isColorTag) Keep(source, at, open.back().end);
        at = open.back().end;
        open.pop_back();
    }
}

std::optional<Color> ColorTags::DecodeColor(std::u16string_view opening, std::u16string_view closing) {
    // Refusing a bare `color` also keeps the `substr` below in range, which skips the tag's name
    // and one unit behind it.
    if (closing != colorTag || !opening.starts_with(colorTag) || opening == colorTag) return std::nullopt;

    std::array<char, longestValue> letters{};
    size_t length = 0;
    for (const char16_t unit : opening.substr(colorTag.size() + 1)) {
        if (unit == '"' || unit == '\'') continue;
        if (length == letters.size()) return Color::black;
        letters[length++] = unit <= '~' ? static_cast<char>(unit) : '?';
    }
    const std::string_view value(letters.data(), length);
    for (const auto& [name, color] : namedColors) {
        if (value == name) return color;
    }
    // The first unit is dropped unread: `#ff8000` gives 255, 128, 0. Testing for an empty value
    // first keeps `substr(1)` from throwing.
    return value.empty() ? Color::black : FromHex(value.substr(1));
}

// A position inside a removed tag maps to the next kept unit. For `a<color=red>b</color>c` the
// kept indices are 0, 12 and 21, so 5 gives 1, and anything past 21 gives the length, 3.
size_t ColorTags::Locate(size_t sourceIndex) const {
    return std::ranges::lower_bound(sourceIndices, sourceIndex) - sourceIndices.begin();
}

void ColorTags::LookAhead(std::u16string_view source) {
    ahead.assign(source.size() + 1, {nowhere, nowhere});
    for (size_t at = source.size(); at-- > 0;) {
        Ahead& here = ahead[at] = ahead[at + 1];
        if (source[at] == '>') here.tagEnd = at;
        if (source[at] != '<') continue;
        if (source.substr(at).starts_with(u"</")) {
            here.closingTag = at;
        } else if (here.closingTag != nowhere) {
            // In `<a><b></b></a>` the `<b>` at 3 sees the closing tag at 6, takes what lies beyond
            // it and records 10, which is the one that `<a>` needs.
            here.closingTag = ahead[here.closingTag + 1].closingTag; // The nearest one closes this tag.
        }
    }
}

/// Reads on in the innermost open pair, into the next pair inside it or else to its end. Returns where it stopped.
size_t ColorTags::ReadUpToPair(std::u16string_view source, size_t from) {
    const size_t limit = open.back().contentEnd;
    const size_t opening = source.substr(0, limit).find('<', from);
    const size_t openingEnd = opening != nowhere ? ahead[opening].tagEnd : nowhere;
    const size_t closing = openingEnd != nowhere ? ahead[openingEnd].closingTag : nowhere;
    const size_t closingEnd = closing != nowhere ? ahead[closing].tagEnd : nowhere;
    // `nowhere` is the largest `size_t`, so a piece missing at any step above ends here too, as
    // does a pair that would reach past the enclosing one.
    if (closingEnd >= limit) {
        Keep(source, from, limit);
        return limit;
    }

    const auto between = [source](size_t start, size_t end) { return source.substr(start, end - start); };
    const std::optional<Color> color = DecodeColor(between(opening + 1, openingEnd), between(closing + 2, closingEnd));
    // This must come before the push: `Keep` paints with the innermost pair's colour, and this
    // stretch still belongs to the outer one.
    Keep(source, from, color ? opening : openingEnd + 1);
    open.push_back({closing, closingEnd + 1, color.has_value(), color ? color : open.back().color});
    return openingEnd + 1;
}

void ColorTags::Keep(std::u16string_view source, size_t from, size_t to) {
    const std::optional<Color>& color = open.back().color;
    if (color && to > from) spans.push_back({static_cast<int>(text.size()), static_cast<int>(to - from), *color});
    text.append(source.substr(from, to - from));
    for (size_t index = from; index < to; ++index) sourceIndices.push_back(index);
}

} // namespace vorpel
