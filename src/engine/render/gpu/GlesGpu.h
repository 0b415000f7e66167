#pragma once

#include "engine/render/gpu/Gpu.h"

namespace vorpel {

/// How many GL objects of each kind are alive, in all contexts together. Leak checks read it.
struct GlNames {
    int textures = 0;
    int buffers = 0;
    int vertexArrays = 0;
    int framebuffers = 0;
    int renderbuffers = 0;
    int shaders = 0;
    int programs = 0;

    bool operator==(const GlNames&) const = default;
};

/// Draws through the OpenGL ES 3 context that is current on this thread, which it has to itself.
class GlesGpu : public Gpu {
public:
    GlesGpu();

    static GlNames LiveNames();

    int LargestTextureSide() const override { return largestTextureSide; }
    int MostSamples() const override { return mostSamples; }

    std::unique_ptr<GpuTexture> CreateTexture(glm::ivec2 size, TextureFormat format) override;
    std::unique_ptr<GpuTarget> CreateTarget(glm::ivec2 size, bool hasDepth, int samples) override;
    std::unique_ptr<GpuMesh> CreateMesh() override;
    std::unique_ptr<GpuProgram> CreateProgram(const ProgramSource& source) override;

    void SetTarget(GpuTarget* target, const PixelRect& viewport) override;
    void Clear(const std::optional<Color>& color) override;
    void Draw(const DrawCall& call) override;
    void Copy(GpuTarget* from, const PixelRect& area, GpuTarget& to) override;
    Bytes ReadPixels(GpuTarget* from, const PixelRect& area) override;

private:
    void Apply(const RenderState& state);
    void ClearArea(GpuTarget* picture, const PixelRect& area, const std::optional<Color>& color);
    void CheckSize(glm::ivec2 size) const;

    int largestTextureSide = 0;
    int mostSamples = 0;

    GpuTarget* target = nullptr;
    PixelRect viewport;
    std::optional<RenderState> appliedState;
};

} // namespace vorpel
