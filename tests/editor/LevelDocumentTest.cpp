#include "editor/Decimals.h"
#include "editor/LevelFixture.h"

namespace vorpel {
namespace {

using LevelDocument = LevelFixture;

constexpr std::string_view wholeLevel =
    R"({"level":{"chapter":4,"layer":2,"map_source":"env_jinbi","wholeTime":120,"is_boss_level":1,"is_night":0,)"
    R"("is_gold":1,"is_raciness":0,"queue":[[12.5,2,0.100000001490116,3,4,{"groupPos":[10.35,0,-5],)"
    R"("groupRotation":[0,90,0],"born_style":3,"inside_r":1.5,"out_r":6,"random_r":2,"limitX":9,"keepGroup":1,)"
    R"("random_pos":[1.01,-2.35,0],"monster":[{"model_name":"bee","ai_id":"rush","config_id":9007199254740993,)"
    R"("monster_pos":[1,0,2],"monster_rotation":[10,350,0]},{"model_name":"ant","ai_id":null,"config_id":7,)"
    R"("monster_pos":[0,0,0],"monster_rotation":[0,0,0]}]}]]}})";

std::string WholeLevelWith(std::string_view piece, std::string_view replacement) {
    std::string text(wholeLevel);
    return text.replace(text.find(piece), piece.size(), replacement);
}

TEST(LevelDecimals, RoundsTheDecimalThatAFloatStandsFor) {
    const std::pair<float, double> cases[] = {
        {1.005f, 1.01}, {-2.345f, -2.35}, {1.0049f, 1},           {0.125f, 0.13},           {-0.004f, 0},
        {0.285f, 0.29}, {99.995f, 100},   {123456.78f, 123456.8}, {123456789.f, 123456800}, {1e-30f, 0},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToHundredths(value), rounded) << value;
    EXPECT_EQ(GeneralForm(30), "30");
    EXPECT_EQ(GeneralForm(1.0f / 3), "0.3333333");
}

TEST_F(LevelDocument, HoldsEveryField) {
    EditorMng& root = Root();
    root.chater = 4;
    root.layer = 2;
    root.mapSource = MapSource::env_jinbi;
    root.isBossLevel = root.isGold = true;
    root.towerPos = {2, 0, 0};
    EditorQueue& wave = session->AddWave();
    root.wholeTime = 120;
    std::tie(wave.bornTime, wave.groupCount, wave.timeInterval) = std::tuple(12.5f, 2, 0.1f);
    std::tie(wave.refreshCount, wave.refreshFrame) = std::tuple(3, 4);
    wave.transform().SetLocalEulerAngles({0, 30, 0});
    EditorGroup& group = session->AddGroup(wave);
    group.transform().SetPosition({12.3456f, 0, -5});
    group.transform().SetLocalEulerAngles({0, 60, 0});
    group.bornStyle = BornStyle::centerRandomPoint;
    std::tie(group.insideR, group.outR, group.randomR, group.limitX) = std::tuple(1.5f, 6.f, 2.f, 9.f);
    group.isKeepGroup = true;
    group.randomPos = {1.005f, -2.345f, 0};
    EditorObj& bee = session->AddMonster(group, "bee");
    bee.ai = "rush";
    bee.id = 9007199254740993;
    bee.transform().SetLocalPosition({1, 0, 2});
    bee.transform().SetLocalEulerAngles({10, -10, 0});
    EditorObj& ant = session->AddMonster(group, "ant");
    ant.id = 7;
    ant.transform().SetLocalPosition(Vector3(0));
    EXPECT_EQ(Document(), wholeLevel);

    Restart();
    Root().towerPos = {2, 0, 0};
    Root().UnSerialize(wholeLevel);
    EXPECT_EQ(Root().Serialize(), wholeLevel);
    EXPECT_EQ(Root().queueArray[0]->Name(), "queue_12.5");
    EXPECT_THAT(Root().queueArray[0]->groups[0]->transform().Position(), Near(Vector3(12.35f, 0, -5)));
}

TEST_F(LevelDocument, IsTheSameAfterReadingAndWritingAgain) {
    Root().towerPos = {1.234f, 0, 7.7f};
    for (int i = 0; i < 200; ++i) {
        const auto step = static_cast<float>(i);
        EditorGroup& group = *AddWave(step / 3).groups[0];
        group.transform().SetPosition({step * 0.137f, -step / 7, 30 - step * 0.311f});
        group.transform().SetLocalEulerAngles({step * 0.41f, step * 1.7f, 0});
        group.objes[0]->transform().SetLocalEulerAngles({-step * 0.3f, 0, step * 1.1f});
    }
    const std::string first = Document();
    Root().UnSerialize(first);
    EXPECT_EQ(Root().transform().ChildCount(), 201);
    EXPECT_EQ(Document(), first);
}

TEST_F(LevelDocument, IsRefusedAtTheFirstFault) {
    struct Layout {
        EditorMng& root;
        EditorQueue& wave;
        EditorGroup& group;
        EditorObj& monster;
    };
    const std::pair<void (*)(Layout), const char*> cases[] = {
        {[](Layout l) { l.root.chater = -1; }, "保存失败！！</color>,请设置章节/关卡后重试！"},
        {[](Layout l) { l.root.layer = l.wave.groupCount = -1; }, "保存失败！！</color>,请设置章节/关卡后重试！"},
        {[](Layout l) { l.wave.bornTime = -1; }, "保存失败：queue_10未设置时间节点！</color>,设置时间后重试！"},
        {[](Layout l) { l.wave.groupCount = 0; }, "保存失败：queue_10未设置随机数！</color>,设置后重试！"},
        {[](Layout l) { l.wave.groupCount = 2; }, "保存失败：queue_10未设置时间间隔！</color>,设置后重试！"},
        {[](Layout l) { l.wave.refreshCount = 0; }, "保存失败：queue_10未设置刷新次数！</color>,设置后重试！"},
        {[](Layout l) { l.wave.ClearGroup(); }, "保存失败：queue_10为空队列！</color>,设置组或删除此空队列后再试！"},
        {[](Layout l) { l.group.bornStyle = BornStyle::randomPos, l.group.randomGroupName = ""; },
         "保存失败：queue_10第2组为给定随机点位刷新组，但未设置随机点位组！</color>,设置后再试！"},
        {[](Layout l) { l.group.bornStyle = BornStyle::randomPos, l.group.randomGroupName = "nowhere"; },
         "保存失败：queue_10第2组为给定随机点位刷新组，但EditorSpace不存在填写的组！</color>,设置后再试！"},
        {[](Layout l) { l.group.ClearObjs(); }, "保存失败：queue_10第2组为空组！！</color>,设置后再试！"},
        {[](Layout l) { l.monster.modelName = "", l.monster.id = 0; },
         "保存失败：queue_10第2组第3怪未指定模型！！</color>,设置后再试！"},
        {[](Layout l) { l.monster.modelName.reset(); },
         "保存失败：queue_10第2组第3怪未指定模型！！</color>,设置后再试！"},
        {[](Layout l) { l.monster.id = 0; }, "保存失败：queue_10第2组第3怪未指定配置！！</color>,设置后再试！"},
    };
    for (const auto& [spoil, line] : cases) {
        Restart();
        EditorQueue& wave = AddWave(10);
        EditorGroup& group = AddGroup(wave, 3);
        ASSERT_NE(Document(), "");
        spoil({Root(), wave, group, *group.objes[2]});
        EXPECT_EQ(Root().Serialize(), "");
        EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre(std::string("<color=red>") + line));
    }
}

TEST_F(LevelDocument, ReadsWhatIsLeftOutAsZeroAndRoundsHalvesToEven) {
    Root().isNight = true;
    Root().UnSerialize(R"({"level": {"layer": 2.5, "is_gold": 1.4, "is_boss_level": 2, "wholeTime": null,
        "map_source": "40", "queue": [[30, 3.5, 0, 1, 0], [10, 1, 0, 1, 0,
        {"groupPos": [0, 0, 0], "groupRotation": [0, 0, 0], "random_pos": [0, 0, 0], "monster": []}]]}})");
    const EditorMng& root = Root();
    EXPECT_EQ(std::tuple(root.chater, root.layer, root.wholeTime), std::tuple(0, 2, 0.f));
    EXPECT_EQ(std::tuple(root.isNight, root.isGold, root.isBossLevel), std::tuple(false, true, false));
    EXPECT_EQ(MapSourceName(root.mapSource), "40");
    EXPECT_EQ(root.queueArray[0]->groupCount, 4);
    EXPECT_THAT(root.queueArray[0]->groups, IsEmpty());
    EXPECT_EQ(root.queueArray[1]->groups[0]->bornStyle, BornStyle{0});
}

