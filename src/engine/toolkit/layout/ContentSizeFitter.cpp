#include "engine/toolkit/layout/ContentSizeFitter.h"

namespace vorpel {

void Describe(Class<FitMode>& c) {
    c.Constant("Unconstrained", FitMode::Unconstrained);
    c.Constant("MinSize", FitMode::MinSize);
    c.Constant("PreferredSize", FitMode::PreferredSize);
}
VORPEL_REGISTER_TOOLKIT(FitMode);

void ContentSizeFitter::Describe(Class<ContentSizeFitter, LayoutController>& c) {
    Layout::DescribeSetting<&ContentSizeFitter::horizontalFit>(c, "horizontalFit");
    Layout::DescribeSetting<&ContentSizeFitter::verticalFit>(c, "verticalFit");
}
VORPEL_REGISTER_TOOLKIT(ContentSizeFitter);

void ContentSizeFitter::SizeSelf(Axis axis) {
    const FitMode mode = axis == Axis::Vertical ? verticalFit : horizontalFit;
    if (mode == FitMode::Unconstrained) return;
    const LayoutWish wish = Layout::Measure(gameObject(), axis);
    Vector2 size = rectTransform().GetRect().Size();
    size[IndexOf(axis)] = mode == FitMode::MinSize ? wish.min : wish.preferred;
    rectTransform().SetSize(size);
}

} // namespace vorpel
