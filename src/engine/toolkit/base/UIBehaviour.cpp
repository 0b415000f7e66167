#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

void UIBehaviour::Describe(Class<UIBehaviour, Behaviour>& c) {
    c.Requires<RectTransform>();
}
VORPEL_REGISTER_TOOLKIT(UIBehaviour);

} // namespace vorpel
