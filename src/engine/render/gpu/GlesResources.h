#pragma once

#include <GLES3/gl3.h>

#include "engine/render/gpu/GlesGpu.h"

// What `GlesGpu` makes. Each binds what it needs when it is called, and leaves it bound.

namespace vorpel {

/// The counts that `GlesGpu::LiveNames` gives. Main thread only.
GlNames& LiveGlNames();

/// Owns one GL object.
template <void (*generate)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*), int GlNames::* kind>
class GlObject {
public:
    GlObject() {
        generate(1, &name);
        ++(LiveGlNames().*kind);
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() {
        destroy(1, &name);
        --(LiveGlNames().*kind);
    }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers, &GlNames::buffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers, &GlNames::framebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers, &GlNames::renderbuffers>;

class GlesTexture : public GpuTexture {
public:
    GlesTexture(glm::ivec2 size, TextureFormat format);

    void Upload(int firstRow, ByteView rows) override;
    void SetSampling(FilterMode newFilter, WrapMode newWrap) override;

    /// Binds it to the active texture unit, ready to be sampled.
    void Bind();

    void MarkChanged() { hasMipmaps = false; }
    GLuint Name() const { return texture; }

private:
    GlObject<glGenTextures, glDeleteTextures, &GlNames::textures> texture;
    glm::ivec2 size;
    TextureFormat format;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    bool isSamplingApplied = false;
    bool hasMipmaps = false;
};

class GlesTarget : public GpuTarget {
public:
    GlesTarget(glm::ivec2 size, bool hasDepth, int samples);

    GpuTexture& Picture() override;

    static void BindForDrawing(GpuTarget* target);
    static void BindForReading(GpuTarget* target);

private:
    /// Where the drawing goes when there are several samples to a pixel.
    struct Multisampled {
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
    };

    void Resolve();

    glm::ivec2 size;
    GlesTexture picture;
    GlFramebuffer framebuffer;
    std::optional<Multisampled> multisampled;
    std::optional<GlRenderbuffer> depth;
    bool isResolved = false;
};

class GlesMesh : public GpuMesh {
public:
    GlesMesh();

    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) override;
    void UpdateVertices(size_t first, std::span<const Vertex> vertices) override;

    void Bind() const { glBindVertexArray(layout); }

private:
    GlObject<glGenVertexArrays, glDeleteVertexArrays, &GlNames::vertexArrays> layout;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
};

} // namespace vorpel
