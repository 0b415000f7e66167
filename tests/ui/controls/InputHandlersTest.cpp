/*
 * Feeds mouse events to the input components and checks which callbacks fire, in what order, and
 * where dragged objects end up. Scripts note callbacks with hear, and Heard hands over the notes
 * and clears them. Because each mouse action runs a frame of its own, a press that is followed by
 * one extra frame is held for two. Waits are chosen well away from the thresholds, so the tests do
 * not hang on a single frame.
 */
#include "engine/toolkit/controls/Button.h"
#include "support/ControlTest.h"
#include "ui/controls/input/DragHandler.h"
#include "ui/controls/input/EDDragHandler.h"
#include "ui/controls/input/EDDragReceiver.h"
#include "ui/controls/input/GameObjectDragHandler.h"
#include "ui/controls/input/GestureRecognizer.h"
#include "ui/controls/input/InputBlockCD.h"
#include "ui/controls/input/MouseEffect.h"
#include "ui/controls/input/MouseEvent.h"
#include "ui/controls/input/OnRectTransformDimensionsChangeDispatcher.h"
#include "ui/controls/input/PointerHandler.h"
#include "ui/controls/lists/TScroller.h"

namespace vorpel {
namespace {

using InputHandlers = ControlTest;

// A handler whose long click is tied to a button on the same object, with both the long click and
// its cancelling noted.
class LongClick : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        AddControl<PointerHandler>("handler");
        Run(R"(button = handler.gameObject:AddComponent(Engine.Button)
               handler.longClickButton = button
               handler.onLongClick = PointerHandler.OnLongClickEvent()
               handler.onLongClick:AddListener(hear('long'))
               handler.onLongClickCancel:AddListener(hear('cancel')))");
    }
};

TEST_F(LongClick, RepeatsWhileHeldAndReportsZeroForATap) {
    // Half a second is enough for two repeats. A tenth is too short for the first, so the release
    // reports a count of 0; the cancel follows in both cases.
    for (const auto& [seconds, heard] : {std::pair(0.5, "long:1 long:2 cancel"), {0.1, "long:0 cancel"}}) {
        Press(inside);
        Advance(seconds);
        Release();
        EXPECT_EQ(Heard(), heard);
    }
    // Without a button to go with it, neither a long click nor a cancel is reported. The plain
    // pointer callback still gets the screen position, with z as 0.
    Run("handler.longClickButton = nil; handler.onPointerDown = function(point) at = point end");
    Click(inside);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Eval<Vector3>("at"), Vector3(inside, 0));
    // A click event passes no count, so it is refused in place of a long click event.
    EXPECT_THAT(ErrorOf("handler.onLongClick = button.onClick"), HasSubstr("other arguments"));
}

TEST_F(LongClick, EndsWithAReleaseOrAnExitThoughItsButtonWasLocked) {
    for (const bool leaves : {false, true}) {
        Run("button.interactable = true");
        Press(inside);
        Advance(0.3);
        // Locking the button midway must not lose the end of the press. The second of waiting
        // afterwards shows that the repeats have stopped and that cancel came once.
        Run("button.interactable = false");
        leaves ? MoveTo(outside) : Release();
        Advance(1);
        EXPECT_EQ(Heard(), "long:1 cancel");
    }
}

TEST_F(LongClick, CanOutlastAnExitUntilAReleaseAnywhere) {
    // In this mode leaving is not reported and does not cancel, so the count goes on outside. The
    // later click elsewhere is heard as another "up", but has nothing left to cancel.
    Run("handler.useGlobalMouseUp = true; handler.onPointerUp = hear('up'); handler.onPointerExit = hear('exit')");
    Press(inside);
    MoveTo(outside);
    Advance(0.3);
    Release();
    Click(outside);
    EXPECT_EQ(Heard(), "long:1 up cancel up");
}

