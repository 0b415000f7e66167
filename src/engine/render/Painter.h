#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace vorpel {

/// Hands draw items to the GPU, for one view of one target. The newest painter is the one that may draw.
class Painter {
public:
    /// A null target is the screen. `eye` is the shaders' `_CameraPosition`.
    Painter(RenderTexture* target, const PixelRect& viewport, const Matrix& worldToClip, const Vector4& eye = {});

    /// The whole of a target.
    static PixelRect AreaOf(const RenderTexture* target);

    /// Clears depth and stencil, and the colour when one is given.
    void Clear(const std::optional<Color>& color);

    void Draw(const DrawItem& item, size_t pass = 0);

    /// Draws and empties the list. An item that fails is logged and left out.
    void Draw(DrawList& list);

private:
    void SetProperties(GpuProgram& program, const ShaderSource& source, const DrawItem& item);
    Texture& TextureFor(const ShaderSource::Property& property, const DrawItem& item) const;

    Gpu& gpu;
    RenderTexture* target;
    Matrix worldToClip;
    Vector4 eye;
    Vector4 targetSize;
    float sceneTime;
};

} // namespace vorpel
