/*
 * Implements textures that can be drawn into, with a pool that lends temporary ones. The GPU
 * target is made when first asked for and dropped by Release, while the object keeps the size,
 * depth and sample count needed to make it again. Temporary textures come from a system of the
 * world, return to it when released, and are forgotten there after a while without use.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Graphics.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

Static<Ref<RenderTexture>> active;

/// The temporary textures that have been handed back.
class SparePictures : public System {
public:
    Ref<RenderTexture> Take(int width, int height, int depthBits) {
        const auto found = std::ranges::find_if(spares, [&](const Spare& spare) {
            const RenderTexture* texture = spare.texture.Get();
            // Size and depth must match exactly; a larger spare is not lent instead. Sample counts
            // need no test, since ReleaseTemporary passes on only textures with one sample.
            return texture && texture->Size() == Vector2(width, height) && texture->DepthBits() == depthBits;
        });
        if (found == spares.end()) return Make<RenderTexture>(width, height, depthBits);
        Ref<RenderTexture> texture = std::move(found->texture);
        // A lent texture leaves the list, so nobody else can get it until it is handed back.
        spares.erase(found);
        return texture;
    }

    void Keep(const Ref<RenderTexture>& texture) {
        // A texture handed back twice is kept once; two entries would lend it to two users at the
        // same time.
        if (std::ranges::count(spares, texture, &Spare::texture) == 0) spares.push_back({texture, Time::FrameCount()});
    }

    void Run(Stage stage) override {
        constexpr int framesKept = 10;
        if (stage != Stage::Draw) return;
        // A texture handed back in frame 100 is still kept in frame 110 and goes in frame 111.
        std::erase_if(spares, [](const Spare& spare) { return Time::FrameCount() - spare.lastFrame > framesKept; });
    }

private:
    struct Spare {
        Ref<RenderTexture> texture;
        int lastFrame;
    };

    std::vector<Spare> spares;
};

} // namespace

void RenderTexture::Describe(Class<RenderTexture, Texture>& c) {
    c.Doc(
        "An 8-bit RGBA texture that cameras and `Graphics.Blit` draw into; it takes GPU memory from its first use on.");
    c.Constructor<int, int, int, int>().Defaults(0, 1).Doc(
        "width, height, depth, antiAliasing",
        "A texture of that size in pixels, with depth if `depth` is above 0, and `antiAliasing` samples a "
        "pixel as far as the device allows.");
    c.Method<&RenderTexture::GetTemporary>("GetTemporary")
        .Defaults(0)
        .Doc("width, height, depth",
             "Lends a texture of that size, one handed back if there is one, its contents unknown.");
    c.Method<&RenderTexture::ReleaseTemporary>("ReleaseTemporary")
        .Doc("texture", "Hands back a lent texture for reuse; one not asked for again within 10 frames is dropped.");
    c.Property<&RenderTexture::Active, &RenderTexture::SetActive>("active").Doc(
        "The texture that `Texture2D.ReadPixels` reads; nil, the first value, reads the screen.");
    c.Property<&RenderTexture::DepthBits>("depth").Doc(
        "The bits of depth it was made with; 0 means it has no depth buffer.");
    c.Property<&RenderTexture::Samples>("antiAliasing")
        .Doc("How many samples a pixel it draws with, 1 for none, as the device allowed.");
    c.Method<&RenderTexture::Release>("Release").Doc(
        "Gives its GPU memory back; the next use starts from a cleared picture.");
    c.Method<&RenderTexture::IsCreated>("IsCreated")
        .Doc("Whether it holds GPU memory: true from its first use until `Release`.");
}
VORPEL_REGISTER_ENGINE(RenderTexture);

// With a device limit of 4, a request for 8 samples gives 4, and a request for 0 gives 1.
RenderTexture::RenderTexture(int width, int height, int depthBits, int samples)
    : Texture(width, height), depthBits(depthBits), samples(Clamp(samples, 1, Graphics::Device().MostSamples())) {}

// Defined here because the header only declares GpuTarget, and destroying the `unique_ptr` needs
// the full type.
RenderTexture::~RenderTexture() = default;

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    return World::Use<SparePictures>().Take(width, height, depthBits);
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    // Null is ignored. A texture with several samples is not kept, since Take would lend it to
    // someone who expects one.
    if (texture && texture->samples == 1) World::Use<SparePictures>().Keep(texture);
}

Ref<RenderTexture> RenderTexture::Active() {
    return *active;
}

void RenderTexture::SetActive(Ref<RenderTexture> texture) {
    active = std::move(texture);
}

void RenderTexture::Release() {
    target.reset();
}

GpuTarget& RenderTexture::Target() {
    // The device is only told whether there is depth, so 16 and 24 bits ask for the same target,
    // though the pool tells them apart.
    if (!target) target = Graphics::Device().CreateTarget({Width(), Height()}, depthBits > 0, samples);
    return *target;
}

// Use as a plain texture goes through Target too, so one that was never drawn into gets its GPU
// memory here.
GpuTexture& RenderTexture::Upload() {
    return Target().Picture();
}

} // namespace vorpel
