/*
 * Switches one tab between its selected and unselected looks. `TabGroup` calls `SetSelect` on its
 * tabs whenever it shows one of them, and that sets the two objects, the button and the label in
 * turn. `SetStyle` and `SetColor` do the label's part and do nothing without one.
 */
#include "ui/controls/values/TabBtn.h"

#include "ui/controls/buttons/TButton.h"
#include "ui/text/TText.h"
#include "ui/text/TTextStyleManager.h"

namespace vorpel {

void TabBtn::Describe(Class<TabBtn, Behaviour>& c) {
    c.Doc(
        "The two looks of one tab of a `TabGroup`: objects shown and text presets for a selected tab and for the "
        "others. A selected tab's button is disabled.");
    c.Field<&TabBtn::selectState>("selectState", Authored)
        .Doc("Shown while the tab is selected, and hidden otherwise.");
    c.Field<&TabBtn::unSelectState>("unSelectState", Authored)
        .Doc("Shown while the tab is not selected, and hidden otherwise.");
    c.Field<&TabBtn::targetText>("targetText", Authored)
        .Doc("The label whose style and colour presets switch with the selection.");
    c.Field<&TabBtn::selectStyle>("selectStyle", Authored)
        .Doc("The `TTextStyleManager` style preset of the label while the tab is selected.");
    c.Field<&TabBtn::unSelectStyle>("unSelectStyle", Authored)
        .Doc("The `TTextStyleManager` style preset of the label while the tab is not selected.");
    c.Field<&TabBtn::selectColor>("selectColor", Authored)
        .Doc("The `TTextStyleManager` colour preset of the label while the tab is selected.");
    c.Field<&TabBtn::unSelectColor>("unSelectColor", Authored)
        .Doc("The `TTextStyleManager` colour preset of the label while the tab is not selected.");
}
VORPEL_REGISTER(TabBtn);

void TabBtn::SetSelect(bool isOn) {
    if (selectState) selectState->SetActive(isOn);
    if (unSelectState) unSelectState->SetActive(!isOn);
    // Switching the objects may run scripts that destroy this tab, after which its own object must
    // not be used.
    if (!IsAlive()) return;
    // `TabGroup` finds the button to listen to by the same lookup, so the one disabled here is the
    // one whose click selects the tab.
    if (auto* button = gameObject().GetComponentInChildren<TButton>()) button->SetEnabled(!isOn);
    SetStyle(isOn ? selectStyle : unSelectStyle);
    SetColor(isOn ? selectColor : unSelectColor);
}

void TabBtn::SetStyle(int style) {
    // A preset applied directly lasts until the next `SetSelect`, which applies one from the
    // fields again.
    if (targetText) TTextStyleManager::SetStyle(style, *targetText);
}

void TabBtn::SetColor(int color) {
    if (targetText) TTextStyleManager::SetColor(color, *targetText);
}

} // namespace vorpel
