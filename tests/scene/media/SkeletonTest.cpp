/*
 * Loads a small skeleton with two sprites from a package and plays it through SpineCtrl from Lua.
 * WithArm provides the asset, the graphic and the control as globals to two fixtures: one compares
 * bone positions and angles, the other looks at pixels. The raise animation turns the arm by 45
 * degrees a second, from which the expected angles follow. Damaged skeleton files must be refused
 * under their name.
 */
#include "engine/io/Image.h"
#include "scene/media/SpineCtrl.h"
#include "support/PixelTest.h"
#include "support/TestAssets.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

// An arm of 100 pixels, which "raise" turns from lying to standing in two seconds.
constexpr const char* armSkeleton = R"({
  "bones": [{"name": "arm", "position": [10, 0]}, {"name": "hand", "parent": "arm", "position": [100, 0]}],
  "attachments": [{"name": "open", "sprite": "open"}, {"name": "fist", "sprite": "fist", "scale": [2, 2]}],
  "slots": [{"name": "hand", "bone": "hand", "attachment": "open"}],
  "animations": [
    {"name": "raise",
     "bones": [{"bone": "arm", "rotation": [{"time": 0, "value": 0}, {"time": 2, "value": 90}]}],
     "slots": [{"slot": "hand", "attachment": [{"time": 1.5, "value": "fist"}]}]},
    {"name": "jump", "duration": 2,
     "bones": [{"bone": "arm", "position": [{"value": [0, 5], "hold": true}, {"time": 1, "value": [0, 50]}]}]}]
})";

SourceFiles ArmFiles(const std::string& skeleton = armSkeleton) {
    const auto square = [](const Color& color) {
        return std::string(AsText(Image(20, 20, ToColor32(color)).EncodePng()));
    };
    return {{"arm.skeleton", skeleton},
            {"hands.atlas/open.png", square(Color::red)},
            {"hands.atlas/fist.png", square(Color::blue)}};
}

template <class Fixture>
class WithArm : public WithUI<Fixture> {
protected:
    void SetUp() override {
        Fixture::SetUp();
        package = OpenAssets(ArmFiles());
        // The base depends on the template parameter, so its members have to be reached through
        // this->.
        this->SetGlobal("arm", package->LoadAsset<SkeletonAsset>("arm"));
        this->SetGlobal("graphic", &this->template Add<SkeletonGraphic>({0, 0, 40, 40}));
        this->Run("graphic.asset = arm ctrl = graphic.gameObject:AddComponent(SpineCtrl) ctrl.spine = graphic");
    }

    Ref<Package> package;
};

class Skeletons : public WithArm<EngineTest> {
protected:
    Vector2 Hand() { return Eval<Vector2>("graphic.skeleton:BonePosition('hand')"); }

    float AngleAfter(double seconds) {
        Advance(seconds);
        return Eval<float>("graphic.skeleton:BoneRotation('hand')");
    }
};

TEST_F(Skeletons, StayFrozenAtASampleUntilTheyPlay) {
    Run("ctrl:Sample('raise', 0.5)");
    // Sample takes a share of the length, so 0.5 is one second of two: at 45 degrees the 100
    // pixels give 70.711 both ways, starting from x 10.
    EXPECT_THAT(Hand(), Near(Vector2(80.711f, 70.711f)));
    EXPECT_NEAR(AngleAfter(1), 45, 1e-3);

    Run("ctrl:Sample('raise', 1)");
    EXPECT_THAT(Hand(), Near(Vector2(10, 100)));
    EXPECT_EQ(Eval<std::string>("graphic.skeleton:AttachmentIn('hand')"), "fist");

    Run("ctrl:Sample('jump', 0.4)");
    // A share of 0.4 is 0.8 seconds, before the key at 1. The first key holds its 5, where a blend
    // would have reached 41.
    EXPECT_THAT(Hand(), Near(Vector2(110, 5)));
    Run("ctrl:ClearAnim()");
    EXPECT_THAT(Hand(), Near(Vector2(110, 0)));

    Run("ctrl:PlayAnim('raise', false)");
    EXPECT_NEAR(AngleAfter(0.5), 22.5, 0.01);
}

