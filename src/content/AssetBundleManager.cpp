/*
 * Loads content packages and keeps them by reference count. A request takes a reference on each
 * record of its load list and queues a load for each; `ServeQueue` hands these out under a limit,
 * `Load` opens the file, and `Answer` counts down until `Conclude` calls back. A release gives
 * back the main package's reference and puts its name in `unloadQueue`. `LateUpdate` then unloads
 * what has neither references nor waiting requests, which in turn releases the dependencies;
 * `UnLock` unloads its package without waiting for that.
 */
#include "content/AssetBundleManager.h"

#include "content/AppConfig.h"
#include "content/AssetBundlePathDefine.h"
#include "content/DownloadedFiles.h"
#include "core/crypto/VorpelALG.h"
#include "core/pools/SuperObjectPool.h"
#include "core/tasks/ExceptionHandler.h"
#include "engine/assets/Package.h"
#include "engine/base/ScopeExit.h"

namespace vorpel {

void AssetBundleManager::Describe(Class<AssetBundleManager, Behaviour>& c) {
    c.Doc(
        "Loads content packages with those they depend on, counts references, and unloads one in the late update after "
        "its last.");
    c.Property<&AssetBundleManager::instance>("instance")
        .Doc("The manager, made on first use; it goes with a soft restart, and all its packages with it.");
    c.Field<&AssetBundleManager::maxLoaderNum>("maxLoaderNum")
        .Doc("How many packages may be opening at once; the rest wait their turn. 15 by default.");
    c.Field<&AssetBundleManager::abMap>("abMap").Doc(
        "Every package record by hex file name, as a copied table; scripts can only hold the records.");
    c.Field<&AssetBundleManager::abLocalLoadFailedCallBack>("abLocalLoadFailedCallBack", Writable)
        .Doc(
            "Called with a `WaitForEvent` whose `arg` names a package that no folder holds; trigger it with a path, or "
            "nil.");
    c.Method<&AssetBundleManager::SingtonInit>("SingtonInit")
        .Doc("Makes the pool of package records, as the registry does once it has made the manager.");
    c.Method<&AssetBundleManager::OnDestroy>("OnDestroy")
        .Doc("Unloads every package and everything loaded from them, as destroying the manager does.");
    c.Method<&AssetBundleManager::LoadAB>("LoadAB").Doc(
        "abFileName, complete, error",
        "Loads a package such as \"main.ab\" with its load list; `complete(record)` or `error()`, maybe at once.");
    c.Method<&AssetBundleManager::UnLoadAB>("UnLoadAB")
        .Doc("abName",
             "Takes the hex file name; releases one `LoadAB`, an answered one if any, else the oldest that waits.");
    c.Method<&AssetBundleManager::LockAB>("LockAB").Doc(
        "abFileName",
        "Adds a reference to a loaded package, such as \"main.ab\", while an asset loads; unloaded, an error.");
    c.Method<&AssetBundleManager::UnLockAB>("UnLockAB")
        .Doc("abFileName",
             "Gives that reference back, unloading an unwanted package at once; true if it is still loaded.");
    c.Method<&AssetBundleManager::GetHexABName>("GetHexABName")
        .Doc("name", "The file name of a package in hex: \"ui/main.ab\" gives the hex form of \"main\", then \".ab\".");
}
VORPEL_REGISTER(AssetBundleManager);

std::string AssetBundleManager::GetHexABName(std::string_view name) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so nothing is cut off.
    name.remove_prefix(name.rfind('/') + 1);
    // "main.ab" has its dot at 4: "main" is encoded and ".ab" is appended as it is. Without a dot
    // the whole name is encoded and nothing is appended.
    const size_t dot = std::min(name.rfind('.'), name.size());
    return VorpelALG::EncodeHexString(name.substr(0, dot)).append(name.substr(dot));
}

void AssetBundleManager::SingtonInit() {
    SuperObjectPool::Create<ABCache>([] { return std::make_shared<ABCache>(); });
    // Records retired before now are dropped rather than handed to the new pool.
    retired.clear();
}

// Requests.

