/*
 * Covers parenting, refused changes, anchored rectangles and the change of a plain transform into
 * a rectangle. Most expectations are worked out from world or parent coordinates, so a wrong order
 * of scale, rotation and offset shows up as a wrong number. The Lua cases check that bad input is
 * answered with an error.
 */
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
    // The child lies 2 units along world x from the parent. The parent's quarter turn makes that
    // its local z, and its scale of 2 halves it to 1.
    EXPECT_THAT(child.LocalPosition(), Near(Vector3(0, 0, 1)));
    EXPECT_THAT(child.LocalEulerAngles(), Near(Vector3(0, 270, 0)));
    EXPECT_THAT(child.LocalScale(), Near(Vector3(0.5f)));

    const auto version = child.Version();
    parent.SetPosition({0, 5, 0});
    // The child itself was not touched, but its version must change when an ancestor moves, or
    // whoever compares versions would miss it.
    EXPECT_NE(child.Version(), version);
    EXPECT_THAT(child.Position(), Near(Vector3(2, 5, 0)));
    child.SetParent(nullptr, false);
    // Without keeping the world placement, the local position is carried over as it is and now
    // counts as the world position.
    EXPECT_THAT(child.Position(), Near(Vector3(0, 0, 1)));
}

TEST_F(Transforms, RefuseCyclesEndlessDepthAndWhatIsNotFinite) {
    Run("top = Engine.GameObject('top').transform below = Engine.GameObject('below').transform below.parent = top");
    EXPECT_THAT(ErrorOf("top.parent = below"), HasSubstr("child of itself"));
    EXPECT_THAT(ErrorOf("top.position = Engine.Vector3(1/0, 0, 0)"), HasSubstr("not finite"));
    // Each round hangs a new transform under the last one, so only the depth limit ends the loop.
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
    // The frame spans -200 to 200 across and its top is at 100. The offsets put the bar from -190
    // to 170, so it is 360 wide, and from 50 to 100. The rectangle is measured from the pivot at
    // the middle of the top edge.
    EXPECT_EQ(bar.GetRect(), (Rect{-180, -50, 360, 50}));
    EXPECT_THAT(bar.WorldCorners()[1], Near(Vector3(-190, 100, 0)));

    frame.SetSizeDelta({600, 100});
    // Corner 2 is the top right one: 300 - 30 = 270 across, and the new top edge at 50.
    EXPECT_THAT(bar.WorldCorners()[2], Near(Vector3(270, 50, 0)));
    bar.SetLocalPosition({0, 0, 0});
    // The anchor point is now at (0, 50) in the frame, so a pivot at the frame's centre is 50
    // below it.
    EXPECT_THAT(bar.AnchoredPosition(), Near(Vector2(0, -50)));

    const Ref<RectTransform> clone = Instantiate(bar, &frame);
    EXPECT_EQ(clone->WorldCorners(), bar.WorldCorners());
}

/// A component that lays itself out, as the UI's do.
struct LaidOut : Behaviour {
    static void Describe(Class<LaidOut, Behaviour>& c) { c.Requires<RectTransform>(); }
};

TEST_F(Transforms, TakeARectangleOnlyWhereOneIsAskedForAndStayTheSameObject) {
    GameObject& plain = GameObject::Create("plain");
    plain.transform().SetLocalPosition({3, 4, 5});
    const Ref<Transform> held = &plain.transform();
    EXPECT_FALSE(plain.GetComponent<RectTransform>());
    EXPECT_FALSE(Instantiate(plain.transform(), nullptr)->AsRect());
    EXPECT_TRUE(Eval<bool>("Engine.GameObject('s'):GetComponent(Engine.RectTransform) == nil"));

    RectTransform& rect = plain.AddComponent<RectTransform>();
    // The transform becomes a rectangle in place. Handles and references taken earlier must keep
    // pointing to the same object, with its position intact.
    EXPECT_EQ(&rect, held.Get());
    EXPECT_EQ(held->AsRect(), &rect);
    EXPECT_EQ(plain.GetComponent<RectTransform>(), &rect);
    EXPECT_THAT(rect.AnchoredPosition(), Near(Vector2(3, 4)));
    EXPECT_EQ(rect.LocalPosition().z, 5);
    EXPECT_EQ(rect.GetRect(), (Rect{-50, -50, 100, 100}));

    // A plain transform under a rectangle, and a rectangle under a plain transform.
    GameObject& inner = GameObject::Create("inner", &rect);
    EXPECT_FALSE(inner.transform().AsRect());
    LaidOut& panel = Spawn<LaidOut>("panel", &plain.transform());
    LaidOut& outer = Spawn<LaidOut>("outer", &inner.transform());
    panel.transform().AsRect()->SetAnchorMax({1, 1});
    panel.transform().AsRect()->SetAnchorMin({0, 0});
    // Stretched anchors add the parent's size of 100 to the panel's own default of 100, which
    // makes 200.
    EXPECT_EQ(panel.transform().AsRect()->GetRect(), (Rect{-100, -100, 200, 200}));
    // The plain transform in between offers no rectangle to stretch over, so the default size
    // remains.
    EXPECT_EQ(outer.transform().AsRect()->GetRect(), (Rect{-50, -50, 100, 100}));

    const Ref<LaidOut> copy = Instantiate(panel, &plain.transform());
    EXPECT_EQ(copy->transform().AsRect()->GetRect(), (Rect{-100, -100, 200, 200}));
}

} // namespace vorpel
