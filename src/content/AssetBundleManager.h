#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "content/ABCache.h"
#include "content/ABDependManager.h"
#include "content/WaitForEvent.h"
#include "core/registry/SingtonMng.h"

namespace vorpel {

/// Loads content packages with those that they depend on, shares them by counting references, and unloads one, with
/// everything loaded from it, in the late update after its count has reached zero.
///
/// A request adds a reference to each package of its load list, and its release takes one from the main package only.
/// The others each lose one when the main package is unloaded.
class AssetBundleManager final : public Behaviour, public ISington {
public:
    using Complete = Callback<void(PackageRecord)>;
    using Ticket = std::shared_ptr<PackageRequest>;

    static void Describe(Class<AssetBundleManager, Behaviour>& c);

    static AssetBundleManager& instance() { return SingtonMng::GetMono<AssetBundleManager>(); }

    /// "ui/main.ab" gives the hex form of "main", followed by ".ab".
    static std::string GetHexABName(std::string_view name);

    /// Takes a name such as "main.ab". Exactly one of the callbacks runs, perhaps before this returns, unless the
    /// request is released first. A request that fails releases itself.
    void LoadAB(std::string_view abFileName, Complete complete, Callback<void()> error);

    /// Takes the hex file name. Releases one `LoadAB`: an answered one if there is any, else the oldest that waits.
    void UnLoadAB(const std::string& abName);
    /// The same, but it does nothing where no `LoadAB` is left to release. Gives whether there was one.
    bool ReleaseOneLoad(const std::string& abName);

    /// Like `LoadAB`, for a caller that keeps the ticket and so releases just its own request. Null for an unknown
    /// name.
    Ticket Request(std::string_view abFileName, Complete complete, Callback<void()> error);
    /// Takes a ticket that is null, has failed or has been released, too.
    void Release(const Ticket& ticket);

    /// A reference for the time that an asset is being loaded. Giving it back unloads an unwanted package at once;
    /// the result says whether the package is still there.
    void LockAB(std::string_view abFileName);
    bool UnLockAB(std::string_view abFileName);
    void Lock(ABCache& record) { ++record.refCount; }
    bool UnLock(const ABCache& record);

    void SingtonInit() override;
    void LateUpdate() override;
    /// Unloads every package.
    void OnDestroy() override;

    int maxLoaderNum = 15;
    std::unordered_map<std::string, PackageRecord> abMap;

    /// Gets a wait whose `arg` names a package that no folder holds, and triggers it with a path, or nil to give up.
    Callback<void(std::shared_ptr<WaitForEvent>)> abLocalLoadFailedCallBack;

private:
    struct QueuedLoad {
        PackageRecord record;
        Ticket request;
    };

    Ticket Enqueue(std::string_view abFileName, PackageRequest wish);
    const std::vector<std::string>* LoadListOf(const std::string& abName);
    Sequence ServeQueue();
    void Serve(QueuedLoad load);
    Sequence Load(PackageRecord record);
    Sequence FindPackage(PackageRecord record);
    void Answer(const Ticket& request, bool hasPackage);
    void Conclude(const Ticket& request);

    PackageRecord Find(const std::string& abName) const;
    PackageRecord Expect(std::string_view abFileName) const;
    void GiveBackReference(ABCache& record);
    void UnloadIfUnwanted(const std::string& abName);
    PackageRecord TakeRecord(const std::string& abName);

    std::optional<ABDependManager> abdm;
    std::deque<QueuedLoad> loadingQueue;
    std::vector<std::string> unloadQueue;

    /// A `LoadAB` that has failed has released itself, but its caller may well do so again, at any time.
    std::unordered_set<std::string> failedLoads;

    std::deque<PackageRecord> retired; ///< On their way back to the pool.
    int currentLoaderNum = 0;
    bool isLoadingThreadWorking = false;
};

} // namespace vorpel
