#include "engine/base/JsonWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <new>

#include <simdjson.h>

#include "engine/base/Json.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

class TreeWriter {
public:
    explicit TreeWriter(bool indented) : indented(indented) {}

    std::string Write(const Json& root) {
        Value(root);
        if (indented) text.Append('\n');
        return std::string(text.View());
    }

private:
    void Value(const Json& value) {
        if (value.IsObject()) return Members(value.AsObject());
        if (value.IsArray()) return Items(value.AsArray());
        if (value.IsString()) return AppendJsonString(text, value.AsString());
        if (value.IsInteger()) return AppendJsonNumber(text, value.As<std::int64_t>());
        if (value.IsNumber()) return AppendJsonNumber(text, value.AsDouble());
        text.Append(value.IsNull() ? "null" : value.AsBool() ? "true" : "false");
    }

    void Members(const Json::Object& members) {
        Sequence('{', members, '}', indented, [this](const auto& member) {
            AppendJsonString(text, member.first);
            text.Append(indented ? ": " : ":");
            Value(member.second);
        });
    }

    /// A list of numbers, such as a position or a colour, reads best in one line.
    void Items(const Json::Array& items) {
        const bool spread = indented && !std::ranges::all_of(items, &Json::IsNumber);
        Sequence('[', items, ']', spread, [this](const Json& item) { Value(item); });
    }

    void Sequence(char open, const auto& parts, char close, bool spread, const auto& writePart) {
        text.Append(open);
        ++depth;
        for (const auto& part : parts) {
            if (&part != &parts.front()) text.Append(indented && !spread ? ", " : ",");
            if (spread) NewLine();
            writePart(part);
        }
        --depth;
        if (spread && !parts.empty()) NewLine();
        text.Append(close);
    }

    void NewLine() {
        text.Append('\n');
        char* const indent = text.Room(2 * depth);
        text.Advance(std::fill_n(indent, 2 * depth, ' '));
    }

    bool indented;
    size_t depth = 0;
    JsonText text;
};

using Word = std::uint64_t;

/// How a byte is written inside a string: as itself, or as an escape of up to six bytes. An entry fills a word, so
/// that it is copied whole.
struct Escape {
    char bytes[sizeof(Word) - 1];
    std::uint8_t size;
};

constexpr std::array<Escape, 256> MakeEscapes() {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    constexpr std::pair<char, char> named[] = {{'"', '"'},  {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'},
                                               {'\n', 'n'}, {'\r', 'r'},  {'\t', 't'}};
    std::array<Escape, 256> escapes{};
    for (size_t byte = 0; byte < escapes.size(); ++byte) {
        Escape& escape = escapes[byte];
        if (byte < ' ') {
            escape = {{'\\', 'u', '0', '0', hexDigits[byte >> 4], hexDigits[byte & 0xF]}, 6};
        } else {
            escape = {{static_cast<char>(byte)}, 1};
        }
        for (const auto& [character, letter] : named) {
            if (static_cast<unsigned char>(character) == byte) escape = {{'\\', letter}, 2};
        }
    }
    return escapes;
}

constexpr auto escapes = MakeEscapes();

/// The most that `WriteEscaped` writes for a string of `size` bytes: an escape for each byte, and a word past them.
constexpr size_t MostWritten(size_t size) {
    constexpr size_t longestEscape = 6;
    return longestEscape * size + sizeof(Word);
}

/// A set high bit at each byte of the word that must be escaped, and maybe at bytes above the first of them.
Word EscapedBytes(Word word) {
    constexpr Word ones = 0x0101010101010101;
    constexpr Word highBits = ones * 0x80;
    const auto zeroBytes = [](Word bytes) { return (bytes - ones) & ~bytes & highBits; };
    const Word belowSpace = (word - ones * ' ') & ~word & highBits;
    return belowSpace | zeroBytes(word ^ (ones * '"')) | zeroBytes(word ^ (ones * '\\'));
}

char* WriteEscape(char* out, unsigned char byte) {
    const Escape& escape = escapes[byte];
    std::memcpy(out, &escape, sizeof(escape));
    return out + escape.size;
}

/// Writes the string to `out` with what must be escaped escaped, and every other byte as it is, and gives where it
/// ends. Runs without an escape go a word at a time: the word is written whole, and what follows its first escape is
/// written again after it. Each byte is ORed into `seen`.
char* WriteEscaped(char* out, std::string_view string, Word& seen) {
    const char* at = string.data();
    const char* const end = at + string.size();
    while (end - at >= static_cast<std::ptrdiff_t>(sizeof(Word))) {
        Word word;
        std::memcpy(&word, at, sizeof(word));
        std::memcpy(out, &word, sizeof(word));
        seen |= word;
        const Word escaped = EscapedBytes(word);
        if (!escaped) {
            at += sizeof(Word);
            out += sizeof(Word);
            continue;
        }
        // Below the lowest mark there is no false one.
        const size_t plain = static_cast<size_t>(std::countr_zero(escaped)) / 8;
        out = WriteEscape(out + plain, static_cast<unsigned char>(at[plain]));
        at += plain + 1;
    }
    for (; at < end; ++at) {
        const auto byte = static_cast<unsigned char>(*at);
        seen |= byte;
        out = WriteEscape(out, byte);
    }
    return out;
}

void AppendDigits(JsonText& text, auto number) {
    constexpr size_t mostDigits = 32;
    char* const digits = text.Room(mostDigits);
    text.Advance(std::to_chars(digits, digits + mostDigits, number).ptr);
}

} // namespace

