#include "ui/controls/buttons/TButton.h"

#include "ui/text/TText.h"

namespace vorpel {

void TButton::Describe(Class<TButton, Button>& c) {
    c.Field<&TButton::label>("label", Authored | Scripted);
    c.Field<&TButton::onPointerDown>("onPointerDown", Writable);
    c.Property<&TButton::GetText, &TButton::SetText>("text");
    c.Property<&TButton::Warning, &TButton::SetWarning>("warning");
    c.Property<&TButton::Interactable, &TButton::SetInteractable>("interactable");
}
VORPEL_REGISTER(TButton);

std::string TButton::GetText() const {
    return label ? label->GetText() : "";
}

void TButton::SetText(std::string text) {
    if (label) label->SetText(std::move(text));
}

void TButton::SetWarning(bool value) {
    if (std::exchange(_warning, value) != value) warningChanged(value);
}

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
