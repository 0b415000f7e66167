/*
 * Feeds mouse and touch events to the display and checks which collider's name the click callback
 * hands out. A single test builds the scene once and then plays a table of event lists in order,
 * so the handler's state carries over from one step to the next. The names gather in one string,
 * which is emptied after each step.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/toolkit/graphics/RawImage.h"
#include "support/EngineTest.h"
#include "support/Scenery.h"
#include "ui/controls/input/ModelClickHandler.h"

namespace vorpel {
namespace {

using ModelClicks = EngineTest;

TEST_F(ModelClicks, ReachTheColliderUnderAPlainPress) {
    std::string clicked;
    SpawnFlatCamera().gameObject().AddComponent<ModelClickHandler>().onClick = [&](const Ref<GameObject>& object) {
        // Names are appended, so a press that is reported twice would show up as TowerTower.
        clicked += object->Name();
    };
    Spawn<BoxCollider>("Tower");
    Spawn<BoxCollider>("Distant").transform().SetPosition({0, -1, 1000});
    // The button sits 200 above the middle at y 750, where the press at 950 meets it.
    Spawn<RawImage>("Button", &Spawn<Canvas>().transform()).rectTransform().SetAnchoredPosition({0, 200});

    constexpr Vector2 middle{375, 750};
    const auto press = [](Vector2 at, bool isDown = true) { return MouseButtonChanged{0, isDown, at}; };
    const auto finger = [&](int id, TouchPhase phase) { return FingerChanged{id, phase, middle}; };
    const std::tuple<const char*, std::vector<DisplayEvent>, const char*> steps[] = {
        {"a held mouse button", {press(middle)}, "Tower"},
        {"its release", {press(middle, false)}, ""},
        {"out of reach", {press({375, 100}), press({375, 100}, false)}, ""},
        {"on the UI", {press({375, 950}), press({375, 950}, false)}, ""},
        {"a tap", {finger(0, TouchPhase::Began), finger(0, TouchPhase::Ended)}, "Tower"},
        {"a second tap", {finger(0, TouchPhase::Began), finger(0, TouchPhase::Ended)}, ""},
    };
    const auto play = [&](const std::vector<DisplayEvent>& events) {
        for (const DisplayEvent& event : events) display->Feed(event);
        Frames(3);
        return std::exchange(clicked, "");
    };
    Frames();
    for (const auto& [what, events, name] : steps) EXPECT_EQ(play(events), name) << what;
    // A tap right after another reports nothing, so the clock moves on first to keep that from
    // being the reason why two fingers report nothing.
    Advance(2);
    EXPECT_EQ(play({finger(0, TouchPhase::Began), finger(1, TouchPhase::Began)}), "");
}

} // namespace
} // namespace vorpel
