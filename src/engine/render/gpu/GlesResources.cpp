/*
 * Holds the textures, render targets and meshes behind the GPU interface, and delays costly work
 * until a result is needed. Drawing into a target marks its picture as changed; reading or
 * sampling it then resolves the samples first. Textures likewise apply sampling settings and build
 * mipmaps in `Bind`. The methods change GL's current bindings and do not restore them, so callers
 * bind what they need afterwards.
 */
#include "engine/render/gpu/GlesResources.h"

#include "engine/base/Error.h"

namespace vorpel {
namespace {

struct GlFormat {
    GLint stored;
    GLenum channels;
};

GlFormat GlFormatOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24: return {GL_RGB8, GL_RGB};
        case TextureFormat::Alpha8: return {GL_R8, GL_RED};
        default: return {GL_RGBA8, GL_RGBA};
    }
}

// Attaches to whichever framebuffer is bound for drawing, so the caller binds the right one first.
// A sample count of 1 is passed as 0, which asks for ordinary storage.
void AttachStorage(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

GlNames& LiveGlNames() {
    static GlNames live;
    return live;
}

GlesTexture::GlesTexture(glm::ivec2 size, TextureFormat format) : size(size), format(format) {
    const GlFormat gl = GlFormatOf(format);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.stored, size.x, size.y, 0, gl.channels, GL_UNSIGNED_BYTE, nullptr);
    if (format == TextureFormat::Alpha8) {
        // Only red is stored. The swizzle makes a sample read as (1, 1, 1, red), so a byte of 255
        // gives opaque white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

void GlesTexture::Upload(int firstRow, ByteView rows) {
    // Whole rows are expected: 24 bytes for an RGB24 texture 4 pixels wide are 24 / (4 * 3) = 2
    // rows.
    const auto rowCount = static_cast<GLsizei>(rows.size() / (size.x * BytesPerPixel(format)));
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, size.x, rowCount, GlFormatOf(format).channels, GL_UNSIGNED_BYTE,
                    rows.data());
    MarkChanged();
}

void GlesTexture::SetSampling(FilterMode newFilter, WrapMode newWrap) {
    // Only noted here, since the parameters can be set only while the texture is bound. Setting
    // the same values again keeps the flag.
    if (newFilter != filter || newWrap != wrap) isSamplingApplied = false;
    filter = newFilter;
    wrap = newWrap;
}

void GlesTexture::Bind() {
    glBindTexture(GL_TEXTURE_2D, texture);
    const bool needsMipmaps = filter == FilterMode::Trilinear;
    // False at first, so the first `Bind` replaces GL's default minifying filter, which needs
    // mipmaps.
    if (!std::exchange(isSamplingApplied, true)) {
        const GLint near = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, needsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : near);
        for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, direction, wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    // Built here and not in `Upload`, so several uploads between two draws cost one generation.
    if (needsMipmaps && !std::exchange(hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

GlesTarget::GlesTarget(glm::ivec2 size, bool hasDepth, int samples) : size(size), picture(size, TextureFormat::RGBA32) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Name(), 0);
    if (samples > 1) {
        // From here on the multisampled framebuffer is the bound one, so the depth below goes to
        // it and not to the picture's. Both attachments get the same sample count, as GL demands.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, multisampled.emplace().framebuffer);
        AttachStorage(GL_COLOR_ATTACHMENT0, multisampled->color, GL_RGBA8, size, samples);
    }
    if (hasDepth) AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, depth.emplace(), GL_DEPTH24_STENCIL8, size, samples);
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The GPU cannot provide a render texture of {} by {}", size.x, size.y);
    }
}

GpuTexture& GlesTarget::Picture() {
    // This may rebind both framebuffers and turn the scissor test off, so it must come before the
    // target of a draw is bound.
    Resolve();
    return picture;
}

void GlesTarget::BindForDrawing(GpuTarget* target) {
    auto* self = static_cast<GlesTarget*>(target);
    if (!self) return glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, self->multisampled ? self->multisampled->framebuffer : self->framebuffer);
    // Marked before anything is drawn, on the assumption that drawing follows. The next read then
    // resolves again, and the next trilinear `Bind` rebuilds the mipmaps.
    self->isResolved = false;
    self->picture.MarkChanged();
}

void GlesTarget::BindForReading(GpuTarget* target) {
    auto* self = static_cast<GlesTarget*>(target);
    if (!self) return glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    self->Resolve();
    // Bound after resolving, which leaves the multisampled framebuffer as the one to read.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, self->framebuffer);
}

void GlesTarget::Resolve() {
    // With a single sample the drawing went straight into the picture, so there is nothing to
    // copy.
    if (!multisampled || std::exchange(isResolved, true)) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The blit would otherwise be cut to the last scissor area. `GlesGpu` sets the scissor again
    // before it clears, draws or copies.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

GlesMesh::GlesMesh() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so binding the mesh is enough for an indexed draw.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    const auto addAttribute = [&](size_t offset, GLint count, GLenum type = GL_FLOAT) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalized: a colour byte of 255 reaches the shader as 1.0.
        // Locations count up from 0 in call order, which must match the members of `Vertex`, so
        // `color` is 3 and `uv0` is 4.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    addAttribute(offsetof(Vertex, position), 3);
    addAttribute(offsetof(Vertex, normal), 3);
    addAttribute(offsetof(Vertex, tangent), 4);
    addAttribute(offsetof(Vertex, color), 4, GL_UNSIGNED_BYTE);
    addAttribute(offsetof(Vertex, uv0), 4);
    addAttribute(offsetof(Vertex, uv1), 4);
    addAttribute(offsetof(Vertex, uv2), 4);
    addAttribute(offsetof(Vertex, uv3), 4);
}

void GlesMesh::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // Brings back the index buffer's binding. The vertex buffer's is not part of the vertex array
    // and needs its own call.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

// Overwrites part of the storage made by `Upload`, so the range must lie within the vertices given
// there. `first` counts vertices, not bytes.
void GlesMesh::UpdateVertices(size_t first, std::span<const Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

} // namespace vorpel
