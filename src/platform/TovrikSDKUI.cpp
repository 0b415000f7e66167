#include "platform/TovrikSDKUI.h"

#include "engine/assets/Resources.h"
#include "engine/device/Screen.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/graphics/RawImage.h"
#include "engine/toolkit/graphics/Text.h"
#include "engine/world/Required.h"

namespace vorpel {
namespace {

constexpr const char* templateName = "TovrikSDKUI";
constexpr const char* splashTexture = "static_splash_bg";
constexpr const char* labelName = "lb_des";

constexpr float notchRatio = 2;
constexpr float notchInset = 60;

constexpr float panelWidth = 600;
constexpr float contentPadding = 30;
constexpr float titleAndButtonsHeight = 240;
constexpr float lowestPanel = 400;
constexpr float highestPanel = 900;

Static<Ref<TovrikSDKUI>> theOverlay;

} // namespace

void TovrikSDKUI::Describe(Class<TovrikSDKUI, Behaviour>& c) {
    c.Doc(
        "The splash screen and alert of start-up, made from the resources' template \"TovrikSDKUI\"; no script needs "
        "it.");
    c.Field<&TovrikSDKUI::alertWindow>("alertWindow", Authored)
        .Doc("The alert's window, hidden as the overlay wakes and shown by an alert.");
    c.Field<&TovrikSDKUI::lbTitle>("lbTitle", Authored).Doc("The text that shows an alert's title.");
    c.Field<&TovrikSDKUI::lbContent>("lbContent", Authored)
        .Doc("The text that shows an alert's message; the panel grows with it, from 400 to 900 units tall.");
    c.Field<&TovrikSDKUI::btn1>("btn1", Authored)
        .Doc("The first button, always shown; its child text \"lb_des\" gets the label, \"确定\" when none is given.");
    c.Field<&TovrikSDKUI::btn2>("btn2", Authored)
        .Doc("The second button, shown only when the alert gives it a label; its child text is \"lb_des\".");
    c.Field<&TovrikSDKUI::root>("root", Authored)
        .Doc("The alert's panel, 600 units wide, whose height follows the message.");
    c.Field<&TovrikSDKUI::notchAdjust>("notchAdjust", Authored)
        .Doc("Moved 60 units down from the top on screens more than twice as tall as wide.");
    c.Field<&TovrikSDKUI::splash>("splash", Authored)
        .Doc("The splash image, which shows the resources' texture \"static_splash_bg\" and hides without it.");
}
VORPEL_REGISTER(TovrikSDKUI);

TovrikSDKUI& TovrikSDKUI::Instance() {
    if (!*theOverlay) {
        const Ref<GameObject> original = Resources::Load<GameObject>(templateName);
        TovrikSDKUI* overlay = original ? original->GetComponent<TovrikSDKUI>() : nullptr;
        if (!overlay) throw Error("The resources have no template {} with that component", templateName);
        theOverlay = Instantiate(*overlay);
    }
    return **theOverlay;
}

void TovrikSDKUI::Awake() {
    const Vector2 screen = Screen::Size();
    if (screen.y / screen.x > notchRatio) Required(*this, notchAdjust, "notchAdjust").SetOffsetMax({0, -notchInset});
    Required(*this, alertWindow, "alertWindow").SetActive(false);
    Required(*this, splash, "splash").gameObject().SetActive(false);
}

void TovrikSDKUI::ShowSplash(bool active) {
    gameObject().SetActive(true);
    const Ref<Texture> texture = active ? Resources::Load<Texture>(splashTexture) : nullptr;
    if (texture) splash->SetTexture(texture);
    splash->gameObject().SetActive(static_cast<bool>(texture));
    CheckAcive();
}

void TovrikSDKUI::Alert(const std::string& title, const std::string& content, const std::string& btn1Str,
                        const std::string& btn2Str, const Callback<void(int)>& callback) {
    alertWindow->SetActive(true);
    CheckAcive();
    lbTitle->SetText(title);
    lbContent->SetText(content);
    const float height = lbContent->PreferredHeight() + contentPadding + titleAndButtonsHeight;
    root->SetSizeDelta({panelWidth, Clamp(height, lowestPanel, highestPanel)});

    btn1->gameObject().SetActive(true);
    btn2->gameObject().SetActive(!btn2Str.empty());
    Offer(*btn1, 1, btn1Str.empty() ? "确定" : btn1Str, callback);
    Offer(*btn2, 2, btn2Str.empty() ? "取消" : btn2Str, callback);
}

void TovrikSDKUI::Offer(Button& button, int number, const std::string& label, const Callback<void(int)>& callback) {
    const auto onClick = [this, number, callback] {
        callback(number);
        if (!alertWindow) return;
        alertWindow->SetActive(false);
        CheckAcive();
    };
    button.onClick->RemoveAllListeners();
    button.onClick->AddListener({this, onClick});

    const Transform* child = button.transform().Find(labelName);
    Required(button, child ? child->gameObject().GetComponent<Text>() : nullptr, labelName).SetText(label);
}

void TovrikSDKUI::CheckAcive() {
    gameObject().SetActive(alertWindow->ActiveSelf() || splash->gameObject().ActiveSelf());
}

} // namespace vorpel
