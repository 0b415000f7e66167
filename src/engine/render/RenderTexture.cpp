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
            return texture && texture->Size() == Vector2(width, height) && texture->DepthBits() == depthBits;
        });
        if (found == spares.end()) return Make<RenderTexture>(width, height, depthBits);
        Ref<RenderTexture> texture = std::move(found->texture);
        spares.erase(found);
        return texture;
    }

    void Keep(const Ref<RenderTexture>& texture) {
        if (std::ranges::count(spares, texture, &Spare::texture) == 0) spares.push_back({texture, Time::FrameCount()});
    }

    void Run(Stage stage) override {
        constexpr int framesKept = 10;
        if (stage != Stage::Draw) return;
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
    c.Constructor<int, int, int, int>().Defaults(0, 1);
    c.Method<&RenderTexture::GetTemporary>("GetTemporary").Defaults(0);
    c.Method<&RenderTexture::ReleaseTemporary>("ReleaseTemporary");
    c.Property<&RenderTexture::Active, &RenderTexture::SetActive>("active");
    c.Property<&RenderTexture::DepthBits>("depth");
    c.Property<&RenderTexture::Samples>("antiAliasing");
    c.Method<&RenderTexture::Release>("Release");
    c.Method<&RenderTexture::IsCreated>("IsCreated");
}
VORPEL_REGISTER_ENGINE(RenderTexture);

RenderTexture::RenderTexture(int width, int height, int depthBits, int samples)
    : Texture(width, height), depthBits(depthBits), samples(Clamp(samples, 1, Graphics::Device().MostSamples())) {}

RenderTexture::~RenderTexture() = default;

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    return World::Use<SparePictures>().Take(width, height, depthBits);
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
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
    if (!target) target = Graphics::Device().CreateTarget({Width(), Height()}, depthBits > 0, samples);
    return *target;
}

GpuTexture& RenderTexture::Upload() {
    return Target().Picture();
}

} // namespace vorpel
