#pragma once

#include "engine/render/Camera.h"

namespace vorpel {

/// A billboard: turns its object as a camera is turned.
class FaceToCamera final : public Behaviour {
public:
    static void Describe(Class<FaceToCamera, Behaviour>& c);

    void SetCamera(Camera& camera);

    void OnEnable() override;
    void Update() override;

    Ref<Camera> toCamera;
    bool forceMainCamera = false;
};

} // namespace vorpel
