/*
 * Registers a graphic type with its description and exposes no fields or methods.
 */
#include "ui/graphics/TEmptyGraphic.h"

namespace vorpel {

void TEmptyGraphic::Describe(Class<TEmptyGraphic, Graphic>& c) {
    c.Doc("An invisible rectangle that pointers hit, for a touch area that draws nothing and costs no draw call.");
}
VORPEL_REGISTER(TEmptyGraphic);

} // namespace vorpel
