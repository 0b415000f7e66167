/*
 * Checks the value a curve gives for a time, for ordinary and for odd keys and slopes. The first
 * test hands key lists straight to Evaluate; the second builds and extends curves from script and
 * reads them back.
 */
#include "engine/animation/AnimationCurve.h"
#include "support/EngineTest.h"

namespace vorpel {
namespace {

using Curves = EngineTest;

TEST_F(Curves, FollowHermitePiecesAndHoldTheirEnds) {
    // A key is time, value, slope in, slope out. Halfway, the slopes add 0.125 * 1.7 and take away
    // 0.125 * 0.3 from the middle value 0.5, which gives 0.675.
    const std::vector<Keyframe> fastStart{{0, 0, 0, 1.7f}, {1, 1, 0.3f, 0}};
    const struct {
        const char* what;
        std::vector<Keyframe> keys;
        float time;
        float value;
    } cases[] = {
        {"no keys", {}, 1, 0},
        {"one key", {{2, 7, 5, 5}}, 1, 7},
        {"by the slopes", fastStart, 0.5f, 0.675f},
        {"before", fastStart, -1, 0},
        {"after", fastStart, INFINITY, 1},
        {"no time", fastStart, NAN, 0},
        {"slopes are per second", {{1, 1, 2, 2}, {3, 9, 6, 6}}, 2.5f, 6.25f},
        {"keys out of order", {{2, 0}, {0, 0}, {1, 8}}, 1.25f, 6.75f},
        {"a step", {{0, 3, 0, INFINITY}, {1, 5}}, 0.99f, 3},
        {"two keys at one time", {{0, 0}, {1, 1}, {1, 4}, {2, 4}}, 1, 4},
    };
    for (const auto& [what, keys, time, value] : cases)
        EXPECT_FLOAT_EQ(AnimationCurve(keys).Evaluate(time), value) << what;
}

TEST_F(Curves, AreMadeAndEvaluatedByScripts) {
    Run("curve = Engine.AnimationCurve({Engine.Keyframe(0, 0), {time = 1, value = 2}}) curve:AddKey(2, 0)");
    EXPECT_EQ(Eval<float>("curve:Evaluate(1.5)"), 1);
    EXPECT_EQ(Eval<float>("curve.keys[2].value"), 2);
    EXPECT_EQ(Eval<float>("Engine.AnimationCurve.Linear(0, 0, 2, 8):Evaluate(0.5)"), 2);
    EXPECT_THAT(ErrorOf("curve:AddKey(math.huge, 0)"), HasSubstr("finite"));
    // The refused key must not have been added: two from the table and one from AddKey remain.
    EXPECT_EQ(Eval<int>("curve.length"), 3);
}

} // namespace
} // namespace vorpel
