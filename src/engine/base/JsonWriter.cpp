#include "engine/base/JsonWriter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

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
        if (indented) text += '\n';
        return std::move(text);
    }

private:
    void Value(const Json& value) {
        if (value.IsObject()) return Members(value.AsObject());
        if (value.IsArray()) return Items(value.AsArray());
        if (value.IsString()) return AppendJsonString(text, value.AsString());
        if (value.IsInteger()) return AppendJsonNumber(text, value.As<std::int64_t>());
        if (value.IsNumber()) return AppendJsonNumber(text, value.AsDouble());
        text += value.IsNull() ? "null" : value.AsBool() ? "true" : "false";
    }

    void Members(const Json::Object& members) {
        Sequence('{', members, '}', indented, [this](const auto& member) {
            AppendJsonString(text, member.first);
            text += indented ? ": " : ":";
            Value(member.second);
        });
    }

    /// A list of numbers, such as a position or a colour, reads best in one line.
    void Items(const Json::Array& items) {
        const bool spread = indented && !std::ranges::all_of(items, &Json::IsNumber);
        Sequence('[', items, ']', spread, [this](const Json& item) { Value(item); });
    }

    void Sequence(char open, const auto& parts, char close, bool spread, const auto& writePart) {
        text += open;
        ++depth;
        for (const auto& part : parts) {
            if (&part != &parts.front()) text += indented && !spread ? ", " : ",";
            if (spread) NewLine();
            writePart(part);
        }
        --depth;
        if (spread && !parts.empty()) NewLine();
        text += close;
    }

    void NewLine() {
        text += '\n';
        text.append(2 * depth, ' ');
    }

    bool indented;
    size_t depth = 0;
    std::string text;
};

bool NeedsCare(unsigned char byte) {
    return byte < ' ' || byte >= 0x80 || byte == '"' || byte == '\\';
}

/// Writes a byte below 0x80 that cannot stand as itself in JSON text.
void AppendEscaped(std::string& text, unsigned char byte) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    switch (byte) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\b': text += "\\b"; break;
        case '\f': text += "\\f"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
            const char escape[] = {'\\', 'u', '0', '0', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
            text.append(escape, sizeof(escape));
    }
}

/// Writes the string character by character, each broken one as U+FFFD.
void AppendRepaired(std::string& text, std::string_view string) {
    for (size_t position = 0; position < string.size();) {
        const size_t start = position;
        while (position < string.size() && !NeedsCare(string[position])) ++position;
        text.append(string.data() + start, position - start);
        if (position == string.size()) break;
        const char32_t character = NextCharacter(string, position);
        if (character < 0x80) {
            AppendEscaped(text, static_cast<unsigned char>(character));
        } else {
            AppendCharacter(text, character);
        }
    }
}

using Word = std::uint64_t;

/// A set high bit at each byte of the word that must be escaped, and maybe at bytes above the first of them.
Word EscapedBytes(Word word) {
    constexpr Word ones = 0x0101010101010101;
    constexpr Word highBits = ones * 0x80;
    const auto zeroBytes = [](Word bytes) { return (bytes - ones) & ~bytes & highBits; };
    const Word belowSpace = (word - ones * ' ') & ~word & highBits;
    return belowSpace | zeroBytes(word ^ (ones * '"')) | zeroBytes(word ^ (ones * '\\'));
}

/// Writes the string with what must be escaped escaped, and every other byte as it is. Gives whether any byte was
/// 0x80 or above, and so whether it needs to be checked as UTF-8.
bool AppendEscapedBytes(std::string& text, std::string_view string) {
    const char* bytes = string.data();
    const size_t size = string.size();
    Word seen = 0;
    size_t copied = 0;
    size_t position = 0;
    const auto escapeAt = [&](size_t at) {
        text.append(bytes + copied, at - copied);
        AppendEscaped(text, static_cast<unsigned char>(bytes[at]));
        copied = at + 1;
    };
    while (position + sizeof(Word) <= size) {
        Word word;
        std::memcpy(&word, bytes + position, sizeof(word));
        seen |= word;
        const Word escaped = EscapedBytes(word);
        if (!escaped) {
            position += sizeof(Word);
            continue;
        }
        // Below the lowest mark there is no false one.
        position += static_cast<size_t>(std::countr_zero(escaped)) / 8;
        escapeAt(position++);
    }
    for (; position < size; ++position) {
        const auto byte = static_cast<unsigned char>(bytes[position]);
        seen |= byte;
        if (byte < ' ' || byte == '"' || byte == '\\') escapeAt(position);
    }
    text.append(bytes + copied, size - copied);
    return (seen & 0x8080808080808080) != 0;
}

void AppendDigits(std::string& text, auto number) {
    char digits[32];
    text.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
}

} // namespace

void AppendJsonString(std::string& text, std::string_view string) {
    const size_t start = text.size();
    text += '"';
    if (AppendEscapedBytes(text, string) && !simdjson::validate_utf8(string)) {
        text.resize(start + 1);
        AppendRepaired(text, string);
    }
    text += '"';
}

void AppendJsonNumber(std::string& text, std::int64_t whole) {
    AppendDigits(text, whole);
}

void AppendJsonNumber(std::string& text, double number) {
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
