#pragma once

#include "engine/toolkit/controls/Button.h"

namespace vorpel {

class TText;

/// The framework's button. Its label greys while it is locked, and the feedback components beside it follow its events.
class TButton : public Button {
public:
    static void Describe(Class<TButton, Button>& c);

    /// That of the label; empty without one.
    std::string GetText() const;
    void SetText(std::string text);

    bool Warning() const { return _warning; }
    void SetWarning(bool value);

    /// The toolkit's own switch, which this hides, neither greys the label nor raises the event.
    void SetInteractable(bool value);

    /// A press neither takes the focus nor shows the pressed transition.
    void OnPointerDown(PointerEventData&) override { onPointerDown(); }
    void OnDestroy() override;

    Ref<TText> label;
    Callback<void(bool)> interactableChanged;
    Callback<void(bool)> warningChanged;
    Callback<void()> onPointerDown;

private:
    bool _warning = false;
};

} // namespace vorpel
