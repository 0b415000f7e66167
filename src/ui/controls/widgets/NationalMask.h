#pragma once

#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

class Material;

/// Makes the raw image on its object a stencil mask that rises from the bottom, as far as a share of a target's height.
class NationalMask final : public UIBehaviour {
public:
    static void Describe(Class<NationalMask, UIBehaviour>& c);

    float Ratio() const { return ratio; }
    void SetRatio(float value);

    void Awake() override;
    void OnDestroy() override;

    Ref<RectTransform> Target;
    float stencilRef = 100; ///< What it marks the stencil buffer with. It counts as it is when the mask wakes.

private:
    void UpdateHeight();

    float ratio = 1;
    Ref<Material> mat;
};

} // namespace vorpel
