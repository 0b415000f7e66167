#include "engine/toolkit/controls/Button.h"

namespace vorpel {

void Button::Describe(Class<Button, Selectable>& c) {
    UIEvent::DescribeMember<&Button::onClick>(c, "onClick");
    c.Method<&Button::OnPointerClick>("OnPointerClick");
}
VORPEL_REGISTER_TOOLKIT(Button);

void Button::OnPointerClick(PointerEventData&) {
    if (TakesInput()) onClick->Invoke();
}

} // namespace vorpel