TEST_F(Skeletons, KeepTheGraphicsTimeScaleFromOneAnimationToTheNext) {
    Run("ctrl:PlayAnim('raise', false) ctrl:SetTimeScale(0.5)");
    EXPECT_NEAR(AngleAfter(1), 22.5, 0.01);
    // PlayAnim puts the scale from SetTimeScale back over the 3 written to the state, which would
    // have brought 90 degrees.
    Run("graphic.state.timeScale = 3 ctrl:PlayAnim('raise', false)");
    EXPECT_NEAR(AngleAfter(1), 22.5, 0.01);
}

TEST_F(Skeletons, CompleteOnceOrInEveryRound) {
    // Five seconds hold the animation two and a half times: in a loop that makes two ends and 45
    // degrees into the third round, otherwise one end at 90.
    for (const auto& [loop, ends, angle] : {std::tuple(false, 1, 90.0), std::tuple(true, 2, 45.0)}) {
        Run(fmt::format("ends = 0 ctrl:PlayAnim('raise', {}).onComplete = function() ends = ends + 1 end", loop));
        EXPECT_NEAR(AngleAfter(5), angle, 0.01);
        EXPECT_EQ(Eval<int>("ends"), ends);
    }
}

TEST_F(Skeletons, SurviveMisuse) {
    EXPECT_THAT(ErrorOf("ctrl:PlayAnim('fly', true)"), HasSubstr("no animation \"fly\""));
    // Infinite times must not leave infinity or NaN in the pose.
    Run("ctrl:Sample('raise', -math.huge) ctrl:PlayAnim('raise', true) ctrl:SetTimeScale(math.huge)");
    EXPECT_TRUE(std::isfinite(AngleAfter(0.1)));

    // The script still holds the skeleton after its asset is gone, and a call on it must raise an
    // error.
    Run("kept = graphic.skeleton Engine.Destroy(arm)");
    Frames(3);
    EXPECT_NE(ErrorOf("kept:AttachmentIn('hand')"), "");
    EXPECT_THAT(ErrorOf("ctrl:ClearAnim()"), HasSubstr("has no asset"));
    EXPECT_THAT(ErrorOf("ctrl.spine = nil ctrl:ClearAnim()"), HasSubstr("SpineCtrl on \"Object\" has no spine"));
}

TEST_F(Skeletons, AreRefusedByNameWhenDamaged) {
    // An empty reason is contained in any message, so the first case checks just the file's name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": [)", ""},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "after its parent"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "name of its own"},
        {R"({"slots": [{"name": "s", "bone": "b"}]})", "no bone \"b\""},
        {R"({"attachments": [{"name": "p"}]})", "no sprite"},
        {R"({"bones": [{"name": "a"}],
             "animations": [{"name": "x", "bones": [{"bone": "a", "scale": [{"time": 1}, {"time": 0}]}]}]})",
         "from 0 upwards"},
    };
    for (const auto& [skeleton, reason] : cases) {
        EXPECT_THAT(RefusalOf(ArmFiles(skeleton)), testing::AllOf(HasSubstr("arm.skeleton"), HasSubstr(reason)));
    }
}

using SkeletonPixels = WithArm<PixelTest>;

TEST_F(SkeletonPixels, FollowThePoseAndGreyOut) {
    Run("graphic.transform.anchoredPosition = Engine.Vector2(-80, 20)");
    // The lying hand is 110 from the graphic along x, and -80 + 110 = 30.
    EXPECT_THAT(Shoot().At(30, 20), IsRgb(255, 0, 0));

    Run("graphic.transform.anchoredPosition = Engine.Vector2(20, -70) ctrl:Sample('raise', 1)");
    // The raised hand is at (20 + 10, -70 + 100). The fist reaches 45 because its scale of 2 makes
    // it 40 pixels wide.
    EXPECT_THAT(Shoot().At(45, 45), IsRgb(0, 0, 255));

    Run("graphic:ChangeGray(1)");
    const Color32 grey = Shoot().At(45, 45);
    EXPECT_EQ(grey.r, grey.b);
}

} // namespace
} // namespace vorpel
