/*
 * Turns the calls of `Gpu` into OpenGL ES commands. `SetTarget` stores the target and viewport
 * that later clears and draws use. `Draw` binds that target, applies state and scissor, then binds
 * program and mesh. Making or reading a resource can leave another framebuffer bound, so clears
 * and draws bind their target anew.
 */
#include "engine/render/gpu/GlesGpu.h"

#include "engine/base/Error.h"
#include "engine/render/gpu/GlesProgram.h"

namespace vorpel {
namespace {

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

GLenum GlCompare(Compare compare) {
    // Indexed by the value of `Compare`, so both must keep the same order: `LessOrEqual` is 1 and
    // gives GL_LEQUAL.
    constexpr std::array<GLenum, 4> functions{GL_ALWAYS, GL_LEQUAL, GL_EQUAL, GL_NOTEQUAL};
    return functions.at(static_cast<size_t>(compare));
}

/// Alpha adds up as coverage does, so a picture drawn over an opaque one stays opaque.
void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    // The factors GL_ZERO and GL_ONE for alpha leave the target's alpha as it was.
    if (blend == Blend::Additive) return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    const GLenum source = blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE;
    // With source alpha 0.5 over an opaque pixel, alpha becomes 0.5 * 1 + 1 * (1 - 0.5) = 1.
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyScissor(const std::optional<PixelRect>& area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    // GL rejects a negative size and would keep the previous scissor; a size of 0 lets no pixel
    // through.
    if (area) glScissor(area->x, area->y, std::max(area->width, 0), std::max(area->height, 0));
}

} // namespace

GlNames GlesGpu::LiveNames() {
    return LiveGlNames();
}

GlesGpu::GlesGpu() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTextureSide);
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // Rows arrive without padding. Three RGB24 pixels take 9 bytes, where GL's default alignment
    // of 4 would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

void GlesGpu::CheckSize(glm::ivec2 size) const {
    if (std::max(size.x, size.y) <= largestTextureSide) return;
    throw Error("A texture of {} by {} is beyond this GPU's limit of {}", size.x, size.y, largestTextureSide);
}

std::unique_ptr<GpuTexture> GlesGpu::CreateTexture(glm::ivec2 size, TextureFormat format) {
    CheckSize(size);
    return std::make_unique<GlesTexture>(size, format);
}

std::unique_ptr<GpuTarget> GlesGpu::CreateTarget(glm::ivec2 size, bool hasDepth, int samples) {
    CheckSize(size);
    auto created = std::make_unique<GlesTarget>(size, hasDepth, samples);
    // New storage has undefined contents until it is cleared.
    ClearArea(created.get(), {0, 0, size.x, size.y}, Color::clear);
    return created;
}

std::unique_ptr<GpuMesh> GlesGpu::CreateMesh() {
    return std::make_unique<GlesMesh>();
}

std::unique_ptr<GpuProgram> GlesGpu::CreateProgram(const ProgramSource& source) {
    return std::make_unique<GlesProgram>(source);
}

void GlesGpu::SetTarget(GpuTarget* newTarget, const PixelRect& newViewport) {
    target = newTarget;
    viewport = newViewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void GlesGpu::Clear(const std::optional<Color>& color) {
    ClearArea(target, viewport, color);
}

void GlesGpu::ClearArea(GpuTarget* picture, const PixelRect& area, const std::optional<Color>& color) {
    GlesTarget::BindForDrawing(picture);
    // glClear obeys the write masks, and the default state has colour and depth writing on.
    Apply({});
    // glClear ignores the viewport, so the scissor confines it to the area.
    ApplyScissor(area);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GlesGpu::Draw(const DrawCall& call) {
    GlesTarget::BindForDrawing(target);
    Apply(call.state);
    ApplyScissor(call.scissor);
    static_cast<GlesProgram&>(call.program).Bind();
    static_cast<GlesMesh&>(call.mesh).Bind();
    // With an index buffer bound, the pointer is an offset in bytes: first index 6 gives 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint32_t)));
}

void GlesGpu::Apply(const RenderState& state) {
    // Empty before the first call, so that one sets everything. Code that changes any of this
    // state elsewhere would make the comparison skip needed calls. The scissor is not part of it.
    if (std::exchange(appliedState, state) == state) return;
    ApplyBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // GL writes no depth while the test is off, so a pass that writes depth needs it on even with
    // `Always`. The stencil below works alike.
    Switch(GL_DEPTH_TEST, state.depthTest != Compare::Always || state.writesDepth);
    glDepthFunc(GlCompare(state.depthTest));
    glDepthMask(state.writesDepth);
    glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
    Switch(GL_STENCIL_TEST, state.stencilTest != Compare::Always || state.writesStencil);
    glStencilFunc(GlCompare(state.stencilTest), state.stencilReference, ~0U);
    glStencilOp(GL_KEEP, GL_KEEP, state.writesStencil ? GL_REPLACE : GL_KEEP);
}

void GlesGpu::Copy(GpuTarget* from, const PixelRect& area, GpuTarget& to) {
    // Reading comes first, because resolving a multisampled source changes the draw framebuffer
    // too.
    GlesTarget::BindForReading(from);
    GlesTarget::BindForDrawing(&to);
    // A blit is cut by the scissor left from the last draw.
    ApplyScissor(std::nullopt);
    glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, 0, 0, area.width, area.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bytes GlesGpu::ReadPixels(GpuTarget* from, const PixelRect& area) {
    // The size_t factor stands first, so the product is not computed in int. Rows of 4-byte pixels
    // also fit GL's default pack alignment without padding.
    Bytes pixels(BytesPerPixel(TextureFormat::RGBA32) * area.width * area.height);
    GlesTarget::BindForReading(from);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace vorpel
