/*
 * Links a camera to a UI image through a render texture that both share. Awake finds the camera,
 * BindImg replaces any earlier link with a new one, and Release takes the link apart, also on
 * disable.
 */
#include "scene/visuals/TowerEnv.h"

#include "engine/toolkit/graphics/RawImage.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

constexpr int depthBits = 24;
constexpr int samples = 8;

} // namespace

void TowerEnv::Describe(Class<TowerEnv, Behaviour>& c) {
    c.Doc("Shows what the camera below its object sees in a raw image of the UI, through a texture made for it.");
    c.Field<&TowerEnv::mat>("mat", Authored)
        .Doc(
            "A material that is destroyed when the bound image is let go, on disable or a new `BindImg`; nothing draws "
            "with it.");
    c.Method<&TowerEnv::BindImg>("BindImg").Doc(
        "target, width, height",
        "Makes the camera below draw into a new `width`×`height` texture (pixels, 8 samples) shown in `target`; a "
        "texture bound before is let go.");
}
VORPEL_REGISTER(TowerEnv);

void TowerEnv::Awake() {
    camera = gameObject().GetComponentInChildren<Camera>();
}

void TowerEnv::BindImg(RawImage& target, int width, int height) {
    // Demanded before Release, so that a missing camera is noticed while the earlier binding is
    // still whole.
    Camera& source = Required(*this, camera, "camera");
    Release();
    rtTexture = Make<RenderTexture>(width, height, depthBits, samples);
    source.targetTexture = rtTexture;
    image = &target;
    target.SetTexture(rtTexture);
}

void TowerEnv::Release() {
    // The exchange empties the field as it reads it, so a repeated Release skips this block and
    // `mat` is destroyed only when an image was bound.
    if (const Ref<RawImage> bound = std::exchange(image, nullptr)) {
        bound->SetTexture(nullptr);
        Destroy(mat);
    }
    // The camera lets go of the texture before it is released, so that it is not left drawing into
    // it.
    if (camera) camera->targetTexture = nullptr;
    if (const Ref<RenderTexture> texture = std::exchange(rtTexture, nullptr)) texture->Release();
}

} // namespace vorpel
