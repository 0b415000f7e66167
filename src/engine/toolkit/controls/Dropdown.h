#pragma once

#include "engine/toolkit/canvas/Selectable.h"
#include "engine/toolkit/events/Event.h"
#include "engine/toolkit/graphics/Text.h"

namespace vorpel {

class DropdownList;

struct DropdownOption {
    static void Describe(Class<DropdownOption>& c);

    std::string text;
};

/// Shows one of its options, and on a click a list of them all to choose from.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Class<Dropdown, Selectable>& c);

    const std::vector<DropdownOption>& Options() const { return options; }
    void SetOptions(std::vector<DropdownOption> value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    /// The index of the chosen option, from 0. It is held within the options.
    int GetValue() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsExpanded() const { return static_cast<bool>(list); }
    void Show();
    void Hide();
    void RefreshShownValue();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData&) override { Show(); }

    Ref<Text> captionText;

    /// An inactive object that is cloned for the list, and is as tall as the list may get. Below it is one toggle
    /// with a text, which is cloned for each option.
    Ref<RectTransform> listTemplate;

    const SharedEvent<int> onValueChanged;

private:
    void Choose(int index);

    std::vector<DropdownOption> options;
    int value = 0;
    Ref<DropdownList> list;
};

} // namespace vorpel
