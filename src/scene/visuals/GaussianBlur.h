#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace vorpel {

/// Blurs its camera's picture at a reduced size, as behind a popup.
class GaussianBlur final : public ImageEffect {
public:
    static void Describe(Class<GaussianBlur, ImageEffect>& c);

    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

    float BlurRadius = 1;
    int downSample = 3; ///< How often each side is halved.
    int iteration = 3;
    float fade = 1; ///< From 0, sharp, to 1.

private:
    Ref<Material> _mat;
};

} // namespace vorpel
