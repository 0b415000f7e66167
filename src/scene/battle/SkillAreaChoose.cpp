/*
 * Passes the pointer's press, drag and release on to three script callbacks. Each handler hands
 * over just the event's screen position and keeps nothing, so a script that needs the starting
 * point of a drag has to remember it from `beginPointerCall`.
 */
#include "scene/battle/SkillAreaChoose.h"

namespace vorpel {

void SkillAreaChoose::Describe(Class<SkillAreaChoose, UIBehaviour>& c) {
    c.Doc("Tells scripts where on the screen the pointer is while a skill's area is being chosen.");
    // The handlers are bound directly, so a script that calls one runs the same code as real
    // input; each reads `event.position`.
    c.Method<&SkillAreaChoose::OnDrag>("OnDrag").Doc(
        "event", "Calls `dragCall` with the screen position of `event`, in pixels.");
    c.Method<&SkillAreaChoose::OnPointerDown>("OnPointerDown")
        .Doc("event", "Calls `beginPointerCall` with the screen position of `event`, in pixels.");
    c.Method<&SkillAreaChoose::OnPointerUp>("OnPointerUp")
        .Doc("event", "Calls `endPointerCall` with the screen position of `event`, in pixels.");
    c.Field<&SkillAreaChoose::beginPointerCall>("beginPointerCall", Writable)
        .Doc("Called with the screen position, in pixels, where the pointer is pressed on the object.");
    c.Field<&SkillAreaChoose::dragCall>("dragCall", Writable)
        .Doc("Called with the pointer's screen position, in pixels, at each move of a drag that began on the object.");
    c.Field<&SkillAreaChoose::endPointerCall>("endPointerCall", Writable)
        .Doc("Called with the screen position, in pixels, where the pointer that pressed the object is let go.");
}
VORPEL_REGISTER(SkillAreaChoose);

} // namespace vorpel
