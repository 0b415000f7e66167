#include <cmath>
#include <numbers>

#include "engine/device/Display.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/world/Scene.h"
#include "engine/world/World.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "support/PipedSoundCard.h"
#include "support/ScopedVariable.h"
#include "support/UITest.h"
#include "ui/text/UrlText.h"

namespace vorpel {
namespace {

struct SampleGame : WithUI<GameTest> {
    void SetUp() override {
        WithUI<GameTest>::SetUp();
        for (const std::string part : {"scripts", "content", "resources"}) {
            std::filesystem::copy(
                sample / part, folder / "source" / part,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
    }

    /// Packs the sample and plays it, with its content host. Where that host has a newer edition, the title screen
    /// downloads it and restarts into it before it offers to play.
    void Start(bool withANewerEdition = false) {
        Pack();
        if (withANewerEdition) {
            Set("content_version", "1.2.10");
            Write({{"content/news.txt", "A newer edition"}});
            Pack("next");
        }
        contentHost.ServeFolder(folder / (withANewerEdition ? "next/update" : "app/update"));
        hostSetting.emplace("SAMPLE_HOST", contentHost.Url());
        Launch();
        AwaitScripts();
        ASSERT_TRUE(FramesUntil([&] { return Shows("Play"); }));
        EXPECT_EQ(Eval<std::string>("AppConfig.instance.version"), withANewerEdition ? "1.2.10" : "1.2.9");
    }

    bool Shows(const std::string& name) { return Eval<bool>("Engine.GameObject.Find('" + name + "') ~= nil"); }

    /// Where a point of an object's rectangle is on the screen, on an overlay or on a camera's canvas.
    static Vector2 OnScreen(const Transform& place, Vector2 local = {}) {
        const Vector3 world = place.TransformPoint(Vector3(local, 0));
        const Ref<Camera> camera = place.gameObject().GetComponentInParent<Canvas>()->WorldCamera();
        return Vector2(camera ? camera->WorldToScreenPoint(world) : world);
    }

    /// Waits for the object to show, and for what closes meanwhile to be gone.
    void Tap(const std::string& name) {
        ASSERT_TRUE(FramesUntil([&] { return Shows(name); })) << name;
        Advance(0.5);
        Click(OnScreen(Scene::Find(name)->transform()));
        Frames(2);
    }

    /// Taps an object of the battlefield where the battle's camera shows it.
    void TapOnField(const std::string& name) {
        ASSERT_TRUE(FramesUntil([&] { return Shows(name); })) << name;
        Click(
            Vector2(Eval<Vector3>("Engine.GameObject.Find('Battle Camera'):GetComponent(Engine.Camera)"
                                  ":WorldToScreenPoint(Engine.GameObject.Find('" +
                                  name + "').transform.position)")));
        Frames(2);
    }

    Vector3 PositionOf(const std::string& name) {
        return Eval<Vector3>("Engine.GameObject.Find('" + name + "').transform.position");
    }

    const Path sample = VORPEL_SAMPLE;
    HttpHost contentHost;
    std::optional<ScopedVariable> hostSetting;
};

TEST_F(SampleGame, UpdatesFromItsServerAndRestartsIntoTheNewEdition) {
    ChildProcess game({sample / "server/launch.py", ChildProcess::Vorpel(), "play", "--headless", "--size", "75x150",
                       "--frames", "300"},
                      folder / "play.log");
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Log(), HasSubstr("Version 1.0.1 · up to date"));
    EXPECT_THAT(game.Log(), testing::Not(HasSubstr("[error]")));
}

TEST_F(SampleGame, IsPlayedFromAnUpdateToTheEndOfABattleByPointer) {
    Start(true);

    for (const char* button : {"Ranking", "Close", "Settings", "Watch an ad"}) Tap(button);
    ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("Engine.PlayerPrefs.GetInt('bonus') == 50"); }));
    for (const char* button : {"Close", "Play", "+", "−", "Meadow"}) Tap(button);
    ASSERT_TRUE(FramesUntil([&] { return Shows("Hero"); }));
    Advance(1);

    // Pushing the stick up walks the hero up the field, away from the keep.
    const Vector3 start = PositionOf("Hero");
    const Vector2 stick = OnScreen(Scene::Find("Stick")->transform());
    Press(stick);
    for (int step = 1; step <= 6; ++step) MoveTo(stick + Vector2(0, 12 * step));
    Frames(20);
    Release();
    EXPECT_LT(PositionOf("Hero").z, start.z - 1);

    Run("Engine.Time.timeScale = 4");
    for (int turn = 0; turn < 200 && !Shows("Continue"); ++turn) {
        if (Shows("Plot")) TapOnField("Plot");
        Frames(10);
    }
    ASSERT_TRUE(Shows("Continue"));
    EXPECT_EQ(
        Eval<std::string>("Engine.GameObject.Find('Continue').transform.parent:GetComponentInChildren(TText).text"),
        "Victory");
    EXPECT_TRUE(Shows("Built"));
    Tap("Continue");
    EXPECT_FALSE(Shows("Battle Camera"));
    for (const char* button : {"Back", "Ranking"}) Tap(button);
}

