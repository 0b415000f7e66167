#include "editor/LevelFixture.h"
#include "support/TestContent.h"

namespace vorpel {
namespace {

using testing::ThrowsMessage;
using LevelEditing = LevelFixture;

TEST_F(LevelEditing, SavesOnlyAValidLevel) {
    session->Open(folder / "new/level.json");
    EXPECT_FALSE(session->HasUnsavedChanges());
    EditorQueue& late = AddWave(30);
    AddWave(12.5f);
    EXPECT_THAT([&] { session->Save(); }, ThrowsMessage<Error>("保存失败！！,请设置章节/关卡后重试！"));
    EXPECT_FALSE(Files::IsFile(session->LevelFile()));
    EXPECT_TRUE(session->HasUnsavedChanges());
    EXPECT_EQ(Root().transform().GetChild(1).Name(), "queue_12.5");

    Root().chater = Root().layer = 1;
    session->Save();
    const std::string saved = folder.Read("new/level.json");
    EXPECT_EQ(saved, Document());
    EXPECT_FALSE(session->HasUnsavedChanges());

    session->Delete(late.groups[0]->objes[0]->gameObject());
    EXPECT_THAT([&] { session->Save(); }, ThrowsMessage<Error>(HasSubstr("queue_30第1组为空组")));
    EXPECT_EQ(folder.Read("new/level.json"), saved);
    EXPECT_TRUE(session->HasUnsavedChanges());
    EXPECT_THROW(session->Delete(Root().transform().GetChild(0).gameObject()), Error);
}

TEST_F(LevelEditing, RebuildsThePointGroupsOfALevelThatItOpens) {
    GameObject& gates = session->AddPointGroup();
    gates.SetName("gates");
    session->AddPoint(gates).transform().SetLocalPosition({0.1f, 0, -20});
    for (const float time : {0.f, 10.f}) {
        EditorGroup& group = *AddWave(time).groups[0];
        group.bornStyle = BornStyle::randomPos;
        group.randomGroupName = "gates";
    }
    EditorGroup& fixed = *AddWave(20).groups[0];
    session->SaveAs(folder / "level.json");
    const std::string saved = folder.Read("level.json");
    EXPECT_THAT(saved, HasSubstr(R"("random_pos_array":[[0.100000001490116,0,-20]])"));
    EditorGroup& first = *Root().queueArray[0]->groups[0];
    EXPECT_THAT(Instantiate(first, nullptr)->randomPosArray, testing::Optional(ElementsAre(Vector3(0.1f, 0, -20))));
    EXPECT_EQ(fixed.randomPosArray, std::nullopt);

    session->Open(folder / "level.json");
    EXPECT_EQ(Document(), saved);
    ASSERT_EQ(Root().randomPosGroup.size(), 1u);
    Root().randomPosGroup[0]->transform().GetChild(0).SetLocalPosition({1, 2, 3});
    EXPECT_TRUE(session->HasUnsavedChanges());

    Root().UnSerialize(saved);
    EXPECT_EQ(Document(), "");
}

TEST_F(LevelEditing, RefusesAFileThatDoesNotLoad) {
    AddWave(0);
    const std::string before = Document();
    const Path bad = folder.Write("bad.json", R"({"level": {"queue": []}})");
    EXPECT_THAT([&] { session->Open(bad); }, ThrowsMessage<Error>(HasSubstr("bad.json: \"map_source\"")));
    EXPECT_THROW(session->Open(folder.Path()), Error);
    EXPECT_EQ(Document(), before);
    EXPECT_TRUE(session->LevelFile().empty());
}

TEST_F(LevelEditing, TakesTemplatesFromResourcesAndPackages) {
    InstallContent({{"cat_editor.template", R"({"components": [{"class": "EditorObj"}],
                                               "children": [{"name": "Body", "template": "cat"}]})"},
                    {"cat.template", "{}"}});
    Restart();
    EXPECT_THAT(session->ModelNames(), ElementsAre("ant", "bee", "cat"));
    Frames(2);
    EXPECT_TRUE(session->AddMonster(*AddWave(0).groups[0], "cat").transform().Find("Body"));
}

TEST_F(LevelEditing, PrefersTheGamesOwnScene) {
    InstallContent(
        {{"cat_editor.template", monsterTemplate}, {"editor.scene", R"({"objects": [{"name": "Own", "components": [
                         {"class": "EditorMng", "towerPos": [1, 0, 2], "monsterPreArray": ["cat_editor"]}]}]})"}});
    Restart();
    Frames(2);
    EXPECT_EQ(Root().towerPos, Vector3(1, 0, 2));
    EXPECT_THAT(session->ModelNames(), ElementsAre("cat"));
    session->AddMonster(session->AddGroup(session->AddWave()), "cat").id = 1;
    EXPECT_THAT(Document(), HasSubstr("\"cat\""));
}

} // namespace
} // namespace vorpel
