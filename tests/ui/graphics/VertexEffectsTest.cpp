/*
 * Applies effects directly to a vertex buffer and checks positions, colours and texture
 * coordinates without drawing anything. SetUp fills the buffer with one half transparent quad the
 * size of the object's rectangle. Effects change the buffer in place and may add quads, so a test
 * that tries several values calls Refill before each one.
 */
#include "support/EngineTest.h"
#include "ui/graphics/TEffectUtils.h"

namespace vorpel {
namespace {

class VertexEffects : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rect = &Spawn<RectTransform>();
        // Refill reads the rectangle, so the object has to be spawned first.
        Refill(rect->GetRect());
    }

    void Refill(const Rect& area) {
        vh.Clear();
        vh.AddQuad(area, {255, 255, 255, 128}, {0, 0, 1, 1});
    }

    GameObject& object() const { return rect->gameObject(); }

    /// The bounds of one of the quads, of six vertices each.
    Rect Quad(size_t index) const { return TEffectUtils::GetRect(std::span(vh.vertices).subspan(index * 6, 6)); }

    RectTransform* rect = nullptr;
    VertexBuffer vh;
};

TEST_F(VertexEffects, AShadowLiesBelowAndNeverVanishes) {
    // The shadow's alpha is multiplied by the quad's 128, so 0.5 gives 64. At 0 it stops at 1
    // instead of reaching 0.
    for (const auto& [alpha, expected] : {std::pair(1.0f, 128), {0.5f, 64}, {0.0f, 1}}) {
        Refill(rect->GetRect());
        TEffectUtils::ApplyShadow(object(), vh, Color::red.WithAlpha(alpha), 2, -3);
        EXPECT_EQ(vh.vertices[0].color, (Color32{255, 0, 0, static_cast<std::uint8_t>(expected)}));
    }
    // The shadow comes first in the buffer and is therefore drawn below the original, which
    // follows unchanged. Its offset moves the corner from (-50, -50) to (-48, -53).
    EXPECT_EQ(Quad(0), (Rect{-48, -53, 100, 100}));
    EXPECT_EQ(Quad(1), rect->GetRect());
    EXPECT_EQ(vh.vertices[0].normal, Vector3(0));
    EXPECT_EQ(vh.vertices[6].normal, Vertex().normal);
}

TEST_F(VertexEffects, AnOutlineHasEightCopiesForEachWholeUnit) {
    // The width is cut down to whole units: 2.9 gives two rings of eight copies, while 0.7 and
    // negative widths give none.
    for (const auto& [width, copies] : {std::pair(-3.0f, 0), {0.7f, 0}, {2.9f, 16}}) {
        Refill({0, 0, 10, 10});
        TEffectUtils::ApplyOutLine(object(), vh, Color::black, width, 5);
        ASSERT_EQ(vh.vertices.size(), 6 * (copies + 1));
    }
    const Vector2 secondRing[] = {{2, 2}, {2, -2}, {-2, 2}, {-2, -2}, {-2, 0}, {0, -2}, {2, 0}, {0, 2}, {0, 0}};
    // Quads 0 to 7 are the first ring, so the second starts at 8. Number 16 is the original,
    // placed last so that it covers the copies.
    for (size_t i = 0; i < std::size(secondRing); ++i) EXPECT_EQ(Quad(8 + i).Min(), secondRing[i]);
    EXPECT_THROW(TEffectUtils::ApplyOutLine(object(), vh, Color::black, INFINITY, 0), Error);
}

TEST_F(VertexEffects, RunAcrossTheBoundsAndStayFiniteWhereTheseAreFlat) {
    for (const float side : {10.0f, 0.0f}) {
        Refill({5, 5, side, side});
        TEffectUtils::ApplyGradientColor(object(), vh, Color::red, Color::blue.WithAlpha(0.5f));
        TEffectUtils::ApplyPicMask(object(), vh);
        const Vertex& topRight = vh.vertices[2];
        // The gradient replaces the vertex colour. Multiplied by the quad's alpha of 128, the half
        // transparent blue would have come out near 64.
        EXPECT_EQ(vh.vertices[0].color, (Color32{0, 0, 255, 128}));
        // Flat bounds leave no distance to divide by, so the top corner takes the values of the
        // bottom one.
        EXPECT_EQ(topRight.color, side > 0 ? ToColor32(Color::red) : vh.vertices[0].color);
        EXPECT_EQ(topRight.uv1, side > 0 ? Vector4(1, 1, 0, 0) : Vector4(0));
    }
}

TEST_F(VertexEffects, AFlipFillsTheRectangleWhateverItsPivot) {
    rect->SetPivot({0.25f, 1});
    // With this pivot the rectangle starts at (-25, -100), and the halves meet at x 25 and not at
    // 0.
    Refill(rect->GetRect());
    TEffectUtils::AddFlipLR(*rect, vh);
    EXPECT_EQ(Quad(0), (Rect{-25, -100, 50, 100}));
    EXPECT_EQ(Quad(1), (Rect{25, -100, 50, 100}));
    TEffectUtils::AddFlipBT(*rect, vh);
    EXPECT_EQ(Quad(0), (Rect{-25, -100, 50, 50}));
    // The third quad is the mirror image of the second, at the upper right, and not that of the
    // first.
    EXPECT_EQ(Quad(2), (Rect{25, -50, 50, 50}));
}

TEST_F(VertexEffects, LeaveTheBufferOfAnInactiveObjectAlone) {
    const std::vector<Vertex> before = vh.vertices;
    object().SetActive(false);
    TEffectUtils::ApplyShadow(object(), vh, Color::red, 1, 1);
    TEffectUtils::AddFlipLR(*rect, vh);
    EXPECT_TRUE(vh.vertices == before);
}

} // namespace
} // namespace vorpel
