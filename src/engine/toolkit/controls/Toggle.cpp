#include "engine/toolkit/controls/Toggle.h"

namespace vorpel {

void ToggleGroup::Describe(Class<ToggleGroup, UIBehaviour>& c) {
    c.Field<&ToggleGroup::allowSwitchOff>("allowSwitchOff", Authored | Scripted);
    c.Method<&ToggleGroup::ActiveToggle>("GetFirstActiveToggle");
}
VORPEL_REGISTER_TOOLKIT(ToggleGroup);

Toggle* ToggleGroup::ActiveToggle() const {
    const auto on = std::find_if(toggles.begin(), toggles.end(), [](const Ref<Toggle>& each) { return each->IsOn(); });
    return on != toggles.end() ? on->Get() : nullptr;
}

void Toggle::Describe(Class<Toggle, Selectable>& c) {
    c.Field<&Toggle::isOn>("isOn", Authored);
    c.Property<&Toggle::IsOn, &Toggle::SetIsOn>("isOn");
    c.Property<&Toggle::Group, &Toggle::SetGroup>("group", Authored | Scripted);
    c.Property<&Toggle::GetGraphic, &Toggle::SetGraphic>("graphic", Authored | Scripted);
    UIEvent::DescribeMember<&Toggle::onValueChanged>(c, "onValueChanged");
    c.Method<&Toggle::SetIsOnWithoutNotify>("SetIsOnWithoutNotify");
    c.Method<&Toggle::OnPointerClick>("OnPointerClick");
}
VORPEL_REGISTER_TOOLKIT(Toggle);

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    LeaveGroup();
    group = std::move(value);
    JoinGroup();
}

void Toggle::SetGraphic(Ref<Graphic> value) {
    graphic = std::move(value);
    ShowMark();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
    JoinGroup();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (TakesInput()) SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (value == isOn) return;
    if (!value && IsGrouped() && !group->allowSwitchOff && !IsAnotherOn()) return;
    isOn = value;
    ShowMark();
    SwitchOthersOff(sendCallback);
    if (sendCallback) onValueChanged->Invoke(isOn);
}

bool Toggle::IsGrouped() const {
    return group && group->IsEnabled() && IsActiveAndEnabled();
}

bool Toggle::IsAnotherOn() const {
    return std::any_of(group->toggles.begin(), group->toggles.end(),
                       [this](const Ref<Toggle>& other) { return other.Get() != this && other->isOn; });
}

void Toggle::JoinGroup() {
    if (!group || !IsActiveAndEnabled()) return;
    group->toggles.emplace_back(this);
    SwitchOthersOff(true);
}

void Toggle::LeaveGroup() {
    if (group) std::erase(group->toggles, this);
}

void Toggle::SwitchOthersOff(bool sendCallback) {
    if (!IsGrouped()) return;
    // A listener may change the group, or switch this one off again.
    for (const Ref<Toggle>& other : std::vector(group->toggles)) {
        if (isOn && other && other.Get() != this) other->Set(false, sendCallback);
    }
}

void Toggle::ShowMark() {
    if (graphic) graphic->SetTint(Color::white.WithAlpha(isOn ? 1 : 0));
}

} // namespace vorpel
