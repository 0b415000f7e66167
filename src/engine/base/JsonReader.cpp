#include "engine/base/JsonReader.h"

#include <algorithm>
#include <utility>

#include <simdjson.h>

#include "engine/base/Error.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

/// Reads every part of a value, and so throws at the first fault.
void Visit(simdjson::ondemand::value value, int depth) {
    using Type = simdjson::ondemand::json_type;
    constexpr int deepestSearch = 256;
    if (depth > deepestSearch) return;
    switch (value.type()) {
        case Type::array:
            for (auto item : value.get_array()) Visit(item.value(), depth + 1);
            break;
        case Type::object:
            for (auto member : value.get_object()) Visit(member.value().value(), depth + 1);
            break;
        case Type::number: value.get_double().value(); break;
        case Type::string: value.get_string().value(); break;
        case Type::boolean: value.get_bool().value(); break;
        default: value.is_null().value();
    }
}

/// The fast parser does not say where it stopped, so a broken text is read once more, piece by piece.
std::string PlaceOfFault(const simdjson::padded_string& text) {
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document;
    if (parser.iterate(text).get(document)) return "";
    try {
        Visit(document.get_value(), 0);
    } catch (const simdjson::simdjson_error&) {
        const char* place = nullptr;
        if (document.current_location().get(place) == simdjson::SUCCESS && place > text.data()) {
            return fmt::format(" in line {}", 1 + std::count(text.data(), place, '\n'));
        }
    }
    return "";
}

/// The parser refuses whole numbers beyond 64 bits, but takes the same numbers with a fraction.
std::string WithLongWholesAsFractions(std::string_view text) {
    constexpr size_t longestSafeWhole = 18;
    std::string result;
    bool inString = false;
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        if (inString) {
            end = start + (text[start] == '\\' ? 2 : 1);
        } else {
            end = std::max(text.find_first_not_of("0123456789+-.eE", start), start + 1);
        }
        const std::string_view token = text.substr(start, end - start);
        result += token;
        if (token == "\"") inString = !inString;
        if (token.size() > longestSafeWhole && token.find_first_of(".eE") == token.npos) result += ".0";
    }
    return result;
}

} // namespace

struct JsonReader::Walk {
    void Value(simdjson::dom::element element, int depth) {
        using Type = simdjson::dom::element_type;
        switch (element.type()) {
            case Type::ARRAY: return Items(element.get_array().value_unsafe(), Deeper(depth));
            case Type::OBJECT: return Members(element.get_object().value_unsafe(), Deeper(depth));
            case Type::STRING: return reader.String(element.get_string().value_unsafe());
            case Type::INT64: return reader.Integer(element.get_int64().value_unsafe());
            case Type::UINT64:
            case Type::DOUBLE: return reader.Number(element.get_double().value_unsafe());
            case Type::BOOL: return reader.Bool(element.get_bool().value_unsafe());
            default: return reader.Null();
        }
    }

    void Items(simdjson::dom::array items, int depth) {
        reader.BeginArray(items.size());
        size_t index = 0;
        for (const auto item : items) {
            Value(item, depth);
            reader.EndItem(index++);
        }
    }

    void Members(simdjson::dom::object members, int depth) {
        reader.BeginObject(members.size());
        for (const auto member : members) {
            reader.BeginMember(member.key);
            Value(member.value, depth);
            reader.EndMember();
        }
    }

    int Deeper(int depth) const {
        if (depth >= maxDepth) throw Error("invalid JSON: nested more than {} levels deep", maxDepth);
        return depth + 1;
    }

    JsonReader& reader;
    int maxDepth;
};

void JsonReader::Read(std::string_view text, int maxDepth) {
    text = WithoutByteOrderMark(text);

    const simdjson::padded_string padded(text);
    // Fresh buffers cost more than the parsing, so a thread keeps its own. They are taken out while they are in use,
    // since building a value may come back here.
    constexpr size_t largestKeptCapacity = 2 << 20;
    thread_local simdjson::dom::parser spare;
    simdjson::dom::parser parser = std::exchange(spare, simdjson::dom::parser());
    simdjson::dom::element root;
    auto fault = parser.parse(padded).get(root);
    if (fault == simdjson::NUMBER_ERROR) fault = parser.parse(WithLongWholesAsFractions(text)).get(root);
    if (fault) throw Error("invalid JSON{}: {}", PlaceOfFault(padded), simdjson::error_message(fault));
    Walk{*this, maxDepth}.Value(root, 0);
    if (parser.capacity() <= largestKeptCapacity) spare = std::move(parser);
}

} // namespace vorpel
