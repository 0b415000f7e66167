#include "engine/base/JsonReader.h"

#include <algorithm>
#include <memory>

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

struct JsonReader::Parser {
    simdjson::dom::parser parser;
};

JsonReader::JsonReader(std::string_view text) {
    text = WithoutByteOrderMark(text);

    // Fresh buffers cost more than the parsing, so a thread keeps a parser, with the padded copy of the text that it
    // makes. A reader takes it for its life, since a builder may read another text before the walk ends.
    std::unique_ptr<Parser> taken = Spare() ? std::move(Spare()) : std::make_unique<Parser>();
    simdjson::dom::parser& parsing = taken->parser;
    // An empty view may have no bytes behind it at all, which the parser would copy from.
    auto fault = parsing.parse(text.empty() ? "" : text.data(), text.size()).error();
    if (fault == simdjson::NUMBER_ERROR) fault = parsing.parse(WithLongWholesAsFractions(text)).error();
    if (fault) {
        Keep(std::move(taken));
        throw Error("invalid JSON{}: {}", PlaceOfFault(simdjson::padded_string(text)), simdjson::error_message(fault));
    }
    tape = parsing.doc.tape.get();
    strings = parsing.doc.string_buf.get();
    parser = taken.release();
}

JsonReader::~JsonReader() {
    Keep(std::unique_ptr<Parser>(parser));
}

std::unique_ptr<JsonReader::Parser>& JsonReader::Spare() {
    thread_local std::unique_ptr<Parser> spare;
    return spare;
}

void JsonReader::Keep(std::unique_ptr<Parser> used) {
    constexpr size_t largestKeptCapacity = 2 << 20;
    if (!Spare() && used->parser.capacity() <= largestKeptCapacity) Spare() = std::move(used);
}

void JsonReader::ThrowTooDeep(int maxDepth) {
    throw Error("invalid JSON: nested more than {} levels deep", maxDepth);
}

} // namespace vorpel
