#include "engine/assets/AuthoredLiterals.h"

#include <array>
#include <charconv>

#include "engine/io/Base64.h"

namespace vorpel {
namespace {

/// A number that is left out is 1, as the alpha of a colour is.
std::array<float, 4> ReadFloats(const Json& json, size_t least, size_t most) {
    const size_t count = json.IsArray() ? json.AsArray().size() : 0;
    if (count < least || count > most) throw Error("expected a list of {} numbers", most);
    std::array<float, 4> numbers{1, 1, 1, 1};
    for (size_t i = 0; i < count; ++i) numbers[i] = json.AsArray()[i].AsFloat();
    return numbers;
}

Vector4 ReadVector(const Json& json, size_t least, size_t most) {
    const std::array<float, 4> numbers = ReadFloats(json, least, most);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Color ParseColor(std::string_view text) {
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    bool isGood = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    for (size_t i = 0; isGood && i < text.size() / 2; ++i) {
        const char* digits = &text[1 + 2 * i];
        isGood = std::from_chars(digits, digits + 2, channels[i], 16).ptr == digits + 2;
    }
    if (!isGood) throw Error("expected \"#rrggbb\" or \"#rrggbbaa\", got \"{}\"", text);
    return ToColor({channels[0], channels[1], channels[2], channels[3]});
}

Color ReadColor(const Json& json) {
    if (json.IsString()) return ParseColor(json.AsString());
    const Vector4 channels = ReadVector(json, 3, 4);
    return {channels.x, channels.y, channels.z, channels.w};
}

Rect ReadRect(const Json& json) {
    const Vector4 numbers = ReadVector(json, 4, 4);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Quaternion ReadRotation(const Json& json) {
    const Vector4 numbers = ReadVector(json, 3, 4);
    return json.AsArray().size() == 3 ? FromEuler(numbers) : Quaternion(numbers.w, numbers.x, numbers.y, numbers.z);
}

Value ReadEnumerator(const std::string& name, const ClassInfo& enumeration) {
    if (const Member* constant = enumeration.FindField(name, Readable)) return constant->constant;
    std::vector<std::string_view> names;
    for (const Member& member : enumeration.members) names.push_back(member.name);
    throw Error("expected one of {}, got \"{}\"", fmt::join(names, ", "), name);
}

Value ReadNumber(const Json& json, const TypeInfo& type) {
    if (json.IsString() && type.Class()) return ReadEnumerator(json.AsString(), *type.Class());
    switch (type.precision) {
        case Precision::Whole: return json.As<std::int64_t>();
        case Precision::Single: return json.AsFloat();
        case Precision::Double: break;
    }
    return json.AsDouble();
}

Value ReadClass(const Json& json) {
    const ClassInfo* type = FindAuthoredClass(json.AsString());
    if (!type) throw Error("there is no class {}", json.AsString());
    return Value(*type);
}

} // namespace

Value ReadLiteral(const Json& json, const TypeInfo& type) {
    switch (type.kind) {
        case Kind::Bool: return json.AsBool();
        case Kind::Number: return ReadNumber(json, type);
        case Kind::Text: return json.AsString();
        case Kind::Vector2: return Vector2(ReadVector(json, 2, 2));
        case Kind::Vector3: return Vector3(ReadVector(json, 3, 3));
        case Kind::Vector4: return ReadVector(json, 4, 4);
        case Kind::Quaternion: return ReadRotation(json);
        case Kind::Color: return ReadColor(json);
        case Kind::Rect: return ReadRect(json);
        case Kind::Bytes: return Value(std::make_shared<Bytes>(Base64::Decode(json.AsString())));
        case Kind::Class: return ReadClass(json);
        default: throw Error("a {} cannot be written in a file", type.Name());
    }
}

const ClassInfo* FindAuthoredClass(std::string_view name) {
    constexpr std::string_view engineTable = "Engine.";
    return ClassInfo::Find(name.starts_with(engineTable) ? name.substr(engineTable.size()) : name);
}

} // namespace vorpel
