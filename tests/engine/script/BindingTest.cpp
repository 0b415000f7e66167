/*
 * Exercises the binding between C++ classes and Lua on a few small classes made for it. Their
 * Describe functions list fields, methods and constants, the register lines make them known to
 * scripts, and the fixture puts one spawned unit into the global "unit". Most tests then run
 * tables of short scripts and compare the value or the error message. Many calls have two routes,
 * a quick one straight from the Lua stack and a general one, and several tests make the same call
 * on both. The rest deal with lifetimes: destroyed objects, closed states, dropped callbacks, and
 * waits and timers on a clock with fixed steps.
 */
#include <thread>

#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

// Angry is 5 and not 1, so a conversion that confused a constant's value with its position would
// be noticed.
enum class Mood { Calm, Angry = 5 };

// Crosses to scripts as a plain table. A key the table leaves out keeps its default, so {title =
// 'x'} arrives with level 1, and an unknown key such as age makes the whole list invalid.
struct Stats {
    static void Describe(Class<Stats>& c) {
        c.Field<&Stats::level>("level");
        c.Field<&Stats::title>("title");
    }

    int level = 1;
    std::string title;
};

// Held through a shared pointer, so a script that stores a note and reads it back gets the very
// same object, not a copy.
struct Note : Record {
    static void Describe(Class<Note, Record>& c) {
        c.Constructor<std::string>();
        c.Field<&Note::text>("text");
    }

    explicit Note(std::string text) : text(std::move(text)) {}
    std::string text;
};

// Has a member for each kind of value and call the binding must carry. Its methods are mostly
// lambdas without state, so a test can tell from the result alone which form was called and what
// arrived.
struct Unit : Behaviour {
    // Belongs to the class, so scripts reach it as Unit.limit and not through an instance. The
    // first test adds one and expects 4, and so relies on the starting value.
    static inline Static<int> limit{3};

    static void Describe(Class<Unit, Behaviour>& c) {
        c.Field<&Unit::limit>("limit");
        c.Field<&Unit::health>("health");
        c.Field<&Unit::mood>("mood");
        c.Field<&Unit::stats>("stats");
        c.Field<&Unit::scores>("scores");
        c.Field<&Unit::ally>("ally");
        c.Field<&Unit::note>("note");
        c.Field<&Unit::anything>("anything");
        c.Field<&Unit::onHit>("onHit");
        // Scripts may assign this one but not read it; reading gives an error that says so.
        c.Field<&Unit::mayDie>("mayDie", Writable);
        c.Method<&Unit::Charge>("Charge");
        // The default lets scripts write unit:Hit() for a hit of 1.
        c.Method("Hit", [](Unit& self, int amount) { self.onHit(amount); }).Defaults(1);
        // Four forms share the name and each answers with its own word, which shows the choice
        // made: 1 takes the integer form, 1.5 the float one, and '1' stays a text although it
        // could be read as a number. The form on an instance is reached with a colon.
        c.StaticMethod("Pick", [](int) { return "whole"; });
        c.StaticMethod("Pick", [](float) { return "fraction"; });
        c.StaticMethod("Pick", [](const std::string&) { return "text"; });
        c.Method("Pick", [](Unit&, int) { return "instance"; });
        c.StaticMethod("Measure", [](std::string_view text, bool isWide) { return text.size() * (isWide ? 2 : 1); });
        // Takes the bytes by reference, so the caller's own object changes. Flipping this bit
        // turns 'a' into 'A'.
        c.StaticMethod("Invert", [](Bytes& bytes) { bytes.at(0) ^= 0x20; });
        // A tuple comes out as separate return values.
        c.StaticMethod("Split", [] { return std::tuple(1, std::string("two")); });
        c.StaticMethod("Fail", [] { throw Error("it broke"); });
        // Holds a string and a list when it throws, which the test for leaks needs.
        c.StaticMethod("Refuse", [](const std::string& reason, std::vector<std::string> more) {
            throw Error("{} and {} more", reason, more.size());
        });
        // The factor is a 64-bit integer, so -2^40 arrives whole while 2.9 is cut to 2. ScaleNamed
        // computes the same, but its extra text parameter sends the call the general way.
        c.StaticMethod("Scale", [](float x, std::int64_t times) { return x * static_cast<float>(times); });
        c.StaticMethod("ScaleNamed",
                       [](float x, std::int64_t times, const std::string&) { return x * static_cast<float>(times); });
        // Each of these takes the stack's way; its twin, whose last parameter takes anything, the general one.
        c.StaticMethod("Negate", [](bool flag) { return !flag; });
        c.StaticMethod("NegateGenerally", [](bool flag, const Value&) { return !flag; });
        c.StaticMethod("Length", [](std::string_view text) { return text.size(); });
        c.StaticMethod("LengthGenerally", [](std::string_view text, const Value&) { return text.size(); });
        c.StaticMethod("Shout", [](const std::string& text) { return text + "!"; });
        c.StaticMethod("ShoutGenerally", [](const std::string& text, const Value&) { return text + "!"; });
        // A pointer accepts nil as null; HealthOf below takes a reference and so must refuse nil.
        c.StaticMethod("AllyOf", [](Unit* other) { return other ? other->ally.Get() : nullptr; });
        c.StaticMethod("AllyOfGenerally",
                       [](Unit* other, const Value&) { return other ? other->ally.Get() : nullptr; });
        c.StaticMethod("HealthOf", [](const Unit& other) { return other.health; });
        c.StaticMethod("HealthOfGenerally", [](const Unit& other, const Value&) { return other.health; });
        c.StaticMethod("Kept", [](Ref<Unit> other) { return other; });
        c.StaticMethod("KeptGenerally", [](Ref<Unit> other, const Value&) { return other; });
        c.StaticMethod("NameOf", [](const ClassInfo& type) { return type.name; });
        c.StaticMethod("NameOfGenerally", [](const ClassInfo& type, const Value&) { return type.name; });
        // A Vector2 is accepted as well and gets a z of 0, but a colour or a table is not.
        c.StaticMethod("Doubled", [](const Vector3& v) { return v * 2.0f; });
        c.StaticMethod("DoubledGenerally", [](const Vector3& v, const Value&) { return v * 2.0f; });
        c.StaticMethod("Moody", [](Mood mood) { return mood == Mood::Angry; });
        c.StaticMethod("MoodyGenerally", [](Mood mood, const Value&) { return mood == Mood::Angry; });
    }

