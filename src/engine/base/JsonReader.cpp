#include <algorithm>

#include <simdjson.h>

#include "engine/base/Json.h"

namespace vorpel {
namespace {

Json Convert(simdjson::dom::element element, int depth) {
    using Type = simdjson::dom::element_type;
    if ((element.is_array() || element.is_object()) && depth >= Json::maxDepth) {
        throw Error("invalid JSON: nested more than {} levels deep", Json::maxDepth);
    }
    switch (element.type()) {
        case Type::ARRAY: {
            const simdjson::dom::array source = element;
            Json::Array items;
            items.reserve(source.size());
            for (const auto item : source) items.push_back(Convert(item, depth + 1));
            return items;
        }
        case Type::OBJECT: {
            const simdjson::dom::object source = element;
            Json::Object members;
            members.reserve(source.size());
            for (const auto member : source) members.emplace_back(member.key, Convert(member.value, depth + 1));
            return members;
        }
        case Type::INT64: return element.get_int64().value();
        case Type::UINT64:
        case Type::DOUBLE: return element.get_double().value();
        case Type::STRING: return element.get_string().value();
        case Type::BOOL: return element.get_bool().value();
        default: return nullptr;
    }
}

/// Reads every part of a value, and so throws at the first fault.
void Visit(simdjson::ondemand::value value, int depth) {
    using Type = simdjson::ondemand::json_type;
    if (depth > Json::maxDepth) return;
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

} // namespace

Json Json::Parse(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const simdjson::padded_string padded(text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text);
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (const auto fault = parser.parse(padded).get(root)) {
        throw Error("invalid JSON{}: {}", PlaceOfFault(padded), simdjson::error_message(fault));
    }
    return Convert(root, 0);
}

} // namespace vorpel
