/*
 * Loads authored JSON files and checks the objects that come out, or the message when a file is
 * refused. Mood, Drop, Diet, Species and Beast exist for these tests: their Describe functions say
 * which fields a file may set. Species serves as an asset of its own, Beast as a component inside
 * a template or scene. Good files go through OpenAssets and LoadAsset, bad ones through RefusalOf.
 */
#include "engine/assets/TextAsset.h"
#include "engine/world/Scene.h"
#include "support/EngineTest.h"
#include "support/TestAssets.h"

namespace vorpel {
namespace {

// The gap in the values keeps an enumerator's number apart from its position: Angry comes second
// but has the number 4.
enum class Mood { Calm, Angry = 4 };

void Describe(Class<Mood>& c) {
    c.Constant("Calm", Mood::Calm);
    c.Constant("Angry", Mood::Angry);
}
VORPEL_REGISTER(Mood);

// Species holds this by value in a list, while it holds a Diet through a shared pointer and other
// assets through a Ref. The three are written differently in memory but alike in a file, as nested
// braces.
struct Drop {
    static void Describe(Class<Drop>& c) {
        c.Field<&Drop::item>("item", Authored);
        c.Field<&Drop::count>("count", Authored);
    }

    std::string item;
    int count = 1;
};

struct Diet : Record {
    static void Describe(Class<Diet, Record>& c) { c.Field<&Diet::portions>("portions", Authored); }

    std::map<Mood, float> portions;
};

struct Species : Object {
    static void Describe(Class<Species, Object>& c) {
        c.Field<&Species::mood>("mood", Authored);
        c.Field<&Species::legs>("legs", Authored);
        c.Field<&Species::colors>("colors", Authored);
        c.Field<&Species::size>("size", Authored);
        c.Field<&Species::home>("home", Authored);
        c.Field<&Species::turn>("turn", Authored);
        c.Field<&Species::title>("title", Authored);
        c.Field<&Species::drops>("drops", Authored);
        c.Field<&Species::diet>("diet", Authored);
        c.Field<&Species::lore>("lore", Authored);
        c.Field<&Species::prey>("prey", Authored);
        // Open to scripts but not to files, so a file that sets it must be refused.
        c.Field<&Species::age>("age", Scripted);
    }

    Mood mood = Mood::Calm;
    int legs = 4;
    std::vector<Color> colors;
    Vector3 size;
    Rect home;
    Quaternion turn;
    // Starts with a value, so that a null in the file can be seen to clear it.
    std::optional<std::string> title = "beast";
    std::vector<Drop> drops;
    std::shared_ptr<Diet> diet;
    Ref<TextAsset> lore;
    Ref<Species> prey;
    int age = 0;
};
VORPEL_REGISTER(Species);

struct Beast : Behaviour {
    static void Describe(Class<Beast, Behaviour>& c) {
        c.Field<&Beast::links>("links", Authored);
        c.Field<&Beast::mate>("mate", Authored);
        c.Field<&Beast::legs>("legs", Authored);
    }

    // Keeps what legs was at this moment, which shows whether the fields were filled in before
    // waking. The -1 remains while Awake has not run.
    void Awake() override { legsOnWaking = legs; }