void AssetBundleManager::LoadAB(std::string_view abFileName, Complete complete, Callback<void()> error) {
    Enqueue(abFileName, {.complete = std::move(complete), .error = std::move(error), .isReleasedByName = true});
}

AssetBundleManager::Ticket AssetBundleManager::Request(std::string_view abFileName, Complete complete,
                                                       Callback<void()> error) {
    return Enqueue(abFileName, {.complete = std::move(complete), .error = std::move(error)});
}

AssetBundleManager::Ticket AssetBundleManager::Enqueue(std::string_view abFileName, PackageRequest wish) {
    const std::string abName = GetHexABName(abFileName);
    const std::vector<std::string>* loadList = LoadListOf(abName);
    if (!loadList) {
        Log::Error("{}:{} does not exists in the filelist,please check!", abName,
                   ABDependManager::LogicalNameOf(abName));
        // Nothing has been counted or queued yet, so there is nothing to give back; `Release`
        // accepts the null ticket.
        wish.error();
        return nullptr;
    }

    const auto request = std::make_shared<PackageRequest>(std::move(wish));
    for (const std::string& name : *loadList) {
        PackageRecord record = Find(name);
        if (!record) record = abMap[name] = TakeRecord(name);
        // The two counts end at different times. `readers` falls when this request is concluded,
        // while `refCount` keeps the package loaded until the reference is given back.
        ++record->refCount;
        ++record->readers;
        request->loadList.push_back(record);
        loadingQueue.push_back({std::move(record), request});
    }
    request->unanswered = loadList->size();
    // The lookup finds a record because the load list names the main package too, and the loop has
    // just entered all of its names.
    request->main = Find(abName);
    request->main->depends = *loadList;
    if (request->isReleasedByName) request->main->cancellable.push_back(request);

    // The request has to be complete by now, as serving the queue may answer it at once, before
    // this method returns. A server that is already running picks up the new entries itself.
    if (!isLoadingThreadWorking) StartSequence(ServeQueue());
    return request;
}

const std::vector<std::string>* AssetBundleManager::LoadListOf(const std::string& abName) {
    // The load lists are built at the first request that finds a manifest. After that they are
    // used as they are, even if `AppConfig::instance` changes.
    if (!abdm && *AppConfig::instance) abdm.emplace(**AppConfig::instance);
    return abdm && abdm->Contains(abName) ? abdm->GetDepends(abName) : nullptr;
}

Sequence AssetBundleManager::ServeQueue() {
    isLoadingThreadWorking = true;
    // The flag is reset even if the sequence is ended midway; otherwise `Enqueue` would not start
    // another server.
    const ScopeExit stop([this] { isLoadingThreadWorking = false; });
    while (!loadingQueue.empty()) {
        if (currentLoaderNum >= maxLoaderNum) {
            co_await EndOfFrame{};
            continue;
        }
        // The entry is taken out before it is served, because a callback may queue further loads.
        QueuedLoad oldest = std::move(loadingQueue.front());
        loadingQueue.pop_front();
        Serve(std::move(oldest));
    }
}

void AssetBundleManager::Serve(QueuedLoad load) {
    ABCache& record = *load.record;
    // A record that finished without a package does not pass this test, so a later request tries
    // to load it again.
    if (record.finish && record.ab) return Answer(load.request, true);
    record.waiting.push_back(std::move(load.request));
    // Just the first one to wait starts a load. Later requests for the same package join `waiting`
    // and share its result.
    if (record.waiting.size() == 1) StartSequence(Load(std::move(load.record)));
}

