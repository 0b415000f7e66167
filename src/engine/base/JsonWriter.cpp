#include "engine/base/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

void AppendEscaped(std::string& text, char32_t character) {
    switch (character) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\b': text += "\\b"; break;
        case '\f': text += "\\f"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default:
            if (character >= ' ') return AppendCharacter(text, character);
            text += fmt::format("\\u{:04x}", static_cast<int>(character));
    }
}

void AppendDigits(std::string& text, auto number) {
    char digits[32];
    text.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
}

} // namespace

void AppendJsonString(std::string& text, std::string_view string) {
    text += '"';
    for (size_t position = 0; position < string.size();) {
        const size_t start = position;
        while (position < string.size() && !NeedsCare(string[position])) ++position;
        text.append(string.data() + start, position - start);
        if (position < string.size()) AppendEscaped(text, NextCharacter(string, position));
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