    std::vector<Ref<Object>> links;
    Ref<Beast> mate;
    int legs = 0;
    int legsOnWaking = -1;
};
VORPEL_REGISTER(Beast);

using Authoring = EngineTest;

TEST_F(Authoring, ReadsEveryKindOfField) {
    const auto package = OpenAssets({{"lore.txt", "old"}, {"wolf.asset", R"({
        "class": "Species", "mood": "Angry", "colors": ["#ff000080", [0, 1, 0]], "size": [1, 2, 3], "home": [1, 2, 3, 4],
        "turn": [0, 90, 0], "title": null, "drops": [{"item": "fur"}], "diet": {"portions": {"Calm": 1, "4": 2.5}},
        "lore": "lore", "prey": {"legs": 2, "mood": 4}})"}});
    const Species& wolf = *package->LoadAsset<Species>("wolf");
    EXPECT_EQ(wolf.Name(), "wolf");
    EXPECT_EQ(wolf.mood, Mood::Angry);
    // The file does not mention legs, so the default stays.
    EXPECT_EQ(wolf.legs, 4);
    // The last two digits are the alpha: hex 80 is 128 of 255.
    EXPECT_THAT(wolf.colors, ElementsAre(Color{1, 0, 0, 128 / 255.0f}, Color::green));
    EXPECT_EQ(wolf.size, Vector3(1, 2, 3));
    EXPECT_EQ(wolf.home, (Rect{1, 2, 3, 4}));
    // The three numbers are angles in degrees; 90 about y turns forward to the right.
    EXPECT_THAT(wolf.turn * axis::forward, Near(axis::right));
    EXPECT_EQ(wolf.title, std::nullopt);
    EXPECT_EQ(wolf.drops.at(0).item + std::to_string(wolf.drops[0].count), "fur1");
    // A key may be an enumerator's name or its number, so "4" stands for Angry.
    EXPECT_EQ(wolf.diet->portions, (std::map<Mood, float>{{Mood::Calm, 1}, {Mood::Angry, 2.5f}}));
    EXPECT_EQ(wolf.lore, package->LoadAsset<TextAsset>("lore"));
    // An object written out in place becomes a Species without a file of its own.
    EXPECT_EQ(wolf.prey->mood, Mood::Angry);
}

TEST_F(Authoring, ATemplateSleepsAndItsClonesReferToThemselves) {
    // A path that begins with a dot starts at the object holding the component, a slash means the
    // root of the template, and a colon picks a component. For mate the path only finds the
    // object; the field's type then finds the Beast on it.
    const auto package = OpenAssets({{"pack.template", R"({
        "layer": "UI",
        "components": [{"class": "Beast", "legs": 4, "mate": "./Den/Cub", "links": [".", "./Den:RectTransform"]}],
        "children": [{"name": "Den", "components": [{"class": "RectTransform", "sizeDelta": [30, 40]}], "children": [
            {"name": "Cub", "active": false, "components": [{"class": "Beast", "mate": "/", "links": [".."]}]}]}]})"}});
    const auto original = package->LoadAsset<GameObject>("pack");
    // A loaded template is not part of the scene: its components do not wake and Find does not see
    // it.
    EXPECT_FALSE(original->GetComponent<Beast>()->HasWoken());
    EXPECT_EQ(Scene::Find("pack"), nullptr);

    GameObject& clone = *Instantiate(*original);
    Beast& leader = *clone.GetComponent<Beast>();
    Transform& den = *clone.transform().Find("Den");
    // The fields have to be copied before the clone wakes; otherwise this would be the default 0.
    EXPECT_EQ(leader.legsOnWaking, 4);
    EXPECT_EQ(clone.Layer(), 5);
    EXPECT_EQ(den.AsRect()->SizeDelta(), Vector2(30, 40));
    EXPECT_THAT(leader.links, ElementsAre(Ref<Object>(&clone), Ref<Object>(&den)));
    // Goes from the leader to the Cub and back. The references must stay within the clone instead
    // of pointing at the template.
    EXPECT_EQ(leader.mate->mate.Get(), &leader);
    EXPECT_EQ(leader.mate->links.at(0).Get(), &den.gameObject());
    EXPECT_FALSE(leader.mate->gameObject().ActiveSelf());
}

TEST_F(Authoring, ANestedTemplateTakesChangesWithoutLosingItsOwn) {
    const auto package = OpenAssets({
        {"cub.template", R"({"components": [{"class": "Beast", "legs": 2, "mate": "./Tail"}],
                             "children": [{"name": "Tail", "components": [{"class": "Beast"}]}]})"},
        {"den.template", R"({"children": [{"template": "cub"}, {"template": "cub", "name": "Runt",
            "components": [{"class": "Beast", "legs": 3}],
            "children": [{"name": "Tail", "components": [{"class": "Beast", "legs": 9}]}]}]})"},
    });
    package->LoadAsset<GameObject>("cub")->SetActive(false);
    std::vector<int> legs;
    for (const Beast* beast : package->LoadAsset<GameObject>("den")->GetComponentsInChildren<Beast>()) {
        legs.push_back(beast->legs);
    }
    // Parents come before their children: the plain cub gives 2 and its Tail the default 0, Runt
    // gives 3 and its Tail 9. All four turn up although the loaded cub was switched off before.
    EXPECT_THAT(legs, ElementsAre(2, 0, 3, 9));
    // What the den changes in Runt must not reach the template that Runt is made from.
    EXPECT_EQ(package->LoadAsset<Beast>("cub")->legs, 2);
}