TEST_F(InputHandlers, ADragIsNoClickOnceAScriptHearsIt) {
    AddControl<DragHandler>("handler");
    Run("handler.onClick = hear('click'); handler.onBeginDrag = hear('begin'); handler.onEndDrag = hear('end')");
    Drag(inside, inside + Vector2(30, 0), 1);
    // Listening to the begin and the end alone does not suppress the click; a listener for onDrag
    // does, as the second half shows.
    EXPECT_EQ(Heard(), "begin click end");
    // Without the threshold a move of 2 pixels is already a drag.
    Run("handler.useDragThreshold = false; handler.onDrag = function(event) hear('drag')(event.delta.x) end");
    Drag(inside, inside + Vector2(2, 0), 1);
    EXPECT_EQ(Heard(), "begin drag:2 end");
}

TEST_F(InputHandlers, ADraggedObjectStaysOnTheScreen) {
    RectTransform& rect = AddControl<GameObjectDragHandler>("handler").rectTransform();
    rect.SetAnchorMin(Vector2(0.5f));
    rect.SetAnchorMax(Vector2(0.5f));
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({-5000, 0});
    Frames();
    // The pivot is the lower left corner and the anchor the middle of a canvas 750 wide, so the
    // left edge of the screen is at -375.
    EXPECT_THAT(rect.AnchoredPosition(), Near(Vector2(-375, 0)));
    Drag({10, 760}, {740, 800}, 10);
    // On the right x stops at 375 less the width of 200. The height grows by 36 and not 40: nine
    // of the ten steps of 4 count.
    EXPECT_THAT(rect.AnchoredPosition(), Near(Vector2(175, 36)));
}

TEST_F(InputHandlers, ADragThatAnItemDeclinesGoesToTheScrollerOnce) {
    auto& scroller = AddControl<TScroller>("scroller", {0, 0, 750, 600});
    scroller.SetContentSize(5000);
    scroller.gameObject().AddComponent<EDDragReceiver>();
    AddControl<EDDragHandler>("item", box, &scroller.transform());
    // The item accepts only drags that run mainly sideways; it declines by not calling AcceptDrag.
    Run(R"(item.onBeginDrag = function(_, way) if math.abs(way.x) > 0.7 then item:AcceptDrag() end end
           item.onEndDrag = hear('item'); scroller.endDragHandler = hear('scroller'))");
    Drag(inside, inside + Vector2(200, 0));
    EXPECT_EQ(Heard(), "item");
    EXPECT_EQ(scroller.currentPos, 0);
    Drag(inside, inside + Vector2(0, 200));
    EXPECT_EQ(Heard(), "scroller");
    // The scroller has moved and its end handler was heard once, so the drag did not reach it by
    // two ways.
    EXPECT_LT(scroller.currentPos, -100);
    Drag({500, 100}, {500, 300});
    EXPECT_EQ(Heard(), "scroller");
}

TEST_F(InputHandlers, ADragHandedToItsOwnObjectGoesNowhere) {
    // The receiver's handler is the very one that passes drags on to it. The two must not hand the
    // drag back and forth without end.
    AddControl<EDDragReceiver>("receiver").gameObject().AddComponent<EDDragHandler>();
    Drag(inside, outside);
    EXPECT_TRUE(Eval<bool>("receiver.dragHandler == receiver:GetComponent(EDDragHandler)"));
}

TEST_F(InputHandlers, AnEdgeSwipeClosesTheViewWhenLongOrQuick) {
    RectTransform& view = AddControl<GestureRecognizer>("view", {0, 0, 750, 1500}).rectTransform();
    view.SetAnchorMin(Vector2(0.5f));
    view.SetAnchorMax(Vector2(0.5f));
    auto& back = Add<RectTransform>(box);
    SetGlobal("back", &back);
    Run("view.backRt = back; view.ViewDisappear = hear('gone')");

    struct Swipe {
        float start, way, flick, end;
    };
    // In turn: a long swipe that starts too far from the edge, a long one from the edge, a short
    // slow one, and a short one with a quick end. Only the second and the fourth close the view,
    // moving it by the full width of 750.
    for (const Swipe& swipe : {Swipe{112, 400, 0, 0}, {20, 400, 0, 750}, {20, 100, 3, 0}, {20, 100, 8, 750}}) {
        view.SetAnchoredPosition({0, 0});
        Press({swipe.start, 700});
        MoveTo({swipe.start + swipe.way, 700});
        // The button goes up at a new position, so the last stretch, the flick, is covered within
        // a single frame.
        Feed(MouseButtonChanged{0, false, {swipe.start + swipe.way + swipe.flick, 700}});
        Advance(0.1);
        // The view is still sliding after 0.1 s, and closing is reported only once it has arrived.
        EXPECT_EQ(Heard(), "");
        Advance(0.3);
        EXPECT_NEAR(view.AnchoredPosition().x, swipe.end, 0.01);
        EXPECT_EQ(Heard(), swipe.end > 0 ? "gone" : "");
        if (swipe.start < 75) {
            // The view behind moves at a quarter of the pace: from -187.5 while it is covered to 0
            // when the front view is gone.
            EXPECT_NEAR(back.AnchoredPosition().x, (swipe.end - 750) / 4, 0.01);
        }
    }
}

