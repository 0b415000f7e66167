#pragma once

#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// Scales the root canvas on its object so that the reference size just fits the screen.
class CanvasScaler : public UIBehaviour {
public:
    static void Describe(Class<CanvasScaler, UIBehaviour>& c);

    /// Pixels to a unit on a screen of that size.
    float ScaleFor(Vector2 pixels) const;

    void OnEnable() override { Refit(); }
    void OnDisable() override { Refit(); }

    Vector2 referenceResolution{750, 1500};

private:
    void Refit();
};

} // namespace vorpel
