/*
 * Answers layouts with sizes set by hand in place of those the object's content would ask for.
 * `Measure` passes on the three values of an axis as they are, negatives included, and enabling or
 * disabling the element marks the layout for rebuilding. `ignoreLayout` is no part of that answer:
 * `LayoutGroup::Children` reads it and leaves the object out.
 */
#include "engine/toolkit/layout/LayoutElement.h"

namespace vorpel {

void LayoutElement::Describe(Class<LayoutElement, UIBehaviour>& c) {
    c.Doc(
        "Overrides what its object wants from the layout group above, or keeps it out of the group; it outranks texts "
        "and images.");
    c.RunsInEditMode();
    Layout::DescribeSetting<&LayoutElement::ignoreLayout>(c, "ignoreLayout")
        .Doc("True leaves its object out of its parent's layout group, which then neither places nor counts it.");
    Layout::DescribeSetting<&LayoutElement::minWidth>(c, "minWidth")
        .Doc("The least width it must get, in canvas units; negative (-1, the default) overrides nothing.");
    Layout::DescribeSetting<&LayoutElement::minHeight>(c, "minHeight")
        .Doc("The least height it must get, in canvas units; negative (-1, the default) overrides nothing.");
    Layout::DescribeSetting<&LayoutElement::preferredWidth>(c, "preferredWidth")
        .Doc("The width it grows to while there is room, in canvas units; negative overrides nothing.");
    Layout::DescribeSetting<&LayoutElement::preferredHeight>(c, "preferredHeight")
        .Doc("The height it grows to while there is room, in canvas units; negative overrides nothing.");
    Layout::DescribeSetting<&LayoutElement::flexibleWidth>(c, "flexibleWidth")
        .Doc("Its share of the width left over once all have their preferred; negative overrides nothing.");
    Layout::DescribeSetting<&LayoutElement::flexibleHeight>(c, "flexibleHeight")
        .Doc("Its share of the height left over once all have their preferred; negative overrides nothing.");
}
VORPEL_REGISTER_TOOLKIT(LayoutElement);

// With `minWidth` 50 and the rest at -1, the horizontal wish is {50, -1, -1}: the least width is
// overridden and the other two are left to the content. The values must stay in the order least,
// preferred, flexible.
LayoutWish LayoutElement::Measure(Axis axis) {
    if (axis == Axis::Vertical) return {minHeight, preferredHeight, flexibleHeight};
    return {minWidth, preferredWidth, flexibleWidth};
}

} // namespace vorpel
