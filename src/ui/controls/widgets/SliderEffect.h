#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class Material;

/// Scrolls the texture of the particles below it along with a progress bar.
class SliderEffect final : public Behaviour {
public:
    static void Describe(Class<SliderEffect, Behaviour>& c);

    float Ratio() const { return offsetX; }

    /// It shows at the end of the frame, or as soon after that as there are particles.
    void SetRatio(float value);

    void OnEnable() override;
    void OnDisable() override;

    float offsetX = 1;

private:
    Sequence UpdateOffset();
    bool FindMaterial();

    bool isSetting = false;
    Ref<Material> mat;
};

} // namespace vorpel
