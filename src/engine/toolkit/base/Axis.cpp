#include "engine/toolkit/base/Axis.h"

#include "engine/object/Class.h"

namespace vorpel {

void Describe(Class<Axis>& c) {
    c.Constant("Horizontal", Axis::Horizontal);
    c.Constant("Vertical", Axis::Vertical);
}
VORPEL_REGISTER_TOOLKIT(Axis);

} // namespace vorpel
