#pragma once

#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// Marks its rectangle in the stencil buffer. Effects that are drawn after it with a masked shader show only there.
class TParticleMask : public UIBehaviour {
public:
    static void Describe(Class<TParticleMask, UIBehaviour>& c);

    void Awake() override;
    void OnEnable() override { FitQuad(); }
    void OnRectTransformDimensionsChange() override { FitQuad(); }

    int renderQueue = 0; ///< Above 0, the sorting order at which it marks.

private:
    void FitQuad();
};

} // namespace vorpel
