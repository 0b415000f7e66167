#pragma once

#include "engine/toolkit/canvas/Selectable.h"
#include "engine/toolkit/events/Event.h"

namespace vorpel {

class Toggle;

/// Lets only one of its enabled toggles be on.
class ToggleGroup : public UIBehaviour {
public:
    static void Describe(Class<ToggleGroup, UIBehaviour>& c);

    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

    bool allowSwitchOff = false; ///< Whether the one that is on can be switched off, leaving none.

private:
    friend Toggle;

    std::vector<Ref<Toggle>> toggles;
};

/// A control that a click switches on and off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Class<Toggle, Selectable>& c);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    const Ref<ToggleGroup>& Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);

    /// The check mark, which shows only while it is on.
    const Ref<Graphic>& GetGraphic() const { return graphic; }
    void SetGraphic(Ref<Graphic> value);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& event) override;

    const SharedEvent<bool> onValueChanged;

private:
    void Set(bool value, bool sendCallback);
    bool IsGrouped() const;
    bool IsAnotherOn() const;
    void JoinGroup();
    void LeaveGroup();
    void SwitchOthersOff(bool sendCallback);
    void ShowMark();

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;
};

} // namespace vorpel
