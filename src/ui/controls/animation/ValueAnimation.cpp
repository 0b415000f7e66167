#include "ui/controls/animation/ValueAnimation.h"

namespace vorpel {

void ValueAnimation::Describe(Class<ValueAnimation, TTweenAnimation>& c) {
    c.Field<&ValueAnimation::from>("from", Authored | Scripted);
    c.Field<&ValueAnimation::to>("to", Authored | Scripted);
    c.Field<&ValueAnimation::cur>("cur");
}
VORPEL_REGISTER(ValueAnimation);

} // namespace vorpel
