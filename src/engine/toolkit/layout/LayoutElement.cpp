#include "engine/toolkit/layout/LayoutElement.h"

namespace vorpel {

void LayoutElement::Describe(Class<LayoutElement, UIBehaviour>& c) {
    c.RunsInEditMode();
    Layout::DescribeSetting<&LayoutElement::ignoreLayout>(c, "ignoreLayout");
    Layout::DescribeSetting<&LayoutElement::minWidth>(c, "minWidth");
    Layout::DescribeSetting<&LayoutElement::minHeight>(c, "minHeight");
    Layout::DescribeSetting<&LayoutElement::preferredWidth>(c, "preferredWidth");
    Layout::DescribeSetting<&LayoutElement::preferredHeight>(c, "preferredHeight");
    Layout::DescribeSetting<&LayoutElement::flexibleWidth>(c, "flexibleWidth");
    Layout::DescribeSetting<&LayoutElement::flexibleHeight>(c, "flexibleHeight");
}
VORPEL_REGISTER_TOOLKIT(LayoutElement);

LayoutWish LayoutElement::Measure(Axis axis) {
    if (axis == Axis::Vertical) return {minHeight, preferredHeight, flexibleHeight};
    return {minWidth, preferredWidth, flexibleWidth};
}

} // namespace vorpel
