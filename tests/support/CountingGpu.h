#pragma once

#include <vector>

#include "engine/render/gpu/Gpu.h"

namespace vorpel {

/// A GPU that draws nothing and counts what it is asked to do. Its pixels read back as opaque black.
class CountingGpu : public Gpu {
public:
    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
        int clears = 0;
        int meshUploads = 0;
        int uploadedVertices = 0;
        int textureUploads = 0;
        int programs = 0;
    };

    /// What was counted since the last call.
    Counts Take() { return std::exchange(*counts, {}); }

    int LargestTextureSide() const override { return 16384; }
    int MostSamples() const override { return 4; }

    std::unique_ptr<GpuTexture> CreateTexture(glm::ivec2 size, TextureFormat format) override;
    std::unique_ptr<GpuTarget> CreateTarget(glm::ivec2 size, bool hasDepth, int samples) override;
    std::unique_ptr<GpuMesh> CreateMesh() override;
    std::unique_ptr<GpuProgram> CreateProgram(const ProgramSource& source) override;

    void SetTarget(GpuTarget*, const PixelRect&) override {}
    void Clear(const std::optional<Color>&) override { ++counts->clears; }
    void Draw(const DrawCall& call) override;
    void Copy(GpuTarget*, const PixelRect&, GpuTarget&) override {}
    Bytes ReadPixels(GpuTarget* from, const PixelRect& area) override;

    /// The size of every target made so far.
    std::vector<glm::ivec2> targetSizes;

private:
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
};

} // namespace vorpel
