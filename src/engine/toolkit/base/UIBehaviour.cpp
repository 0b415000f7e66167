/*
 * Registers the common UI base; the required `RectTransform` is what makes the static cast in
 * `rectTransform()` valid.
 */
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

void UIBehaviour::Describe(Class<UIBehaviour, Behaviour>& c) {
    c.Doc("The base of every UI component; adding one makes its object's transform a rect transform.");
    c.Requires<RectTransform>();
}
VORPEL_REGISTER_TOOLKIT(UIBehaviour);

} // namespace vorpel
