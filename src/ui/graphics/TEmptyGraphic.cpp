#include "ui/graphics/TEmptyGraphic.h"

namespace vorpel {

void TEmptyGraphic::Describe(Class<TEmptyGraphic, Graphic>&) {}
VORPEL_REGISTER(TEmptyGraphic);

} // namespace vorpel
