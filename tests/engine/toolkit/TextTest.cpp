/*
 * Checks text at three display scales and two texts sharing a font texture that grows, each time
 * running whole frames before reading the built mesh or the recorded draw calls.
 */
#include "engine/base/Utf.h"
#include "engine/toolkit/canvas/CanvasScaler.h"
#include "engine/toolkit/graphics/Text.h"
#include "engine/toolkit/layout/ContentSizeFitter.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

using Texts = UITest;

TEST_F(Texts, FitARectangleOfTheirPreferredSizeAtAnyScale) {
    TheCanvas().gameObject().AddComponent<CanvasScaler>();
    Text& text = Add<Text>({0, 0, 10, 10});
    SetGlobal("text", text);
    SetGlobal("fitter", text.gameObject().AddComponent<ContentSizeFitter>());
    Run("text.text = 'Hello 世界\\nagain'; text.fontSize = 23; fitter.horizontalFit = 2; fitter.verticalFit = 2");
    for (const float scale : {1.0f, 1.44f, 0.62f}) {
        display->size = Vector2(750, 1500) * scale;
        Frames();
        EXPECT_NEAR(text.PixelsPerUnit(), scale, 0.01f);
        EXPECT_EQ(text.CachedGenerator().Lines().size(), 2u);
        // The first line has 8 characters, the line break counts as 1 and "again" has 5, which
        // makes 14 quads of 4 vertices.
        EXPECT_EQ(text.GetBuilt().mesh.VertexCount(), 4u * 14);
        // Quads 6 and 7 are the two ideographs, a full em apart: 23 * 1.44 = 33.12 pixels at the
        // middle scale.
        EXPECT_NEAR(text.CachedGenerator().Quads()[7].pen - text.CachedGenerator().Quads()[6].pen, 23 * scale, 0.6f);
    }
}

TEST_F(Texts, StayOneDrawCallWhenTheFontTextureGrows) {
    Text& first = Add<Text>({0, 0, 700, 100});
    Text& second = Add<Text>({0, 100, 700, 1400});
    first.SetText("first");
    Frames();
    const int width = first.MainTexture()->Width();

    std::u16string many;
    for (char16_t unit = u'一'; many.size() < 1000; ++unit) many += unit;
    second.SetText(ToUtf8(many));
    // Drops what was recorded so far, so that the count below covers only the frame in which the
    // texture grows.
    gpu->Take();
    Frames();
    EXPECT_GT(first.MainTexture()->Width(), width);
    EXPECT_EQ(gpu->Take().drawCalls, 1);
}

} // namespace
} // namespace vorpel