TEST_F(Authoring, ARefusalNamesFileObjectAndFieldAndLeavesNothingBehind) {
    // The wrapping puts 21 characters before the field, so expected columns can be counted:
    // "legs": 2.5 starts at 22 and its number, 8 further on, at 30.
    const auto species = [](const std::string& field) { return R"({"class": "Species", )" + field + "}"; };
    const auto child = [](const std::string& component) {
        // Here the component starts at column 44, so its class name is at 54. The root object
        // takes the file's name, which makes the child "a/b".
        return R"({"children": [{"name": "b", "components": [)" + component + "]}]}";
    };
    // A message gives file, place, object and field in this order, as far as they are known. List
    // items count from 1. Columns count characters and not bytes: the one in the scene's name
    // takes three bytes in UTF-8 but moves the 1.5 by a single column.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a.asset", "{}", R"(a.asset: "class" is missing)"},
        {"a.asset", R"({"class": "Dragon"})", "a.asset: line 1, column 11: there is no class Dragon"},
        {"a.asset", R"({"class": "Beast"})", "a.asset: line 1, column 11: a Beast can only be part of a template"},
        {"a.asset", species(R"("age": 3)"), R"(a.asset: line 1, column 29: Species has no authored field "age")"},
        {"a.asset", species(R"("legs": 2.5)"), "a.asset: line 1, column 30: Species.legs: expected a whole number"},
        {"a.asset", species(R"("mood": "Sad")"), R"(Species.mood: expected one of Calm, Angry, got "Sad")"},
        {"a.asset", species(R"("colors": ["#000000", "red"])"), "line 1, column 44: Species.colors: item 2: expected"},
        {"a.asset", species(R"("size": [1, 2])"), "Species.size: expected a list of 3 numbers"},
        {"a.asset", species(R"("lore": "myth")"), R"(Species.lore: the asset "myth" was not found)"},
        {"a.asset", species(R"("prey": "lore")"), R"(Species.prey: the asset "lore" is no Species)"},
        {"a.asset", species(R"("prey": "a")"), R"(Species.prey: the references lead back to "a")"},
        {"a.template", child(R"({"class": "Beast", "mate": "../c"})"),
         R"(a.template: line 1, column 71: object "a/b": Beast.mate: there is no object at "../c")"},
        {"a.template", child(R"({"class": "Beast", "mate": ".."})"), R"(the object at ".." has no Beast)"},
        {"a.template", child(R"({"class": "Species"})"), R"(line 1, column 54: object "a/b": Species is no Component)"},
        {"a.template", R"({"children": [{}]})", R"(line 1, column 15: a child of "a": "name" is missing)"},
        {"a.template", R"({"kids": []})", R"(line 1, column 10: object "a": an object has no "kids")"},
        {"a.template", R"({"children": [{"name": "b", "template": "lore"}]})", R"(line 1, column 41: a child of "a")"},
        {"a.scene", "{\"objects\": [\n {\"name\": \"狼\", \"components\": [{\"class\": \"Beast\", \"legs\": 1.5}]}]}",
         R"(a.scene: line 2, column 58: object "狼": Beast.legs: expected a whole number)"},
        {"a.scene", "{", "a.scene: "},
        {"a.doc", "", "a.doc: no asset has this extension"},
        {"lore.bytes", "", R"(the name "lore" is taken by)"},
        {"a.png.settings", "{}", "a.png.settings: its asset is missing"},
    };
    // Taken before the first case, since reading may already have made objects when it meets the
    // error.
    const size_t objects = ObjectStore::Count();
    for (const auto& [path, content, message] : cases) {
        // lore.txt goes along each time because some cases refer to it and one clashes with its
        // name.
        EXPECT_THAT(RefusalOf({{"lore.txt", ""}, {path, content}}), HasSubstr(message));
    }
    Frames();
    EXPECT_EQ(ObjectStore::Count(), objects);
}

} // namespace
} // namespace vorpel
