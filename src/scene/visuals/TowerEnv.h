#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace vorpel {

class RawImage;

/// Shows what the camera below its object sees in a raw image of the UI.
class TowerEnv final : public Behaviour {
public:
    static void Describe(Class<TowerEnv, Behaviour>& c);

    void BindImg(RawImage& target, int width, int height);

    void Awake() override;
    void OnDisable() override { Release(); }

    Ref<Camera> camera;
    Ref<RawImage> image;
    Ref<RenderTexture> rtTexture;
    Ref<Material> mat;

private:
    void Release();
};

} // namespace vorpel
