#include "ui/controls/values/TabBtn.h"

#include "ui/controls/buttons/TButton.h"
#include "ui/text/TText.h"
#include "ui/text/TTextStyleManager.h"

namespace vorpel {

void TabBtn::Describe(Class<TabBtn, Behaviour>& c) {
    c.Field<&TabBtn::selectState>("selectState", Authored);
    c.Field<&TabBtn::unSelectState>("unSelectState", Authored);
    c.Field<&TabBtn::targetText>("targetText", Authored);
    c.Field<&TabBtn::selectStyle>("selectStyle", Authored);
    c.Field<&TabBtn::unSelectStyle>("unSelectStyle", Authored);
    c.Field<&TabBtn::selectColor>("selectColor", Authored);
    c.Field<&TabBtn::unSelectColor>("unSelectColor", Authored);
}
VORPEL_REGISTER(TabBtn);

void TabBtn::SetSelect(bool isOn) {
    if (selectState) selectState->SetActive(isOn);
    if (unSelectState) unSelectState->SetActive(!isOn);
    if (!IsAlive()) return;
    if (auto* button = gameObject().GetComponentInChildren<TButton>()) button->SetEnabled(!isOn);
    SetStyle(isOn ? selectStyle : unSelectStyle);
    SetColor(isOn ? selectColor : unSelectColor);
}

void TabBtn::SetStyle(int style) {
    if (targetText) TTextStyleManager::SetStyle(style, *targetText);
}

void TabBtn::SetColor(int color) {
    if (targetText) TTextStyleManager::SetColor(color, *targetText);
}

} // namespace vorpel
