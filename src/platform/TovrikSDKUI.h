#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class Button;
class RawImage;
class Text;

/// A splash screen and an alert that need no script and no content package. They are made from the template
/// "TovrikSDKUI" of the resources, and go with the scene.
class TovrikSDKUI final : public Behaviour {
public:
    static void Describe(Class<TovrikSDKUI, Behaviour>& c);

    /// Throws when the resources have no such template.
    static TovrikSDKUI& Instance();

    /// Without the texture "static_splash_bg" in the resources it stays hidden.
    void ShowSplash(bool active);

    /// `callback` gets the number of the button pressed, 1 or 2. The second shows only when it has a label.
    void Alert(const std::string& title, const std::string& content, const std::string& btn1Str,
               const std::string& btn2Str, const Callback<void(int)>& callback);

    /// Makes its own object active exactly when there is something to show.
    void CheckAcive();

    void Awake() override;

    Ref<GameObject> alertWindow;
    Ref<Text> lbTitle;
    Ref<Text> lbContent;
    Ref<Button> btn1;
    Ref<Button> btn2;
    Ref<RectTransform> root;        ///< The alert's panel.
    Ref<RectTransform> notchAdjust; ///< Moved down on tall screens.
    Ref<RawImage> splash;

private:
    void Offer(Button& button, int number, const std::string& label, const Callback<void(int)>& callback);
};

} // namespace vorpel
