/*
 * Intersects the screen boxes of a mask and of those linked through `outer` into one pixel area,
 * which serves both to clip drawing and to test hits. Enabling or disabling a mask reports a tree
 * change to CanvasSystem.
 */
#include "engine/toolkit/canvas/RectMask.h"

#include "engine/toolkit/base/ScreenPoints.h"
#include "engine/toolkit/canvas/CanvasSystem.h"

namespace vorpel {
namespace {

/// Beyond any screen, and far from overflowing an int.
constexpr float farthestPixel = 1e6f;

} // namespace

void RectMask::Describe(Class<RectMask, UIBehaviour>& c) {
    c.Doc(
        "Clips the drawing of the graphics below it, and hits on them, to its rectangle's upright box on the screen.");
    c.RunsInEditMode();
}
VORPEL_REGISTER_TOOLKIT(RectMask);

PixelRect RectMask::VisibleArea(const Camera* camera) const {
    Vector2 min(0);
    Vector2 max(farthestPixel);
    for (const RectMask* mask = this; mask; mask = mask->outer.Get()) {
        // The box starts inside out, so that the corners pull it open.
        Vector2 ownMin(farthestPixel);
        Vector2 ownMax(0);
        for (const Vector3& corner : mask->rectTransform().WorldCorners()) {
            const Vector2 point = WorldToScreenPoint(corner, camera);
            ownMin = glm::min(ownMin, point);
            ownMax = glm::max(ownMax, point);
        }
        // Each mask can only narrow the area: 100 to 300 within 200 to 500 leaves 200 to 300.
        min = glm::max(min, ownMin);
        max = glm::min(max, ownMax);
    }
    const int left = RoundToInt(min.x);
    const int bottom = RoundToInt(min.y);
    // Masks that do not overlap give an empty area, not a negative one: 100 to 200 against 300 to
    // 400 has left 300 and width 0.
    return {left, bottom, std::max(RoundToInt(max.x) - left, 0), std::max(RoundToInt(max.y) - bottom, 0)};
}

bool RectMask::Shows(Vector2 screenPoint, const Camera* camera) const {
    // Uses the rounded pixels, so hits end where the drawing does.
    const PixelRect area = VisibleArea(camera);
    const Vector2 corner(area.x, area.y);
    return Rect::Between(corner, corner + Vector2(area.width, area.height)).Contains(screenPoint);
}

void RectMask::OnEnable() {
    CanvasSystem::Get().NoteTreeChange();
}

void RectMask::OnDisable() {
    CanvasSystem::Get().NoteTreeChange();
}

} // namespace vorpel
