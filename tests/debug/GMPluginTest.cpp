/*
 * Checks the hidden command panel, from the long press that calls it up and the code that unlocks
 * it to the scripts its widgets run. CommandPanel works in a simulated world with made-up input,
 * LockDialog compares drawn pictures, and PanelInAWindow plays the packed game through a real
 * window with real mouse and keyboard events. In all three the code field lies 155 pixels below
 * the top edge, although positions are counted from the bottom in the first two and from the top
 * in the last.
 */
#include "debug/GMPasswordCheck.h"
#include "debug/GMPlugin.h"
#include "debug/GMPluginWidgets.h"
#include "engine/toolkit/canvas/UIImage.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/world/Scene.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "support/PixelTest.h"
#include "support/ScopedVariable.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

class CommandPanel : public UITest {
protected:
    // On a screen of 750 by 1500.
    static constexpr Vector2 corner{675, 1425};
    static constexpr Vector2 codeField{80, 1345};
    static constexpr Vector2 closeButton{25, 1305};

    void SetUp() override {
        UITest::SetUp();
        AddPanel();
    }

    // The code is read while a world is being made, so a test that changes it must call StartAgain
    // for the change to count.
    void Configure(Settings& settings, Devices&) override { settings.keys["debug_code"] = code; }

    void AddPanel() {
        GameObject& object = GameObject::Create("Panel");
        widgets = &GameObject::Create("Canvas", &object.transform());
        panel = &object.AddComponent<GMPlugin>();
        // The script counts its own runs. Its variable ends up in the module gm_plugin, where the
        // tests read it.
        const std::string_view script = "opened = (opened or 0) + 1";
        panel->alg = Make<TextAsset>(Bytes(script.begin(), script.end()));
        Lua();
        Frames(2);
    }

    // Plays a restart of the game on the same device: the old references are dropped, the world is
    // built anew and the stored files remain.
    void StartAgain() {
        widgets = nullptr;
        panel = nullptr;
        MakeWorld();
        AddPanel();
    }

    void Hold(Vector2 place, double seconds) {
        Press(place);
        Advance(seconds);
        Release();
        Frames(2);
    }

    void TypeCode(const std::string& text) {
        Click(codeField);
        Feed(TextTyped{text});
        Frames(2);
    }

    static bool IsLockShown() { return Scene::Find("GMPasswordCheck") != nullptr; }

    std::string code = "12345678";
    Ref<GMPlugin> panel;
    Ref<GameObject> widgets;
};

TEST_F(CommandPanel, AnswersOnlyALongPressInTheCorner) {
    // Each of these three presses misses one condition: the first is too short, the second 150
    // pixels too far left and the third 325 too low.
    Hold(corner, 0.9);
    Hold({525, 1425}, 1.2);
    Hold({675, 1100}, 1.2);
    EXPECT_FALSE(IsLockShown());
    Hold(corner, 1.2);
    EXPECT_TRUE(IsLockShown());
    Click(closeButton);
    EXPECT_FALSE(IsLockShown());
    // Closing the dialog without the code leaves the panel shut.
    EXPECT_FALSE(widgets->ActiveSelf());
}

TEST_F(CommandPanel, OpensToTheRightCodeAndStaysUnlocked) {
    Hold(corner, 1.2);
    TypeCode("12345679");
    EXPECT_TRUE(IsLockShown());
    EXPECT_FALSE(widgets->ActiveSelf());

    // Only the wrong last digit is replaced, and nothing is pressed to confirm: the lock opens as
    // soon as the text matches.
    display->Feed(KeyChanged{Key::Backspace, true});
    Feed(TextTyped{"8"});
    Frames(2);
    EXPECT_FALSE(IsLockShown());
    EXPECT_TRUE(widgets->ActiveSelf());
    EXPECT_EQ(Eval<int>("gm_plugin.opened"), 1);

    StartAgain();
    // The unlocked state has survived the restart, so the press opens the panel without asking.
    Hold(corner, 1.2);
    EXPECT_FALSE(IsLockShown());
    EXPECT_TRUE(widgets->ActiveSelf());
}

