/*
 * Hands out GPU objects that keep no contents and add to one shared set of counts. Textures,
 * targets and meshes each hold the `counts` pointer of the GPU that made them, so their uploads
 * land beside its own draw calls, and they can still count after that GPU is gone.
 */
#include "support/CountingGpu.h"

namespace vorpel {
namespace {

using SharedCounts = std::shared_ptr<CountingGpu::Counts>;

struct CountedTexture : GpuTexture {
    explicit CountedTexture(SharedCounts counts) : counts(std::move(counts)) {}
    void Upload(int, ByteView) override { ++counts->textureUploads; }
    void SetSampling(FilterMode, WrapMode) override {}

    SharedCounts counts;
};

struct CountedTarget : GpuTarget {
    // Uploads to a target's picture count as texture uploads, like those to a plain texture.
    explicit CountedTarget(SharedCounts counts) : picture(std::move(counts)) {}
    GpuTexture& Picture() override { return picture; }

    CountedTexture picture;
};

struct CountedMesh : GpuMesh {
    explicit CountedMesh(SharedCounts counts) : counts(std::move(counts)) {}
    // Goes through `UpdateVertices`, so a full upload and a partial one each count once. Indices
    // are not counted.
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t>) override {
        UpdateVertices(0, vertices);
    }
    void UpdateVertices(size_t, std::span<const Vertex> vertices) override {
        ++counts->meshUploads;
        counts->uploadedVertices += static_cast<int>(vertices.size());
    }

    SharedCounts counts;
};

struct IdleProgram : GpuProgram {
    // Says yes to any slot, so a caller that asks first is not turned away.
    bool Reads(size_t) const override { return true; }
    void Set(size_t, float) override {}
    void Set(size_t, const Vector4&) override {}
    void Set(size_t, const Matrix&) override {}
    void Set(size_t, GpuTexture&) override {}
};

} // namespace

std::unique_ptr<GpuTexture> CountingGpu::CreateTexture(glm::ivec2, TextureFormat) {
    return std::make_unique<CountedTexture>(counts);
}

std::unique_ptr<GpuTarget> CountingGpu::CreateTarget(glm::ivec2 size, bool, int) {
    targetSizes.push_back(size);
    return std::make_unique<CountedTarget>(counts);
}

std::unique_ptr<GpuMesh> CountingGpu::CreateMesh() {
    return std::make_unique<CountedMesh>(counts);
}

std::unique_ptr<GpuProgram> CountingGpu::CreateProgram(const ProgramSource&) {
    ++counts->programs;
    return std::make_unique<IdleProgram>();
}

void CountingGpu::Draw(const DrawCall& call) {
    ++counts->drawCalls;
    // Indices are taken as a plain list of triangles: 12 of them add 4.
    counts->triangles += static_cast<int>(call.indexCount / 3);
}

Bytes CountingGpu::ReadPixels(GpuTarget*, const PixelRect& area) {
    // `size_t{4}` comes first so that the whole product is worked out in `size_t`, not in a
    // narrower type.
    Bytes pixels(size_t{4} * area.width * area.height);
    // Alpha is the last of a pixel's four bytes: for two pixels, bytes 3 and 7 become 255.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return pixels;
}

} // namespace vorpel
