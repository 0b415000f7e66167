#pragma once

#include "engine/render/Texture.h"

namespace vorpel {

class GpuTarget;

/// An 8-bit RGBA texture that cameras and `Graphics::Blit` draw into. It takes GPU memory from its first use on.
class RenderTexture : public Texture {
public:
    static void Describe(Class<RenderTexture, Texture>& c);

    /// A sample count above the device's limit is lowered to it.
    RenderTexture(int width, int height, int depthBits = 0, int samples = 1);
    ~RenderTexture() override;

    /// Lends a texture with unspecified contents. One that nobody asks for again is dropped after a few frames.
    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

    /// What `Texture2D::ReadPixels` reads; none for the screen.
    static Ref<RenderTexture> Active();
    static void SetActive(Ref<RenderTexture> texture);

    int DepthBits() const { return depthBits; }
    int Samples() const { return samples; }

    /// Gives the GPU memory back. The next use starts from a cleared picture.
    void Release();
    bool IsCreated() const { return target != nullptr; }

    GpuTarget& Target();

private:
    GpuTexture& Upload() override;

    int depthBits;
    int samples;
    std::unique_ptr<GpuTarget> target;
};

} // namespace vorpel