TEST_F(CommandPanel, StaysLockedWithoutACode) {
    code.clear();
    StartAgain();
    Hold(corner, 1.2);
    EXPECT_TRUE(IsLockShown());
    EXPECT_FALSE(widgets->ActiveSelf());
}

TEST_F(CommandPanel, SendsACommandAsItWasTyped) {
    widgets->AddComponent<Canvas>();
    GameObject& fieldObject = Add<UIImage>({100, 600, 500, 60}, &widgets->transform()).gameObject();
    panel->input = &fieldObject.AddComponent<InputField>();
    panel->input->textComponent = &Add<Text>({0, 0, 500, 60}, &fieldObject.transform());
    Add<UIImage>({100, 500, 200, 60}, &widgets->transform())
        .gameObject()
        .AddComponent<Button>()
        .onClick->AddListener({panel.Get(), &GMPlugin::Btn_DoChat});
    // Takes the place of the remote call and keeps what it was given, so the test can compare the
    // command after its way through Lua.
    Run("Rpc = {gm = function(self, request) sent = request.gm end}");
    Hold(corner, 1.2);
    TypeCode(code);
    ASSERT_TRUE(widgets->ActiveSelf());

    Click({110, 630});
    // The quotes, backslashes and closing brackets would end or change a Lua call if the text were
    // pasted into source, so it has to arrive character for character.
    const std::string command = R"(add "gold" \1 \"}) os.exit() -- 金币)";
    for (const char* part : {R"(add "gold" \1 )", R"(\"}) os.exit())", " -- 金币"}) Feed(TextTyped{part});
    Click({200, 530});
    EXPECT_EQ(Eval<std::string>("sent"), command);
}

TEST_F(CommandPanel, WidgetsRunTheirScriptsInTheModule) {
    const Rect area{0, 0, 100, 50};
    auto& toggle = Add<Toggle>(area);
    // The script sees the new state as value and the widget itself as a global; what it assigns
    // lands in the module.
    toggle.gameObject().AddComponent<GMPluginToggleAction>().lua = "seen = value and gm_plugin_toggle.isOn";
    toggle.SetIsOn(true);
    EXPECT_TRUE(Eval<bool>("gm_plugin.seen"));

    auto& field = Add<InputField>(area);
    field.gameObject().AddComponent<GMPluginInputAction>().lua = "typed = gm_plugin_input.text";
    field.SetText("abc");
    EXPECT_EQ(Eval<std::string>("gm_plugin.typed"), "abc");

    auto& button = Add<Button>(area);
    button.gameObject().AddComponent<GMPluginBtnAction>().lua = "clicked = true";
    button.onClick->Invoke();
    EXPECT_TRUE(Eval<bool>("gm_plugin.clicked"));

    auto& list = Add<Dropdown>(area);
    auto& action = list.gameObject().AddComponent<GMPluginDropdown>();
    action.luaInit = "changes = 0";
    action.lua = "changes = changes + 1";
    // Switching the component off and on must not leave two listeners behind, which would make one
    // change count as 2.
    action.SetEnabled(false);
    action.SetEnabled(true);
    list.onValueChanged->Invoke(1);
    EXPECT_EQ(Eval<int>("gm_plugin.changes"), 1);
}

/// The lock's dialog, drawn on a screen of 300 by 300.
class LockDialog : public WithUI<PixelTest> {
protected:
    static constexpr Vector2 codeField{80, 145};

    LockDialog() : WithUI<PixelTest>({300, 300}) {}

    // Each press is followed by its release, so that every Backspace counts as a new press.
    void Erase(int count) {
        for (int i = 0; i < count; ++i) {
            Feed(KeyChanged{Key::Backspace, true});
            Feed(KeyChanged{Key::Backspace, false});
        }
    }
};

