/*
 * Adds a label, a warning flag and change events to the toolkit's button. The setters for the
 * warning and the lock ignore a value that is already set; otherwise they store it first and then
 * raise an event, from which the components beside the button redraw themselves.
 */
#include "ui/controls/buttons/TButton.h"

#include "ui/text/TText.h"

namespace vorpel {

void TButton::Describe(Class<TButton, Button>& c) {
    c.Doc(
        "The framework's button. Its label greys while it is locked, and the feedback components beside it follow its "
        "events.");
    c.Field<&TButton::label>("label", Authored | Scripted)
        .Doc("The text widget that `text` reads and writes, and that greys while the button is locked.");
    c.Field<&TButton::onPointerDown>("onPointerDown", Writable)
        .Doc(
            "`onPointerDown()` is called as a pointer presses the button, before any click; the press takes no focus "
            "and shows no pressed look.");
    c.Property<&TButton::GetText, &TButton::SetText>("text").Doc(
        "The text of `label`; empty without a label, and setting it then does nothing.");
    c.Property<&TButton::Warning, &TButton::SetWarning>("warning").Doc(
        "Shows the button's warning: a `ButtonTextColorSwitch` or `ButtonTextStyleSwitch` beside it switches to its "
        "`warning` preset.");
    c.Property<&TButton::Interactable, &TButton::SetInteractable>("interactable")
        .Doc(
            "False locks the button: it takes no clicks, its label greys, and the switches beside it show their "
            "`disable` look.");
}
VORPEL_REGISTER(TButton);

std::string TButton::GetText() const {
    return label ? label->GetText() : "";
}

void TButton::SetText(std::string text) {
    if (label) label->SetText(std::move(text));
}

// The exchange stores the value before the test, so a listener that calls `Warning` sees the new
// one; setting true twice calls `warningChanged` once.
void TButton::SetWarning(bool value) {
    if (std::exchange(_warning, value) != value) warningChanged(value);
}

// The event comes last because `ButtonSwitch` asks `Interactable` when it hears it, and would show
// the old look if the base were not set yet. Locking a locked button returns early and touches
// neither label nor listeners.
void TButton::SetInteractable(bool value) {
    if (value == Interactable()) return;
    Button::SetInteractable(value);
    if (label) label->ctrl.ChangeGray(value ? gray_level::none : gray_level::gray);
    interactableChanged(Interactable());
}

void TButton::OnDestroy() {
    Button::OnDestroy();
    onClick->RemoveAllListeners();
}

} // namespace vorpel
