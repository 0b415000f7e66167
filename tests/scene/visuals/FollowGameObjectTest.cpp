/*
 * Checks that a follower takes its target's position plus the offset and stays there once the
 * target is destroyed.
 */
#include "support/EngineTest.h"

namespace vorpel {

using Following = EngineTest;

TEST_F(Following, KeepsItsOffsetUntilTheTargetIsGone) {
    Run(R"(follower = Engine.GameObject('follower'):AddComponent(FollowGameObject)
        follower.offset = Engine.Vector3(0, 1, 0)
        follower.target = Engine.GameObject('leader').transform
        follower.target.position = Engine.Vector3(5, 0, 0)
        Engine.Destroy(follower.target.gameObject))");
    // The target is gone by the second frame, and (5, 0, 0) + (0, 1, 0) must remain.
    Frames(2);
    EXPECT_EQ(Eval<Vector3>("follower.transform.position"), Vector3(5, 1, 0));
}

} // namespace vorpel