    // Runs as a coroutine: health changes only when the wait is over, so a script that yields on
    // the result can rely on the 100 afterwards.
    Sequence Charge(float seconds) {
        co_await Seconds{seconds};
        health = 100;
    }

    float health = 0;
    Mood mood = Mood::Calm;
    std::vector<Stats> stats;
    std::map<std::string, int> scores;
    Ref<Unit> ally;
    std::shared_ptr<Note> note;
    // Keeps any script value as it is; a table read back is the same table.
    Value anything;
    Callback<void(int)> onHit;
    Callback<bool()> mayDie;
};

// Has no description and is not registered, so scripts must see it as a Unit.
struct HiddenUnit : Unit {};

} // namespace

// An enum cannot hold a Describe of its own, so this is a free function. The dotted name puts the
// enum inside Unit's class table.
static void Describe(Class<Mood>& c) {
    c.Name("Unit.Mood");
    c.Constant("Angry", Mood::Angry);
}

VORPEL_REGISTER(Mood);
VORPEL_REGISTER(Note);
VORPEL_REGISTER(Unit);

class Binding : public EngineTest {
protected:
    // The base must be set up first, as spawning and setting globals need its scene and Lua state.
    void SetUp() override {
        EngineTest::SetUp();
        unit = &Spawn<Unit>();
        SetGlobal("unit", unit);
    }

    // Not owned: the unit lives in the scene and is gone a frame after a script destroys it.
    Unit* unit = nullptr;
};

