#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

class JsonWriter {
public:
    explicit JsonWriter(bool indented) : indented(indented) {}

    std::string Write(const Json& root) {
        Value(root);
        if (indented) text += '\n';
        return std::move(text);
    }

private:
    void Value(const Json& value) {
        if (value.IsObject()) return Members(value.AsObject());
        if (value.IsArray()) return Items(value.AsArray());
        if (value.IsString()) return String(value.AsString());
        if (value.IsInteger()) return Number(value.As<std::int64_t>());
        if (value.IsNumber()) return Number(value.AsDouble());
        text += value.IsNull() ? "null" : value.AsBool() ? "true" : "false";
    }

    void Members(const Json::Object& members) {
        Sequence('{', members, '}', indented, [this](const auto& member) {
            String(member.first);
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

    void Number(auto number) {
        if (!std::isfinite(number)) throw Error("JSON cannot hold the number {}", number);
        char digits[32];
        text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
    }

    void String(std::string_view string) {
        text += '"';
        for (size_t position = 0; position < string.size();) {
            switch (const char32_t character = NextCharacter(string, position)) {
                case '"': text += "\\\""; break;
                case '\\': text += "\\\\"; break;
                case '\n': text += "\\n"; break;
                case '\r': text += "\\r"; break;
                case '\t': text += "\\t"; break;
                default:
                    if (character < ' ') {
                        text += fmt::format("\\u{:04x}", static_cast<int>(character));
                    } else {
                        AppendCharacter(text, character);
                    }
            }
        }
        text += '"';
    }

    bool indented;
    size_t depth = 0;
    std::string text;
};

} // namespace

std::string Json::Write() const {
    return JsonWriter(false).Write(*this);
}

std::string Json::WriteIndented() const {
    return JsonWriter(true).Write(*this);
}

} // namespace vorpel
