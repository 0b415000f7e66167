#include <cstdlib>

#include "editor/LevelReader.h"
#include "engine/base/Bytes.h"
#include "engine/world/Clock.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

/// A document that is refused must leave the layout as it was.
void TryLevel(EditorMng& root, std::string_view document) {
    const std::vector<Ref<EditorQueue>> before = root.queueArray;
    const int chapterBefore = root.chater;
    try {
        LevelReader::ReadPointLists(Json::Parse(document));
        root.UnSerialize(document);
    } catch (const Error&) {
        if (root.queueArray != before || root.chater != chapterBefore) std::abort();
        return;
    }
    root.SetQueue();
    Guarded([&] { root.Serialize(); });
}

} // namespace
} // namespace vorpel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorpel;
    Devices devices;
    devices.Set<Clock>(std::make_shared<SteppedClock>(0));
    const World world({}, std::move(devices), false);

    auto& root = GameObject::Create("EditorSpace").AddComponent<EditorMng>();
    GameObject::Create("Tower", &root.transform());
    root.monsterPreArray = {&GameObject::CreateDormant("a_editor").AddComponent<EditorObj>().gameObject()};

    // The input is tried as a document, as the waves of a sound one, and as members of a group and of a monster.
    const std::string input(AsText({data, size}));
    const std::string level = R"({"level": {"map_source": "1", "queue": [)";
    const std::string group = level + R"([0, 1, 0, 1, 0, {"groupPos": [0, 0, 0], "groupRotation": [0, 0, 0],
        "random_pos": [0, 0, 0], "monster": [{"model_name": "a", "ai_id": null, "config_id": 1,
        "monster_pos": [0, 0, 0], "monster_rotation": [0, 0, 0])";
    TryLevel(root, group + input + "}]}]]}}");
    TryLevel(root, group + "}]" + input + "}]]}}");
    TryLevel(root, level + input + "]}}");
    TryLevel(root, input);
    return 0;
}
