/*
 * Plays fingers and presses against the scripted input components of a battle and compares what
 * their callbacks were told. Callbacks made by the Lua function Teller add their name and
 * arguments to one list, which Told hands over as a string and empties, so a check covers just
 * what happened since the last one. The movement stick has a fixture of its own with a control and
 * a thumb. The other tests build their panels themselves, and the last one puts colliders in front
 * of a camera to see how clicks pass from the UI to the scene.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/canvas/PhysicsRaycaster.h"
#include "engine/toolkit/controls/VirtualJoystick.h"
#include "engine/toolkit/graphics/RawImage.h"
#include "scene/battle/Joystick.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

/// A canvas whose middle is at (375, 750), and a script's list of what it has been told.
class BattleInput : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A callback from Teller writes vectors as two rounded numbers and other values as
        // tostring gives them: Teller('touch') called with the point (200, 300) adds "touch 200
        // 300". The loop uses ipairs, so it stops at the first nil argument.
        Run(R"(told = {}
               function Teller(name) return function(...)
                   local words = {name}
                   for _, value in ipairs{...} do
                       words[#words + 1] = type(value) == 'userdata' and ('%.0f %.0f'):format(value.x, value.y) or tostring(value)
                   end
                   told[#told + 1] = table.concat(words, ' ')
               end end)");
    }

    // Makes a square image around the middle of its parent, which is the canvas if none is given.
    RawImage& Panel(const std::string& name, float size, Transform* parent = nullptr) {
        auto& image = Spawn<RawImage>(name, parent ? parent : &TheCanvas().transform());
        image.rectTransform().SetSizeDelta(Vector2(size));
        return image;
    }

    std::string Told() {
        // The list is emptied in the same call that reads it. A test can therefore also call this
        // just to forget what came before.
        return Lua().DoString("local all = table.concat(told, ', ') told = {} return all").As<std::string>();
    }
};

/// The control has a radius of 100 pixels.
class MovementStick : public BattleInput {
protected:
    void SetUp() override {
        BattleInput::SetUp();
        base = &Panel("Joystick", 200);
        control = &base->gameObject().AddComponent<VirtualJoystick>();
        control->thumb = &Panel("Thumb", 50, &base->transform()).rectTransform();
        control->SetVisible(false);
        Run(R"(hero = Engine.GameObject('Hero')
               stick = Engine.GameObject('Input'):AddComponent(Joystick)
               stick.target = hero
               stick.onTouchStart, stick.updateVisible = Teller('touch'), Teller('visible'))");
        Frames();
    }

    Ref<RawImage> base;
    Ref<VirtualJoystick> control;
};

TEST_F(MovementStick, AppearsUnderTheFingerAndTurnsTheTargetAwayFromTheOffset) {
    // With frames of 1/60 s, a speed of 30 covers 30 / 60 of the way in each, which gives the half
    // used below.
    Run("stick.speed = 30");
    Finger(0, TouchPhase::Began, {200, 300});
    EXPECT_EQ(Told(), "visible true, touch 200 300");
    EXPECT_THAT(base->transform().Position(), Near(Vector3(200, 300, 0)));

    // Half of the way from (0, -1) to (1, 0) in one frame.
    Finger(0, TouchPhase::Moved, {600, 300});
    // The finger is 400 pixels from where it began, but the thumb stops at the radius of 100, so
    // at x = 300.
    EXPECT_THAT(control->thumb->Position(), Near(Vector3(300, 300, 0)));
    // The smoothed offset (0.5, -0.5) is negated and laid onto the ground as (-0.5, 0, 0.5), which
    // has the direction of (-1, 0, 1).
    EXPECT_THAT(Eval<Vector3>("hero.transform.forward"), Near(Normalized(Vector3(-1, 0, 1))));

    // A second finger brings neither a "touch" nor a "visible false": the stick stays with finger
    // 0 until that one lifts.
    Finger(1, TouchPhase::Began, {50, 50});
    Finger(1, TouchPhase::Ended, {50, 50});
    EXPECT_EQ(Told(), "visible true");
    Finger(0, TouchPhase::Ended, {600, 300});
    EXPECT_EQ(Told(), "visible false, visible false");
    EXPECT_FALSE(base->IsEnabled());
    EXPECT_EQ(control->thumb->LocalPosition(), Vector3(0));
}

TEST_F(MovementStick, TakesItsRateFromTheSpeedTable) {
    // Setting enable to false keeps the target from turning while the callbacks still come, so the
    // test can end by checking that the hero faces forward as before.
    Run("stick.updateMoveSpeed, stick.updateDelta, stick.enable = Teller('rate'), Teller('turn'), false "
        "stick:AddSpeedCfg(5, 20) stick:AddSpeedCfg(7, 40) stick:AddSpeedCfg(1, 99)");
    // The second number of a rate fits the way covered by the last four offsets, in thousandths,
    // divided by their count and rounded down: 20 / 3 gives 6, then 31 / 4 gives 7, 21 / 4 gives 5
    // and 11 / 4 gives 2. The first number fits a walk through the table in the order of adding,
    // which stops at the first limit not exceeded. So 6 and 7 pass only the 5 and get 20, 5 and 2
    // pass nothing and get 10, and 125 passes all three and gets 99.
    const std::pair<float, const char*> moves[] = {{0, ""},
                                                   {0.01f, "turn"},
                                                   {0.02f, "rate 20 6, turn"},
                                                   {0.031f, "rate 20 7, turn"},
                                                   {0.031f, "rate 10 5, turn"},
                                                   {0.031f, "rate 10 2, turn"},
                                                   {0.031f, ""},
                                                   {0.532f, "rate 99 125, turn"}};
    for (const auto& [y, told] : moves) {
        control->onMove({0, y});
        EXPECT_EQ(Told(), told) << y;
    }
    EXPECT_EQ(Eval<Vector3>("hero.transform.forward"), axis::forward);

    // With an empty table the rate falls back to 10. The second number stays 125, because the jump
    // from 0.031 to 0.532 still lies within the last four offsets.
    Run("stick:ClearSpeedCfg()");
    control->onMove({0, 0.532f});
    EXPECT_EQ(Told(), "rate 10 125") << "the smoothed offset has caught up, so nothing turns";
}

TEST_F(MovementStick, ChangesMode) {
    Run("stick:ChangeMode(1)");
    EXPECT_EQ(Told(), "visible true");
    // The canvas has its middle at (375, 750), so the stick now stands at (375, 350).
    EXPECT_EQ(base->rectTransform().AnchoredPosition(), Vector2(0, -400));
    Run("stick:ChangeMode(0)");
    // Mode 0 leaves the stick where it stands. This finger is outside its square of 200 pixels, so
    // nothing is told.
    Finger(0, TouchPhase::Began, {100, 100});
    Finger(0, TouchPhase::Ended, {100, 100});
    EXPECT_EQ(Told(), "");

    Press({375, 400});
    // The press is 50 pixels above the stick's middle at y = 350, and the thumb follows by just
    // that.
    EXPECT_THAT(control->thumb->LocalPosition(), Near(Vector3(0, 50, 0)));
    Release();
    EXPECT_EQ(Told(), "touch 375 400, visible true, visible false");
    // In this mode the script hears "visible false" on release, yet the image stays enabled.
    EXPECT_TRUE(base->IsEnabled());

    Run("stick:ChangeMode(3)");
    // In mode 3 even a finger right on the stick brings no "touch"; the one message comes from
    // hiding it.
    Finger(0, TouchPhase::Began, {375, 400});
    EXPECT_EQ(Told(), "visible false");
}

TEST_F(MovementStick, LeavesOtherControlsAloneAndLetsGoWhenSwitchedOff) {
    Panel("Button", 100);
    Frames();
    // The button covers the middle of the canvas, and a finger that begins on another control must
    // not call up the stick.
    Finger(1, TouchPhase::Began, {375, 750});
    EXPECT_EQ(Told(), "");

    Finger(2, TouchPhase::Began, {100, 100});
    Finger(2, TouchPhase::Moved, {150, 100});
    // Drops the messages of the touch and the move, so that the next check sees only what
    // switching off causes.
    Told();
    Run("stick:SetActive(false)");
    // Finger 2 is still down when the stick is switched off, which ends its drag with the usual
    // two messages. Finger 3 comes after that and adds nothing.
    Finger(3, TouchPhase::Began, {100, 100});
    EXPECT_EQ(Told(), "visible false, visible false");
    EXPECT_FALSE(Eval<bool>("stick:IsActive() or stick.gameObject.activeSelf"));
    Run("stick:SetActive(true)");
    EXPECT_TRUE(Eval<bool>("stick:IsActive()"));
}

TEST_F(MovementStick, WarnsOfASecondOneAndNamesAMissingControl) {
    Run("second = Engine.GameObject('Second'):AddComponent(Joystick) second.controlName = 'Wheel'");
    log.ExpectWarning("joystick must only one");
    EXPECT_TRUE(Eval<bool>("Joystick.instance == second"));
    // The name of the control is set after the component was added, and it is looked up only once
    // a frame runs, so the error is expected here and not earlier.
    Frames();
    log.ExpectError("\"Second\" has no control by its controlName \"Wheel\"");
}

TEST_F(BattleInput, KeepsTheTestSticksKnobInItsCircle) {
    GameObject& stick = GameObject::Create("Stick", &TheCanvas().transform());
    const Transform& knob = Panel("joyStick", 10, &stick.transform()).transform();
    stick.SetActive(false);
    SetGlobal("pad", Panel("Pad", 700).gameObject());
    SetGlobal("stick", stick);
    SetGlobal("canvas", TheCanvas());
    Run(R"(test = pad:AddComponent(TestStick)
           test.stick, test.canvas = stick, canvas
           test.startCallBack, test.dragCallBack, test.endDragCallBack = Teller('start'), Teller('drag'), Teller('end'))");
    Frames();

    Finger(0, TouchPhase::Began, {380, 750});
    EXPECT_TRUE(stick.ActiveSelf());
    // Offsets count from the pad's middle at (375, 750) and not from the first touch, so this
    // point gives (30, 40).
    Finger(0, TouchPhase::Moved, {405, 790});
    // The offset (300, 400) has a length of 500 and is shortened to 80 in the same direction: 0.6
    // * 80 = 48 and 0.8 * 80 = 64.
    Finger(0, TouchPhase::Moved, {675, 1150});
    EXPECT_THAT(knob.LocalPosition(), Near(Vector3(48, 64, 0)));
    Finger(0, TouchPhase::Ended, {675, 1150});
    EXPECT_EQ(Told(), "start 380 750, drag 30 40, drag 48 64, end 675 1150");
    EXPECT_FALSE(stick.ActiveSelf());

    // Called without an event, the method reports the point (0, 0) and puts the knob back in the
    // middle.
    Run("test:DoPointerDown()");
    EXPECT_EQ(Told(), "start 0 0");
    EXPECT_EQ(knob.LocalPosition(), Vector3(0));
}

TEST_F(BattleInput, ForwardsPointerEventsToScripts) {
    SetGlobal("pad", Panel("Pad", 700).gameObject());
    Run(R"(local area = pad:AddComponent(SkillAreaChoose)
           area.beginPointerCall, area.dragCall, area.endPointerCall = Teller('down'), Teller('drag'), Teller('up')
           pad:AddComponent(WeaponHolderSelect).onClick = Teller('click'))");
    Frames();
    Finger(0, TouchPhase::Began, {300, 700});
    Finger(0, TouchPhase::Moved, {400, 800});
    // Press and release are on the same pad, so a click follows the drag, after the "up".
    Finger(0, TouchPhase::Ended, {400, 800});
    EXPECT_EQ(Told(), "down 300 700, drag 400 800, up 400 800, click");
}

/// A camera at the origin looks along z through the middle of the screen, at a small holder before a wide one.
TEST_F(BattleInput, ClicksReachWeaponHoldersInTheSceneAfterTheUI) {
    Camera& camera = Spawn<Camera>("Main Camera");
    SetGlobal("raycaster", camera.gameObject().AddComponent<PhysicsRaycaster>());
    for (const auto& [name, z, size] : {std::tuple{"near", 10.0f, Vector3(2)}, {"far", 20.0f, Vector3(20, 20, 2)}}) {
        auto& box = Spawn<BoxCollider>(name);
        box.SetSize(size);
        box.transform().SetPosition({0, 0, z});
        SetGlobal(name, box.gameObject());
        Run(fmt::format("{0}:AddComponent(WeaponHolderSelect).onClick = Teller('{0}')", name));
    }
    const Vector2 middle(375, 750);
    // The line of sight to (5, 0, 20) is already at x = 2.25 where the near box begins, at z = 9.
    // That box ends at x = 1, so only the far one is hit.
    const Vector2 aside(camera.WorldToScreenPoint({5, 0, 20}));
    Frames();
    // The steps build on each other, so their order matters. A press on "near" that is released on
    // "far" clicks neither. Then "near" moves behind "far", and later a panel covers the middle,
    // which is why the last two steps click aside. There the mask of 1 admits only layer 0 and not
    // layer 5, and finally the mask admits every layer but the raycaster is off.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { Click(middle); }, "near"},
        {[&] { Click(aside); }, "far"},
        {[&] { Finger(0, TouchPhase::Began, aside), Finger(0, TouchPhase::Ended, aside); }, "far"},
        {[&] { Press(middle), MoveTo(aside), Release(); }, ""},
        {[&] { Run("near.transform.position = Engine.Vector3(0, 0, 30)"), Click(middle); }, "far"},
        {[&] { Panel("Cover", 100), Click(middle); }, ""},
        {[&] { Run("far.layer = 5 raycaster.eventMask = 1"), Click(aside); }, ""},
        {[&] { Run("raycaster.eventMask = -1 raycaster.enabled = false"), Click(aside); }, ""},
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step].first();
        EXPECT_EQ(Told(), steps[step].second) << "step " << step;
    }
}

} // namespace
} // namespace vorpel
