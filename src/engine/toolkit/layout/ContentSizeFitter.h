#pragma once

#include "engine/toolkit/canvas/Layout.h"

namespace vorpel {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Gives its rectangle the size that the text, image or layout group on its object wants.
class ContentSizeFitter : public LayoutController {
public:
    static void Describe(Class<ContentSizeFitter, LayoutController>& c);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

private:
    void SizeSelf(Axis axis) override;
};

} // namespace vorpel
