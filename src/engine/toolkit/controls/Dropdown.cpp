/*
 * Holds a list of options and the index of the chosen one, and opens a DropdownList to pick
 * another. Changes of the index pass through SetValueWithoutNotify, which clamps it and rewrites
 * the caption; SetValue adds the event. Changes of the options pass through SetOptions, which
 * closes the list first, because its rows carry indices into the old options. `list` is set while
 * a list is open, and Hide is the one way this class closes it.
 */
#include "engine/toolkit/controls/Dropdown.h"

#include "engine/toolkit/canvas/Canvas.h"
#include "engine/toolkit/controls/DropdownList.h"
#include "engine/toolkit/controls/Toggle.h"

namespace vorpel {

void DropdownOption::Describe(Class<DropdownOption>& c) {
    c.Doc("One choice of a `Dropdown`; it crosses as a table `{text = ...}`.");
    c.Field<&DropdownOption::text>("text", Authored | Scripted)
        .Doc("What the caption and the option's row in the list show.");
}

void Dropdown::Describe(Class<Dropdown, Selectable>& c) {
    c.Doc("Shows one of its options in `captionText`, and on a click a list of them all to choose from.");
    c.Property<&Dropdown::Options, &Dropdown::SetOptions>("options", Authored | Scripted)
        .Doc(
            "Every option, a list of `{text = ...}`; assigning closes the list and holds `value` within the new ones.");
    c.Property<&Dropdown::GetValue, &Dropdown::SetValue>("value", Authored | Scripted)
        .Doc(
            "The 0-based index of the chosen option, clamped to the options (0 when there are none); a change "
            "notifies.");
    c.Field<&Dropdown::captionText>("captionText", Authored | Scripted)
        .Doc("The text that shows the chosen option; nil shows nothing.");
    c.Field<&Dropdown::listTemplate>("template", Authored | Scripted)
        .Doc(
            "An inactive object cloned for the list, as tall as it may get, with one toggle and text cloned per "
            "option.");
    UIEvent::DescribeMember<&Dropdown::onValueChanged>(
        c, "onValueChanged",
        "Raised when `value` changes, by a choice or a script; listeners get the new 0-based index.");
    c.Property<&Dropdown::IsExpanded>("IsExpanded")
        .Doc("True while its list is open: from `Show` or a click until a choice, `Hide` or disabling.");
    c.Method<&Dropdown::AddOptions>("AddOptions")
        .Doc("texts", "Appends an option for each string of the list `texts`, closing the list if it is open.");
    c.Method<&Dropdown::ClearOptions>("ClearOptions")
        .Doc("Removes every option and closes the list; `value` becomes 0 and the caption empty.");
    c.Method<&Dropdown::SetValueWithoutNotify>("SetValueWithoutNotify")
        .Doc("index",
             "Chooses the option at the 0-based `index`, clamped, and shows it without raising `onValueChanged`.");
    c.Method<&Dropdown::Show>("Show").Doc(
        "Opens the list if it has options and is interactable under a canvas; without a template with a toggle, an "
        "error.");
    c.Method<&Dropdown::Hide>("Hide").Doc("Closes the list if it is open, choosing nothing.");
    c.Method<&Dropdown::RefreshShownValue>("RefreshShownValue")
        .Doc("Writes the chosen option's text into `captionText` again, after a script changed the options' texts.");
}

VORPEL_REGISTER_TOOLKIT(Dropdown);

void Dropdown::SetOptions(std::vector<DropdownOption> replacement) {
    options = std::move(replacement);
    Hide();
    // Clamps the old index to the new options: index 4 of five becomes 1 when two remain.
    // Listeners are not told of that.
    SetValueWithoutNotify(value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    // Works on a copy, so that the change takes the same path as any other replacement.
    std::vector<DropdownOption> longer = options;
    for (const std::string& text : texts) longer.push_back({text});
    SetOptions(std::move(longer));
}

void Dropdown::ClearOptions() {
    SetOptions({});
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and index 2 chosen, setting 9 gives 2 again and
    // raises nothing.
    if (value != before) onValueChanged->Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = Clamp(index, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The check for no options comes first, because no index would be valid then.
    if (captionText) captionText->SetText(options.empty() ? "" : options[value].text);
}

void Dropdown::Show() {
    // An open list stays as it is. The missing template is reported only once these quiet reasons
    // not to open are ruled out.
    if (list || options.empty() || !TakesInput() || !gameObject().GetComponentInParent<Canvas>()) return;
    if (!listTemplate || !listTemplate->gameObject().GetComponentInChildren<Toggle>(true)) {
        throw Error("The dropdown {} has no template with a toggle in it", Name());
    }
    // The list gets Hide as its callback, so that closing it from its side also clears `list`
    // here.
    list = &DropdownList::Open(*listTemplate, rectTransform(), {this, &Dropdown::Hide});
    const Ref<DropdownList> opened = list;
    // Checked before each row: if the list was closed or replaced while a row was being added, the
    // remaining rows must not go into it. The test for null is needed too, as two null references
    // would be equal.
    for (int index = 0; opened == list && list && index < std::ssize(options); ++index) {
        // The callback ignores the toggle's new state, so clicking the row already chosen, which
        // may switch it off, still closes the list. The index is captured by value for each row.
        list->AddItem(options[index].text, index == value, {this, [this, index](bool) { Choose(index); }});
    }
    if (list) list->Arrange(value);
}

void Dropdown::Choose(int index) {
    // Closed first, so that listeners of the change find `list` empty and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    // Emptied before Close runs, so a call back into Hide from there finds nothing left to close.
    if (list) std::exchange(list, nullptr)->Close();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // Texts may have been set directly in the fields while it was disabled, so the caption is
    // written again.
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // An open list must not outlive the control that its rows call.
    Hide();
    Selectable::OnDisable();
}

} // namespace vorpel
