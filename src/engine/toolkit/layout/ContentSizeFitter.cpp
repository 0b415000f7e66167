/*
 * Resizes its own rectangle to what the elements on the same object want, one axis per call, with
 * a `FitMode` for each axis that picks the least or the preferred size or leaves it alone.
 */
#include "engine/toolkit/layout/ContentSizeFitter.h"

namespace vorpel {

void Describe(Class<FitMode>& c) {
    c.Doc("What size a `ContentSizeFitter` gives its rectangle along one axis.");
    c.Constant("Unconstrained", FitMode::Unconstrained).Doc("Leaves the size along that axis as it is; the default.");
    c.Constant("MinSize", FitMode::MinSize).Doc("The least size that the elements on the object want.");
    c.Constant("PreferredSize", FitMode::PreferredSize)
        .Doc("The size that the elements on the object prefer, such as a text's or a group's content.");
}
VORPEL_REGISTER_TOOLKIT(FitMode);

void ContentSizeFitter::Describe(Class<ContentSizeFitter, LayoutController>& c) {
    c.Doc("Gives its rectangle the size that the text, image or layout group on its object wants, about its pivot.");
    Layout::DescribeSetting<&ContentSizeFitter::horizontalFit>(c, "horizontalFit")
        .Doc("How the width is fitted, a `FitMode`; unconstrained by default.");
    Layout::DescribeSetting<&ContentSizeFitter::verticalFit>(c, "verticalFit")
        .Doc("How the height is fitted, a `FitMode`; unconstrained by default.");
}
VORPEL_REGISTER_TOOLKIT(ContentSizeFitter);

void ContentSizeFitter::SizeSelf(Axis axis) {
    const FitMode mode = axis == Axis::Vertical ? verticalFit : horizontalFit;
    if (mode == FitMode::Unconstrained) return;
    const LayoutWish wish = Layout::Measure(gameObject(), axis);
    // Starts from the whole present size, so the other axis keeps its value: 200 by 50 with a
    // preferred width of 120 becomes 120 by 50. A text's preferred height depends on its present
    // width, so the width has to be fitted first.
    Vector2 size = rectTransform().GetRect().Size();
    size[IndexOf(axis)] = mode == FitMode::MinSize ? wish.min : wish.preferred;
    rectTransform().SetSize(size);
}

} // namespace vorpel