Sequence AssetBundleManager::Load(PackageRecord record) {
    bool isOver = false;
    ++currentLoaderNum;
    // A soft restart ends this midway, and the requests, which hold their records, must not be held by them then.
    const ScopeExit end([&] {
        --currentLoaderNum;
        if (!isOver) record->waiting.clear();
    });
    record->finish = false;
    co_await FindPackage(record);

    // A script may have emptied the table meanwhile, and a package outside it would never be unloaded.
    if (!Find(record->abName)) abMap[record->abName] = record;
    // If another record has taken the name meanwhile, that one keeps its place and the package
    // opened here is unloaded.
    if (record->ab && Find(record->abName) != record) record->ab->Unload(true);

    const bool hasPackage(record->ab);
    if (!hasPackage) {
        ExceptionHandler::HandleNormalException(
            fmt::format("{} can't be loaded and the complete event will not be dispatched!", record->abName));
    }
    record->finish = isOver = true;
    // The list is emptied before the answers go out. A callback may ask for the same package
    // again, and `Serve` starts a load only for the first entry in `waiting`.
    const std::vector<Ticket> requests = std::exchange(record->waiting, {});
    for (const Ticket& request : requests) Answer(request, hasPackage);
}

Sequence AssetBundleManager::FindPackage(PackageRecord record) {
    const std::vector<std::string> candidates = AssetBundlePathDefine::PlacesOf(record->abName);
    for (const std::string& path : candidates) {
        if (!DownloadedFiles::MayOpenPackage(path)) continue;
        const LoadHandle opening = Package::LoadFromFileAsync(path);
        co_await opening;
        record->ab = opening->result.As<Package>();
        if (record->ab) co_return;
    }
    if (!abLocalLoadFailedCallBack) co_return;

    // The event carries the package's name out and a path back in the same `arg`. The load keeps
    // its place under `maxLoaderNum` until a script triggers the event.
    const auto wait = std::make_shared<WaitForEvent>(record->abName);
    Guarded([&] { abLocalLoadFailedCallBack(wait); });
    co_await wait;
    if (wait->arg.GetKind() != Kind::Text || !DownloadedFiles::MayOpenPackage(wait->arg.GetText())) co_return;
    const LoadHandle opening = Package::LoadFromFileAsync(wait->arg.GetText());
    co_await opening;
    record->ab = opening->result.As<Package>();
}

void AssetBundleManager::Answer(const Ticket& request, bool hasPackage) {
    // One failure marks the whole request, but it still waits for the others. With three packages
    // and the second failing, `unanswered` goes 3, 2, 1, 0, and `error` is called once, at the
    // end.
    request->hasFailed |= !hasPackage;
    if (--request->unanswered == 0) Conclude(request);
}

void AssetBundleManager::Conclude(const Ticket& request) {
    const PackageRecord main = request->main;
    for (const PackageRecord& record : std::exchange(request->loadList, {})) {
        // `UnloadIfUnwanted` passes over a record that still has readers, and its place in the
        // queue is then gone. The last reader therefore has to queue it again.
        if (--record->readers == 0 && record->refCount == 0) unloadQueue.push_back(record->abName);
    }
    std::erase_if(main->cancellable, [&](const auto& each) { return each.lock() == request; });
    const Complete complete = std::exchange(request->complete, nullptr);
    const Callback<void()> error = std::exchange(request->error, nullptr);

    // `unanswered` is 0 by now, so this `Release` gives the reference back instead of marking the
    // request again. Neither callback is called.
    if (request->isCancelled) return Release(request);
    if (request->hasFailed || !main->ab) {
        failedLoads.insert(main->abName);
        Release(request);
        return Guarded(error);
    }
    // Counted before the callback, so that a script may call `UnLoadAB` from inside it.
    if (request->isReleasedByName) ++main->holders;
    Guarded([&] { complete(main); });
}

// Releases.

void AssetBundleManager::Release(const Ticket& ticket) {
    if (!ticket || !ticket->main) return;
    if (ticket->unanswered > 0) {
        // The loads under way are not stopped. `Conclude` releases the request once the last of
        // them has been answered.
        ticket->isCancelled = true;
    } else {
        // Clearing `main` makes a second release of the same ticket do nothing.
        GiveBackReference(*std::exchange(ticket->main, nullptr));
    }
}

bool AssetBundleManager::ReleaseOneLoad(const std::string& abName) {
    const PackageRecord record = Find(abName);
    if (!record) return false;
    if (record->holders > 0) {
        --record->holders;
        GiveBackReference(*record);
        return true;
    }
    if (record->cancellable.empty()) return false;
    Release(record->cancellable.front().lock());
    record->cancellable.erase(record->cancellable.begin());
    return true;
}

