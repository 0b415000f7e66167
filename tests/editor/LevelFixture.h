#pragma once

#include "editor/LevelSession.h"
#include "support/EngineTest.h"
#include "support/TestAssets.h"

namespace vorpel {

/// The built-in editor scene of a game with the models "ant" and "bee", at chapter 3, level 12.
class LevelFixture : public EngineTest {
protected:
    static constexpr const char* monsterTemplate = R"({"components": [{"class": "EditorObj"}]})";

    void SetUp() override {
        MakeWorld(false);
        InstallResources({{"ant_editor.template", monsterTemplate}, {"monsters/bee_editor.template", monsterTemplate}});
        Restart();
    }

    void TearDown() override {
        session.reset();
        EngineTest::TearDown();
    }

    void Restart() {
        session.emplace();
        Root().chater = 3;
        Root().layer = 12;
    }

    EditorMng& Root() { return session->Root(); }

    /// With one group of one ant, which can be saved.
    EditorQueue& AddWave(float bornTime) {
        EditorQueue& wave = session->AddWave();
        wave.bornTime = bornTime;
        AddGroup(wave, 1);
        return wave;
    }

    EditorGroup& AddGroup(EditorQueue& wave, int ants) {
        EditorGroup& group = session->AddGroup(wave);
        for (int i = 0; i < ants; ++i) session->AddMonster(group, "ant").id = 7;
        return group;
    }

    std::string Document() {
        session->Collect();
        return Root().Serialize();
    }

    std::optional<LevelSession> session;
};

} // namespace vorpel
