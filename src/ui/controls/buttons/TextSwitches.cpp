#include "ui/controls/buttons/TextSwitches.h"

#include "ui/controls/buttons/TButton.h"
#include "ui/text/TText.h"
#include "ui/text/TTextStyleManager.h"

namespace vorpel {

void ButtonTextSwitch::Describe(Class<ButtonTextSwitch, ButtonSwitch>& c) {
    c.Field<&ButtonTextSwitch::target>("target", Authored);
    c.Field<&ButtonTextSwitch::warningTarget>("warningTarget", Authored);
    c.Field<&ButtonTextSwitch::normal>("normal", Authored);
    c.Field<&ButtonTextSwitch::down>("down", Authored);
    c.Field<&ButtonTextSwitch::disable>("disable", Authored);
    c.Field<&ButtonTextSwitch::warning>("warning", Authored);
}
VORPEL_REGISTER(ButtonTextColorSwitch);
VORPEL_REGISTER(ButtonTextStyleSwitch);

void ButtonTextSwitch::Awake() {
    if (warningTarget) warningTarget_oldid = PresetOf(*warningTarget);
    ButtonSwitch::Awake();
    btn->warningChanged += {this, &ButtonTextSwitch::OnWarningChanged};
}

void ButtonTextSwitch::Show(Look look) {
    if (target) SetPreset(look == Look::Warning ? warning : Pick(look, normal, down, disable), *target);
}

void ButtonTextSwitch::OnWarningChanged(bool isWarning) {
    if (warningTarget) SetPreset(isWarning ? warning : warningTarget_oldid, *warningTarget);
    Apply(isWarning && !warningTarget ? Look::Warning : Look::Normal);
}

int ButtonTextColorSwitch::PresetOf(const TText& text) const {
    return text.colorStyleID;
}

void ButtonTextColorSwitch::SetPreset(int id, TText& text) const {
    TTextStyleManager::SetColor(id, text);
}

int ButtonTextStyleSwitch::PresetOf(const TText& text) const {
    return text.fontStyleID;
}

void ButtonTextStyleSwitch::SetPreset(int id, TText& text) const {
    TTextStyleManager::SetStyle(id, text);
}

} // namespace vorpel
