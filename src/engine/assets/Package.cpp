#include "engine/assets/Package.h"

#include <unordered_set>

#include "engine/assets/LoadQueue.h"
#include "engine/assets/PackageFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Within.h"
#include "engine/io/Files.h"

namespace vorpel {
namespace {

Static<std::vector<Package*>> openPackages;

/// Read on the main thread, for a worker to use.
std::uint64_t LargestContent() {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(*Package::maxInflatedSize, 0));
}

std::shared_ptr<const PackageFile> ReadFile(const Path& path, std::uint64_t largestContent) {
    return std::make_shared<PackageFile>(Files::Read(path), path, largestContent);
}

template <class Step>
auto OrNone(Step step) -> decltype(step()) {
    try {
        return step();
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Error, failure.what());
        return nullptr;
    }
}

} // namespace

struct Package::Slot {
    const AssetEntry* entry;
    std::unique_ptr<Asset> asset;
    bool isFinishing = false;

    // All who ask for the asset while a worker decodes it share the one job.
    LoadJob decoding;
    std::shared_ptr<Asset::Finish> decoded;

    bool IsLoaded() const { return asset && asset->IsIntact(); }

    LoadJob Decode(const std::shared_ptr<const PackageFile>& file) {
        if (decoded) return decoding;
        decoded = std::make_shared<Asset::Finish>();
        decoding = World::Use<LoadQueue>().Start([file, what = entry, into = decoded] { *into = file->Decode(*what); });
        return decoding;
    }

    Asset::Finish TakeDecoded() {
        const auto finish = std::move(decoded);
        std::exchange(decoding, {}).get();
        return std::move(*finish);
    }
};

void Package::Describe(Class<Package, Object>& c) {
    c.Doc(
        "An open content package, which keeps what has been loaded from it until it is unloaded. Failures are logged, "
        "never thrown.");
    c.Method<&Package::LoadFromFile>("LoadFromFile")
        .Doc("path",
             "Opens the package file at `path`; nil, with the reason in the log, if it cannot be read or is damaged.");
    c.Method<&Package::LoadFromFileAsync>("LoadFromFileAsync")
        .Doc("path", "Opens the package file at `path` on a worker; the request's `result` is the package, or nil.");
    c.Method("LoadAsset",
             [](Package& self, std::string_view name, const ClassInfo* type) { return self.LoadAsset(name, type); })
        .Defaults(Value())
        .Doc("name, type",
             "The asset `name`, with what it refers to, if it is a `type` (any, for nil); nil if not there.");
    c.Method<&Package::LoadAssetAsync>("LoadAssetAsync")
        .Defaults(Value())
        .Doc("name, type",
             "Decodes the asset `name` and what it refers to on workers; the request's `result` is the asset.");
    c.Method<&Package::Contains>("Contains")
        .Doc("name", "Whether the package is open and holds an asset called `name`.");
    c.Method<&Package::AssetNames>("GetAllAssetNames").Doc("The names of all its assets, in the order of the file.");
    c.Method<&Package::ScenePaths>("GetAllScenePaths")
        .Doc("The paths of the scene files it holds, which a scene can be opened by.");
    c.Method<&Package::Unload>("Unload").Doc(
        "destroyLoadedObjects",
        "Closes and destroys the package now; its loaded assets are destroyed too if `destroyLoadedObjects`.");
    c.Field<&Package::maxInflatedSize>("maxInflatedSize")
        .Doc(
            "How many bytes the files of one package may inflate to together, 64 MiB at first; loads begun keep "
            "theirs.");
}
VORPEL_REGISTER_ENGINE(Package);

Package::Package(std::shared_ptr<const PackageFile> file) : file(std::move(file)) {
    OutliveHandles();
    for (const AssetEntry& entry : this->file->Entries()) slots.push_back({&entry});
}

Package::~Package() = default;

Ref<Package> Package::LoadFromFile(const Path& path) {
    return OrNone([&] { return Open(ReadFile(path, LargestContent())); });
}

Ref<Package> Package::LoadFromBytes(Bytes bytes, std::string origin) {
    return OrNone(
        [&] { return Open(std::make_shared<PackageFile>(std::move(bytes), std::move(origin), LargestContent())); });
}

LoadHandle Package::LoadFromFileAsync(const Path& path) {
    return OpenAsync([path, largestContent = LargestContent()] { return ReadFile(path, largestContent); });
}

LoadHandle Package::LoadFromBytesAsync(Bytes bytes, std::string origin) {
    return OpenAsync(
        [bytes = std::move(bytes), origin = std::move(origin), largestContent = LargestContent()]() mutable {
            return std::make_shared<const PackageFile>(std::move(bytes), std::move(origin), largestContent);
        });
}

