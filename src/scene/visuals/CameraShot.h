#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace vorpel {

/// Keeps a camera drawing into a texture of the screen's size, and writes that to a PNG file on request.
class CameraShot final : public Behaviour, public Drawable {
public:
    static void Describe(Class<CameraShot, Behaviour>& c);

    static Static<Ref<CameraShot>> instance;

    /// Writes the picture of the frame after next, then calls `done`. A later request replaces one that still waits.
    void GetScreenTexture(Callback<void()> done, std::optional<std::string> file);

    void Awake() override { instance = this; }
    void OnEnable() override { SetDrawn(true); }
    void Start() override;
    void OnDrawn() override;
    void OnDisable() override { SetDrawn(false); }

    Ref<Camera> cameraForRender;
    Ref<RenderTexture> rt;

private:
    Sequence Request(Callback<void()> done, std::optional<std::string> file);
    Bytes Capture();

    Callback<void()> callback;
    std::optional<std::string> path;
};

} // namespace vorpel
