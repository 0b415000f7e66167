/*
 * Turns a parsed level document into waves, groups and monsters, each step creating its object
 * under the one passed in and handing it to the next step down. The new waves grow under a dormant
 * holder and replace the root's layout at the end. Point lists come from a separate walk in the
 * same wave and group order, so that a caller can pair them with the groups by position. Wrappers
 * around the reads add a member's name or an element's index to an error.
 */
#include "editor/LevelReader.h"

#include "editor/CollectChildren.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Within.h"

namespace vorpel {
namespace {

/// The elements of a wave that come before its groups.
constexpr size_t waveTimingSize = 5;

// In these, null counts as 0.

template <class Whole>
Whole NearestWhole(const Json& json) {
    if (json.IsNull()) return 0;
    if (json.IsInteger()) return json.As<Whole>();
    const double nearest = std::nearbyint(json.AsDouble());
    // The lowest value is a power of two and exact as a double, while the greatest 64-bit value
    // would round up to 2^63. The negated lowest therefore serves as the upper bound, itself
    // excluded.
    constexpr auto lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    if (nearest < lowest || nearest >= -lowest) throw Error("{} is out of range", nearest);
    return static_cast<Whole>(nearest);
}

// Only what rounds to 1 is true: 0.6 counts as set, 2 and a missing member do not.
bool FlagOf(const Json& json) {
    return NearestWhole<int>(json) == 1;
}

float NarrowedNumber(const Json& json) {
    const double number = json.IsNull() ? 0 : json.AsDouble();
    if (std::abs(number) > std::numeric_limits<float>::max()) throw Error("{} is out of range", number);
    return static_cast<float>(number);
}

// Elements past the third are ignored, and a null among the three is 0: [1, null, 3, 9] gives (1,
// 0, 3).
Vector3 TripleOf(const Json& json) {
    const Json::Array& numbers = json.AsArray();
    if (numbers.size() < 3) throw Error("Three numbers are needed");
    return {NarrowedNumber(numbers[0]), NarrowedNumber(numbers[1]), NarrowedNumber(numbers[2])};
}

/// Hands `read` a member, or null where it is missing.
template <class Read>
auto ReadMember(const Json& object, std::string_view name, const Read& read) {
    static const Json none;
    const Json* member = object.Find(name);
    return Within(fmt::format("\"{}\"", name), [&] { return read(member ? *member : none); });
}

// The index in an error counts from the start of the list even when `first` skips some, so a
// wave's first group is "[5]".
template <class Read>
void ReadElements(const Json::Array& elements, size_t first, const Read& read) {
    for (size_t i = first; i < elements.size(); ++i) Within(fmt::format("[{}]", i), [&] { read(elements[i]); });
}

template <class Read>
void ReadListMember(const Json& object, std::string_view name, const Read& read) {
    ReadMember(object, name, [&](const Json& list) { ReadElements(list.AsArray(), 0, read); });
}

const Json& LevelOf(const Json& document) {
    if (!document.IsObject() || !document.At("level").IsObject()) throw Error("\"level\" must be an object");
    return document.At("level");
}

} // namespace

void LevelReader::Read(const Json& document) const {
    const Json& level = LevelOf(document);
    // Read in full before an object is made. The order must match the `std::tie` below, where a
    // swap of two flags would still compile.
    const auto settings =
        std::tuple(ReadMember(level, "chapter", NearestWhole<int>), ReadMember(level, "layer", NearestWhole<int>),
                   ReadMember(level, "wholeTime", NarrowedNumber),
                   ReadMember(level, "map_source", [](const Json& json) { return ParseMapSource(json.AsString()); }),
                   ReadMember(level, "is_boss_level", FlagOf), ReadMember(level, "is_night", FlagOf),
                   ReadMember(level, "is_gold", FlagOf), ReadMember(level, "is_raciness", FlagOf));

    Transform& backstage = GameObject::CreateDormant("").transform();
    // Runs on both ways out: after an error it takes the half-built waves along, after success
    // only the emptied holder.
    const ScopeExit clear([&] { ObjectStore::DestroyNow(backstage.gameObject()); });
    // The holder stands where the root does because groups are placed in world space. With an
    // unturned, unscaled root at x = 10 and a wave at its origin, a group set to 13 gets a local
    // 3, which is 13 again under the root.
    backstage.SetLocalPosition(root.transform().Position());
    backstage.SetLocalRotation(root.transform().Rotation());
    backstage.SetLocalScale(root.transform().LossyScale());
    ReadListMember(level, "queue", [&](const Json& wave) { ReadWave(wave.AsArray(), backstage); });

    root.DestroyQueue();
    std::tie(root.chater, root.layer, root.wholeTime, root.mapSource, root.isBossLevel, root.isNight, root.isGold,
             root.isRaciness) = settings;
    root.queueArray = CollectChildren<EditorQueue>(backstage);
    // Walks a copy, because each new parent takes a child out of the holder's list.
    for (Transform* wave : std::vector(backstage.Children())) wave->SetParent(&root.transform(), false);
}

// Adds an entry for each group, also for one without points: no value where the member is missing
// or null, an empty list where it is [].
std::vector<LevelReader::PointList> LevelReader::ReadPointLists(const Json& document) {
    std::vector<PointList> lists;
    const auto readPoints = [&](const Json& points) {
        PointList& list = lists.emplace_back();
        if (points.IsNull()) return;
        list.emplace();
        ReadElements(points.AsArray(), 0, [&](const Json& point) { list->push_back(TripleOf(point)); });
    };
    ReadListMember(LevelOf(document), "queue", [&](const Json& wave) {
        ReadElements(wave.AsArray(), waveTimingSize,
                     [&](const Json& group) { ReadMember(group, "random_pos_array", readPoints); });
    });
    return lists;
}

void LevelReader::ReadWave(const Json::Array& json, Transform& parent) const {
    // Covers indices 0 to 4 below. [0, 1, 0, 1, 0] is a complete wave without groups.
    if (json.size() < waveTimingSize) throw Error("A wave begins with five numbers");
    const auto element = [&](size_t i, auto read) {
        return Within(fmt::format("[{}]", i), [&] { return read(json[i]); });
    };
    EditorQueue& wave = EditorQueue::Create(parent, element(0, NarrowedNumber));
    wave.groupCount = element(1, NearestWhole<int>);
    wave.timeInterval = element(2, NarrowedNumber);
    wave.refreshCount = element(3, NearestWhole<int>);
    wave.refreshFrame = element(4, NearestWhole<int>);
    ReadElements(json, waveTimingSize, [&](const Json& group) { ReadGroup(group, wave); });
}

void LevelReader::ReadGroup(const Json& json, EditorQueue& wave) const {
    EditorGroup& group = EditorGroup::Create(wave.transform());
    wave.groups.emplace_back(&group);
    group.randomPos = ReadMember(json, "random_pos", TripleOf);
    group.bornStyle = static_cast<BornStyle>(ReadMember(json, "born_style", NearestWhole<int>));
    group.insideR = ReadMember(json, "inside_r", NarrowedNumber);
    group.outR = ReadMember(json, "out_r", NarrowedNumber);
    group.randomR = ReadMember(json, "random_r", NarrowedNumber);
    group.limitX = ReadMember(json, "limitX", NarrowedNumber);
    group.isKeepGroup = ReadMember(json, "keepGroup", FlagOf);
    // `LevelWriter::Placement` adds up the angles of wave and group, so the whole turn goes to the
    // group here.
    group.transform().SetLocalEulerAngles(ReadMember(json, "groupRotation", TripleOf));
    ReadMember(json, "groupPos",
               [&](const Json& offset) { group.transform().SetPosition(root.towerPos + TripleOf(offset)); });
    ReadListMember(json, "monster", [&](const Json& monster) { ReadMonster(monster, group); });
}

void LevelReader::ReadMonster(const Json& json, EditorGroup& group) const {
    // Passed out as a pointer, since `ReadMember` returns by value and would otherwise copy the
    // monster.
    EditorObj& monster =
        *ReadMember(json, "model_name", [&](const Json& name) { return &root.AddMonster(group, name.AsString()); });
    monster.id = ReadMember(json, "config_id", NearestWhole<std::int64_t>);
    monster.ai = json.At("ai_id").IsNull() ? std::nullopt : std::optional(json.Get<std::string>("ai_id"));
    monster.transform().SetLocalPosition(ReadMember(json, "monster_pos", TripleOf));
    monster.transform().SetLocalEulerAngles(ReadMember(json, "monster_rotation", TripleOf));
}

} // namespace vorpel
