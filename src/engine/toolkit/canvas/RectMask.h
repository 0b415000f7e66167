#pragma once

#include "engine/render/gpu/TextureFormat.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

class Camera;

/// Confines the drawing of the graphics on and below its object, and the hits on them, to the upright box that its
/// rectangle takes on the screen. A canvas with a sorting order of its own escapes it.
class RectMask : public UIBehaviour {
public:
    static void Describe(Class<RectMask, UIBehaviour>& c);

    /// The pixels that it and the masks above it leave.
    PixelRect VisibleArea(const Camera* camera) const;

    bool Shows(Vector2 screenPoint, const Camera* camera) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasSystem;

    Ref<RectMask> outer;
};

} // namespace vorpel