void AssetBundleManager::UnLoadAB(const std::string& abName) {
    if (ReleaseOneLoad(abName)) return;
    // The reference is somebody else's, or nobody's. The late update reports a count that this drives below zero.
    const PackageRecord record = Find(abName);
    // A script may also release a load that failed, although `Conclude` has already given that
    // reference back. `failedLoads` keeps such a call from taking another one.
    if (record && record->readers == 0 && !failedLoads.contains(abName)) GiveBackReference(*record);
}

void AssetBundleManager::LockAB(std::string_view abFileName) {
    Lock(*Expect(abFileName));
}

bool AssetBundleManager::UnLockAB(std::string_view abFileName) {
    return UnLock(*Expect(abFileName));
}

bool AssetBundleManager::UnLock(const ABCache& record) {
    const PackageRecord listed = Find(record.abName);
    // Records are compared by identity, not by name: a reference to an unloaded record must not
    // lower the count of a newer one with the same name.
    if (listed.get() != &record) return false;
    --listed->refCount;
    UnloadIfUnwanted(record.abName);
    return abMap.contains(record.abName);
}

void AssetBundleManager::GiveBackReference(ABCache& record) {
    --record.refCount;
    unloadQueue.push_back(record.abName);
}

void AssetBundleManager::LateUpdate() {
    // The queue grows as main packages release the rest of their load lists.
    for (size_t i = 0; i < unloadQueue.size(); ++i) UnloadIfUnwanted(std::string(unloadQueue[i]));
    unloadQueue.clear();
}

void AssetBundleManager::UnloadIfUnwanted(const std::string& abName) {
    const PackageRecord record = Find(abName);
    // A name may be queued several times; once the package is unloaded, the later entries find no
    // record and end here.
    if (!record || record->refCount > 0 || record->readers > 0) return;
    if (record->refCount < 0) {
        return ExceptionHandler::HandleImpossible(
            fmt::format("AssetBundle UnLoad AB refcout {} {}", abName, record->refCount));
    }
    // The record leaves the table before its load list is walked. The list contains its own name
    // too, which is then no longer found, so the package does not release itself.
    abMap.erase(abName);
    for (const std::string& name : std::exchange(record->depends, {})) {
        // This only queues the dependencies, so they are unloaded after the package that needs
        // them.
        if (const PackageRecord dependency = Find(name)) GiveBackReference(*dependency);
    }
    if (record->ab) record->ab->Unload(true);
    retired.push_back(record);
}

void AssetBundleManager::OnDestroy() {
    // The table is emptied first, so a lookup made during the unloading finds no record that is
    // about to go.
    for (const auto& entry : std::exchange(abMap, {})) {
        if (entry.second && entry.second->ab) entry.second->ab->Unload(true);
    }
}

// Records.

PackageRecord AssetBundleManager::Find(const std::string& abName) const {
    const auto found = abMap.find(abName);
    return found != abMap.end() ? found->second : nullptr;
}

PackageRecord AssetBundleManager::Expect(std::string_view abFileName) const {
    PackageRecord record = Find(GetHexABName(abFileName));
    if (!record) throw Error("{} is not loaded", abFileName);
    return record;
}

PackageRecord AssetBundleManager::TakeRecord(const std::string& abName) {
    if (!retired.empty()) {
        // A record that somebody still holds must not come to stand for another package, so it queues again.
        constexpr long heldByPoolAndHere = 2;
        PackageRecord oldest = std::move(retired.front());
        retired.pop_front();
        // With nobody else holding the record the count is 2 and it returns to the pool. A script
        // that still holds it makes the count 3, and the record goes to the back of `retired`.
        if (oldest.use_count() > heldByPoolAndHere) {
            retired.push_back(std::move(oldest));
        } else {
            SuperObjectPool::Push(std::move(oldest));
        }
    }
    PackageRecord record = SuperObjectPool::Get<ABCache>();
    *record = ABCache();
    // The name is set after the reset, which would otherwise clear it.
    record->abName = abName;
    return record;
}

} // namespace vorpel
