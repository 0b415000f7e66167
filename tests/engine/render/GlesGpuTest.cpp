/*
 * Counts the GL names alive before, during and after a scope that holds one of each GPU resource,
 * so that a name left behind by a destructor or a failed build shows as a difference.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/device/Window.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/gpu/GlesGpu.h"

namespace vorpel {
namespace {

TEST(GlesGpu, CountsItsGlObjectsWhileTheyLive) {
    const Window window({"", {16, 16}, true});
    GlesGpu gpu;
    const GlNames before = GlesGpu::LiveNames();
    const ShaderSource source = ShaderSource::Parse(*ShaderSource::FindBuiltIn("Vorpel/Unit"));
    const bool isMultisampled = gpu.MostSamples() > 1;
    {
        const auto texture = gpu.CreateTexture({4, 4}, TextureFormat::RGBA32);
        // Without multisampling the flag adds 0 to the counts below; with it the target has a
        // second framebuffer and renderbuffer.
        const auto target = gpu.CreateTarget({8, 8}, true, isMultisampled ? 2 : 1);
        const auto mesh = gpu.CreateMesh();
        const auto program = gpu.CreateProgram(source.Variant(0, 0, source.levels.back()));
        const GlNames live = GlesGpu::LiveNames();
        EXPECT_EQ(live.textures, before.textures + 2); // The target's picture too.
        EXPECT_EQ(live.framebuffers, before.framebuffers + 1 + isMultisampled);
        EXPECT_EQ(live.renderbuffers, before.renderbuffers + 1 + isMultisampled); // Depth, and the samples' colour.
        EXPECT_EQ(live.vertexArrays, before.vertexArrays + 1);
        EXPECT_EQ(live.buffers, before.buffers + 2);
        EXPECT_EQ(live.programs, before.programs + 1);
        // Shader objects must be gone once their program is linked.
        EXPECT_EQ(live.shaders, before.shaders);
    }
    EXPECT_THROW(gpu.CreateProgram({.vertex = "wrong", .fragment = "wrong"}), Error);
    // The program that failed to build must have given back its names too.
    EXPECT_EQ(GlesGpu::LiveNames(), before);
}

} // namespace
} // namespace vorpel