TEST_F(Binding, CarriesValuesBothWays) {
    // The scripts share one state and one unit, so their order counts: limit is raised from 3 to 4
    // before the next line sets it. There 0xFFFFFFFF does not fit a signed 32-bit integer and
    // wraps to -1.
    for (const char* script : {
             "unit.health = 2.5 return unit.health == 2.5",
             "unit.mood = Unit.Mood.Angry return unit.mood == 5",
             "Unit.limit = Unit.limit + 1 return Unit.limit == 4",
             "Unit.limit = 0xFFFFFFFF return Unit.limit == -1",
             "unit.stats = {{level = 7}, {title = 'x'}} return unit.stats[1].level == 7 and unit.stats[2].level == 1",
             "unit.scores = {a = 1} unit.scores.b = 2 return unit.scores.a == 1 and unit.scores.b == nil",
             "unit.ally = unit return rawequal(unit.ally, unit) and unit.gameObject:GetComponent(Unit) == unit",
             "local n = Note('hi') unit.note = n return rawequal(unit.note, n) and n.text == 'hi'",
             "local t = {} unit.anything = t return unit.anything == t",
             "local b = Engine.Bytes('abc') Unit.Invert(b) return #b == 3 and b:ToString() == 'Abc'",
             "local a, b = Unit.Split() return a == 1 and b == 'two'",
             "return Unit.Scale(1.5, 2) == 3 and Unit.Scale(1, 2.9, 'more') == 2 and Unit.Scale(1, -2^40) == -2^40",
             "unit.health = '7' unit:Hit('2') return unit.health == 7 and Unit.Scale('1.5', '0x2') == 3",
             "return Unit.Pick(1) .. Unit.Pick(1.5) .. Unit.Pick('1') .. unit:Pick(1) == 'wholefractiontextinstance'",
             "return 2 * Engine.Vector3(1, 2, 3) - Engine.Vector3.one == Engine.Vector3(1, 3, 5)",
             "local v = -Engine.Vector2(3, 4) v.x = 3 return v.magnitude == 5 and tostring(v) == '(3, -4)'",
             "unit.transform.position = Engine.Vector2(1, 2) return unit.transform.position.y == 2",
         }) {
        EXPECT_TRUE(Lua().DoString(script).GetBool()) << script;
    }
    // No call may leave a value behind on the Lua stack, or it would grow with use.
    EXPECT_EQ(Lua().StackHeight(), 0);
}

TEST_F(Binding, TakesTheSameNumbersOnTheQuickWayAsOnTheGeneralOne) {
    // Each select is followed by another argument and so yields a single value, which passes
    // exactly two numbers and the text. The last comparison is true only for NaN, which never
    // equals itself and would otherwise count as a difference. When both calls fail the messages
    // are not compared, because they name different methods.
    Run(R"(function Both(...)
        local quick = {pcall(Unit.Scale, ...)}
        local general = {pcall(Unit.ScaleNamed, select(1, ...), select(2, ...), 'x')}
        return quick[1] == general[1] and (not quick[1] or quick[2] == general[2] or quick[2] ~= quick[2])
    end)");
    for (const char* arguments :
         {"1.5, 2", "0/0, 1", "1/0, 1", "-1/0, 3", "1, 0/0", "1, 1/0", "'1.5', '0x2'", "1, 2.9", "2, -2^40", "'', 1"}) {
        EXPECT_TRUE(Eval<bool>(fmt::format("Both({})", arguments))) << arguments;
    }
}

