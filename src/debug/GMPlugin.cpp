/*
 * Opens a command panel on a long press and turns what a tester types there into Lua. Update times
 * the press and calls Show, which leaves it to GMPasswordCheck to call Open, at once or later;
 * Open shows the widgets and runs `alg`. Both buttons and `alg` go through DoString, which runs
 * the text in one Lua module, so globals that one script sets are there for the next. Awake has to
 * find `root` first, since Update does nothing without it.
 */
#include "debug/GMPlugin.h"

#include "debug/GMPasswordCheck.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/script/LuaState.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

constexpr float openingPressTime = 1;
constexpr float openingCorner = 0.8f; ///< Where it begins, in fractions of the screen.

// Quotes the text so that Lua reads back the same bytes; a typed quote or line break cannot end
// the string early. The escape has three digits because Lua takes up to three: a line break before
// a 5 becomes \0105, read as \010 and then 5, whereas \105 would be the letter i. The bytes are
// unsigned, so those from 128 up do not count as less than a space, and UTF-8 passes unchanged.
std::string AsLuaLiteral(std::string_view text) {
    std::string literal = "\"";
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte == '\x7f' || byte == '"' || byte == '\\') {
            literal += fmt::format("\\{:03}", static_cast<int>(byte));
        } else {
            literal += static_cast<char>(byte);
        }
    }
    return literal + '"';
}

} // namespace

void GMPlugin::Describe(Class<GMPlugin, Behaviour>& c) {
    c.Doc(
        "The testers' command panel, which a press of a second in the screen's top right fifth opens behind the debug "
        "code. Its widgets, below the child `Canvas`, and its scripts are the game's own.");
    c.Field<&GMPlugin::instance>("instance").Doc("The panel that woke last; nil before one has.");
    c.Field<&GMPlugin::alg>("alg", Authored | Scripted)
        .Doc("A script that runs inside the module `gm_plugin` each time the panel opens.");
    c.Field<&GMPlugin::input>("input", Authored | Scripted)
        .Doc("The field where a tester types a script or a test command.");
    c.Field<&GMPlugin::outPut>("outPut", Authored | Scripted)
        .Doc("The text where `OutputCallBackHandler` shows what a command gave back.");
    c.Method<&GMPlugin::Show>("Show").Doc(
        "Opens the panel once the device is unlocked: at once on an unlocked device, else after the debug code has "
        "been typed.");
    c.Method<&GMPlugin::Hide>("Hide").Doc(
        "Hides the panel's widgets below `Canvas`; a long press in the corner opens it again.");
    c.Method<&GMPlugin::OutputCallBackHandler>("OutputCallBackHandler")
        .Doc("text", "Shows `text` in `outPut`, replacing what was there.");
    c.Method<&GMPlugin::Btn_DoLua>("Btn_DoLua")
        .Doc(
            "Runs what has been typed in `input` as a script inside the module `gm_plugin`; an error is logged, not "
            "raised.");
    c.Method<&GMPlugin::Btn_DoChat>("Btn_DoChat")
        .Doc(
            "Hands what has been typed to the game's `Rpc:gm({gm = text})`, which sends it to the server as a test "
            "command.");
    c.Method("DoString", [](GMPlugin&, const std::string& text) { DoString(text); })
        .Doc("text",
             "Runs `text` as a script inside the module `gm_plugin`, if the scripts run; an error is logged, not "
             "raised.");
}
VORPEL_REGISTER(GMPlugin);

void GMPlugin::Awake() {
    instance = this;
    if (const Transform* canvas = transform().Find("Canvas")) root = &canvas->gameObject();
    if (root) Hide();
}

void GMPlugin::Update() {
    if (!root || root->ActiveSelf()) return;
    if (Input::GetMouseButtonDown(Input::primaryButton)) {
        downTime = Time::Now();
        downPos = Input::MousePosition();
    }
    // `downPos` is where the press began, so sliding into the corner later does not count. On a
    // screen of 1000 by 500 the press has to begin at about x 800 and y 400 or beyond.
    if (downTime > 0 && Time::Now() - downTime > openingPressTime) {
        const Vector2 place = downPos / Screen::Size();
        if (place.x >= openingCorner && place.y >= openingCorner) {
            // Cleared before Show, because `root` stays inactive while the lock asks for the code,
            // and Update would call Show again on each further frame of the same press.
            downTime = noPress;
            Show();
        }
    }
    if (Input::GetMouseButtonUp(Input::primaryButton)) downTime = noPress;
}

void GMPlugin::DoString(std::string_view text) {
    const auto lua = LuaState::Current();
    if (!lua) return;
    try {
        lua->DoString(fmt::format("module('gm_plugin',package.seeall)\r\n{}", text));
    } catch (const Error& failure) {
        LuaState::ReportError(failure.what());
    }
}

void GMPlugin::Show() {
    GMPasswordCheck::instance().CheckPassword({this, &GMPlugin::Open});
}

void GMPlugin::Open() {
    Required(*this, root, "child \"Canvas\"").SetActive(true);
    if (alg) DoString(alg->Text());
}

void GMPlugin::Hide() {
    Required(*this, root, "child \"Canvas\"").SetActive(false);
}

void GMPlugin::OutputCallBackHandler(std::string text) {
    Required(*this, outPut, "outPut").SetText(std::move(text));
}

void GMPlugin::Btn_DoLua() {
    DoString(Required(*this, input, "input").GetText());
}

void GMPlugin::Btn_DoChat() {
    // Typing add 5 runs Rpc:gm({gm="add 5"}); the doubled braces are how fmt writes single ones.
    DoString(fmt::format("Rpc:gm({{gm={}}})", AsLuaLiteral(Required(*this, input, "input").GetText())));
}

} // namespace vorpel