/// The share of the picture's pixels that pass `test`.
template <class Test>
float ShareOf(const Image& picture, Test test) {
    const auto pixels = picture.Pixels();
    return static_cast<float>(std::ranges::count_if(pixels, test)) / static_cast<float>(pixels.size());
}

TEST_F(SampleGame, OpensEachOfItsLevelsInTheLevelEditorOnItsField) {
    Pack();
    for (const std::string level : {"meadow", "crossing", "highmoor"}) {
        ChildProcess editor(
            {ChildProcess::Vorpel(), "edit", folder / "app", "--level", sample / "content/levels" / (level + ".json"),
             "--headless", "--frames", "3", "--data", folder / "editor", "--screenshot", folder / "edit.png"},
            folder / "edit.log");
        EXPECT_EQ(editor.Wait(), 0) << level << ": " << editor.Log();
        EXPECT_THAT(editor.Log(), testing::Not(HasSubstr("[error]")));

        // The scene view shows the editor scene's grass and its sandy road, not an empty ground.
        const Image view = Image::Decode(Files::Read(folder / "edit.png"));
        const auto isGrass = [](Color32 c) { return c.g > c.r + 40 && c.g > c.b + 20; };
        const auto isRoad = [](Color32 c) { return c.r > 190 && c.g > 160 && c.b > 110 && c.b < 160; };
        EXPECT_GT(ShareOf(view, isGrass), 0.05f) << level;
        EXPECT_GT(ShareOf(view, isRoad), 0.01f) << level;
    }
}

TEST_F(SampleGame, ChatsWithEmojiPicturesAndLinksOverTheCipheredLink) {
    ChildProcess server({"python3", sample / "server/chat.py"}, folder / "chat.log");
    const std::string port = server.AwaitLine("chat on port [0-9]+").substr(13);
    const ScopedVariable chatPort("SAMPLE_CHAT_PORT", port);
    Start();
    Tap("Chat");

    const auto lines = [&] {
        return Eval<std::string>("Engine.GameObject.Find('Lines'):GetComponent(RichText).richText");
    };
    ASSERT_TRUE(FramesUntil([&] { return lines().find("today") != std::string::npos; }));
    EXPECT_THAT(lines(),
                HasSubstr("Welcome to the keep ≙d83dde00≙ Who leads? See <color=#8fd3ff>the ranking</color>."));
    Frames(2);
    const auto pictures = Eval<std::string>(R"((function()
        local names = {}
        for _, image in ipairs(Engine.GameObject.Find('Lines'):GetComponent(RichText).images) do
            if image.gameObject.activeSelf then table.insert(names, image.spriteName) end
        end
        return table.concat(names, ' ')
    end)())");
    EXPECT_EQ(pictures, "d83dde00 coin 2764");

    Click(OnScreen(Scene::Find("Message")->transform()));
    Feed(TextTyped{"Hi <b>all</b> \u2764"});
    Tap("Send");
    ASSERT_TRUE(FramesUntil([&] { return lines().find("Guest") != std::string::npos; }));
    EXPECT_THAT(lines(), HasSubstr("Guest</color>  Hi all ≙2764≙"));

    const auto& links = Scene::Find("Links")->GetComponent<UrlText>()->Entries();
    ASSERT_EQ(links.size(), 1u);
    Click(OnScreen(Scene::Find("Links")->transform(), links[0].Rects.at(0).Center()));
    Advance(0.5); // The chat fades out.
    EXPECT_FALSE(Shows("Lines"));
    EXPECT_EQ(Eval<std::string>("Engine.GameObject.Find('Title'):GetComponent(TText).text"), "Ranking");
}

/// The power of one frequency in the samples: a quarter of the square of a sine's amplitude.
float PowerAt(std::span<const float> samples, double frequency, int rate) {
    const double turn = 2 * std::cos(2 * std::numbers::pi * frequency / rate);
    double last = 0, beforeLast = 0;
    for (const float sample : samples) beforeLast = std::exchange(last, sample + turn * last - beforeLast);
    const double size = static_cast<double>(samples.size());
    return static_cast<float>((last * last + beforeLast * beforeLast - turn * last * beforeLast) / (size * size));
}

float MeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += double{sample} * sample;
    return static_cast<float>(sum / static_cast<double>(samples.size()));
}

/// The pitch of a note of the sample's tunes (art/make.py), in semitones from the A of 220 Hz.
double Pitch(int note) {
    return 220 * std::exp2(note / 12.0);
}