TEST_F(LevelDocument, ABadOneNamesTheMemberAndLeavesTheLayout) {
    AddWave(10);
    const std::string before = Document();
    const std::pair<std::string, const char*> cases[] = {
        {"{", ""},
        {"[]", "\"level\""},
        {WholeLevelWith("env_jinbi", "moon"), "\"map_source\""},
        {WholeLevelWith("\"chapter\":4", "\"chapter\":1e10"), "\"chapter\""},
        {WholeLevelWith("\"queue\"", "\"other\""), "\"queue\""},
        {WholeLevelWith("[[12.5", "[[1,2],[12.5"), "\"queue\": [0]"},
        {WholeLevelWith("[10.35,0,-5]", "[1,2]"), "\"queue\": [0]: [5]: \"groupPos\""},
        {WholeLevelWith("\"out_r\":6", "\"out_r\":1e99"), "\"out_r\""},
        {WholeLevelWith("\"random_pos\"", "\"other\""), "\"random_pos\""},
        {WholeLevelWith("\"ant\"", "\"cat\""), "\"monster\": [1]: \"model_name\": There is no template \"cat_editor\""},
        {WholeLevelWith("\"ai_id\":null", "\"ai_id\":5"), "\"ai_id\""},
        {WholeLevelWith("\"ai_id\":null,", ""), "\"ai_id\""},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Root().UnSerialize(bad.first); }, testing::ThrowsMessage<Error>(HasSubstr(bad.second)));
        EXPECT_EQ(Document(), before);
    }
}

} // namespace
} // namespace vorpel
