/*
 * Works out the pixels to a canvas unit for `Canvas::ScaleFactor`, and refits the canvas on its
 * object when switched on or off.
 */
#include "engine/toolkit/canvas/CanvasScaler.h"

#include "engine/toolkit/canvas/Canvas.h"

namespace vorpel {

void CanvasScaler::Describe(Class<CanvasScaler, UIBehaviour>& c) {
    c.Doc("Scales the root canvas on its object so that the reference size just fits the screen.");
    c.RunsInEditMode();
    c.Field<&CanvasScaler::referenceResolution>("referenceResolution", Authored | Scripted)
        .Doc(
            "The size in pixels that the design was made for, 750 by 1500 by default; the smaller ratio to the screen "
            "wins.");
}
VORPEL_REGISTER_TOOLKIT(CanvasScaler);

float CanvasScaler::ScaleFor(Vector2 pixels) const {
    // For 1500 by 2400 pixels the default reference gives min(2, 1.6) = 1.6.
    const float scale =
        std::min(DivideOr(pixels.x, referenceResolution.x, 0), DivideOr(pixels.y, referenceResolution.y, 0));
    // A reference side of 0 ends as 1, since `Fit` divides by the result.
    return scale > 0 ? scale : 1;
}

void CanvasScaler::Refit() {
    if (auto* canvas = gameObject().GetComponent<Canvas>()) canvas->Fit();
}

} // namespace vorpel