Ref<Package> Package::Open(std::shared_ptr<const PackageFile> file) {
    Ref<Package> package = Make<Package>(std::move(file));
    if (!package->slots.empty()) package->SetName(package->slots.front().entry->name);
    openPackages->push_back(package.Get());
    return package;
}

LoadHandle Package::OpenAsync(std::function<std::shared_ptr<const PackageFile>()> read) {
    auto& queue = World::Use<LoadQueue>();
    const auto file = std::make_shared<std::shared_ptr<const PackageFile>>();
    const LoadJob reading = queue.Start([file, read = std::move(read)] { *file = read(); });
    const auto open = [file, reading] {
        return OrNone([&] {
            reading.get();
            return Open(*file);
        });
    };
    // A package that nobody receives would stay open for good.
    return queue.After({reading}, open, LoadQueue::Unheld::Drop);
}

Package* Package::Holding(std::string_view assetName) {
    // Of two versions of one package, the one opened later is the one that is meant.
    const auto holder = std::find_if(openPackages->rbegin(), openPackages->rend(),
                                     [&](const Package* each) { return each->Contains(assetName); });
    return holder != openPackages->rend() ? *holder : nullptr;
}

Ref<Object> Package::LoadAsset(std::string_view assetName, const ClassInfo* type) {
    if (!Contains(assetName)) return nullptr;
    return OrNone([&] { return Load(assetName).Find(assetName, type ? *type : ClassOf<Object>()); });
}

LoadHandle Package::LoadAssetAsync(std::string assetName, const ClassInfo* type) {
    const auto finish = [self = Ref(this), assetName, type] {
        return self ? self->LoadAsset(assetName, type) : nullptr;
    };
    return World::Use<LoadQueue>().After(Prepare(assetName), finish);
}

std::vector<LoadJob> Package::Prepare(std::string_view assetName) {
    std::vector<LoadJob> jobs;
    std::unordered_set<const Slot*> seen;
    std::vector<std::pair<Package*, std::string_view>> needed;
    if (Contains(assetName)) needed.emplace_back(this, assetName);
    for (size_t i = 0; i < needed.size(); ++i) {
        Package& package = *needed[i].first;
        Slot& slot = package.SlotOf(needed[i].second);
        if (!seen.insert(&slot).second || slot.IsLoaded()) continue;
        jobs.push_back(slot.Decode(package.file));
        for (const std::string& reference : slot.entry->references) {
            if (Package* provider = package.ProviderOf(reference)) needed.emplace_back(provider, reference);
        }
    }
    return jobs;
}

const Asset& Package::Load(std::string_view assetName) {
    Slot& slot = SlotOf(assetName);
    if (slot.IsLoaded()) return *slot.asset;
    if (slot.isFinishing) throw Error("the references lead back to \"{}\"", assetName);
    slot.isFinishing = true;
    const ScopeExit end([&] { slot.isFinishing = false; });

    const Asset::Finish finish = slot.decoded ? slot.TakeDecoded() : file->Decode(*slot.entry);
    const auto findOther = [this](std::string_view name) {
        Package* provider = ProviderOf(name);
        return provider ? &provider->Load(name) : nullptr;
    };
    Within(file->PlaceOf(*slot.entry),
           [&] { slot.asset = std::make_unique<Asset>(slot.entry->name, finish, findOther); });
    return *slot.asset;
}

Package* Package::ProviderOf(std::string_view assetName) {
    if (Contains(assetName)) return this;
    if (Package* holder = Holding(assetName)) return holder;
    Package* resources = Resources::Find();
    return resources && resources->Contains(assetName) ? resources : nullptr;
}

Package::Slot& Package::SlotOf(std::string_view assetName) {
    return slots[file->Find(assetName) - file->Entries().data()];
}

bool Package::Contains(std::string_view assetName) const {
    return IsAlive() && file->Find(assetName);
}

std::vector<std::string> Package::AssetNames() const {
    std::vector<std::string> names;
    for (const AssetEntry& entry : file->Entries()) names.push_back(entry.name);
    return names;
}

std::vector<std::string> Package::ScenePaths() const {
    std::vector<std::string> paths;
    for (const AssetEntry& entry : file->Entries()) {
        if (entry.path.ends_with(SceneAsset::extension)) paths.push_back(entry.path);
    }
    return paths;
}

void Package::Unload(bool destroyLoadedObjects) {
    ObjectStore::DestroyNow(*this);
    for (const Slot& slot : slots) {
        if (destroyLoadedObjects && slot.asset) slot.asset->DestroyObjects();
    }
}

void Package::Dispose() {
    std::erase(*openPackages, this);
}

} // namespace vorpel
