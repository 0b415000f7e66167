/*
 * Checks what class descriptions promise to native code and scripts: an object knows its class
 * while it is being constructed, whichever way it is made, and what was said of a member stays
 * with it as the class grows.
 */
#include "support/EngineTest.h"

namespace vorpel {
namespace {

/// Says in its constructor what it is.
struct Sentry : Behaviour {
    Sentry() : madeAs(Type().name) {}
    std::string madeAs;
};

struct Keepsake : Object {
    Keepsake() : madeAs(Type().name) {}
    std::string madeAs;
};

/// Many members, described with options that were kept while the rest were added, under names that were built.
struct Crowded : Record {
    static void Describe(Class<Crowded, Record>& c) {
        // The options must outlive the growth of the member list, so they cannot point into
        // storage that moves. The name is a temporary and has to be copied.
        MemberOptions first = c.Field<&Crowded::values>(std::string("fir") + "st", Authored);
        for (int i = 0; i < 40; ++i) c.Method<&Crowded::Sum>(fmt::format("Sum{}", i));
        first.Header(std::string("Head") + "ing").Range(1, 2);
        c.Method<&Crowded::Sum>("Total").Defaults(7);
    }

    int Sum(int more) const { return values[0] + more; }
    std::vector<int> values{1};
};

} // namespace

VORPEL_REGISTER(Crowded);

namespace {

using Descriptions = EngineTest;

TEST_F(Descriptions, TellAnObjectItsClassInItsOwnConstructor) {
    EXPECT_EQ(GameObject::Create("a").AddComponent<Sentry>().madeAs, "Sentry");
    EXPECT_EQ(ClassOf<Keepsake>().MakeObject().As<Keepsake>()->madeAs, "Keepsake");
    EXPECT_EQ(Make<Keepsake>()->madeAs, "Keepsake");
}

TEST_F(Descriptions, KeepWhatWasSaidOfAMemberWhileMoreAreDescribed) {
    const Member& first = *ClassOf<Crowded>().FindField("first", Authored);
    EXPECT_EQ(first.presentation.header, "Heading");
    EXPECT_EQ(first.presentation.range, std::pair(1.0f, 2.0f));
    EXPECT_EQ(ClassOf<Crowded>().members.size(), 42u);
    // The field has index 0, so Sum0 to Sum39 take 1 to 40 and Total comes last, at 41.
    EXPECT_EQ(ClassOf<Crowded>().members[40].name, "Sum39");

    SetGlobal("crowded", std::make_shared<Crowded>());
    // Sum39 gives 1 + 2 = 3, and Total with its default of 7 gives 8.
    EXPECT_EQ(Eval<int>("crowded:Sum39(2) + crowded:Total()"), 11);
}

} // namespace
} // namespace vorpel
