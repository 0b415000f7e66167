#include "engine/base/JsonReader.h"

#include <algorithm>
#include <memory>

#include <simdjson.h>

#include "engine/base/Error.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

/// Reads every part of a value, and so throws at the first fault. While it reads a text, a number or a literal, it
/// holds its place in `scalar`, since a fault inside one leaves the document's own place after it.
void Visit(simdjson::ondemand::value value, const char*& scalar) {
    using Type = simdjson::ondemand::json_type;
    const Type type = value.type();
    if (type == Type::array) {
        for (auto item : value.get_array()) Visit(item.value(), scalar);
        return;
    }
    if (type == Type::object) {
        for (auto member : value.get_object()) Visit(member.value().value(), scalar);
        return;
    }
    scalar = value.raw_json_token().data();
    switch (type) {
        case Type::number: value.get_double().value(); break;
        case Type::string: value.get_string().value(); break;
        case Type::boolean: value.get_bool().value(); break;
        default: value.is_null().value();
    }
    scalar = nullptr;
}

/// Where a place lies, for a person: lines and characters counted from 1.
std::string PlaceText(std::string_view text, const char* place) {
    const std::string_view before = text.substr(0, place - text.data());
    const size_t lineStart = before.rfind('\n') + 1;
    const auto isFirstByte = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    return fmt::format(" in line {}, column {}", 1 + std::ranges::count(before, '\n'),
                       1 + std::count_if(before.begin() + lineStart, before.end(), isFirstByte));
}

/// The first byte that is not part of a whole UTF-8 character.
const char* FirstBrokenCharacter(std::string_view text) {
    constexpr std::string_view replacement = "\uFFFD";
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        if (NextCharacter(text, position) == U'\uFFFD' && !text.substr(start).starts_with(replacement)) {
            return text.data() + start;
        }
    }
    return text.data() + text.size();
}

/// The bracket that opens the level below `maxDepth`, or the end of the text.
const char* OpeningBeyond(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t position = 0; position < text.size(); ++position) {
        const char byte = text[position];
        if (inString) {
            if (byte == '\\') ++position;
            inString = byte != '"';
        } else if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            if (++depth > maxDepth) return text.data() + position;
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return text.data() + text.size();
}

/// The fast parser does not say where it stopped, so a broken text is read once more, piece by piece.
std::string PlaceOfFault(const simdjson::padded_string& padded, simdjson::error_code fault) {
    const std::string_view text(padded.data(), padded.size());
    if (fault == simdjson::UTF8_ERROR) return PlaceText(text, FirstBrokenCharacter(text));
    // Reading piece by piece must not go deeper than the parser that refused the text could.
    if (fault == simdjson::DEPTH_ERROR) return PlaceText(text, OpeningBeyond(text, simdjson::DEFAULT_MAX_DEPTH));
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document;
    if (parser.iterate(padded).get(document)) return PlaceText(text, text.data() + text.size());
    const char* place = nullptr;
    try {
        // When the value is whole, what follows it is the fault.
        Visit(document.get_value(), place);
    } catch (const simdjson::simdjson_error&) {
        // The document stopped at the fault, or after it.
    }
    if (!place && document.current_location().get(place) != simdjson::SUCCESS) place = text.data() + text.size();
    return PlaceText(text, place);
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
        throw Error("invalid JSON{}: {}", PlaceOfFault(simdjson::padded_string(text), fault),
                    simdjson::error_message(fault));
    }
    source = text;
    tape = parsing.doc.tape.get();
    strings = parsing.doc.string_buf.get();
    parser = taken.release();
}

std::optional<std::string_view> JsonReader::TopLevelText(std::string_view name) const {
    using Tape = Walker<JsonReader>;
    const auto kindAt = [this](size_t at) { return static_cast<char>(tape[at] >> Tape::kindShift); };
    const auto textAt = [this](size_t at) {
        const std::uint8_t* place = strings + (tape[at] & Tape::placeMask);
        std::uint32_t size = 0;
        std::memcpy(&size, place, sizeof(size));
        return std::string_view(reinterpret_cast<const char*>(place + sizeof(size)), size);
    };
    constexpr size_t rootPlace = 1;
    if (kindAt(rootPlace) != '{') return std::nullopt;
    const size_t close = static_cast<std::uint32_t>(tape[rootPlace]) - 1;
    for (size_t at = rootPlace + 1; at < close;) {
        const bool isIt = textAt(at) == name;
        const size_t value = at + 1;
        if (isIt) return kindAt(value) == '"' ? std::optional(textAt(value)) : std::nullopt;
        switch (kindAt(value)) {
            case '[':
            case '{': at = static_cast<std::uint32_t>(tape[value]); break;
            case 'l':
            case 'u':
            case 'd': at = value + 2; break;
            default: at = value + 1;
        }
    }
    return std::nullopt;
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

void JsonReader::ThrowTooDeep(std::string_view text, int maxDepth) {
    throw Error("invalid JSON{}: nested more than {} levels deep", PlaceText(text, OpeningBeyond(text, maxDepth)),
                maxDepth);
}

} // namespace vorpel
