/*
 * Holds JSON values as a tree, built from a reader's events or by Set and Push. The typed
 * accessors throw an Error that names what was expected and found. Objects are lists of members in
 * their written order, searched from the end.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/JsonReader.h"

namespace vorpel {
namespace {

// Builds the tree on a stack. For [1, 2], the list is pushed, then 1, which EndItem moves into the
// list, then 2 likewise, until only the list is left.
class TreeReader {
public:
    /// The values still being read, the outermost first.
    std::vector<Json> open;

    void Null() { open.emplace_back(); }
    void Bool(bool flag) { open.emplace_back(flag); }
    void Integer(std::int64_t whole) { open.emplace_back(whole); }
    void Number(double number) { open.emplace_back(number); }
    void String(std::string_view text) { open.emplace_back(text); }
    void BeginArray(size_t count) { open.emplace_back(Json::Array()).AsArray().reserve(count); }
    void EndItem(size_t) { MoveLastInto(Parent().AsArray().emplace_back()); }
    void BeginObject(size_t count) { open.emplace_back(Json::Object()).AsObject().reserve(count); }
    // The name arrives before the value, so the member waits with null until EndMember fills it
    // in. A repeated name adds a second member.
    void BeginMember(std::string_view name) { open.back().AsObject().emplace_back(name, nullptr); }
    void EndMember() { MoveLastInto(Parent().AsObject().back().second); }

private:
    // Needs a finished value on top of the one that contains it.
    Json& Parent() { return open[open.size() - 2]; }

    void MoveLastInto(Json& place) {
        place = std::move(open.back());
        open.pop_back();
    }
};

} // namespace

Json Json::Parse(std::string_view text) {
    return Parse(JsonReader(text));
}

Json Json::Parse(const JsonReader& reader) {
    TreeReader tree;
    reader.Walk(tree, maxDepth);
    return std::move(tree.open.front());
}

// Goes through the shortest digits that identify the float, so 0.1f is stored as 0.1 and not as
// 0.10000000149011612.
Json::Json(float number) {
    char digits[32];
    double shortest = number;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, shortest);
    value = shortest;
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
    // Indexed by the variant's alternative, so the order must match. Integers and doubles both
    // read as "a number".
    static constexpr std::string_view kinds[] = {"null", "a boolean", "a number", "a number",
                                                 "text", "a list",    "an object"};
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw Error("expected {}, found {}", kind, kinds[value.index()]);
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value)) : Expect<double>("a number");
}

float Json::AsFloat() const {
    const auto number = static_cast<float>(AsDouble());
    if (!std::isfinite(number)) throw Error("{} is out of range", AsDouble());
    return number;
}

// Takes 3.0 as 3 but refuses 3.5. NaN fails the first check, as it equals nothing, and infinity
// ends as out of range.
std::int64_t Json::AsWhole(std::int64_t lowest, std::uint64_t highest) const {
    constexpr double beyondInt64 = 0x1p63;
    const double number = AsDouble();
    if (number != std::trunc(number)) throw Error("expected a whole number, found {}", number);
    // Casting a double of 2^63 or more to int64 would be undefined. Stored integers skip the
    // double, which can't hold all of them exactly.
    if (IsInteger() || std::abs(number) < beyondInt64) {
        const auto whole = IsInteger() ? std::get<std::int64_t>(value) : static_cast<std::int64_t>(number);
        // A plain comparison would turn a negative whole into a huge unsigned number.
        if (whole >= lowest && std::cmp_less_equal(whole, highest)) return whole;
    }
    throw Error("{} is out of range", number);
}

const std::string& Json::AsString() const {
    return Expect<std::string>("text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    const Object& members = AsObject();
    // Searches backwards, so the last of several members with one name wins.
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto& each) { return each.first == name; });
    return found == members.rend() ? nullptr : &found->second;
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    throw Error("\"{}\" is missing", name);
}

// Turns null into an object first. The returned reference lasts only until another member is
// added, which may move them all.
Json& Json::Set(std::string_view name, Json member) {
    if (IsNull()) value.emplace<Object>();
    if (const Json* present = Find(name)) return *const_cast<Json*>(present) = std::move(member);
    return AsObject().emplace_back(name, std::move(member)).second;
}

Json& Json::Push(Json item) {
    if (IsNull()) value.emplace<Array>();
    return AsArray().emplace_back(std::move(item));
}

// An integer and a double are equal if their values are, so 1 equals 1.0. Objects with the same
// members in another order are not equal.
bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value == other.value;
}

} // namespace vorpel
