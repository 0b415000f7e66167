/*
 * Plays animations baked into a texture and finds out from rendered pictures where the square
 * stands. SetUp builds a small package and an inactive soldier; Wake starts it once a test has
 * made its changes. SeenAfter renders one frame of a given length and returns the centre of the
 * bright pixels, so clip times can be checked as positions. The last test compares materials and
 * error messages instead.
 */
#include "scene/battle/AnimationB2M.h"
#include "support/PixelTest.h"
#include "support/Scenery.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

/// A white square, a fifth of the screen wide, whose frames put it at the left, in the middle, at the right and on top.
class BakedAnimation : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        SpawnFlatCamera();
        // Each row is a frame and each colour a position between the start and the end of a clip's
        // offset range. For "move", red 128 gives -2 + 128 / 255 * 4, about 0, which is the
        // middle.
        const Color32 rows[] = {{0, 0, 0, 255}, {128, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}};
        Image frames(4, 4, {});
        for (int row = 0; row < 4; ++row) std::ranges::fill(frames.Row(row), rows[row]);
        package = OpenAssets({{"frames.png", std::string(AsText(frames.EncodePng()))}, {"square.baked", R"({
            "mesh": "Quad", "tex": "frames", "vertexCount": 4, "fps": 1,
            "mat": {"shader": "Vorpel/BakedUnit", "textures": {"_AnimTex": "frames"}, "floats": {"_Fps": 1, "_Ambient": 1}},
            "animations": [
                {"name": "jump", "time": 1, "frameStart": 3, "frameLength": 1, "animOffsetRange": [0, 2, 0]},
                {"name": "move", "time": 3, "frameLength": 3, "animOffsetStart": [-2, 0, 0], "animOffsetRange": [4, 0, 0]}]})"}});

        GameObject& object = GameObject::Create("Soldier");
        // Kept inactive while it is put together, so that the component does not start before it
        // has its data.
        object.SetActive(false);
        // Red has no green in it, so SeenAfter does not count this sphere; the square shows up
        // only once mesh and material have been replaced.
        renderer = &SpawnShape(Primitive::Sphere, Color::red);
        renderer->transform().SetParent(&object.transform());
        // The scale shrinks the offsets too. The square is 40 pixels wide, so an offset of 2 moves
        // it by 80, from 100 to 20 or 180.
        renderer->transform().SetLocalScale(Vector3(0.4f));
        unit = &object.AddComponent<AnimationB2M>();
        unit->data = package->LoadAsset<B2MData>("square");
        SetGlobal("unit", unit);
    }

    void Wake() { unit->gameObject().SetActive(true); }

    /// The middle of what is lit after that time, in pixels.
    Vector2 SeenAfter(double seconds) {
        // Set before the shot, since it is the length of the frame that Shoot renders.
        clock->step = seconds;
        const Image shot = Shoot();
        Vector3 sum;
        for (int y = 0; y < shot.Height(); ++y) {
            for (int x = 0; x < shot.Width(); ++x) {
                // The third component counts the pixels, so dividing by it gives their mean; the
                // halves aim at pixel centres. With nothing lit the count is 0 and the result
                // means nothing.
                if (shot.At(x, y).g > 200) sum += Vector3(x + 0.5f, y + 0.5f, 1);
            }
        }
        return sum / sum.z;
    }

    Ref<Package> package;
    Ref<MeshRenderer> renderer;
    Ref<AnimationB2M> unit;
};

TEST_F(BakedAnimation, StartsWithMoveAndLoopsThroughItsFrames) {
    // Time that passes before the soldier wakes must not count: the clip starts at its first
    // frame.
    SeenAfter(0.3);
    Wake();
    EXPECT_THAT(SeenAfter(0.1), Near(Vector2(20, 100), 1));
    // Half a second at one frame a second lies halfway between the first two positions, 20 and
    // 100.
    EXPECT_THAT(SeenAfter(0.5), Near(Vector2(60, 100), 1));
    // Playing the running clip again does not restart it: 0.5 + 1.5 = 2 seconds is the third
    // frame, and one more second wraps round to the first.
    EXPECT_EQ(Eval<float>("unit:Play('move', 5)"), 3);
    EXPECT_THAT(SeenAfter(1.5), Near(Vector2(180, 100), 1));
    EXPECT_THAT(SeenAfter(1), Near(Vector2(20, 100), 1));
}

TEST_F(BakedAnimation, ChangesClipAndKeepsTheRestOfTheBlock) {
    Wake();
    Frames();
    renderer->properties.SetFloat("_Gloss", 0.25f);
    // Play returns the length of the clip, or 0 for an unknown name, which leaves "jump" running.
    EXPECT_THAT(Eval<std::vector<float>>("{unit:Play('jump', 1), unit:Play('fly', 1), unit:GetLength('move')}"),
                ElementsAre(1, 0, 3));
    EXPECT_THAT(SeenAfter(0.7), Near(Vector2(100, 180), 1));
    // The animation writes its own values into the same property block and must keep those set by
    // others.
    EXPECT_EQ(renderer->properties.GetFloat("_Gloss"), 0.25f);

    Run("coroutine.wrap(function() Engine.Yield(unit:YieldPlay('move')) done = true end)()");
    EXPECT_THAT(SeenAfter(1), Near(Vector2(100, 100), 1));
    EXPECT_TRUE(Eval<bool>("done == nil"));
    // The wait ends after the 3 seconds of the clip: not after 1, but surely after 4.
    Advance(3);
    EXPECT_TRUE(Eval<bool>("done"));
}

TEST_F(BakedAnimation, LeavesTheRendererAloneWithoutClipsAndNamesBadSettings) {
    const Ref<Material> own = renderer->SharedMaterial();
    // The exchange leaves data without clips in the unit and keeps the real data for later.
    const Ref<B2MData> baked = std::exchange(unit->data, Make<B2MData>());
    Wake();
    EXPECT_EQ(renderer->SharedMaterial(), own);

    unit->data = baked;
    baked->animations.push_back({.name = "jump"});
    // The unit is already awake, so a copy is made to go through the start with the doubled clip.
    Instantiate(*unit);
    log.ExpectError("\"Soldier\" has the clip jump twice");
    Spawn<AnimationB2M>("Recruit");
    Frames();
    log.ExpectError("\"Recruit\" has no data");
}

} // namespace
} // namespace vorpel
