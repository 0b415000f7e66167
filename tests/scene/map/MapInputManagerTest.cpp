/*
 * Drives a map with simulated fingers and calls from Lua, and follows its states: a released drag
 * coasts as Tween, and a map beyond its padding returns as Back. The fixture's Lua handlers append
 * a word per event to heard, so one comparison checks both which events came and in what order.
 */
#include "engine/toolkit/graphics/RawImage.h"
#include "scene/map/MapInputManager.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

using Status = MapInputManager::InputStatus;

/// A map in the middle of the screen that can be panned 1000 units each way.
class WorldMap : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        auto& picture = Spawn<RawImage>("Map", &TheCanvas().transform());
        // The range is half of what exceeds the 750 by 1500 screen: (2750 - 750) / 2 and (3500 -
        // 1500) / 2 are both 1000.
        picture.rectTransform().SetSizeDelta({2750, 3500});
        map = &picture.gameObject().AddComponent<MapInputManager>();
        SetGlobal("map", map);
        Run(R"(
            V, heard = Engine.Vector2, ''
            local function note(word) return function(point) heard, at = heard .. word .. ' ', point end end
            map.onHold, map.onClickEvent = note('hold'), note('click')
            map.onBeginDrag, map.onEndDrag = note('begin'), note('end')
            map:SetGotoFinish(note('arrived')))");
        Frames();
    }

    Vector2 Position() const { return map->rectTransform().AnchoredPosition(); }

    std::string TakeHeard() {
        auto heard = Eval<std::string>("heard");
        Run("heard = ''");
        return heard;
    }

    /// Puts two fingers down on either side of `about` and moves them apart by that share of the screen's diagonal.
    void Spread(Vector2 about, float share) {
        const Vector2 apart(0, 50);
        // Each finger takes half of the growth: the diagonal is about 1677, so a share of 0.5
        // moves each by about 419.
        const Vector2 further = apart + Vector2(0, share * std::hypot(750.0f, 1500.0f) / 2);
        Finger(1, TouchPhase::Began, about - apart);
        Finger(2, TouchPhase::Began, about + apart);
        display->Feed(FingerChanged{1, TouchPhase::Moved, about - further, 1});
        Finger(2, TouchPhase::Moved, about + further);
    }

    static constexpr Vector2 middle{375, 750};
    Ref<MapInputManager> map;
};

TEST_F(WorldMap, TakesOnlyASteadyPressForAClick) {
    Drag(middle + Vector2(20, 30), middle + Vector2(24, 30));
    EXPECT_EQ(TakeHeard(), "hold click ");
    // Points arrive relative to the map's centre, and at keeps that of the last event, here the
    // click at the release.
    EXPECT_THAT(Eval<Vector2>("at"), Near(Vector2(24, 30)));
    Drag(middle, middle + Vector2(6, 0));
    EXPECT_EQ(TakeHeard(), "hold ");

    // The image begins at x 377, so the press at 375 hits the map but the release at 379 hits the
    // image. That rules out a click, although 4 units passed above.
    Add<RawImage>({377, 700, 100, 100});
    Drag(middle, middle + Vector2(4, 0));
    EXPECT_EQ(TakeHeard(), "hold ");
}

TEST_F(WorldMap, FollowsADragAndCoastsAlongItsFreeAxis) {
    // 2500 units a second, of which a flick keeps 2000. The drag begins at its first step.
    Run("map.lockX = true map.offset = V(0, 4000)");
    Drag({100, 100}, {700, 1350}, 30);
    EXPECT_EQ(TakeHeard(), "hold begin end ");
    // The coast adds 500, an average of 1000 units a second for half a second. The map ends near
    // 1708, which is why the offset has to widen the range of 1000.
    const float dragged = 1250.0f * 29 / 30;
    Advance(0.4);
    EXPECT_EQ(map->Status(), Status::Tween);
    Advance(0.12);
    EXPECT_EQ(map->Status(), Status::None);
    EXPECT_THAT(Position(), Near(Vector2(0, dragged + 500), 20));
    EXPECT_EQ(Position().x, 0);
}

TEST_F(WorldMap, FollowsADragWhileTimeStandsStill) {
    Run("Engine.Time.timeScale = 0");
    Drag(middle, middle + Vector2(200, 0));
    Run("Engine.Time.timeScale = 1");
    Advance(0.2);
    // 50 of the 200 are missing because the step that begins the drag does not move the map, and
    // no coasting is added.
    EXPECT_THAT(Position(), Near(Vector2(150, 0)));
}

TEST_F(WorldMap, SpringsBackWithinItsPaddingInASecond) {
    Run("map.padding = V(30, 30) map:SafeSetMapPos(V(900, 0))");
    Drag(middle, middle + Vector2(300, 0));
    // The range stops the drag at 1000; the map then comes to rest at 1000 - 30 = 970.
    EXPECT_THAT(Position(), Near(Vector2(1000, 0)));
    Advance(0.9);
    EXPECT_EQ(map->Status(), Status::Back);
    Advance(0.15);
    EXPECT_EQ(map->Status(), Status::None);
    EXPECT_THAT(Position(), Near(Vector2(970, 0)));
}