TEST_F(SampleGame, PlaysItsMusicAndAClickThroughTheSoundCard) {
    Start();
    const Vector2 play = OnScreen(Scene::Find("Play")->transform());
    const glm::ivec2 screen = World::Device<Display>().Size();

    const ChildProcess server({"Xvfb", "-displayfd", "2", "-screen", "0", fmt::format("{}x{}x24", screen.x, screen.y)},
                              folder / "server.log");
    const ScopedVariable display("DISPLAY", ":" + server.AwaitLine("[0-9]+"));
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    const ScopedVariable home("HOME", (folder / "home").native());
    const PipedSoundCard card(folder / "home");
    ChildProcess game({ChildProcess::Vorpel(), "run", "app", "--data", "played", "--size",
                       fmt::format("{}x{}", screen.x, screen.y), "--frames", "3600"},
                      folder / "game.log");
    game.AwaitLine(".*Version.*");
    const double titleShown = card.Played();
    card.AwaitPlayed(titleShown + 3);

    const auto part = [&](const std::vector<float>& left, double from, double seconds) {
        const int rate = card.Rate();
        return std::span(left).subspan(static_cast<size_t>(from * rate), static_cast<size_t>(seconds * rate));
    };
    // The click is the one note 19, which the music never plays. The loudest share of it in a stretch of the sound; the
    // music alone has kept it below 0.04 from run to run, and the click has lifted it to 0.19 at the least:
    constexpr double window = 0.04;
    constexpr float heard = 0.1f;
    const double clickPitch = Pitch(19);
    const auto clickShare = [&](const std::vector<float>& left, double from, double to) {
        float loudest = 0;
        for (double at = from; at + window < to; at += window / 4) {
            const auto stretch = part(left, at, window);
            constexpr float silence = 1e-6f;
            if (MeanSquare(stretch) < silence) continue;
            loudest = std::max(loudest, 2 * PowerAt(stretch, clickPitch, card.Rate()) / MeanSquare(stretch));
        }
        return loudest;
    };

    // One press, which the title has had three seconds to be ready for, brings the click.
    const double pressed = card.Played();
    ChildProcess({"xdotool", "mousemove", std::to_string(play.x), std::to_string(screen.y - play.y), "sleep", "0.3",
                  "mousedown", "1", "sleep", "0.2", "mouseup", "1"},
                 folder / "tool.log")
        .Wait();
    card.AwaitPlayed(card.Played() + 1.5);
    const std::vector<float> left = card.Left();
    EXPECT_THAT(game.Log(), testing::Not(HasSubstr("[error]")));
    EXPECT_GT(clickShare(left, pressed, static_cast<double>(left.size()) / card.Rate()), heard);

    // Before the press, the title's music, and no click. Most stretches of the music sound mostly at the pitch of one
    // of its notes; the others hold the change from one note to the next.
    EXPECT_LT(clickShare(left, titleShown + 0.5, pressed), heard);
    int stretches = 0, tuneful = 0;
    for (double at = titleShown + 0.5; at + window < pressed; at += window, ++stretches) {
        const auto stretch = part(left, at, window);
        float notePower = 0;
        for (const int note : {-4, -2, 0, 3, 5, 7, 8, 10, 12, 14, 15}) {
            notePower = std::max(notePower, 2 * PowerAt(stretch, Pitch(note), card.Rate()));
        }
        tuneful += MeanSquare(stretch) > 1e-4f && notePower > 0.5f * MeanSquare(stretch);
    }
    EXPECT_GT(tuneful, stretches * 2 / 3) << stretches << " stretches";
}

TEST_F(SampleGame, KeepsTheVolumesSetOverABlurredScreen) {
    Start();
    Tap("Settings");
    EXPECT_TRUE(Eval<bool>("UIAutoRoot.instance.blurEffect.enabled"));
    const Transform& music = Scene::Find("Music volume")->transform();
    Click(OnScreen(music, {-150, 0}));
    const float volume = Eval<float>("AudioManager.instance.soundVolume");
    EXPECT_LT(volume, 0.5f);
    Tap("Close");
    EXPECT_FALSE(Eval<bool>("UIAutoRoot.instance.blurEffect.enabled"));

    Advance(2);
    Launch();
    AwaitScripts();
    ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("AudioManager.instance ~= nil"); }));
    EXPECT_FLOAT_EQ(Eval<float>("AudioManager.instance.soundVolume"), volume);
    EXPECT_FLOAT_EQ(Eval<float>("AudioManager.instance.effectVolume"), 1);
}

TEST_F(SampleGame, OpensItsCommandPanelToAHeldPressInTheCorner) {
    Start();
    Press({700, 1450});
    Advance(1.2);
    Release();
    Frames(2);
    Click({80, 1345}); // The lock's field
    Feed(TextTyped{"12345678"});
    ASSERT_TRUE(FramesUntil([&] { return Shows("Add 500 gold"); }));
    EXPECT_THAT(Eval<std::string>("GMPlugin.instance.outPut.text"), HasSubstr("Type a line of Lua"));
    Tap("Add 500 gold");
    EXPECT_EQ(Eval<int>("Engine.PlayerPrefs.GetInt('bonus')"), 500);
    Tap("Back to the game");
    EXPECT_FALSE(Shows("Add 500 gold"));
}

} // namespace
} // namespace vorpel
