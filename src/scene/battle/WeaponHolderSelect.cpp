#include "scene/battle/WeaponHolderSelect.h"

namespace vorpel {

void WeaponHolderSelect::Describe(Class<WeaponHolderSelect, Behaviour>& c) {
    // The event is not read, so a script may pass none.
    c.Method("OnPointerClick", [](WeaponHolderSelect& self, PointerEventData*) { self.onClick(); });
    c.Field<&WeaponHolderSelect::onClick>("onClick", Writable);
}
VORPEL_REGISTER(WeaponHolderSelect);

} // namespace vorpel