TEST_F(WorldMap, SpringsBackWhenItCoastsIntoTheEdge) {
    Run("map.padding = V(30, 30) map:SafeSetMapPos(V(-600, 0))");
    // Seven of the eight steps bring the map to -862.5, still short of -970, so the release starts
    // a coast and not a return.
    Drag({700, 750}, {400, 750}, 8);
    EXPECT_EQ(map->Status(), Status::Tween);
    Advance(0.3);
    EXPECT_EQ(map->Status(), Status::Back);
    Advance(1);
    EXPECT_THAT(Position().x, testing::AllOf(testing::Ge(-970), testing::Lt(-940)));
}

TEST_F(WorldMap, ZoomsAboutTheFingersAndEasesBackIntoRange) {
    Run("map.scaleRange = V(1, 1.5) map.scaleRangeForTween = Engine.Vector3(1, 1.8, 3)");
    Spread(middle + Vector2(100, 0), 0.5f);
    EXPECT_EQ(map->Status(), Status::Scale);
    EXPECT_THAT(map->transform().LocalScale(), Near(Vector3(1.8f)));
    // The point under the fingers stays put: its 100 units from the centre grow to 180, so the map
    // shifts by -80.
    EXPECT_THAT(Position(), Near(Vector2(-80, 0), 20));

    Finger(2, TouchPhase::Ended, middle);
    Finger(1, TouchPhase::Ended, middle);
    Advance(4);
    EXPECT_THAT(map->transform().LocalScale(), Near(Vector3(1.5f)));
}

TEST_F(WorldMap, EasesTheZoomBackWhileItCoasts) {
    Run("map.scaleRange = V(1, 1.5) map.offset = V(4000, 4000)");
    Drag({100, 750}, {700, 750}, 30);
    ASSERT_EQ(map->Status(), Status::Tween);
    Run("map.currentScale = 1.8");
    Frames();
    EXPECT_EQ(map->Status(), Status::Tween);
    EXPECT_LT(map->currentScale, 1.8f);
    EXPECT_NEAR(map->transform().LocalScale().x, map->currentScale, 1e-6);
}

TEST_F(WorldMap, TakesInputAgainHoweverAPinchEnds) {
    Spread(middle, 0.1f);
    EXPECT_NEAR(map->currentScale, 1.2, 1e-3);
    TakeHeard();
    Finger(3, TouchPhase::Began, middle);
    for (const int finger : {1, 2, 3}) display->Feed(FingerChanged{finger, TouchPhase::Canceled, middle, 1});
    Frames(2);
    EXPECT_EQ(TakeHeard(), "");
    Click(middle);
    EXPECT_EQ(TakeHeard(), "hold click ");
}

TEST_F(WorldMap, GoesToAPointInATimeThatFollowsDistanceAndFactor) {
    Run("map.offset = V(40000, 0)");
    // Point, factor and seconds: no distance takes a full second, 15708 units half of one, and the
    // same way back at factor 2 half of that.
    const std::tuple<float, int, double> trips[] = {{0, 1, 1}, {15708, 1, 0.5}, {0, 2, 0.25}};
    for (const auto& [x, factor, seconds] : trips) {
        Run(fmt::format("map:Goto(V({}, 0), {})", x, factor));
        Advance(seconds - 0.04);
        EXPECT_EQ(TakeHeard(), "");
        Advance(0.08);
        EXPECT_EQ(TakeHeard(), "arrived ");
        EXPECT_THAT(Position(), Near(Vector2(-x, 0), 0.01f));
    }
    EXPECT_THAT(ErrorOf("map:Goto(V(math.huge, 0), 1)"), HasSubstr("not finite"));
}

TEST_F(WorldMap, MovesAndFocusesWithinItsRange) {
    Run("changes = 0 map.onMapChange = function() changes = changes + 1 end map:MoveTo(V(200, -5000))");
    // The map moves against the point that is asked for, and the 5000 this would give for y is
    // held at 1000.
    EXPECT_THAT(Position(), Near(Vector2(-200, 1000)));
    Run("map:MoveTo(V(0, 0)) map:FocusTo(V(475, 850), 0)");
    // The screen's size less the point: 750 - 475 and 1500 - 850.
    EXPECT_THAT(Position(), Near(Vector2(275, 650)));
    EXPECT_EQ(Eval<int>("changes"), 3);
    EXPECT_EQ(map->Status(), Status::None);

    Run("map:MoveTo(V(0, 0)) map:FocusTo(V(475, 850), 1)");
    Advance(0.5);
    EXPECT_THAT(Position(), Near(Vector2(137.5f, 325), 0.1f));
    Advance(0.6);
    Run("map:MoveTo(V(0, 0))");
    Frames();
    // A timed focus keeps its hold after it has arrived: a frame after MoveTo the map is on the
    // point again.
    EXPECT_THAT(Position(), Near(Vector2(275, 650)));
}

TEST_F(WorldMap, NamesAMissingCanvas) {
    EXPECT_THAT(ErrorOf("Engine.GameObject('Loose'):AddComponent(MapInputManager):MoveTo(V(0, 0))"),
                HasSubstr("MapInputManager on \"Loose\" has no canvas"));
}

} // namespace
} // namespace vorpel
