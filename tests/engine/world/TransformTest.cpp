#include "support/EngineTest.h"

namespace vorpel {

using Transforms = EngineTest;

TEST_F(Transforms, KeepTheirWorldPlacementOnlyWhenAsked) {
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vector3(2));

    Transform& child = GameObject::Create("child").transform();
    child.SetPosition({12, 0, 0});
    child.SetParent(&parent, true);
    EXPECT_THAT(child.LocalPosition(), Near(Vector3(0, 0, 1)));
    EXPECT_THAT(child.LocalEulerAngles(), Near(Vector3(0, 270, 0)));
    EXPECT_THAT(child.LocalScale(), Near(Vector3(0.5f)));

    const auto version = child.Version();
    parent.SetPosition({0, 5, 0});
    EXPECT_NE(child.Version(), version);
    EXPECT_THAT(child.Position(), Near(Vector3(2, 5, 0)));
    child.SetParent(nullptr, false);
    EXPECT_THAT(child.Position(), Near(Vector3(0, 0, 1)));
}

TEST_F(Transforms, RefuseCyclesEndlessDepthAndWhatIsNotFinite) {
    Run("top = Engine.GameObject('top').transform below = Engine.GameObject('below').transform below.parent = top");
    EXPECT_THAT(ErrorOf("top.parent = below"), HasSubstr("child of itself"));
    EXPECT_THAT(ErrorOf("top.position = Engine.Vector3(1/0, 0, 0)"), HasSubstr("not finite"));
    EXPECT_THAT(
        ErrorOf("while true do local t = Engine.GameObject().transform t:SetParent(below, false) below = t end"),
        HasSubstr("nested more than"));
}

TEST_F(Transforms, FollowTheirAnchors) {
    auto& frame = Spawn<RectTransform>("frame");
    frame.SetSizeDelta({400, 200});
    auto& bar = Spawn<RectTransform>("bar", &frame);
    bar.SetAnchorMin({0, 1});
    bar.SetAnchorMax({1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetOffsets({10, -50}, {-30, 0});
    EXPECT_EQ(bar.GetRect(), (Rect{-180, -50, 360, 50}));
    EXPECT_THAT(bar.WorldCorners()[1], Near(Vector3(-190, 100, 0)));

    frame.SetSizeDelta({600, 100});
    EXPECT_THAT(bar.WorldCorners()[2], Near(Vector3(270, 50, 0)));
    bar.SetLocalPosition({0, 0, 0});
    EXPECT_THAT(bar.AnchoredPosition(), Near(Vector2(0, -50)));

    const Ref<RectTransform> clone = Instantiate(bar, &frame);
    EXPECT_EQ(clone->WorldCorners(), bar.WorldCorners());
}

} // namespace vorpel
