#pragma once

#include "engine/toolkit/controls/Dropdown.h"
#include "engine/toolkit/controls/InputField.h"
#include "engine/toolkit/controls/Toggle.h"

// The components that tie the command panel's controls to script texts.

namespace vorpel {

/// Runs a script when the button on its object is clicked.
class GMPluginBtnAction final : public Behaviour {
public:
    static void Describe(Class<GMPluginBtnAction, Behaviour>& c);

    void Awake() override;

    std::string lua;
};

/// A control with a value. Its scripts find it in a global variable.
class GMPluginControl : public Behaviour {
public:
    static void Describe(Class<GMPluginControl, Behaviour>& c);

    std::string luaInit; ///< Runs when it is enabled.
    std::string lua;     ///< Runs when its value has changed.

protected:
    static void PublishAndRun(const std::string& global, Object* control, const std::string& script);
};

/// Publishes "gm_plugin_dropdown".
class GMPluginDropdown final : public GMPluginControl {
public:
    static void Describe(Class<GMPluginDropdown, GMPluginControl>& c);

    void OnEnable() override;

    Ref<Dropdown> dropdown;

private:
    void RunScript(const std::string& script);

    bool isListening = false;
};

/// Publishes "gm_plugin_input".
class GMPluginInputAction final : public GMPluginControl {
public:
    static void Describe(Class<GMPluginInputAction, GMPluginControl>& c);

    void Awake() override;
    void OnEnable() override { RunScript(luaInit); }

    Ref<InputField> t;

private:
    void RunScript(const std::string& script);
};

/// Publishes "gm_plugin_toggle", and its new state as `value`.
class GMPluginToggleAction final : public GMPluginControl {
public:
    static void Describe(Class<GMPluginToggleAction, GMPluginControl>& c);

    void Awake() override;
    void OnEnable() override { RunScript(luaInit); }

    Ref<Toggle> t;

private:
    void OnChanged(bool isOn);
    void RunScript(const std::string& script);
};

} // namespace vorpel
