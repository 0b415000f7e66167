/*
 * Maps button looks to preset ids and applies them to a text. `ButtonTextSwitch` decides which id
 * goes to which text, and its subclasses decide whether the id means a colour or a font style by
 * how they read and set it. A warning comes by its own event, and goes to `warningTarget` if there
 * is one, else through `Apply` like other looks.
 */
#include "ui/controls/buttons/TextSwitches.h"

#include "ui/controls/buttons/TButton.h"
#include "ui/text/TText.h"
#include "ui/text/TTextStyleManager.h"

namespace vorpel {

void ButtonTextSwitch::Describe(Class<ButtonTextSwitch, ButtonSwitch>& c) {
    c.Field<&ButtonTextSwitch::target>("target", Authored)
        .Doc("The text that switches between the presets with the state of the button.");
    c.Field<&ButtonTextSwitch::warningTarget>("warningTarget", Authored)
        .Doc(
            "The text that shows the button's `warning` preset; without one the warning shows on `target` until the "
            "next press.");
    c.Field<&ButtonTextSwitch::normal>("normal", Authored)
        .Doc("The `TTextStyleManager` preset id that `target` takes while the button is at rest.");
    c.Field<&ButtonTextSwitch::down>("down", Authored)
        .Doc("The `TTextStyleManager` preset id that `target` takes while a pointer presses the button.");
    c.Field<&ButtonTextSwitch::disable>("disable", Authored)
        .Doc(
            "The `TTextStyleManager` preset id that `target` takes while the button is locked, whatever the pointer "
            "does.");
    c.Field<&ButtonTextSwitch::warning>("warning", Authored)
        .Doc(
            "The preset id while the button's `warning` is set; `warningTarget` goes back to its own preset when it is "
            "cleared.");
}

void ButtonTextColorSwitch::Describe(Class<ButtonTextColorSwitch, ButtonTextSwitch>& c) {
    c.Doc(
        "Switches a text between colour presets of `TTextStyleManager` with the state of the `TButton` on its object.");
}
VORPEL_REGISTER(ButtonTextColorSwitch);

void ButtonTextStyleSwitch::Describe(Class<ButtonTextStyleSwitch, ButtonTextSwitch>& c) {
    c.Doc(
        "Switches a text between font style presets of `TTextStyleManager` with the state of the `TButton` on its "
        "object.");
}
VORPEL_REGISTER(ButtonTextStyleSwitch);

// The warning text's own preset is read before the base wakes, since the base shows a look at once
// and would already have changed it if both targets were the same text.
void ButtonTextSwitch::Awake() {
    if (warningTarget) warningTarget_oldid = PresetOf(*warningTarget);
    ButtonSwitch::Awake();
    // `btn` is used without a test because the base has just required it.
    btn->warningChanged += {this, &ButtonTextSwitch::OnWarningChanged};
}

void ButtonTextSwitch::Show(Look look) {
    // `Warning` is sorted out first, because `Pick` would take it for the normal look.
    if (target) SetPreset(look == Look::Warning ? warning : Pick(look, normal, down, disable), *target);
}

// With an own preset of 3 and a `warning` of 7, `warningTarget` goes to 7 and back to 3. Without a
// `warningTarget`, a locked button keeps its `disable` preset, as `Apply` overrides the warning.
void ButtonTextSwitch::OnWarningChanged(bool isWarning) {
    if (warningTarget) SetPreset(isWarning ? warning : warningTarget_oldid, *warningTarget);
    Apply(isWarning && !warningTarget ? Look::Warning : Look::Normal);
}

// Has to read the same property that `SetPreset` writes, as the id read at waking is what a
// cleared warning puts back.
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