JsonText::JsonText() {
    Spare& kept = Kept();
    buffer = std::move(kept.buffer);
    capacity = std::exchange(kept.capacity, 0);
}

JsonText::~JsonText() {
    constexpr size_t largestKeptCapacity = 4 << 20;
    Spare& kept = Kept();
    if (kept.buffer || capacity > largestKeptCapacity) return;
    kept.buffer = std::move(buffer);
    kept.capacity = capacity;
}

JsonText::Spare& JsonText::Kept() {
    thread_local Spare kept;
    return kept;
}

void JsonText::Grow(size_t bytes) {
    constexpr size_t leastRoom = 256;
    const size_t wanted = std::max({2 * capacity, used + bytes + 1, leastRoom});
    char* const grown = static_cast<char*>(std::realloc(buffer.get(), wanted));
    if (!grown) throw std::bad_alloc();
    (void)buffer.release();
    buffer.reset(grown);
    capacity = wanted;
}

void AppendJsonString(JsonText& text, std::string_view string) {
    // Room for a long string is asked for a piece at a time, so that it is never six times the string.
    constexpr size_t piece = 4 << 10;
    constexpr Word highBits = 0x8080808080808080;
    const size_t start = text.Size();
    text.Append('"');
    Word seen = 0;
    for (size_t from = 0; from < string.size(); from += piece) {
        const std::string_view part = string.substr(from, piece);
        text.Advance(WriteEscaped(text.Room(MostWritten(part.size())), part, seen));
    }
    if ((seen & highBits) && !simdjson::validate_utf8(string)) {
        text.Truncate(start);
        return AppendJsonString(text, RepairUtf8(string));
    }
    text.Append('"');
}

void AppendJsonNumber(JsonText& text, std::int64_t whole) {
    AppendDigits(text, whole);
}

void AppendJsonNumber(JsonText& text, double number) {
    constexpr double beyondInt64 = 0x1p63;
    if (!std::isfinite(number)) throw Error("JSON cannot hold the number {}", number);
    if (std::abs(number) < beyondInt64) {
        const auto whole = static_cast<std::int64_t>(number);
        if (static_cast<double>(whole) == number) return AppendDigits(text, whole);
    }
    AppendDigits(text, number);
}

std::string Json::Write() const {
    return TreeWriter(false).Write(*this);
}

std::string Json::WriteIndented() const {
    return TreeWriter(true).Write(*this);
}

} // namespace vorpel
