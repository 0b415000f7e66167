/*
 * Turns a drag into a unit heading by comparing where it began with where it ended. The path
 * between and any movement across the axis do not count.
 */
#include "ui/controls/widgets/TSwipGraphic.h"

#include "engine/device/Screen.h"

namespace vorpel {

void TSwipGraphic::Describe(Class<TSwipGraphic, TEmptyGraphic>& c) {
    c.Doc("An invisible area that reports swipes along one axis.");
    c.Field<&TSwipGraphic::direction>("direction", Authored | Scripted)
        .Doc("The axis along which swipes count: `Horizontal` or `Vertical`.");
    c.Field<&TSwipGraphic::sensity>("sensity", Authored | Scripted)
        .Doc("A swipe must be longer than the screen's size along the axis divided by this; 0 or less stands for 10.");
    c.Field<&TSwipGraphic::swipAction>("swipAction", Writable)
        .Doc(
            "`swipAction(heading)` is called as a long enough swipe ends, with a `Vector2` that is 1 or -1 along the "
            "axis and 0 across it.");
    c.Method<&TSwipGraphic::OnBeginDrag>("OnBeginDrag")
        .Doc("event", "Notes where the swipe began; the pointer system calls it.");
    c.Method<&TSwipGraphic::OnDrag>("OnDrag").Doc(
        "event", "Takes the drag and does nothing with it, so that the swipe's end comes here.");
    c.Method<&TSwipGraphic::OnEndDrag>("OnEndDrag")
        .Doc("event", "Calls `swipAction` if the swipe was long enough; the pointer system calls it.");
}
VORPEL_REGISTER(TSwipGraphic);

void TSwipGraphic::OnEndDrag(PointerEventData& event) {
    // Guards the division below, and the replaced value stays in the field.
    if (sensity <= 0) sensity = usualSensity;
    const int along = IndexOf(direction);
    const float way = (event.position - lastPos)[along];
    // On a screen 1080 wide with a `sensity` of 10, a horizontal swipe must exceed 108 pixels;
    // exactly 108 is refused.
    if (std::abs(way) <= Screen::Size()[along] / sensity) return;
    Vector2 heading(0);
    // `way` cannot be 0 here, as the test above has let through just longer ways. From 900 to 600
    // along x, it is -300 and the heading is (-1, 0).
    heading[along] = way >= 0 ? 1 : -1;
    swipAction(heading);
}

} // namespace vorpel
