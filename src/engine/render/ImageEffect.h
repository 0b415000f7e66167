#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// A post-processing step of the camera on its object. The enabled ones run in the order of the components.
class ImageEffect : public Behaviour {
public:
    static void Describe(Class<ImageEffect, Behaviour>& c);

    /// `source` is what the camera drew, over whatever it did not clear.
    virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
};

} // namespace vorpel
