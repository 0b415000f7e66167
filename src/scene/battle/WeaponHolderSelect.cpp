#include "scene/battle/WeaponHolderSelect.h"

namespace vorpel {

void WeaponHolderSelect::Describe(Class<WeaponHolderSelect, Behaviour>& c) {
    c.Doc("Tells scripts of a click on a weapon holder.");
    // The event is not read, so a script may pass none.
    c.Method("OnPointerClick", [](WeaponHolderSelect& self, PointerEventData*) {
         self.onClick();
     }).Doc("event", "Calls `onClick`, as a click does; `event` is not read, and may be nil.");
    c.Field<&WeaponHolderSelect::onClick>("onClick", Writable)
        .Doc("Called with no arguments when the weapon holder is clicked.");
}
VORPEL_REGISTER(WeaponHolderSelect);

} // namespace vorpel