TEST_F(Binding, TakesEveryKindTheSameWayOnTheQuickWayAsOnTheGeneralOne) {
    // The arguments are counted with select, since the length of a table that ends in nil is not
    // reliable, and unpack gets that count to pass the nil on. The added 0 fills the twin's last
    // parameter. The suffix is then taken out of the twin's message, so that both outcomes read
    // alike.
    Run(R"(gone = Engine.GameObject('gone'):AddComponent(Unit) Engine.Destroy(gone.gameObject)
        unit.ally = unit unit.health = 3
        function Outcome(ok, result)
            return (ok and 'gives ' or 'fails: ') .. tostring(result)
        end
        function Both(name, ...)
            local n, arguments = select('#', ...), {...}
            local quick = Outcome(pcall(Unit[name], unpack(arguments, 1, n)))
            arguments[n + 1] = 0
            local general = Outcome(pcall(Unit[name .. 'Generally'], unpack(arguments, 1, n + 1))):gsub('Generally', '')
            return quick == general and quick or quick .. ' but generally ' .. general
        end)");
    // Destroy takes effect with the next frame; until then gone would still pass as a living unit.
    Frames();
    // A number passes as text, so 12.5 has the length 4, but nothing except a boolean passes as a
    // boolean. The three ways to take a unit differ only for nil: pointer and Ref accept it, the
    // reference does not. A destroyed unit is refused by all three, and not taken for nil.
    const std::pair<const char*, const char*> cases[] = {
        {"'Negate', true", "gives false"},
        {"'Negate', 1", "fails: Unit.Negate: argument 1: expected boolean, got number"},
        {"'Negate', 'true'", "fails: Unit.Negate: argument 1: expected boolean, got string"},
        {"'Negate', nil", "fails: Unit.Negate: argument 1: expected boolean, got nil"},
        {"'Length', 'four'", "gives 4"},
        {"'Length', 12.5", "gives 4"},
        {"'Length', nil", "fails: Unit.Length: argument 1: expected string, got nil"},
        {"'Length', {}", "fails: Unit.Length: argument 1: expected string, got table"},
        {"'Shout', 'hey'", "gives hey!"},
        {"'Shout', 2", "gives 2!"},
        {"'Shout', true", "fails: Unit.Shout: argument 1: expected string, got boolean"},
        {"'AllyOf', unit", "gives Object (Unit)"},
        {"'AllyOf', nil", "gives nil"},
        {"'AllyOf', gone", "fails: Unit.AllyOf: argument 1: expected Unit, got destroyed Unit"},
        {"'AllyOf', unit.transform", "fails: Unit.AllyOf: argument 1: expected Unit, got Transform"},
        {"'AllyOf', '1'", "fails: Unit.AllyOf: argument 1: expected Unit, got string"},
        {"'HealthOf', unit", "gives 3"},
        {"'HealthOf', nil", "fails: Unit.HealthOf: argument 1: expected Unit, got nil"},
        {"'HealthOf', gone", "fails: Unit.HealthOf: argument 1: expected Unit, got destroyed Unit"},
        {"'Kept', unit", "gives Object (Unit)"},
        {"'Kept', nil", "gives nil"},
        {"'Kept', gone", "fails: Unit.Kept: argument 1: expected Unit, got destroyed Unit"},
        {"'NameOf', Unit", "gives Unit"},
        {"'NameOf', Engine.Transform", "gives Transform"},
        {"'NameOf', 'Unit'", "fails: Unit.NameOf: argument 1: expected class, got string"},
        {"'NameOf', nil", "fails: Unit.NameOf: argument 1: expected class, got nil"},
        {"'Doubled', Engine.Vector3(1, 2, 3)", "gives (2, 4, 6)"},
        {"'Doubled', Engine.Vector2(1, 2)", "gives (2, 4, 0)"},
        {"'Doubled', Engine.Color(1, 2, 3)", "fails: Unit.Doubled: argument 1: expected Vector3, got Engine.Color"},
        {"'Doubled', {1, 2, 3}", "fails: Unit.Doubled: argument 1: expected Vector3, got table"},
        {"'Doubled', nil", "fails: Unit.Doubled: argument 1: expected Vector3, got nil"},
        {"'Moody', 5", "gives true"},
        {"'Moody', '5'", "gives true"},
        {"'Moody', 1/0", "fails: Unit.Moody: argument 1: expected Unit.Mood, got inf"},
    };
    for (const auto& [arguments, outcome] : cases) {
        EXPECT_THAT(Eval<std::string>(fmt::format("Both({})", arguments)), HasSubstr(outcome)) << arguments;
    }
}

// A constructor is called straight from the stack too, past the class table, and what it does not expect goes the
// general way.
TEST_F(Binding, ConstructsAsTheGeneralWayWouldOnTheQuickWay) {
    // The '2' is a text and the z is missing, so the second row leaves the quick way and must
    // still give (1, 2, 0).
    const std::pair<const char*, const char*> cases[] = {
        {"Engine.Vector3(1, 2, 3)", "gives (1, 2, 3)"},
        {"Engine.Vector3(1, '2')", "gives (1, 2, 0)"},
        {"Engine.Vector3()", "gives (0, 0, 0)"},
        {"Engine.Vector3('x')", "fails: Engine.Vector3.new: argument 1: expected number, got string"},
        {"Note(5).text", "gives 5"},
        {"Note({})", "fails: Note.new: argument 1: expected string, got table"},
    };
    Run("function Outcome(ok, made) return (ok and 'gives ' or 'fails: ') .. tostring(made) end");
    for (const auto& [call, outcome] : cases) {
        // The call is wrapped in a function so that pcall also catches an error raised while the
        // expression is evaluated.
        EXPECT_EQ(Eval<std::string>(fmt::format("Outcome(pcall(function() return {} end))", call)), outcome) << call;
    }
}

