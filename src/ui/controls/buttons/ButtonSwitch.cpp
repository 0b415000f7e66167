/*
 * Turns waking, lock changes and pointer events into one call of `Show`, asking the button each
 * time whether its locked look must win.
 */
#include "ui/controls/buttons/ButtonSwitch.h"

#include "engine/world/Required.h"
#include "ui/controls/buttons/TButton.h"

namespace vorpel {

void ButtonSwitch::Awake() {
    btn = gameObject().GetComponent<TButton>();
    Required(*this, btn, "TButton").interactableChanged += {this, [this](bool) { Apply(Look::Normal); }};
    Apply(Look::Normal);
}

void ButtonSwitch::Apply(Look look) {
    if (btn) Show(btn->Interactable() ? look : Look::Disable);
}

} // namespace vorpel
