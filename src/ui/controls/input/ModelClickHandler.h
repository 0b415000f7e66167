#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class Camera;

/// Sits on a camera and tells scripts which collider's object was pressed, unless the UI is in the way.
class ModelClickHandler final : public Behaviour {
public:
    static void Describe(Class<ModelClickHandler, Behaviour>& c);

    void Start() override;
    void Update() override;

    Callback<void(Ref<GameObject>)> onClick;

private:
    Ref<Camera> _camera;
};

} // namespace vorpel
