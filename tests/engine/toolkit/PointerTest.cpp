/*
 * Sends mouse and finger input to graphics and colliders and checks which objects hear which
 * events, and in what order. The handler types write the name of their object and the event to one
 * shared log, which Heard returns and empties. HitAt reduces that to the name of whoever gets a
 * press at a point. Because the log is shared, events left unread by one check would show up in
 * the next.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/CanvasGroup.h"
#include "engine/toolkit/canvas/CanvasScaler.h"
#include "engine/toolkit/canvas/EventSystem.h"
#include "engine/toolkit/canvas/PhysicsRaycaster.h"
#include "engine/toolkit/canvas/RectMask.h"
#include "engine/toolkit/canvas/UIImage.h"
#include "engine/toolkit/controls/Button.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

// Shared by all handlers of a test, so the order of events across objects can be compared too.
Static<std::vector<std::string>> heard;

struct Witness : UIImage {
    void Note(const char* event) const { heard->push_back(Name() + " " + event); }
};

struct Presser : Witness, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

struct Dragger : Presser, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

struct Hoverer : Presser, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

/// An object of the scene that hears every pointer event.
struct Body : Behaviour,
              IPointerEnterHandler,
              IPointerExitHandler,
              IPointerDownHandler,
              IPointerUpHandler,
              IPointerClickHandler,
              IBeginDragHandler,
              IDragHandler,
              IEndDragHandler {
    void Note(const char* event) const { heard->push_back(Name() + " " + event); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class Pointers : public UITest {
protected:
    // Leaves an empty log behind, so each call returns just the events since the last one.
    static std::vector<std::string> Heard() { return std::exchange(*heard, {}); }

    /// Who gets a press there; empty for nobody.
    std::string HitAt(Vector2 point) {
        Click(point);
        const auto events = Heard();
        // An entry is the name, a space and the event, so the name ends at the first space and
        // must not contain one itself.
        return events.empty() ? "" : events[0].substr(0, events[0].find(' '));
    }

    static constexpr Rect square{0, 0, 100, 100};
};

TEST_F(Pointers, GoToTheNearestEnabledHandlersAboveTheHit) {
    auto& outer = Add<Presser>({0, 0, 300, 300}, nullptr, "outer");
    auto& inner = Add<Presser>(square, &outer.transform(), "inner");
    // A second handler on the same object, with the same name in the log: each event must reach
    // both.
    auto& twin = inner.gameObject().AddComponent<Presser>();
    // Fully transparent and without a handler, yet it takes the hit. The event then climbs to the
    // nearest parent that handles it.
    Add<UIImage>(square, &inner.transform()).SetColor(Color::clear);

    Click({50, 50});
    EXPECT_THAT(Heard(), ElementsAre("inner down", "inner down", "inner up", "inner up", "inner click", "inner click"));
    // With both handlers off, the search goes on past inner to outer.
    inner.SetEnabled(false);
    twin.SetEnabled(false);
    Click({50, 50});
    EXPECT_THAT(Heard(), ElementsAre("outer down", "outer up", "outer click"));
}

TEST_F(Pointers, ReleasedElsewhereGiveNoClick) {
    Add<Presser>(square, nullptr, "a");
    Add<Presser>({100, 0, 100, 100}, nullptr, "b");
    Drag({50, 50}, {150, 50});
    // The release goes to the object that was pressed, and b, beneath the pointer by then, hears
    // nothing.
    EXPECT_THAT(Heard(), ElementsAre("a down", "a up"));
}

TEST_F(Pointers, KeepTheClickOnlyWhenThePressedObjectTakesTheDrag) {
    auto& list = Add<Dragger>({0, 0, 300, 300}, nullptr, "list");
    Add<Presser>(square, &list.transform(), "item");

    // Five pixels are too few to start a drag, so the press stays a click. Twenty are enough.
    Drag({50, 50}, {55, 50}, 1);
    EXPECT_THAT(Heard(), ElementsAre("item down", "item up", "item click"));
    Drag({50, 50}, {70, 50}, 1);
    // The list takes over the drag from its item, which gets its release at once, before the first
    // drag event, and loses the click.
    EXPECT_THAT(Heard(), ElementsAre("item down", "list begin", "item up", "list drag", "list end"));
    // Here the pressed object is also the one dragged, so it keeps its click, which comes before
    // the end of the drag.
    Drag({200, 50}, {220, 50}, 1);
    EXPECT_THAT(Heard(), ElementsAre("list down", "list begin", "list drag", "list up", "list click", "list end"));
}

TEST_F(Pointers, OfFingersWorkApartAndTheFirstCountsOnce) {
    Add<Hoverer>(square, nullptr, "a");
    Add<Presser>({100, 0, 100, 100}, nullptr, "b");
    Finger(0, TouchPhase::Began, {50, 50});
    Finger(1, TouchPhase::Began, {150, 50});
    // A cancelled touch releases b without a click, while the first finger goes on holding a.
    Finger(1, TouchPhase::Canceled, {150, 50});
    Finger(0, TouchPhase::Ended, {50, 50});
    // Leaves time for a second set of events from the first finger, which must not come.
    Frames(3);
    EXPECT_THAT(Heard(), ElementsAre("a enter", "a down", "b down", "b up", "a up", "a click", "a exit"));
}

TEST_F(Pointers, AtRestNoticeWhatMovesBeneathThem) {
    auto& target = Add<Hoverer>(square, nullptr, "a");
    Frames();
    // The pointer has not moved yet, so nothing counts as hovered.
    EXPECT_THAT(Heard(), IsEmpty());
    MoveTo({50, 50});
    Feed(WheelTurned{1});
    // Neither the wheel nor the frames at rest may repeat the enter.
    Frames(10);
    target.rectTransform().SetAnchoredPosition({500, 500});
    // The pointer stays where it is. A frame alone has to notice that the target has left.
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("a enter", "a exit"));
}

TEST_F(Pointers, ReachTheCollidersThatACameraShowsByTheRulesOfTheUI) {
    Camera& camera = Spawn<Camera>("Camera");
    camera.gameObject().AddComponent<PhysicsRaycaster>();
    auto& box = Spawn<BoxCollider>("box");
    box.transform().SetPosition({0, 0, 10});
    box.gameObject().AddComponent<Body>();
    // The point is computed from the camera, so the test does not depend on the size of the
    // screen.
    const Vector2 onBox(camera.WorldToScreenPoint({0, 0, 10}));

    Drag(onBox, onBox + Vector2(20, 0), 1);
    EXPECT_THAT(Heard(),
                ElementsAre("box enter", "box down", "box begin", "box drag", "box up", "box click", "box end"));
    // Moves the box away from beneath the resting pointer, so the exit comes without any input.
    box.transform().SetPosition({0, 5, 10});
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("box exit"));
    box.transform().SetPosition({0, 0, 10});
    // A graphic over the same point shields the collider, which hears nothing of the click.
    Add<Presser>(Rect::Between(onBox - Vector2(50), onBox + Vector2(50)), nullptr, "cover");
    Click(onBox);
    EXPECT_THAT(Heard(), ElementsAre("cover down", "cover up", "cover click"));
}

TEST_F(Pointers, HitTheTopmostGraphicThatNothingHides) {
    auto& low = Add<Presser>(square, nullptr, "low");
    auto& panel = Add<Canvas>({0, 0, 60, 60});
    // Reaches beyond its panel, which ends at 60. The probes at 80, 80 therefore hit high outside
    // the panel, and that is what lets a mask on the panel cut it off.
    auto& high = Add<Presser>(square, &panel.transform(), "high");
    EXPECT_EQ(HitAt({80, 80}), "high");

    // Checks both directions: low gets the press while the reason holds, and high gets it again
    // afterwards, so each case starts from the same state.
    const auto expectLowWhile = [&](const char* reason, const std::function<void(bool)>& hide) {
        hide(true);
        EXPECT_EQ(HitAt({80, 80}), "low") << reason;
        hide(false);
        EXPECT_EQ(HitAt({80, 80}), "high") << reason;
    };
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    expectLowWhile("group", [&](bool on) { group.blocksRaycasts = !on; });
    expectLowWhile("target", [&](bool on) { high.raycastTarget = !on; });
    expectLowWhile("canvas", [&](bool on) { panel.SetEnabled(!on); });
    expectLowWhile("scale", [&](bool on) { high.transform().SetLocalScale(Vector3(on ? 0 : 1)); });
    expectLowWhile("siblings", [&](bool on) { low.transform().SetSiblingIndex(on ? 1 : 0); });
    // The function runs twice, so the mask is added the first time and found again the second.
    expectLowWhile("mask", [&](bool on) { panel.gameObject().GetOrAddComponent<RectMask>().SetEnabled(on); });
    // The order of -1 has no effect until overriding is switched on, which the case below does.
    panel.SetSortingOrder(-1);
    expectLowWhile("sorting", [&](bool on) { panel.SetOverrideSorting(on); });
}

TEST_F(Pointers, ReachAScaledCanvasThroughItsCamera) {
    display->size = {1500, 3600};
    auto& camera = Spawn<Camera>();
    camera.transform().SetPosition({5, 20, -3});
    // A tilted and turned camera, so a point is found right only by going through its view and not
    // by treating pixels as positions.
    camera.transform().SetEulerAngles({30, 45, 0});
    TheCanvas().gameObject().AddComponent<CanvasScaler>();
    TheCanvas().SetRenderMode(RenderMode::ScreenSpaceCamera);
    TheCanvas().SetWorldCamera(&camera);
    auto& target = Add<Presser>({100, 100, 100, 100}, nullptr, "a");

    // The scaler halves the screen here, which makes one unit two pixels.
    EXPECT_EQ(TheCanvas().rectTransform().SizeDelta(), Vector2(750, 1800));
    // 220, 380 in pixels is 110, 190 in units. Seen from the centre of the target at 150, 150 that
    // is -40, 40.
    EXPECT_THAT(*ScreenPointToLocalPoint(target.transform(), {220, 380}, &camera), Near(Vector2(-40, 40), 0.05f));
    // The target covers pixels 200 to 400, so 205 lies just inside its left edge and 195 just
    // outside.
    EXPECT_EQ(HitAt({205, 395}), "a");
    EXPECT_EQ(HitAt({195, 395}), "");

    auto& overlay = Spawn<Canvas>();
    // Even with a lower order, a canvas laid over the screen comes before one shown by a camera.
    overlay.SetSortingOrder(-5);
    Add<Presser>({0, 0, 500, 500}, &overlay.transform(), "overlay");
    EXPECT_EQ(HitAt({205, 395}), "overlay");
}

TEST_F(Pointers, AreIgnoredWhileTheEventSystemIsOffAndAPressEndsWithoutAClick) {
    Add<Dragger>(square, nullptr, "a");
    Press({10, 10});
    MoveTo({50, 50});
    // Drops the events of the press and of the drag that the move began, so that what follows
    // stands alone.
    Heard();
    EventSystem::Current().SetEnabled(false);
    Release();
    Click({50, 50});
    EXPECT_THAT(Heard(), IsEmpty());
    EventSystem::Current().SetEnabled(true);
    Frames();
    // The release was missed while the system was off. Once it is on again, a frame closes the
    // open press and drag, without a click.
    EXPECT_THAT(Heard(), ElementsAre("a up", "a end"));
}

TEST_F(Pointers, WorkAgainInTheNextScene) {
    // Switching the system off must not carry over into the scene that replaces this one.
    EventSystem::Current().SetEnabled(false);
    world->ReplaceScene([] {});
    Frames();
    Add<Presser>(square, nullptr, "a");
    EXPECT_EQ(HitAt({50, 50}), "a");
}

} // namespace
} // namespace vorpel
