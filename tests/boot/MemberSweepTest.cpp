/*
 * Calls the scripted members of each bound class with awkward values, to show that the worst
 * outcome is a script error and not a crash. The Lua helpers build the values and swallow errors
 * with pcall; the C++ side decides which member to call and picks arguments by their position in
 * the value list. Eight test instances share the classes, and each class gets a freshly launched
 * game. There is no expectation on results: getting to the end is the test.
 */
#include <random>
#include <set>

#include "boot/BindCustom.h"
#include "support/GameTest.h"

namespace vorpel {
namespace {

/// What blocks, quits, reaches beyond this machine or crashes by design.
const std::set<std::string_view> sweepSkips = {"Quit",    "ReStart",   "StartDebug",   "Read",
                                               "Connect", "TestCrash", "TestException"};

// The picks are positions in the table from Values, so its order has to match FittingValues and
// its length sweepValueCount. The table is built anew for each use, so a call that destroys an
// object does not spoil the next. The last vector comes out as infinity, NaN and -1e38. Call gives
// unpack an explicit end because an argument may be nil, which would otherwise cut the list short.
constexpr const char* sweepScript = R"(
    local gone = Engine.GameObject('gone') Engine.DestroyImmediate(gone)
    function Values(self)
        local other = Engine.GameObject('other')
        return {n = 27, nil, true, false, 0, 1, 2, -1, 0.5, 2^31, -2^31, 1e30, 1/0, -1/0, 0/0, '', '127.0.0.1:1', {}, {1, 2},
                {'127.0.0.1:1'}, function() end, gone, other, other.transform, self, Engine.Bytes('127.0.0.1:1'),
                Engine.Vector3(1, 2, 3), Engine.Vector3(1/0, 1/0, -1e38) - Engine.Vector3(0, 1/0, 0)}
    end
    function Make(class, isComponent)
        local made, instance = pcall(function()
            return isComponent and Engine.GameObject('host'):AddComponent(class) or class()
        end)
        return made and instance or nil
    end
    function Assign(owner, name, pick)
        pcall(function() owner[name] = Values(self)[pick] end)
        pcall(function() return owner[name] end)
    end
    function Call(owner, name, isStatic, ...)
        local values, arguments = Values(self), {...}
        for i, pick in ipairs{...} do arguments[i] = values[pick] end
        pcall(function(...)
            if isStatic then owner[name](...) else owner[name](owner, ...) end
        end, unpack(arguments, 1, select('#', ...)))
    end)";

constexpr int sweepValueCount = 27;

/// The positions among those values that a parameter of this type would take, so that calls get past the binding.
std::vector<int> FittingValues(const TypeInfo& type) {
    switch (type.kind) {
        case Kind::Bool: return {2, 3};
        case Kind::Number: return {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        case Kind::Text: return {15, 16};
        case Kind::List: return {17, type.element->kind == Kind::Text ? 19 : 18};
        case Kind::Callback: return {1, 20};
        case Kind::Bytes: return {25};
        case Kind::Vector2:
        case Kind::Vector3: return {26, 27};
        default: return {1, 17, 21, 22, 23, 24};
    }
}

} // namespace

class MemberSweep : public GameTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int rounds = 8;

    void Sweep(const ClassInfo& type) {
        Run(sweepScript);
        SetGlobal("class", type);
        std::vector<const Member*> members = type.Members(Scripted);
        // Members that Behaviour or its bases own are dropped from derived classes, which would
        // repeat them in every sweep. They are still tried on the class that owns them.
        std::erase_if(members, [&](const Member* member) {
            const bool isKernels = member->owner != &type && ClassOf<Behaviour>().Is(*member->owner);
            return isKernels || sweepSkips.contains(member->name);
        });
        for (int round = 0; round < rounds; ++round) {
            // Earlier calls may have destroyed the object, so each round makes a new one. Where
            // that fails, self is nil and calls on it end in errors that pcall catches.
            Run(fmt::format("self = Make(class, {})", type.Is(ClassOf<Component>())));
            std::shuffle(members.begin(), members.end(), random);
            for (const Member* member : members) Try(*member);
            // Gives whatever the calls set going a chance to run before the object is replaced.
            Frames(2);
        }
    }

    void Try(const Member& member) {
        const char* owner = member.isStatic ? "class" : "self";
        if (member.role == Member::Role::Field) {
            return Run(fmt::format("Assign({}, '{}', {})", owner, member.name, Pick(*member.type)));
        }
        std::string picks;
        for (const TypeInfo* parameter : member.parameters) picks += fmt::format(", {}", Pick(*parameter));
        if (member.role == Member::Role::Constructor) {
            // The class is wrapped in a table so that Call, which looks up owner[name], finds it
            // at index 1 and calls it like a static function.
            return Run(fmt::format("Call({{class}}, 1, true{})", picks));
        }
        Run(fmt::format("Call({}, '{}', {}{})", owner, member.name, member.isStatic, picks));
    }

    // One time in eight a parameter gets any of the 27 values, to test the binding's own checks.
    // Texts and lists of texts keep to the fitting ones.
    int Pick(const TypeInfo& type) {
        const std::vector<int> fitting = FittingValues(type);
        // A number would pass for a text, and a text for an address, which must stay on this machine.
        const bool takesText = type.kind == Kind::Text || (type.element && type.element->kind == Kind::Text);
        return !takesText && random() % 8 == 0 ? 1 + static_cast<int>(random() % sweepValueCount)
                                               : fitting[random() % fitting.size()];
    }

    std::mt19937 random;
};

constexpr int sweepShares = 8;

TEST_P(MemberSweep, EndsInAResultOrAScriptError) {
    std::vector<const ClassInfo*> classes = BindCustom::GetBindList();
    for (const Listing listing : {Listing::Engine, Listing::Toolkit}) {
        for (const ClassInfo* type : ClassInfo::Listed(listing)) classes.push_back(type);
    }
    Pack();
    const auto home = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path()); // Texts are taken for paths.
    // Share 2 takes classes 2, 10, 18 and so on, so the shares cover the list without overlap.
    for (size_t i = GetParam(); i < classes.size(); i += sweepShares) {
        std::cerr << classes[i]->name << '\n'; // A crash leaves no other trace.
        // Seeding for each class makes its calls repeatable, whatever ran before it.
        random.seed(classes[i]->name.size());
        Launch();
        AwaitScripts();
        Sweep(*classes[i]);
    }
    // The world ends while the working folder is still the temporary one, so that nothing it
    // writes late lands in the original.
    EndWorld();
    std::filesystem::current_path(home);
    // Warnings and errors are a fair answer to such arguments, so they are taken without a look.
    log.Take(LogLevel::Warn);
    log.Take(LogLevel::Error);
}

INSTANTIATE_TEST_SUITE_P(Share, MemberSweep, testing::Range(0, sweepShares));

} // namespace vorpel
