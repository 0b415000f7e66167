#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/render/gpu/RenderState.h"
#include "engine/render/gpu/TextureFormat.h"
#include "engine/render/gpu/Vertex.h"

namespace vorpel {

class GpuTexture {
public:
    virtual ~GpuTexture() = default;

    /// Replaces whole rows, from `firstRow` upward.
    virtual void Upload(int firstRow, ByteView rows) = 0;
    virtual void SetSampling(FilterMode filter, WrapMode wrap) = 0;
};

/// A picture to draw into. Where a call takes a pointer to one, null is the screen.
class GpuTarget {
public:
    virtual ~GpuTarget() = default;

    /// What has been drawn so far, to draw with.
    virtual GpuTexture& Picture() = 0;
};

class GpuMesh {
public:
    virtual ~GpuMesh() = default;

    /// Every index must name a vertex.
    virtual void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) = 0;
    virtual void UpdateVertices(size_t first, std::span<const Vertex> vertices) = 0;
};

class GpuProgram {
public:
    virtual ~GpuProgram() = default;

    /// Whether the compiled code reads the uniform with this index in its source's list.
    virtual bool Reads(size_t uniform) const = 0;

    // A value stays until it is set again.
    virtual void Set(size_t uniform, float value) = 0;
    virtual void Set(size_t uniform, const Vector4& value) = 0;
    virtual void Set(size_t uniform, const Matrix& value) = 0;

    /// Holds for the next draw call only.
    virtual void Set(size_t uniform, GpuTexture& texture) = 0;
};

/// GLSL ES 3.00. The vertex attributes are the members of `Vertex`, located in their order.
struct ProgramSource {
    std::string vertex;
    std::string fragment;
    std::span<const std::string> uniforms;
};

struct DrawCall {
    GpuProgram& program;
    GpuMesh& mesh;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    RenderState state;
    std::optional<PixelRect> scissor;
};

/// The graphics processor. What it makes must not outlive it. Main thread only.
class Gpu {
public:
    virtual ~Gpu() = default;

    virtual int LargestTextureSide() const = 0;
    virtual int MostSamples() const = 0;

    virtual std::unique_ptr<GpuTexture> CreateTexture(glm::ivec2 size, TextureFormat format) = 0;
    virtual std::unique_ptr<GpuTarget> CreateTarget(glm::ivec2 size, bool hasDepth, int samples) = 0;
    virtual std::unique_ptr<GpuMesh> CreateMesh() = 0;

    /// Throws the compiler's message.
    virtual std::unique_ptr<GpuProgram> CreateProgram(const ProgramSource& source) = 0;

    /// Where clearing and drawing go from now on.
    virtual void SetTarget(GpuTarget* target, const PixelRect& viewport) = 0;

    /// Clears the viewport's depth and stencil, and its colour when one is given.
    virtual void Clear(const std::optional<Color>& color) = 0;
    virtual void Draw(const DrawCall& call) = 0;

    /// Copies `area` of one picture to the bottom left of another, which must have a single sample.
    virtual void Copy(GpuTarget* from, const PixelRect& area, GpuTarget& to) = 0;

    /// RGBA, the bottom row first.
    virtual Bytes ReadPixels(GpuTarget* from, const PixelRect& area) = 0;
};

} // namespace vorpel
