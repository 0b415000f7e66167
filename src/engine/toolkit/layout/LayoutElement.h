#pragma once

#include "engine/toolkit/canvas/Layout.h"

namespace vorpel {

/// Overrides what its object wants from a layout, or keeps it out of its parent's.
class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    static void Describe(Class<LayoutElement, UIBehaviour>& c);

    LayoutWish Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }

    void OnEnable() override { Layout::MarkForRebuild(transform()); }
    void OnDisable() override { Layout::MarkForRebuild(transform()); }

    bool ignoreLayout = false;

    // A negative value overrides nothing.
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

} // namespace vorpel
