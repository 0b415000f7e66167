/*
 * Lets buttons, dropdowns, text fields and toggles run script texts through GMPlugin::DoString.
 * The controls with a value share PublishAndRun, which puts the control into a Lua global before
 * its script runs: `luaInit` when the component is enabled, `lua` when the value changes. Each
 * kind has one global name, so two controls of a kind overwrite each other's entry, and a script
 * can count on it only while it runs.
 */
#include "debug/GMPluginWidgets.h"

#include "debug/GMPlugin.h"
#include "engine/script/LuaState.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/world/Required.h"

namespace vorpel {

void GMPluginBtnAction::Describe(Class<GMPluginBtnAction, Behaviour>& c) {
    c.Doc("Runs a script inside the module `gm_plugin` when the button on its object is clicked.");
    c.Field<&GMPluginBtnAction::lua>("lua", Authored)
        .Doc("The script that a click runs inside the module `gm_plugin`; an error is logged, not raised.");
}
VORPEL_REGISTER(GMPluginBtnAction);

void GMPluginBtnAction::Awake() {
    Button& button = Required(*this, gameObject().GetComponent<Button>(), "Button");
    // The script is read at the click and not copied here, so a later change of `lua` takes
    // effect.
    button.onClick->AddListener({this, [this] { GMPlugin::DoString(lua); }});
}

void GMPluginControl::Describe(Class<GMPluginControl, Behaviour>& c) {
    c.Abstract();
    c.Field<&GMPluginControl::luaInit>("luaInit", Authored)
        .Doc("A script that runs, with the control published, each time the component is enabled.");
    c.Field<&GMPluginControl::lua>("lua", Authored)
        .Doc("A script that runs, with the control published, each time the control's value changes.");
}

// The global is set on the state itself, outside the module, and the script sees it through the
// `package.seeall` in DoString. Without a Lua state nothing is published or run.
void GMPluginControl::PublishAndRun(const std::string& global, Object* control, const std::string& script) {
    const auto state = LuaState::Current();
    if (!state) return;
    state->SetGlobal(global, ToValue(control));
    GMPlugin::DoString(script);
}

void GMPluginDropdown::Describe(Class<GMPluginDropdown, GMPluginControl>& c) {
    c.Doc("Ties a dropdown of the command panel to scripts, which find it in the global `gm_plugin_dropdown`.");
    c.Field<&GMPluginDropdown::dropdown>("dropdown", Authored)
        .Doc("The dropdown; it is always replaced by the one on the component's object as the component is enabled.");
}
VORPEL_REGISTER(GMPluginDropdown);

void GMPluginDropdown::OnEnable() {
    dropdown = gameObject().GetComponent<Dropdown>();
    Required(*this, dropdown, "Dropdown");
    // OnEnable runs again after each disabling, and the flag keeps it to one listener. Without it,
    // a dropdown that had been enabled three times would run `lua` three times for one change.
    if (!std::exchange(isListening, true))
        dropdown->onValueChanged->AddListener({this, [this](int) { RunScript(lua); }});
    RunScript(luaInit);
}

void GMPluginDropdown::RunScript(const std::string& script) {
    PublishAndRun("gm_plugin_dropdown", dropdown.Get(), script);
}

void GMPluginInputAction::Describe(Class<GMPluginInputAction, GMPluginControl>& c) {
    c.Doc("Ties a text field of the command panel to scripts, which find it in the global `gm_plugin_input`.");
    c.Field<&GMPluginInputAction::t>("t", Authored)
        .Doc("The text field; it is always replaced by the one on the component's object as the component wakes.");
}
VORPEL_REGISTER(GMPluginInputAction);

// `t` has to be set before OnEnable, whose run of `luaInit` publishes it. Waking happens once, so
// no flag guards the listener here.
void GMPluginInputAction::Awake() {
    t = gameObject().GetComponent<InputField>();
    Required(*this, t, "InputField").onValueChanged->AddListener({this, [this](const std::string&) {
                                                                      RunScript(lua);
                                                                  }});
}

void GMPluginInputAction::RunScript(const std::string& script) {
    PublishAndRun("gm_plugin_input", t.Get(), script);
}

void GMPluginToggleAction::Describe(Class<GMPluginToggleAction, GMPluginControl>& c) {
    c.Doc(
        "Ties a toggle of the command panel to scripts, which find it in the global `gm_plugin_toggle` and its new "
        "state in `value`.");
    c.Field<&GMPluginToggleAction::t>("t", Authored)
        .Doc("The toggle; it is always replaced by the one on the component's object as the component wakes.");
}
VORPEL_REGISTER(GMPluginToggleAction);

void GMPluginToggleAction::Awake() {
    t = gameObject().GetComponent<Toggle>();
    Required(*this, t, "Toggle").onValueChanged->AddListener({this, &GMPluginToggleAction::OnChanged});
}

// The first run writes `value=true` or `value=false` into the module, where the second finds it as
// a plain global. `luaInit` runs without this step, and toggles share the one variable, so
// `luaInit` cannot count on `value` matching its own toggle.
void GMPluginToggleAction::OnChanged(bool isOn) {
    GMPlugin::DoString(fmt::format("value={}", isOn));
    RunScript(lua);
}

void GMPluginToggleAction::RunScript(const std::string& script) {
    PublishAndRun("gm_plugin_toggle", t.Get(), script);
}

} // namespace vorpel
