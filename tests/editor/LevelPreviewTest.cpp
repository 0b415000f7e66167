#include "editor/LevelFixture.h"
#include "engine/toolkit/controls/InputField.h"
#include "engine/toolkit/graphics/Text.h"
#include "engine/world/Gizmos.h"
#include "ui/controls/buttons/TButton.h"
#include "ui/controls/values/TSlider.h"

namespace vorpel {
namespace {

class LevelPreview : public LevelFixture {
protected:
    EditorMng& Shown() { return session->ShownRoot(); }

    void PlayWavesAt(std::initializer_list<float> times, float wholeTime) {
        for (const float time : times) AddWave(time);
        Root().wholeTime = wholeTime;
        session->Play();
    }

    void JumpTo(const std::string& typed) {
        Shown().input->SetText(typed);
        Guarded([&] { Shown().btn->onClick->Invoke(); });
    }

    /// A digit for each wave: 1 once it has started.
    std::string Started() {
        std::string digits;
        for (const auto& wave : Shown().queueArray) digits += wave->isStart ? '1' : '0';
        return digits;
    }

    RectTransform& LastMarker() { return *Shown().slider->transform().Children().back()->AsRect(); }
};

TEST_F(LevelPreview, ReleasesTheWavesFromWhereTheSliderStands) {
    struct Case {
        const char* time;
        std::vector<std::pair<double, const char*>> startedAfter;
    };
    const Case cases[] = {
        {"0", {{0, "100"}, {19.9, "100"}, {0.2, "110"}, {29.8, "110"}, {0.2, "111"}}},
        {" 45.0 ", {{0, "010"}, {29.9, "010"}, {0.2, "011"}}},
        {"90", {{0, "001"}}},
    };
    PlayWavesAt({60, 10, 30}, 120);
    for (const Case& each : cases) {
        Shown().stopBtn->onClick->Invoke();
        EXPECT_EQ(Started(), "000");
        JumpTo(each.time);
        Shown().startBtn->onClick->Invoke();
        for (const auto& [seconds, started] : each.startedAfter) {
            Advance(seconds);
            EXPECT_EQ(Started(), started) << each.time;
        }
    }
}

TEST_F(LevelPreview, ShowsTheLevelTheClockAndAMarkerForEachWave) {
    PlayWavesAt({60}, 120);
    EXPECT_EQ(Shown().chaterT->GetText() + Shown().levelT->GetText(), "第3章第12关");
    EXPECT_THAT(LastMarker().AnchoredPosition(), Near(Vector2(402.5f, 0)));
    EXPECT_EQ(LastMarker().Find("Image/Text")->gameObject().GetComponent<Text>()->GetText(), "60");

    JumpTo("12");
    JumpTo("12s");
    log.ExpectError("is no number");
    Frames(30);
    EXPECT_EQ(Shown().nowTimeT->GetText(), "12.50,总时长:120");
}

TEST_F(LevelPreview, PutsTheMarkersOfALevelWithoutLengthAtTheStart) {
    PlayWavesAt({60}, 0);
    EXPECT_EQ(LastMarker().AnchoredPosition(), Vector2(45, 0));
}

TEST_F(LevelPreview, SaysThatThereAreNoWaves) {
    session->Play();
    EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("<color=red>关卡数据为空！</color>,检查后再试！",
                                                      "<color=red>时间节点错误！</color>,请检查数据！"));
}

TEST_F(LevelPreview, ShowsAGroupOnceTheLastMonstersBeforeItHaveArrivedTogether) {
    EditorQueue& wave = session->AddWave();
    const EditorGroup& first = AddGroup(wave, 3);
    first.objes[0]->transform().SetLocalPosition({0, 0, 10});
    first.objes[1]->transform().SetLocalPosition({0, 0, 0});
    first.objes[2]->transform().SetLocalPosition({0, 0, 0});
    AddGroup(wave, 1);
    session->Play();
    const std::vector<Ref<EditorGroup>> groups = Shown().queueArray[0]->groups;

    // 20 units to go at 10 a second, and 10 for the one ahead.
    Advance(1.9);
    EXPECT_EQ(groups[0]->transform().ChildCount(), 2);
    EXPECT_THAT(groups[0]->objes[1]->transform().Position(), Near(Vector3(0, 0, -5.8f), 0.25f));
    EXPECT_FALSE(groups[1]->gameObject().ActiveSelf());
    Advance(0.2);
    EXPECT_FALSE(groups[0]);
    EXPECT_TRUE(groups[1]->gameObject().ActiveSelf());
    Advance(2.1);
    EXPECT_FALSE(groups[1]);

    Shown().stopBtn->onClick->Invoke();
    EXPECT_EQ(Shown().Serialize(), Document());
}

TEST_F(LevelPreview, LeavesTheEditedLayoutAsItWas) {
    const Ref<EditorQueue> wave = &AddWave(0);
    session->SaveAs(folder / "level.json");
    for (int run = 0; run < 2; ++run) {
        session->Play();
        Advance(3);
        EXPECT_FALSE(Shown().queueArray[0]->groups[0]);
        EXPECT_THROW(session->AddWave(), Error);
        session->Stop();
        Advance(1);
        EXPECT_FALSE(World::IsPlaying());
        EXPECT_TRUE(wave->groups[0]->gameObject().ActiveInHierarchy());
        EXPECT_FALSE(session->HasUnsavedChanges());
    }
}

TEST_F(LevelPreview, OutlinesTheGroundOfTheMap) {
    const auto corners = [&](MapSource source) {
        Root().mapSource = source;
        Gizmos gizmos;
        Root().OnDrawGizmos(gizmos);
        return std::vector{gizmos.lines.at(0).from, gizmos.lines.at(1).to, gizmos.lines.at(3).to};
    };
    EXPECT_THAT(corners(MapSource::env_junshijidi_boss),
                ElementsAre(Vector3(13, 1, 20), Vector3(-13, 1, -36), Vector3(13, 1, 20)));
    EXPECT_THAT(corners(MapSource::env_jinbi),
                ElementsAre(Vector3(12, 1, 13), Vector3(-12, 1, -31), Vector3(12, 1, 13)));
}

} // namespace
} // namespace vorpel
