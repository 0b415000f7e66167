/*
 * Forwards the toolkit's notice of changed dimensions to `onChange`, so that another object can
 * react without deriving from `UIBehaviour`; no state is kept and no size is passed.
 */
#include "ui/controls/input/OnRectTransformDimensionsChangeDispatcher.h"

namespace vorpel {

void OnRectTransformDimensionsChangeDispatcher::Describe(
    Class<OnRectTransformDimensionsChangeDispatcher, UIBehaviour>& c) {
    c.Doc(
        "Tells native code that the rectangle of its object has changed its size; scripts and templates set nothing on "
        "it.");
}
VORPEL_REGISTER(OnRectTransformDimensionsChangeDispatcher);

void OnRectTransformDimensionsChangeDispatcher::OnRectTransformDimensionsChange() {
    onChange();
}

} // namespace vorpel
