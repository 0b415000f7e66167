/*
 * Adds a click to what Selectable does.
 */
#include "engine/toolkit/controls/Button.h"

namespace vorpel {

void Button::Describe(Class<Button, Selectable>& c) {
    c.Doc("A control that raises `onClick` when a press is released on it while it is interactable.");
    UIEvent::DescribeMember<&Button::onClick>(
        c, "onClick", "Raised on a click while the button is interactable; its listeners get no argument.");
    c.Method<&Button::OnPointerClick>("OnPointerClick")
        .Doc("event", "Raises `onClick` as a click does, if the button is active, enabled and interactable.");
}
VORPEL_REGISTER_TOOLKIT(Button);

void Button::OnPointerClick(PointerEventData&) {
    // Asked at the click itself, so a button that was locked or disabled between the press and the
    // release, or that a script clicks, stays silent.
    if (TakesInput()) onClick->Invoke();
}

} // namespace vorpel
