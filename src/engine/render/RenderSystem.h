#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/world/World.h"

namespace vorpel {

class ImageEffect;

/// Draws the frame: the cameras that fill textures, then those on the screen, each kind by depth, then the overlay.
/// It leaves presenting the picture to whoever runs the frames.
class RenderSystem : public System {
public:
    void Run(Stage stage) override;

private:
    void SortCameras();
    void Draw(Camera& camera);
    void DrawView(Camera& camera, RenderTexture* target, const PixelRect& viewport);
    void DrawThroughEffects(Camera& camera, const PixelRect& viewport);
    void DrawOverlay();

    DrawList list;
    std::vector<Camera*> cameras;
    std::vector<ImageEffect*> effects;
};

} // namespace vorpel
