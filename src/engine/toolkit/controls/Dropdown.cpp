#include "engine/toolkit/controls/Dropdown.h"

#include "engine/toolkit/canvas/Canvas.h"
#include "engine/toolkit/controls/DropdownList.h"
#include "engine/toolkit/controls/Toggle.h"

namespace vorpel {

void DropdownOption::Describe(Class<DropdownOption>& c) {
    c.Field<&DropdownOption::text>("text", Authored | Scripted);
}

void Dropdown::Describe(Class<Dropdown, Selectable>& c) {
    c.Property<&Dropdown::Options, &Dropdown::SetOptions>("options", Authored | Scripted);
    c.Property<&Dropdown::GetValue, &Dropdown::SetValue>("value", Authored | Scripted);
    c.Field<&Dropdown::captionText>("captionText", Authored | Scripted);
    c.Field<&Dropdown::listTemplate>("template", Authored | Scripted);
    UIEvent::DescribeMember<&Dropdown::onValueChanged>(c, "onValueChanged");
    c.Property<&Dropdown::IsExpanded>("IsExpanded");
    c.Method<&Dropdown::AddOptions>("AddOptions");
    c.Method<&Dropdown::ClearOptions>("ClearOptions");
    c.Method<&Dropdown::SetValueWithoutNotify>("SetValueWithoutNotify");
    c.Method<&Dropdown::Show>("Show");
    c.Method<&Dropdown::Hide>("Hide");
    c.Method<&Dropdown::RefreshShownValue>("RefreshShownValue");
}

VORPEL_REGISTER_TOOLKIT(Dropdown);

void Dropdown::SetOptions(std::vector<DropdownOption> replacement) {
    options = std::move(replacement);
    Hide();
    SetValueWithoutNotify(value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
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
    if (value != before) onValueChanged->Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = Clamp(index, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (captionText) captionText->SetText(options.empty() ? "" : options[value].text);
}

void Dropdown::Show() {
    if (list || options.empty() || !TakesInput() || !gameObject().GetComponentInParent<Canvas>()) return;
    if (!listTemplate || !listTemplate->gameObject().GetComponentInChildren<Toggle>(true)) {
        throw Error("The dropdown {} has no template with a toggle in it", Name());
    }
    list = &DropdownList::Open(*listTemplate, rectTransform(), {this, &Dropdown::Hide});
    const Ref<DropdownList> opened = list;
    for (int index = 0; opened == list && list && index < std::ssize(options); ++index) {
        list->AddItem(options[index].text, index == value, {this, [this, index](bool) { Choose(index); }});
    }
    if (list) list->Arrange(value);
}

void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    if (list) std::exchange(list, nullptr)->Close();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

} // namespace vorpel
