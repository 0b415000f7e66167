#include "ui/controls/input/OnRectTransformDimensionsChangeDispatcher.h"

namespace vorpel {

VORPEL_REGISTER(OnRectTransformDimensionsChangeDispatcher);

void OnRectTransformDimensionsChangeDispatcher::OnRectTransformDimensionsChange() {
    onChange();
}

} // namespace vorpel