TEST_F(Binding, CallsWithNumbersFlagsAndTextsWithoutAllocating) {
    // Measure takes a view, so even a text too long for a string's own buffer needs no copy on the
    // heap.
    Run("function Calls() for i = 1, 100 do unit:Hit(2) Unit.Measure('a text longer than any in place', true) end end");
    const auto calls = Eval<Callback<void()>>("Calls");
    // The first run may still allocate, for example for what is looked up once and kept; only the
    // second is counted.
    calls();
    EXPECT_EQ(CountAllocations([&] { calls(); }), 0u);
}

TEST_F(Binding, NamesClassAndMemberInEveryMistake) {
    // The text before the colon always names class and member, also when the key is a number, as
    // in unit[1]. NaN is refused where a number is expected. io.stdout and newproxy() are userdata
    // the binding did not make, so the check of the instance must not assume that all userdata is
    // its own.
    const std::pair<const char*, const char*> cases[] = {
        {"return unit.nothing", "Unit.nothing: there is no such member"},
        {"Unit.nothing = 1", "Unit.nothing: there is no such member"},
        {"return unit[1]", "Unit.1: there is no such member"},
        {"unit.Hit = 1", "Unit.Hit: a method cannot be assigned"},
        {"unit.health = 'x'", "Unit.health: expected number, got string"},
        {"unit.health = 0/0", "Unit.health: expected number"},
        {"unit.ally = unit.transform", "Unit.ally: expected Unit, got Transform"},
        {"unit.transform.localPosition = 5", "Transform.localPosition: expected Vector3, got number"},
        {"unit.gameObject.name = {}", "GameObject.name: expected string, got table"},
        {"unit.stats = {{age = 1}}", "Unit.stats: expected list of Stats"},
        {"unit.transform = nil", "Unit.transform: it cannot be assigned"},
        {"return unit.mayDie", "Unit.mayDie: it cannot be read"},
        {"return Unit.health", "Unit.health: it belongs to an instance"},
        {"unit:Hit(1/0)", "Unit.Hit: argument 1: expected integer, got inf"},
        {"Unit.Scale(0/0, 1)", "Unit.Scale: argument 1: expected number, got "},
        {"Unit.Scale('two', 1)", "Unit.Scale: argument 1: expected number, got string"},
        {"Unit.Scale(2)", "Unit.Scale: argument 2: expected integer, got no value"},
        {"unit.Hit(io.stdout)", "Unit.Hit: expected to be called on a Unit, got userdata"},
        {"unit.Hit(newproxy())", "Unit.Hit: expected to be called on a Unit, got userdata"},
        {"Unit.Hit(Engine.Vector3())", "Unit.Hit: expected to be called on a Unit"},
        {"Unit.Pick({}, true)", "Unit.Pick: no form takes (table, boolean)"},
        {"Unit.Fail()", "Unit.Fail: it broke"},
        {"Unit()", "Unit has no constructor"},
        {"unit.gameObject:AddComponent(Note)", "Note is no component"},
        {"unit.gameObject:AddComponent(Engine.Behaviour)", "cannot be made"},
        {"Engine.Yield()", "only inside a coroutine"},
        {"require 'a.b'", "a.b not found"},
        {"require 'ffi'", "ffi not found"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(ErrorOf(script), HasSubstr(message));
}

// Members are found partly by the binding's own script code, which no message may name as the place.
TEST_F(Binding, PlacesEveryMistakeAtTheScriptsLine) {
    // Members of a destroyed object fail in their own way, so the list below needs one.
    Run("gone = Engine.GameObject('gone'):AddComponent(Unit) Engine.Destroy(gone.gameObject)");
    Frames();
    for (const char* mistake : {"return unit.helth", "unit.helth = 1", "unit.Hit = 1", "return gone.health",
                                "gone.health = 1", "unit.health = 'x'", "unit:Hit(1/0)", "return unit.mayDie",
                                "return Unit.health", "Unit.limit = 'x'", "return unit.transform.nothing"}) {
        // Each twice: the first use of a name takes another way than the later ones.
        for (int use = 0; use < 2; ++use) {
            EXPECT_THAT(ErrorOf(fmt::format("local a = 1\n{}", mistake)), testing::MatchesRegex(".*:2: [A-Z].*"))
                << mistake;
        }
    }
}

TEST_F(Binding, OffersTheNearestMembersForAnUnknownOne) {
    // A letter may be missing, swapped with its neighbour or in the wrong case. At most three
    // names are offered: Vector4 has a z as well, but it is left out.
    const std::pair<const char*, const char*> cases[] = {
        {"return unit.helth", "Unit.helth: there is no such member; did you mean health?"},
        {"unit.haelth = 1", "Unit.haelth: there is no such member; did you mean health?"},
        {"return unit.HEALTH", "Unit.HEALTH: there is no such member; did you mean health?"},
        {"unit:Hti(1)", "Unit.Hti: there is no such member; did you mean Hit?"},
        {"unit.hit(1)", "Unit.hit: there is no such member; did you mean Hit?"},
        {"return Unit.Scael(1, 2)", "Unit.Scael: there is no such member; did you mean Scale?"},
        {"Unit.limt = 1", "Unit.limt: there is no such member; did you mean limit?"},
        {"return Engine.Vector3().w", "Vector3.w: there is no such member; did you mean x, y or z?"},
        {"return Engine.Vector4().v", "Vector4.v: there is no such member; did you mean w, x or y?"},
        // The class table offers its static members, an instance its own.
        {"return Unit.helth", "Unit.helth: there is no such member"},
        {"return unit.limt", "Unit.limt: there is no such member"},
        {"return unit.speed", "Unit.speed: there is no such member"},
        {"return unit.Constructor", "Unit.Constructor: there is no such member"},
        {"return unit[1]", "Unit.1: there is no such member"},
    };
    // Comparing the end of the message also proves that nothing is offered where the row shows no
    // suggestion.
    for (const auto& [script, message] : cases) EXPECT_THAT(ErrorOf(script), testing::EndsWith(message)) << script;
}

TEST_F(Binding, SaysWhenAMethodWantedAColon) {
    // With a dot the first argument lands in the place of the instance. The hint appears when the
    // arguments would have fitted the method itself: 2 or '2' is an amount for Hit, and none at
    // all is fine because of the default. 'two' is no number, and (2, 2) is one argument too many,
    // so these keep the plain message.
    const std::pair<const char*, const char*> cases[] = {
        {"unit.Hit(2)", "Unit.Hit: call it with a colon, unit:Hit(...)"},
        {"unit.Hit()", "Unit.Hit: call it with a colon, unit:Hit(...)"},
        {"unit.Hit('2', nil)", "Unit.Hit: call it with a colon, unit:Hit(...)"},
        {"unit.Charge(0.5)", "Unit.Charge: call it with a colon, unit:Charge(...)"},
        {"unit.gameObject.SetActive(false)", "GameObject.SetActive: call it with a colon, gameObject:SetActive(...)"},
        // A wrong instance, or what may be one, keeps the plain message.
        {"Unit.Hit(nil)", "Unit.Hit: expected to be called on a Unit, got nil"},
        {"Unit.Hit({})", "Unit.Hit: expected to be called on a Unit, got table"},
        {"Unit.Hit(unit.transform)", "Unit.Hit: expected to be called on a Unit, got Transform"},
        {"Unit.Hit(unit.transform, 2)", "Unit.Hit: expected to be called on a Unit, got Transform"},
        {"Unit.Hit(2, 2)", "Unit.Hit: expected to be called on a Unit, got number"},
        {"Unit.Hit('two')", "Unit.Hit: expected to be called on a Unit, got string"},
        {"Unit.Charge(print)", "Unit.Charge: expected to be called on a Unit, got function"},
        {"unit.Pick({})", "Unit.Pick: no form takes (table)"},
    };
    for (const auto& [script, message] : cases) EXPECT_THAT(ErrorOf(script), testing::EndsWith(message)) << script;
}

TEST_F(Binding, RefusesADestroyedObject) {
    Run("other = Engine.GameObject('b'):AddComponent(Unit) other.ally = unit Engine.Destroy(unit.gameObject)");
    // Destroy only marks the object, so within the same frame it is still alive.
    EXPECT_FALSE(Eval<bool>("Engine.IsNull(unit)"));
    Frames();
    // The two sides differ from here on: a reference held by C++ reads as nil, while the script's
    // own variable still holds the object and every use of it is an error.
    EXPECT_TRUE(Eval<bool>("Engine.IsNull(unit) and other.ally == nil"));
    EXPECT_THAT(ErrorOf("return unit.health"), HasSubstr("Unit.health: the object has been destroyed"));
    EXPECT_THAT(ErrorOf("unit:Hit()"), HasSubstr("Unit.Hit: the object has been destroyed"));
    EXPECT_THAT(ErrorOf("other.ally = unit"), HasSubstr("got destroyed Unit"));
}

TEST_F(Binding, ShowsAnObjectAsItsNearestBoundClass) {
    SetGlobal("hidden", Spawn<HiddenUnit>());
    // No error means that the members of Unit work on the hidden class and that it is accepted
    // where a Unit is expected.
    EXPECT_EQ(ErrorOf("hidden.health = 1 unit.ally = hidden"), "");

    // Adding a RectTransform takes the place of the plain Transform. The script has already used
    // the old one, and that same variable must now be the new component and show its members.
    Run("place = unit.transform assert(place.childCount == 0) rect = "
        "unit.gameObject:AddComponent(Engine.RectTransform)");
    EXPECT_TRUE(Eval<bool>("rawequal(place, rect) and place.sizeDelta.x == 100"));
}

TEST_F(Binding, AssignsAddsAndRemovesCallbacks) {
    Run("function a() heard = heard .. 'a' end function b() heard = heard .. 'b' end");
    // Each step starts from what the last one left. Removing takes out the latest match: "aba"
    // without a becomes "ab", not "ba". A function that is not in the list changes nothing. A 1 in
    // front removes just as '-=' does, and nil empties the callback.
    const std::pair<const char*, const char*> steps[] = {
        {"a", "a"},           {"{'+=', b}", "ab"}, {"{'+=', a}", "aba"}, {"unit.onHit", "aba"}, {"{'-=', a}", "ab"},
        {"{1, print}", "ab"}, {"{1, a}", "b"},     {"nil", ""},          {"{'+=', b}", "b"}};
    for (const auto& [assigned, heard] : steps) {
        Run(fmt::format("unit.onHit = {} heard = '' unit:Hit()", assigned));
        EXPECT_EQ(Eval<std::string>("heard"), heard) << assigned;
        // Functions dropped by the step are released at a tick, so the next step begins with that
        // done.
        Frames();
    }
    for (const char* wrong : {"5", "true", "'a'", "{}", "unit", "coroutine.create(a)"}) {
        EXPECT_THAT(ErrorOf(std::string("unit.onHit = ") + wrong), HasSubstr("expect valid Delegate"));
    }
    // The refused values have changed nothing, and a callback with a single function reads back as
    // that function.
    EXPECT_TRUE(Eval<bool>("unit.onHit == b"));
}

// A script error leaves a native function by unwinding, through frames that hold strings and lists.
TEST_F(Binding, FreesWhatNativeFramesHoldWhenScriptErrorsLeaveThem) {
    // The three calls fail at different moments: in the body, with both arguments converted; at
    // the second argument of a call that needs only a view of the first; and at the second
    // argument when the first is already a string of its own. The reason has 144 characters, too
    // many for a string's own buffer, so a string that is not freed costs heap.
    Run(R"(function Refuse(times)
        local reason, more = string.rep('a reason longer than a short string ', 4), {'first', 'second', 'third'}
        for i = 1, times do
            assert(not pcall(Unit.Refuse, reason, more))
            assert(not pcall(Unit.Measure, reason, {}))
            assert(not pcall(Unit.Refuse, reason, reason))
        end
        collectgarbage()
    end)");
    const auto refuse = Eval<Callback<void(int)>>("Refuse");
    refuse(1000);
    // Measured after a first round, when whatever is made once already exists. Losing one such
    // string in each of 20000 turns would add almost 3 MB, far above the 64 KB allowed.
    const std::size_t before = LiveHeapBytes();
    refuse(20000);
    EXPECT_LT(LiveHeapBytes(), before + 64 * 1024);
}

TEST_F(Binding, ReportsACallbacksErrorAndGoesOn) {
    std::string hooked;
    *LuaState::errorHook += [&](const std::string& report) { hooked = report; };
    Run("unit.onHit = function() error('boom') end unit.onHit = {'+=', function(n) got = n unit.onHit = nil end}");
    // The first function raises an error and the second must still get its 4. The second also
    // clears the callback while it is being called, so the call must not depend on the list
    // staying as it is.
    unit->onHit(4);
    log.ExpectError("boom");
    EXPECT_THAT(hooked, HasSubstr("stack traceback:"));
    EXPECT_EQ(Eval<int>("got"), 4);
}

TEST_F(Binding, ForgetsTheFunctionsOfAClosedState) {
    // The state is closed from within a function it is running: mayDie enters Lua, which calls
    // Hit, which ends up here.
    unit->onHit = [&](int) { Lua().Close(); };
    Run("unit.mayDie = function() unit:Hit() return true end");
    EXPECT_TRUE(unit->mayDie()); // The script that closed its own state runs to its end.
    EXPECT_FALSE(unit->mayDie);

    // Lua is in use again here, and the callback must stay empty and not find some function of the
    // new state. Calling an empty callback that returns a bool gives false.
    SetGlobal("unit", unit);
    EXPECT_FALSE(unit->mayDie());
}

TEST_F(Binding, ReleasesAFunctionDroppedOnAnotherThreadAtTheNextTick) {
    // The table holds its values weakly, so once the block is left only the callback keeps the
    // function alive, and seen[1] tells whether it has been let go.
    Run("seen = setmetatable({}, {__mode = 'v'}) do local n = 0 seen[1] = function() return n end end unit.onHit = "
        "seen[1]");
    // The exchange moves the only reference into the thread's lambda, and the join makes sure it
    // has been dropped before the checks. A Lua state may not be touched from a second thread, so
    // the release has to wait.
    std::thread([dropped = std::exchange(unit->onHit, nullptr)]() mutable { dropped = nullptr; }).join();
    // collectgarbage returns 0, which counts as true in Lua, so the second half is what decides.
    EXPECT_TRUE(Eval<bool>("collectgarbage() and seen[1] ~= nil"));
    Frames();
    EXPECT_TRUE(Eval<bool>("collectgarbage() and seen[1] == nil"));
}

TEST_F(Binding, LetsCoroutinesWait) {
    // With a quarter of a second per frame, a wait of 0.5 takes exactly two frames.
    clock->step = 0.25;
    // The list begins with false because ipairs would stop at a nil; the loop turns it back into
    // nil, which waits for one frame.
    Run(R"(frames = {}
        coroutine.wrap(function()
            for _, wait in ipairs{false, 0.5, Engine.WaitForEndOfFrame(), Engine.WaitForSeconds(0.25), unit:Charge(0.5)} do
                Engine.Yield(wait or nil)
                table.insert(frames, Engine.Time.frameCount)
            end
            -- A wait may be begun inside pcall, and resumes there.
            assert(pcall(Engine.Yield, 0))
            table.insert(frames, Engine.Time.frameCount)
            error('at the end ' .. unit.health)
        end)())");
    Frames(8);
    // One frame gives 1, half a second 3, the end of the frame is still 3, a quarter gives 4,
    // Charge 6, and the wait of 0 inside pcall 7.
    EXPECT_THAT(Eval<std::vector<int>>("frames"), ElementsAre(1, 3, 3, 4, 6, 7));
    // The 100 shows that Charge had finished before the script went on, and that an error after a
    // wait reaches the log.
    log.ExpectError("at the end 100");
}

TEST_F(Binding, RunsTimersOnGameTime) {
    clock->step = 0.25;
    // The repeating timer fires at 0.5, 1 and 1.5 seconds and the single one at 0.75, which spells
    // "eaee". With four letters the timer cancels itself from inside its own call.
    Run(R"(calls = ''
        Engine.Timer.After(0.75, function() calls = calls .. 'a' end)
        Engine.Timer.Every(0.5, function(id) calls = calls .. 'e' if #calls > 3 then Engine.Timer.Cancel(id) end end))");
    // Three seconds leave room for more calls at 2, 2.5 and 3, which must not come.
    Frames(12);
    EXPECT_EQ(Eval<std::string>("calls"), "eaee");
}

} // namespace vorpel
