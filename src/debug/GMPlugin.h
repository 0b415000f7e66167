#pragma once

#include "engine/assets/TextAsset.h"
#include "engine/toolkit/controls/InputField.h"
#include "engine/toolkit/graphics/Text.h"

namespace vorpel {

/// The testers' command panel, which a long press in the screen's top right corner opens. Its widgets, below the child
/// "Canvas", and its scripts are the game's own.
class GMPlugin final : public Behaviour {
public:
    static void Describe(Class<GMPlugin, Behaviour>& c);

    static inline Static<Ref<GMPlugin>> instance;

    /// Runs the text inside the module "gm_plugin", if there is a Lua state. An error is reported, not thrown.
    static void DoString(std::string_view text);

    /// Opens the panel as soon as the lock allows it.
    void Show();
    void Hide();
    void OutputCallBackHandler(std::string text);

    /// Runs what has been typed as a script.
    void Btn_DoLua();

    /// Sends what has been typed to the server as a test command.
    void Btn_DoChat();

    void Awake() override;
    void Update() override;

    Ref<TextAsset> alg; ///< Runs each time the panel opens.
    Ref<InputField> input;
    Ref<Text> outPut;

private:
    static constexpr float noPress = -1;

    void Open();

    Ref<GameObject> root;
    Vector2 downPos;
    float downTime = noPress;
};

} // namespace vorpel
