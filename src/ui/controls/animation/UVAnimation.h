#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class Material;

/// Scrolls a texture of its renderer's own material with game time.
class UVAnimation final : public Behaviour {
public:
    static void Describe(Class<UVAnimation, Behaviour>& c);

    void Awake() override;
    void Update() override;

    // In texture units a second.
    float uSpeed = 0;
    float vSpeed = 0;
    std::string property = "_MainTex";

private:
    float startTime = 0;
    Ref<Material> mat;
};

} // namespace vorpel
