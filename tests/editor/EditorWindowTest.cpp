#include "editor/EditorGroup.h"
#include "editor/EditorWindow.h"
#include "support/GameTest.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

using EditCommand = GameTest;

TEST_F(EditCommand, RefusesALevelThatDoesNotLoadAndMakesNoFileUnasked) {
    Pack();
    Files::Write(folder / "bad.json", AsBytes("{\"chapter\""));
    const auto edit = [this](const std::string& level) {
        return Vorpel({"edit", "app", "--level", level, "--data", "data", "--headless", "--frames", "3"});
    };
    const Outcome refused = edit("bad.json");
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.log, HasSubstr("bad.json"));
    EXPECT_EQ(Files::ReadText(folder / "bad.json"), "{\"chapter\"");

    const Outcome fresh = edit("new.json");
    EXPECT_EQ(fresh.status, 0);
    EXPECT_THAT(fresh.log, testing::Not(HasSubstr("[error]")));
    EXPECT_FALSE(exists(folder / "new.json"));
}

class EditorDesk : public UITest {
protected:
    // On a screen of 750 by 1500.
    static constexpr Vector2 addWave{135, 1480};
    static constexpr Vector2 addGroup{215, 1480};
    static constexpr Vector2 newGroup{330, 313};
    static constexpr Vector2 discard{385, 727};

    void SetUp() override {
        MakeWorld(false);
        EditorWindow::Open(session.emplace());
        Frames(2);
    }

    void TearDown() override {
        session.reset();
        UITest::TearDown();
    }

    std::optional<LevelSession> session;
};

TEST_F(EditorDesk, AddsAGroupAndDragsItOverTheGround) {
    Click(addWave);
    Click(addGroup);
    const auto* group = session->Root().gameObject().GetComponentInChildren<EditorGroup>();
    ASSERT_TRUE(group);
    Drag(newGroup, newGroup + Vector2(35, 175));
    EXPECT_THAT(group->transform().Position(), Near(Vector3(2, 0, -15), 0.1f));
}

TEST_F(EditorDesk, LeavesAtOnceWhenNothingHasChanged) {
    Feed(QuitRequested{});
    EXPECT_EQ(Application::ExitStatus(), 0);
}

TEST_F(EditorDesk, AsksBeforeLeavingChangesBehind) {
    Click(addWave);
    Feed(QuitRequested{});
    Frames(3);
    EXPECT_FALSE(Application::ExitStatus());
    Click(discard);
    EXPECT_EQ(Application::ExitStatus(), 0);
}

} // namespace
} // namespace vorpel
