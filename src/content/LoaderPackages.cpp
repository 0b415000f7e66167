/*
 * Passes package requests on to AssetBundleManager and builds the loads of groups and scenes on
 * top of them. A group first gathers the records of its packages, then loads one asset from each
 * in turn. A scene load notes the path of the package's first scene in sceneKeyMap, where
 * UnLoadScene looks it up to close the scene.
 */
#include "content/AssetBundleManager.h"
#include "content/Loader.h"
#include "core/registry/YieldHelper.h"
#include "engine/assets/Package.h"
#include "engine/assets/Scenes.h"

// The loads that go past the asset cache: packages, groups and scenes.

namespace vorpel {
namespace {

/// From the name of a scene package to the path of its first scene.
Static<std::unordered_map<std::string, std::string>> sceneKeyMap;

// The result refers into the map, so it has to be copied before it is kept; OpenScene does so by
// taking its path as a value. A package without scenes throws before the map is changed.
const std::string& NoteScene(const std::string& name, const ABCache& record) {
    const std::vector<std::string> paths = record.ab->ScenePaths();
    if (paths.empty()) throw Error("{}.ab holds no scene", name);
    return (*sceneKeyMap)[name] = paths.front();
}

Sequence OpenScene(std::string path, Callback<void()> comp) {
    const LoadHandle opening = Scenes::Open(path);
    co_await opening;
    // If the scene does not open, nobody is told and `comp` is not called.
    if (opening->result) comp();
}

} // namespace

void Loader::LoadAssetBundle(std::string_view file, Callback<void(PackageRecord)> comp, ErrorCallback error) {
    AssetBundleManager::instance().LoadAB(file, std::move(comp), std::move(error));
}

void Loader::UnLoadAssetBundle(std::string_view file) {
    if (!SingtonMng::Contains<AssetBundleManager>()) return;
    AssetBundleManager::instance().UnLoadAB(AssetBundleManager::GetHexABName(file));
}

// Gives one answer for the whole group, and only after the last file has answered. With three
// files of which one fails, the third answer finds a null record and calls `error` once. An empty
// list succeeds at once.
void Loader::LoadAssetBundleGroup(const std::vector<std::string>& files,
                                  Callback<void(std::vector<PackageRecord>)> comp, ErrorCallback error) {
    if (files.empty()) return comp({});
    struct Group {
        std::vector<PackageRecord> records;
        size_t answers = 0;
    };
    // The records get their full size at the start, because answers may come in any order and the
    // size is also the number of answers to wait for.
    const auto group = std::make_shared<Group>(Group{std::vector<PackageRecord>(files.size())});
    const auto count = [group, comp, error] {
        if (++group->answers < group->records.size()) return;
        // A file that failed has left its slot null.
        if (std::ranges::count(group->records, PackageRecord()) > 0) return error();
        comp(group->records);
    };
    for (size_t i = 0; i < files.size(); ++i) {
        // The index puts the record at the place of its file, whatever the order of arrival.
        const auto store = [group, count, i](PackageRecord record) {
            group->records[i] = std::move(record);
            count();
        };
        LoadAssetBundle(files[i], store, count);
    }
}

// Here a name stands for both the package and the asset in it. Dropping the failure notes lets
// UnLoadAssetWithName give these loads back later, as they have no entry in the cache.
void Loader::LoadAssetGroup(const std::vector<std::string>& names, GroupCallback comp, ErrorCallback error) {
    if (names.empty()) return comp({});
    Loader& loader = instance();
    std::vector<std::string> files;
    for (const std::string& name : names) {
        files.push_back(name + ".ab");
        loader.failedNames.erase(name);
    }
    const auto ready = [names, comp, error](std::vector<PackageRecord> records) {
        YieldHelper::StartYield(LoadGroup(names, std::move(records), comp, error));
    };
    LoadAssetBundleGroup(files, ready, error);
}

// Loads one after another and stops at the first asset that is missing, so `comp` gets either the
// complete list in the order of the names or no call.
Sequence Loader::LoadGroup(std::vector<std::string> names, std::vector<PackageRecord> records, GroupCallback comp,
                           ErrorCallback error) {
    std::vector<Ref<Object>> assets(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        co_await LoadLocked(records[i], names[i], nullptr, &assets[i]);
        if (assets[i]) continue;
        // A package that has gone was released, and with it the wish for an answer.
        if (records[i]->ab) error();
        co_return;
    }
    comp(assets);
}

void Loader::LoadScene(const std::string& name, Callback<void()> comp) {
    const auto open = [name, comp](PackageRecord record) {
        instance().StartSequence(OpenScene(NoteScene(name, *record), comp));
    };
    LoadAssetBundle(name + ".ab", open, nullptr);
}

// Makes the scene known without opening it.
void Loader::CacheScene(const std::string& name, Callback<void()> comp) {
    const auto note = [name, comp](PackageRecord record) {
        NoteScene(name, *record);
        comp();
    };
    LoadAssetBundle(name + ".ab", note, nullptr);
}

// A name that was not noted is ignored. The note stays after closing, and the package is not
// released here.
void Loader::UnLoadScene(const std::string& name) {
    if (const auto found = sceneKeyMap->find(name); found != sceneKeyMap->end()) Scenes::Close(found->second);
}

} // namespace vorpel
