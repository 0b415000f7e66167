#include "engine/io/Files.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "support/ScopedVariable.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

struct SampleGame : WithUI<GameTest> {
    bool Shows(const std::string& name) { return Eval<bool>("Engine.GameObject.Find('" + name + "') ~= nil"); }

    void Tap(const std::string& name) {
        ASSERT_TRUE(FramesUntil([&] { return Shows(name); })) << name;
        Frames(2);
        Click(Vector2(Eval<Vector3>("Engine.GameObject.Find('" + name + "').transform.position")));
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

    /// Copies the sample into "source", for `Pack`.
    void CopySample() {
        for (const std::string part : {"scripts", "content", "resources"}) {
            std::filesystem::copy(
                sample / part, folder / "source" / part,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
    }

    Vector3 PositionOf(const std::string& name) {
        return Eval<Vector3>("Engine.GameObject.Find('" + name + "').transform.position");
    }

    const Path sample = VORPEL_SAMPLE;
};

TEST_F(SampleGame, UpdatesFromItsServerAndRestartsIntoTheNewEdition) {
    ChildProcess game({sample / "server/launch.py", ChildProcess::Vorpel(), "play", "--headless", "--size", "75x150",
                       "--frames", "300"},
                      folder / "play.log");
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Log(), HasSubstr("Version 1.0.1 · up to date"));
    EXPECT_THAT(game.Log(), testing::Not(HasSubstr("[error]")));
}

TEST_F(SampleGame, IsPlayedToTheEndOfABattleByPointer) {
    CopySample();
    Pack();
    HttpHost contentHost;
    contentHost.ServeFolder(folder / "app/update");
    const ScopedVariable host("SAMPLE_HOST", contentHost.Url().c_str());
    Launch();
    AwaitScripts();

    for (const char* button : {"Ranking", "Close", "Settings", "Watch an ad"}) Tap(button);
    ASSERT_TRUE(FramesUntil([&] { return Eval<bool>("Engine.PlayerPrefs.GetInt('bonus') == 50"); }));
    for (const char* button : {"Close", "Play", "+", "−", "Meadow"}) Tap(button);
    ASSERT_TRUE(FramesUntil([&] { return Shows("Hero"); }));
    Frames(2);

    // Pushing the stick up walks the hero up the field, away from the keep.
    const Vector3 start = PositionOf("Hero");
    const Vector2 stick(Eval<Vector3>("Engine.GameObject.Find('Stick').transform.position"));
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

TEST_F(SampleGame, OpensEachOfItsLevelsInTheLevelEditor) {
    CopySample();
    Pack();
    for (const std::string level : {"meadow", "crossing", "highmoor"}) {
        ChildProcess editor(
            {ChildProcess::Vorpel(), "edit", folder / "app", "--level", sample / "content/levels" / (level + ".json"),
             "--headless", "--frames", "3", "--data", folder / "editor"},
            folder / "edit.log");
        EXPECT_EQ(editor.Wait(), 0) << level << ": " << editor.Log();
        EXPECT_THAT(editor.Log(), testing::Not(HasSubstr("[error]")));
    }
}

} // namespace
} // namespace vorpel