TEST_F(LockDialog, HidesTheDigitsOfTheCode) {
    // The callback runs only if the lock opens, which no text typed here should cause.
    GMPasswordCheck::instance().CheckPassword([] { ADD_FAILURE() << "opened"; });
    Frames(2);
    Click(codeField);
    const Image empty = Shoot();
    Feed(TextTyped{"1111111"});
    const Image ones = Shoot();
    Erase(7);
    Feed(TextTyped{"8888888"});
    const Image eights = Shoot();
    // Without this check the next one would also pass if the field had received no input at all.
    // Both texts have seven digits, so the pictures may show the length but not which digits were
    // typed.
    EXPECT_FALSE(ones == empty) << "the field shows that something was typed";
    EXPECT_TRUE(ones == eights) << "but not what";
}

/// The packed game in a real window of 300 by 400, whose panel quits the game once it is open.
class PanelInAWindow : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The panel's script is the text file named by alg; it prints a line and quits with code
        // 0, so a run that ends by itself shows that the panel opened. The launcher prints "ready"
        // a frame after the panel exists and "asked" once the lock is found, and the test waits
        // for these lines instead of guessing at times.
        Write({{"content/panel.template", R"({"components": [{"class": "GMPlugin", "alg": "opened"}],
                                              "children": [{"name": "Canvas"}]})"},
               {"content/opened.txt", "print('panel open') Engine.Application.Quit(0)"},
               {"scripts/launcher.lua", R"(
                    Loader.LoadAsset('panel', function(template)
                        Engine.Instantiate(template):SetActive(true)
                        coroutine.wrap(function()
                            Engine.Yield()
                            print('ready')
                            repeat Engine.Yield() until Engine.GameObject.Find('GMPasswordCheck')
                            print('asked')
                        end)()
                    end))"}});
        Pack();
    }

    // Both runs share the folder "data", through which the second learns of the unlocking. The
    // limit on frames ends a run that never gets as far as quitting.
    ChildProcess Start(const std::string& log) const {
        return ChildProcess(
            {ChildProcess::Vorpel(), "run", "app", "--data", "data", "--size", "300x400", "--frames", "3600"},
            folder / log);
    }

    // Waits until the tool has finished, so that successive calls reach the window in order.
    void Use(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess(command, folder / "tool.log").Wait();
    }

    /// Holds the top right corner for longer than a second.
    void HoldTheCorner() const { Use({"mousemove", "280", "20", "mousedown", "1", "sleep", "2", "mouseup", "1"}); }
};

TEST_F(PanelInAWindow, AsksForTheCodeOnlyInTheFirstRunOnADevice) {
    // The server picks a free display and writes its number to descriptor 2, the error stream,
    // which the next line reads from its log. The variables are declared after it and so are
    // restored before it goes.
    const ChildProcess server({"Xvfb", "-displayfd", "2", "-screen", "0", "300x400x24"}, folder / "server.log");
    const ScopedVariable screen("DISPLAY", ":" + server.AwaitLine("[0-9]+"));
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");

    ChildProcess first = Start("first.log");
    first.AwaitLine(".*ready");
    HoldTheCorner();
    first.AwaitLine(".*asked");
    Use({"mousemove", "80", "155", "click", "1", "sleep", "0.5", "type", "--delay", "50", "12345679"});
    // Gives the game time to react, since the check that nothing opened would otherwise pass
    // merely by coming too early.
    Use({"sleep", "0.5"});
    EXPECT_THAT(first.Log(), testing::Not(HasSubstr("panel open"))) << "after a wrong code";
    Use({"key", "BackSpace", "sleep", "0.5", "type", "8"});
    EXPECT_EQ(first.Wait(), 0) << first.Log();
    EXPECT_THAT(first.Log(), HasSubstr("panel open"));

    ChildProcess second = Start("second.log");
    second.AwaitLine(".*ready");
    // No code is typed this time, so the run can end only if the long press alone opens the panel.
    HoldTheCorner();
    EXPECT_EQ(second.Wait(), 0) << second.Log();
    EXPECT_THAT(second.Log(), HasSubstr("panel open"));
    EXPECT_THAT(second.Log(), testing::Not(HasSubstr("asked")));
}

} // namespace
} // namespace vorpel
