#pragma once

#include "ui/controls/buttons/ButtonSwitch.h"

namespace vorpel {

class TText;

/// Switches a text between presets of `TTextStyleManager`, and shows the button's warning with one more.
class ButtonTextSwitch : public ButtonSwitch {
public:
    static void Describe(Class<ButtonTextSwitch, ButtonSwitch>& c);

    void Awake() override;

    Ref<TText> target;
    Ref<TText> warningTarget; ///< Without one the warning shows on `target`, until the next press.
    int normal = 0;
    int down = 0;
    int disable = 0;
    int warning = 0;

private:
    virtual int PresetOf(const TText& text) const = 0;
    virtual void SetPreset(int id, TText& text) const = 0;

    void Show(Look look) final;
    void OnWarningChanged(bool isWarning);

    int warningTarget_oldid = 0;
};

class ButtonTextColorSwitch final : public ButtonTextSwitch {
public:
    static void Describe(Class<ButtonTextColorSwitch, ButtonTextSwitch>& c);

private:
    int PresetOf(const TText& text) const override;
    void SetPreset(int id, TText& text) const override;
};

class ButtonTextStyleSwitch final : public ButtonTextSwitch {
public:
    static void Describe(Class<ButtonTextStyleSwitch, ButtonTextSwitch>& c);

private:
    int PresetOf(const TText& text) const override;
    void SetPreset(int id, TText& text) const override;
};

} // namespace vorpel
