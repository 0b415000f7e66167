/*
 * Registers a tween that writes its result to `cur` instead of to an object; with ends of 0 and
 * 100, a curve value of 1.1 shows 100.
 */
#include "ui/controls/animation/ValueAnimation.h"

namespace vorpel {

void ValueAnimation::Describe(Class<ValueAnimation, TTweenAnimation>& c) {
    c.Doc(
        "Tweens a plain number from `from` to `to`, which scripts read from `cur`; the curve's value is held to 0 to "
        "1.");
    c.Field<&ValueAnimation::from>("from", Authored | Scripted)
        .Doc("The number that `cur` shows where the curve is at 0, at the start of the tween.");
    c.Field<&ValueAnimation::to>("to", Authored | Scripted)
        .Doc("The number that `cur` shows where the curve is at 1, at the end of the tween.");
    // Holds 0 until the tween first applies a value, even when `from` is something else.
    c.Field<&ValueAnimation::cur>("cur").Doc(
        "The number that the tween has reached, updated each frame while it plays.");
}
VORPEL_REGISTER(ValueAnimation);

} // namespace vorpel
