/*
 * Draws one frame during the draw stage: the screen is cleared, the cameras draw in sorted order,
 * and the overlay goes on top. For each view the drawables add their items to a shared list, which
 * a painter then draws. A camera with enabled image effects draws into a temporary texture first,
 * and the effects pass the picture on from one to the next before it reaches the target. The list
 * and the arrays of cameras and effects are members that successive views reuse, so views cannot
 * be drawn inside one another.
 */
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Painter.h"

namespace vorpel {
namespace {

constexpr int depthBits = 24;

/// How far before and behind the screen the overlay reaches, so that a graphic may be turned out of its plane.
constexpr float overlayDepth = 100'000;

} // namespace

void ImageEffect::Describe(Class<ImageEffect, Behaviour>& c) {
    c.Doc(
        "A step that reworks the picture of the camera on its object; the enabled ones run in the order of the "
        "components.");
}

void RenderSystem::Run(Stage stage) {
    if (stage != Stage::Draw) return;
    Drawables::Compact();
    // Cameras may leave parts of the screen uncovered or clear nothing at all, so the whole screen
    // starts out black.
    Painter(nullptr, Painter::AreaOf(nullptr), {}).Clear(Color::black);
    SortCameras();
    for (Camera* camera : cameras) Guarded([&] { Draw(*camera); });
    Camera::SetCurrent(nullptr);
    DrawOverlay();
    Drawables::ForEach([](Drawable& drawable) { Guarded([&] { drawable.OnDrawn(); }); });
}

void RenderSystem::SortCameras() {
    const auto isBefore = [](const Camera* a, const Camera* b) {
        // False sorts before true, so a camera with a texture at depth 5 still comes before a
        // screen camera at depth -1.
        return std::pair(!a->targetTexture, a->depth) < std::pair(!b->targetTexture, b->depth);
    };
    cameras.clear();
    for (const Ref<Camera>& camera : Camera::All()) {
        const auto isLater = [&](const Camera* other) { return isBefore(camera.Get(), other); };
        // Inserting before the first later camera keeps those of equal rank in the order in which
        // `Camera::All` gives them.
        cameras.insert(std::ranges::find_if(cameras, isLater), camera.Get());
    }
}

void RenderSystem::Draw(Camera& camera) {
    const Rect area = camera.PixelArea();
    const PixelRect viewport{ToInt(area.x), ToInt(area.y), ToInt(area.width), ToInt(area.height)};
    if (viewport.width == 0 || viewport.height == 0) return;

    effects.clear();
    for (Component* component : camera.gameObject().Components()) {
        auto* effect = component->As<ImageEffect>();
        if (effect && effect->IsActiveAndEnabled()) effects.push_back(effect);
    }
    Camera::SetCurrent(&camera);
    if (effects.empty()) {
        DrawView(camera, camera.targetTexture.Get(), viewport);
    } else {
        DrawThroughEffects(camera, viewport);
    }
}

void RenderSystem::DrawView(Camera& camera, RenderTexture* target, const PixelRect& viewport) {
    const Transform& place = camera.transform();
    // The fourth number tells the two kinds apart: 0 marks a direction back towards the viewer,
    // the same for every point, and 1 marks a position.
    const Vector4 eye = camera.orthographic ? Vector4(-place.Forward(), 0) : Vector4(place.Position(), 1);
    Painter painter(target, viewport, camera.Projection() * camera.View(), eye);
    if (camera.clearFlags == ClearFlags::Depth) {
        // Without a colour, only the depth is cleared and the picture so far stays.
        painter.Clear(std::nullopt);
    } else if (camera.clearFlags != ClearFlags::Nothing) {
        painter.Clear(camera.backgroundColor);
    }
    Drawables::ForEach([&](Drawable& drawable) { Guarded([&] { drawable.AddToCamera(camera, list); }); });
    painter.Draw(list);
}

void RenderSystem::DrawThroughEffects(Camera& camera, const PixelRect& viewport) {
    RenderTexture* target = camera.targetTexture.Get();
    Ref<RenderTexture> picture = RenderTexture::GetTemporary(viewport.width, viewport.height, depthBits);
    const PixelRect whole = Painter::AreaOf(picture.Get());
    Painter(picture.Get(), whole, {}).Clear(std::nullopt);
    // Brings in what the target already shows, so that a camera that keeps the colours draws over
    // it as it would without effects.
    Graphics::Device().Copy(target ? &target->Target() : nullptr, viewport, picture->Target());
    DrawView(camera, picture.Get(), whole);

    for (ImageEffect* effect : effects) {
        Ref<RenderTexture> other = RenderTexture::GetTemporary(viewport.width, viewport.height);
        Guarded([&] {
            effect->OnRenderImage(picture, other);
            // The swap comes last, so an effect that throws leaves `picture` as it was. Either
            // way, `other` is then the texture no longer needed.
            std::swap(picture, other);
        });
        RenderTexture::ReleaseTemporary(other);
    }
    Graphics::Blit(*picture, target, viewport);
    RenderTexture::ReleaseTemporary(picture);
}

void RenderSystem::DrawOverlay() {
    Drawables::ForEach([&](Drawable& drawable) { Guarded([&] { drawable.AddToOverlay(list); }); });
    const Vector2 size = Screen::Size();
    Painter painter(nullptr, Painter::AreaOf(nullptr),
                    glm::ortho(0.0f, size.x, 0.0f, size.y, -overlayDepth, overlayDepth));
    // Depth left by the cameras would hide parts of the overlay, while their colours have to stay.
    painter.Clear(std::nullopt);
    painter.Draw(list);
}

} // namespace vorpel
