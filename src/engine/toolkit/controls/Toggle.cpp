/*
 * Keeps at most one toggle on among the enabled ones that share an enabled group. A toggle is
 * listed in its group from JoinGroup to LeaveGroup, which follow its enabling, disabling and
 * changes of group. Clicks and both setters go through Set, which may refuse, then updates the
 * mark, switches the others off and notifies last.
 */
#include "engine/toolkit/controls/Toggle.h"

namespace vorpel {

void ToggleGroup::Describe(Class<ToggleGroup, UIBehaviour>& c) {
    c.Doc("Lets only one of the enabled toggles that name it be on: switching one on switches the others off.");
    c.Field<&ToggleGroup::allowSwitchOff>("allowSwitchOff", Authored | Scripted)
        .Doc("True lets the one that is on be switched off, leaving none; false by default.");
    c.Method<&ToggleGroup::ActiveToggle>("GetFirstActiveToggle")
        .Doc("The enabled toggle of the group that is on, first joined first; nil when none is.");
}
VORPEL_REGISTER_TOOLKIT(ToggleGroup);

Toggle* ToggleGroup::ActiveToggle() const {
    const auto on = std::find_if(toggles.begin(), toggles.end(), [](const Ref<Toggle>& each) { return each->IsOn(); });
    return on != toggles.end() ? on->Get() : nullptr;
}

void Toggle::Describe(Class<Toggle, Selectable>& c) {
    c.Doc("A control that a click switches on and off, showing its check mark `graphic` only while it is on.");
    // The template writes the field directly, without Set, so OnEnable has to show the mark and
    // apply the group's rule.
    c.Field<&Toggle::isOn>("isOn", Authored)
        .Doc("Whether the toggle starts on; as it is enabled in a group, that switches the others off.");
    c.Property<&Toggle::IsOn, &Toggle::SetIsOn>("isOn").Doc(
        "On or off; a change shows the mark, switches the group's others off and notifies. A group may refuse off.");
    c.Property<&Toggle::Group, &Toggle::SetGroup>("group", Authored | Scripted)
        .Doc("The `ToggleGroup` it belongs to while it is enabled; joining switches the others off if it is on.");
    c.Property<&Toggle::GetGraphic, &Toggle::SetGraphic>("graphic", Authored | Scripted)
        .Doc("The check mark, tinted fully transparent while the toggle is off.");
    UIEvent::DescribeMember<&Toggle::onValueChanged>(
        c, "onValueChanged",
        "Raised when it switches, by a click, a script or its group; listeners get `isOn`, true or false.");
    c.Method<&Toggle::SetIsOnWithoutNotify>("SetIsOnWithoutNotify")
        .Doc("value", "Switches it as `isOn` does, the group's others too, without raising any `onValueChanged`.");
    c.Method<&Toggle::OnPointerClick>("OnPointerClick")
        .Doc("event", "Switches it over as a click does, if it is active, enabled and interactable.");
}
VORPEL_REGISTER_TOOLKIT(Toggle);

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    // Leaving must come first, because LeaveGroup finds the list through the old `group`.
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
    // The only toggle on in a group cannot go off unless `allowSwitchOff` is set. When another
    // takes over, that one is already on, so IsAnotherOn lets this one go.
    if (!value && IsGrouped() && !group->allowSwitchOff && !IsAnotherOn()) return;
    // This must be set before SwitchOthersOff: the others would refuse to go off while no other
    // toggle is on.
    isOn = value;
    ShowMark();
    SwitchOthersOff(sendCallback);
    if (sendCallback) onValueChanged->Invoke(isOn);
}

bool Toggle::IsGrouped() const {
    return group && group->IsEnabled() && IsActiveAndEnabled();
}

// Needs a group; Set calls it only after IsGrouped has made sure of one.
bool Toggle::IsAnotherOn() const {
    return std::any_of(group->toggles.begin(), group->toggles.end(),
                       [this](const Ref<Toggle>& other) { return other.Get() != this && other->isOn; });
}

void Toggle::JoinGroup() {
    if (!group || !IsActiveAndEnabled()) return;
    group->toggles.emplace_back(this);
    // A toggle that is on when it joins wins over the one that was on before, whose listeners are
    // told.
    SwitchOthersOff(true);
}

void Toggle::LeaveGroup() {
    // `isOn` stays as it is, and no other toggle is switched on in its place.
    if (group) std::erase(group->toggles, this);
}

void Toggle::SwitchOthersOff(bool sendCallback) {
    if (!IsGrouped()) return;
    // A listener may change the group, or switch this one off again.
    for (const Ref<Toggle>& other : std::vector(group->toggles)) {
        // The loop walks a copy, as listeners may alter the list, and checks `isOn` each time, so
        // it stops switching toggles off once this one is off. When Set has just switched this one
        // off, nothing happens here.
        if (isOn && other && other.Get() != this) other->Set(false, sendCallback);
    }
}

void Toggle::ShowMark() {
    if (graphic) graphic->SetTint(Color::white.WithAlpha(isOn ? 1 : 0));
}

} // namespace vorpel
