/*
 * Publishes the two axes as named, documented constants. The enum's order makes Horizontal 0 and
 * Vertical 1, the same numbers that `IndexOf` gives for a vector's components.
 */
#include "engine/toolkit/base/Axis.h"

#include "engine/object/Class.h"

namespace vorpel {

void Describe(Class<Axis>& c) {
    c.Doc("The two directions that layouts and scrolling measure along, as numbers.");
    c.Constant("Horizontal", Axis::Horizontal)
        .Doc("Along x, left to right; as a grid's `startAxis`, rows are filled first.");
    c.Constant("Vertical", Axis::Vertical)
        .Doc("Along y, bottom to top; as a grid's `startAxis`, columns are filled first, top down.");
}
VORPEL_REGISTER_TOOLKIT(Axis);

} // namespace vorpel
