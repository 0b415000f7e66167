/*
 * Puts box colliders into a world and observes them in two ways: through a listener that writes
 * each contact's beginning and end into a string, and through rays. Contacts are reported while
 * time advances, so FeltBy runs a few frames and then takes the string. Rays are cast without a
 * frame in between and must see the boxes where they were just placed.
 */
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

class Feeler final : public Behaviour, public ContactListener {
public:
    void OnCollisionEnter(GameObject& other) override {
        felt += "+" + other.Name();
        onEnter(&other);
    }

    // The other object may already be destroyed when a contact ends, so it comes as a handle that
    // can be empty.
    void OnCollisionExit(const Ref<GameObject>& other) override { felt += "-" + (other ? other->Name() : "gone"); }

    std::string felt;
    Callback<void(Ref<GameObject>)> onEnter;
};

class Colliders : public EngineTest {
protected:
    static BoxCollider& BoxAt(const std::string& name, Vector3 position) {
        auto& box = Spawn<BoxCollider>(name);
        box.transform().SetPosition(position);
        return box;
    }

    std::string FeltBy(Feeler& feeler) {
        Advance(0.05);
        // Emptying the string lets each call return just what was felt since the last one.
        return std::exchange(feeler.felt, "");
    }
};

TEST_F(Colliders, ReportContactsHoweverTheyComeAndGo) {
    auto& feeler = BoxAt("a", {}).gameObject().AddComponent<Feeler>();
    // This box lies inside the first one of the same object, and the two must not report each
    // other.
    feeler.gameObject().AddComponent<BoxCollider>().SetSize(Vector3(0.1f));
    SetGlobal("b", BoxAt("b", {5, 0, 0}));
    Run("cart = Engine.GameObject('cart').transform b.transform:SetParent(cart) V = Engine.Vector3");
    // The steps build on each other. After the cart has moved, b stands at x = 1.8 and reaches
    // down to 1.3, past a's side at 0.5. A width of 3 brings it to 0.3, a quarter turn takes it
    // back to 1.3, and a depth scaled by -3 brings it to 0.3 again.
    const std::pair<const char*, const char*> steps[] = {
        {"", ""},
        {"b.transform.position = V(0.9, 0, 0)", "+b"},
        {"b.transform.position = V(0.8, 0.1, 0)", ""},
        {"cart.position = V(1, 0, 0)", "-b"},
        {"b.size = V(3, 1, 1)", "+b"},
        {"b.transform.eulerAngles = V(0, 90, 0)", "-b"},
        {"b.transform.localScale = V(1, 1, -3)", "+b"},
        {"b.enabled = false", "-b"},
        {"b.enabled = true", "+b"},
        {"b.gameObject:SetActive(false) b.gameObject:SetActive(true)", "-b+b"},
        {"b.center = V(math.huge, 0, 0)", "-b"},
        {"b.center = V(0, 0, 0)", "+b"},
        {"Engine.Destroy(b.gameObject)", "-gone"},
    };
    for (const auto& [script, felt] : steps) {
        Run(script);
        EXPECT_EQ(FeltBy(feeler), felt) << script;
    }
}

TEST_F(Colliders, MayBeDestroyedAndMadeInsideAContact) {
    auto& feeler = BoxAt("a", {}).gameObject().AddComponent<Feeler>();
    BoxAt("b", {0.9f, 0, 0});
    feeler.onEnter = [&](const Ref<GameObject>& other) {
        DestroyImmediate(other);
        // Cleared from inside its own call; otherwise c would be destroyed in turn when it touches
        // a.
        feeler.onEnter = nullptr;
        BoxAt("c", {-0.9f, 0, 0});
    };
    // b was destroyed during its own entering, so its exit finds an empty handle.
    EXPECT_EQ(FeltBy(feeler), "+b-gone+c");
}

TEST_F(Colliders, AreHitByRaysWhereTheyStandNow) {
    BoxAt("far", {0, 0, 10}).gameObject().SetLayer(5);
    BoxAt("near", {0, 0, 5});
    BoxAt("diamond", {10, 0, 0}).transform().SetEulerAngles({0, 45, 0});
    Run("V = Engine.Vector3 function Cast(...) local hit = Engine.Physics.Raycast(...) "
        "return hit and ('%s %.2f'):format(hit.collider.name, hit.distance) or 'nothing' end");
    // Faces lie 0.5 before the centres, so the box at 5 is hit at 4.5, and the diamond's edge at
    // 10 - 0.707 = 9.29. A ray that starts inside a box passes it by. The mask 32 is 1 << 5, the
    // layer of the far box. The ray at (10.6, 0.6) falls within the diamond's bounds but misses
    // its sides.
    const std::pair<const char*, const char*> cases[] = {
        {"V(0, 0, 0), V(0, 0, 3)", "near 4.50"},        {"V(0, 0, 20), V(0, 0, -1)", "far 9.50"},
        {"V(0, 0, 5), V(0, 0, 1)", "far 4.50"},         {"V(0, 0, 0), V(0, 0, 1), 100, 32", "far 9.50"},
        {"V(0, 0, 0), V(1, 0, 0)", "diamond 9.29"},     {"V(10.6, 5, 0.6), V(0, -1, 0)", "nothing"},
        {"V(0, 0, 0), V(0, 0, 1), 4", "nothing"},       {"V(0, 0, 0), V(0, 0, 0)", "nothing"},
        {"V(math.huge, 0, 0), V(-1, 0, 0)", "nothing"},
    };
    for (const auto& [arguments, hit] : cases)
        EXPECT_EQ(Eval<std::string>(fmt::format("Cast({})", arguments)), hit) << arguments;

    // Falls from y = 3 onto the top of the near box, so the normal points up.
    const auto hit = Physics::Raycast({{0.25f, 3, 5}, -axis::up});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, Near(Vector3(0.25f, 0.5f, 5)));
    EXPECT_THAT(hit->normal, Near(axis::up));
}

} // namespace
} // namespace vorpel
