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
    c.Field<&GMPlugin::instance>("instance");
    c.Field<&GMPlugin::alg>("alg", Authored | Scripted);
    c.Field<&GMPlugin::input>("input", Authored | Scripted);
    c.Field<&GMPlugin::outPut>("outPut", Authored | Scripted);
    c.Method<&GMPlugin::Show>("Show");
    c.Method<&GMPlugin::Hide>("Hide");
    c.Method<&GMPlugin::OutputCallBackHandler>("OutputCallBackHandler");
    c.Method<&GMPlugin::Btn_DoLua>("Btn_DoLua");
    c.Method<&GMPlugin::Btn_DoChat>("Btn_DoChat");
    c.Method("DoString", [](GMPlugin&, const std::string& text) { DoString(text); });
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
    if (downTime > 0 && Time::Now() - downTime > openingPressTime) {
        const Vector2 place = downPos / Screen::Size();
        if (place.x >= openingCorner && place.y >= openingCorner) {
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
    DoString(fmt::format("Rpc:gm({{gm={}}})", AsLuaLiteral(Required(*this, input, "input").GetText())));
}

} // namespace vorpel