TEST_F(InputHandlers, IdleTimersStartAgainWithEachPress) {
    AddControl<InputBlockCD>("repeating");
    AddControl<MouseEvent>("once");
    Run(R"(repeating.blockCD = 1; repeating.blockDown = hear('idle'); repeating:startCD()
           once.unclickTime = 1; once.isUnclickWait = true
           once.unclickCallback = hear('once'); once.onMouseDown = hear('held'))");
    Advance(0.8);
    // Without a fresh start the timers would reach 1.6 s below and fire. The mouse is down for two
    // frames, hence "held" twice.
    Press(outside);
    Frames();
    Release();
    Advance(0.8);
    EXPECT_EQ(Heard(), "held held");
    Advance(1.5);
    // About 2.3 s after the press the repeating timer has fired twice and the other once. Their
    // first firings fall due together, so either order will do.
    EXPECT_THAT(Heard(), testing::AnyOf("idle once idle", "once idle idle"));
}

TEST_F(InputHandlers, TapEffectsAreUsedAgainAndNeverLeftShowing) {
    auto& effects = Add<MouseEffect>(box);
    Transform& layer = Add<RectTransform>({0, 0, 750, 1500});
    effects.follow = &GameObject::Create("Spark", &layer).AddComponent<RectTransform>();
    effects.follow->gameObject().SetActive(false);
    Click(inside);
    // Child 0 is the inactive pattern, and child 1 the copy made for the tap.
    const GameObject& spark = layer.GetChild(1).gameObject();
    EXPECT_TRUE(spark.ActiveSelf());
    EXPECT_THAT(spark.transform().Position(), Near(Vector3(inside, 0)));
    Advance(0.6);
    EXPECT_FALSE(spark.ActiveSelf());
    Click(outside);
    // Still two children: the second tap took the hidden copy again.
    EXPECT_EQ(layer.ChildCount(), 2);
    // The copy is showing at this moment, so it has to be hidden along with the component that
    // would have timed it.
    effects.gameObject().SetActive(false);
    Frames();
    EXPECT_FALSE(spark.ActiveSelf());
}

TEST_F(InputHandlers, ARectTellsOfEachChangeOfItsSizeButNotOfAMove) {
    auto& parent = Add<RectTransform>({0, 0, 300, 100});
    auto& watcher = Add<OnRectTransformDimensionsChangeDispatcher>({0, 0, 100, 100}, &parent);
    RectTransform& rect = watcher.rectTransform();
    int changes = 0;
    watcher.onChange = [&] { ++changes; };
    // Clears the count first, so notices from setting up do not matter, and runs a frame so that a
    // late notice is counted too.
    const auto changesAfter = [&](const std::function<void()>& change) {
        changes = 0;
        change();
        Frames();
        return changes;
    };
    EXPECT_EQ(changesAfter([&] { rect.SetSizeDelta({120, 100}); }), 1);
    EXPECT_EQ(changesAfter([&] { rect.SetSizeDelta({120, 100}); }), 0);
    EXPECT_EQ(changesAfter([&] { rect.SetAnchoredPosition({40, 40}); }), 0);
    EXPECT_EQ(changesAfter([&] { rect.SetAnchorMax({1, 0}); }), 1);
    // The anchors now span the parent's width, so a change of the parent resizes the child: 400 +
    // 120 = 520.
    EXPECT_EQ(changesAfter([&] { parent.SetSizeDelta({400, 100}); }), 1);
    EXPECT_EQ(rect.GetRect().width, 520);
}

} // namespace
} // namespace vorpel
