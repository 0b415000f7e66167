/*
 * Serves assets by name through one shared entry per name, filled either from a package or, for
 * sprites with a web address, from a download. LoadAsset finds or makes the entry in assetMap, a
 * coroutine loads the asset, and Finish answers the callbacks that gathered on the entry
 * meanwhile. Unloading counts requests down and evicts the entry at zero. Because an entry can be
 * evicted while its load is still under way, the loads check IsCached before they answer.
 */
#include "content/AssetCache.h"
#include "content/AtlasRelative.h"
#include "content/Loader.h"
#include "core/registry/YieldHelper.h"
#include "engine/assets/LoadQueue.h"
#include "engine/assets/Package.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/Image.h"
#include "engine/render/SpriteAtlas.h"

// The loader's asset cache.

namespace vorpel {
namespace {

bool IsWebAddress(std::string_view name) {
    return name.starts_with("http://") || name.starts_with("https://");
}

// A name that belongs to an atlas leads to the package of that atlas. Without an atlas the name
// itself is used, so "hero" gives "hero.ab".
std::string LogicalPackageOf(const std::string& assetName) {
    return AtlasRelative::GetAtlasName(assetName).value_or(assetName) + ".ab";
}

Ref<Sprite> SpriteOf(const Image& image, const std::string& name) {
    const Vector2 size(image.Width(), image.Height());
    const Ref<Sprite> sprite = Sprite::Create(Make<Texture2D>(image), {0, 0, size.x, size.y});
    // Rounding down keeps the pivot on a whole pixel: an image of 5 by 3 gets (2, 1), not (2.5,
    // 1.5).
    sprite->pivot = glm::floor(size / 2.0f);
    sprite->SetName(name);
    return sprite;
}

/// One requester's exception must not cost the others their answer.
template <class... Args>
void CallEach(const Callback<void(Args...)>& joined, const Args&... args) {
    const auto targets = joined.Snapshot();
    if (!targets) return;
    for (const auto& target : *targets) Guarded([&] { Callback<void(Args...)>(CallbackList(target))(args...); });
}

} // namespace

// A call that finds an entry adds one to its count and either gets the asset or joins the waiting
// callbacks. Its type is then ignored, since the first request has settled what is loaded.
void Loader::LoadAsset(const std::string& name, AssetCallback comp, ErrorCallback error, const ClassInfo* type) {
    Loader& loader = instance();
    if (const auto hit = loader.assetMap.find(name); hit != loader.assetMap.end()) {
        AssetCache& entry = *hit->second;
        ++entry.refCount;
        // The callback runs inside this call, so a requester must be ready for the answer before
        // LoadAsset returns.
        if (entry.isFinish) return comp(entry.asset);
        entry.comp += comp;
        entry.error += error;
        return;
    }

    const auto entry = std::make_shared<AssetCache>(AssetCache{.name = name, .comp = comp, .error = error});
    // The entry must be in the map before the load starts, because Finish drops the answer for an
    // entry that IsCached does not find.
    loader.assetMap[name] = entry;
    // A new attempt ends the earlier failure. Left in place, the note would make
    // UnLoadAssetWithName skip a release for this name.
    loader.failedNames.erase(name);
    if (type == &ClassOf<Sprite>() && IsWebAddress(name)) {
        YieldHelper::StartYield(loader.LoadFromWeb(entry));
    } else {
        loader.RequestPackage(entry, type);
    }
}

void Loader::RequestPackage(const Entry& entry, const ClassInfo* type) {
    // The entry holds the request, so the request must not hold the entry.
    const std::weak_ptr<AssetCache> weak = entry;
    const auto ready = [this, weak, type](PackageRecord record) {
        if (const Entry wanted = weak.lock()) YieldHelper::StartYield(LoadFromPackage(wanted, std::move(record), type));
    };
    const auto failed = [this, weak] {
        if (const Entry wanted = weak.lock()) Finish(wanted, nullptr);
    };
    // The handle is kept in the entry so that Evict can release the package with it.
    entry->package =
        AssetBundleManager::instance().Request(LogicalPackageOf(entry->name), {this, ready}, {this, failed});
}

// For a sprite of an atlas, the atlas is loaded and the sprite then taken from it by name. The
// parameters are values because the coroutine outlives the call that starts it.
Sequence Loader::LoadFromPackage(Entry entry, PackageRecord record, const ClassInfo* type) {
    const std::optional<std::string> atlasName = AtlasRelative::GetAtlasName(entry->name);
    Ref<Object> asset;
    co_await LoadLocked(record, atlasName.value_or(entry->name), atlasName ? &ClassOf<SpriteAtlas>() : type, &asset);
    if (asset && atlasName) asset = asset.As<SpriteAtlas>()->GetSprite(entry->name);
    if (auto* object = asset.As<GameObject>()) object->SetActive(false);
    Finish(entry, asset);
}

// Writes to `asset` only if the package is still there at the start and UnLock agrees at the end,
// so the caller must pass in a null reference to recognise a failure. The pointer has to stay
// valid over the wait; both callers point into their own coroutine frame and await this one.
Sequence Loader::LoadLocked(PackageRecord record, std::string name, const ClassInfo* type, Ref<Object>* asset) {
    if (!record->ab) co_return;
    const Ref<AssetBundleManager> manager = &AssetBundleManager::instance();
    const LoadHandle load = record->ab->LoadAssetAsync(name, type);
    // The lock spans the wait, during which other code runs and may release the package.
    manager->Lock(*record);
    co_await load;
    // The manager is tested again because it may have gone during the wait.
    if (manager && manager->UnLock(*record)) *asset = load->result;
}

Sequence Loader::LoadFromWeb(Entry entry) {
    HttpRequest request(entry->name);
    do {
        co_await NextFrame{};
        // An entry unloaded during the download ends the coroutine here without an answer, and the
        // request goes with the frame.
        if (!IsCached(entry)) co_return;
    } while (!request.IsDone());
    if (request.Failed()) {
        Log::Write(LogLevel::Error, request.ErrorText());
        Finish(entry, nullptr);
        co_return;
    }

    // Shared by both jobs, so the pixels stay alive for them even if this coroutine does not: the
    // first job fills the image, the second reads it once the first is done.
    const auto image = std::make_shared<Image>();
    auto& queue = World::Use<LoadQueue>();
    const LoadJob decoding = queue.Start([image, file = std::move(request.Body())] { *image = Image::Decode(file); });
    const LoadHandle load = queue.After({decoding}, [image, decoding, name = entry->name] {
        Ref<Object> sprite;
        try {
            // Inside the try, so that an exception passed on from the decoding is logged and
            // leaves the sprite null, which Finish treats as a failure.
            decoding.get();
            sprite = SpriteOf(*image, name);
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", name, failure.what());
        }
        return sprite;
    });
    co_await load;
    Finish(entry, load->result);
}

void Loader::Finish(const Entry& entry, const Ref<Object>& asset) {
    if (!IsCached(entry)) return;
    // The callbacks are moved out before they are called, so requests made from within them cannot
    // change the lists being worked through, and no callback is answered twice.
    const AssetCallback comp = std::exchange(entry->comp, nullptr);
    const ErrorCallback error = std::exchange(entry->error, nullptr);
    if (asset) {
        // Set before the callbacks run, so that one asking for the same name again is answered at
        // once instead of joining a list that nobody will call.
        entry->isFinish = true;
        entry->asset = asset;
        CallEach(comp, asset);
    } else {
        // First, so that a requester can try again from within its callback.
        Evict(entry);
        // Noted before the callbacks run. A retry from within one erases the note again, which
        // would be undone if the insertion came later.
        failedNames.insert(entry->name);
        CallEach(error);
    }
}

// Compares the entry itself, not just its name. If a name is unloaded and requested again during a
// load, the old load finds another entry under it and keeps silent.
bool Loader::IsCached(const Entry& entry) const {
    const auto found = assetMap.find(entry->name);
    return found != assetMap.end() && found->second == entry;
}

// Taken by value because a caller may pass the reference held in the map, which the erase
// destroys, while the package handle is still needed afterwards.
void Loader::Evict(Entry entry) {
    assetMap.erase(entry->name);
    if (SingtonMng::Contains<AssetBundleManager>()) AssetBundleManager::instance().Release(entry->package);
}

// With a count of 2 the first call leaves 1 and the second evicts the entry. A name without an
// entry is taken for one loaded past the cache, as by LoadAssetGroup, and gives one load of its
// package back. Web addresses have no package, and a failed load has already released its own in
// Evict, so both are left out.
void Loader::UnLoadAssetWithName(const std::string& name) {
    if (!SingtonMng::Contains<Loader>()) return;
    Loader& loader = instance();
    if (const auto hit = loader.assetMap.find(name); hit != loader.assetMap.end()) {
        if (--hit->second->refCount == 0) loader.Evict(hit->second);
    } else if (!IsWebAddress(name) && !loader.failedNames.contains(name) &&
               SingtonMng::Contains<AssetBundleManager>()) {
        AssetBundleManager::instance().ReleaseOneLoad(AssetBundleManager::GetHexABName(LogicalPackageOf(name)));
    }
}

// Works only while the object still bears the name it was requested under; SpriteOf sets that name
// for downloaded sprites.
void Loader::UnLoadAsset(const Object& asset) {
    UnLoadAssetWithName(std::string(asset.Name()));
}

// Sprites that need their atlas get it through the same cache. A failed load has no error callback
// here, so the atlas is then simply not delivered.
void Loader::OnEnable() {
    SpriteAtlas::SetProvider([](const std::string& tag, SpriteAtlas::Delivery deliver) {
        const auto pass = [deliver = std::move(deliver)](Ref<Object> asset) {
            if (auto* atlas = asset.As<SpriteAtlas>()) deliver(atlas);
        };
        LoadAsset(tag, pass, nullptr, &ClassOf<SpriteAtlas>());
    });
}

void Loader::OnDisable() {
    SpriteAtlas::SetProvider(nullptr);
}

} // namespace vorpel
