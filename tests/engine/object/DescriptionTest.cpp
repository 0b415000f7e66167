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

using Descriptions = EngineTest;

TEST_F(Descriptions, TellAnObjectItsClassInItsOwnConstructor) {
    EXPECT_EQ(GameObject::Create("a").AddComponent<Sentry>().madeAs, "Sentry");
    EXPECT_EQ(ClassOf<Keepsake>().MakeObject().As<Keepsake>()->madeAs, "Keepsake");
    EXPECT_EQ(Make<Keepsake>()->madeAs, "Keepsake");
}

} // namespace
} // namespace vorpel
