/*
 * Finds the content manifest, decides whether to accept it, and answers questions about the files
 * it lists. `Init` and `Load` go through the content folders, and `LoadFile` asks for a signature
 * on a file that was not shipped before it opens the package. `Compare` and `VerifyAssets` both
 * turn parallel lists of names and digests into a map and look files up in it. They reach those
 * lists through `Lists`, which checks them again on each call. `VerifyAssets` turns an error into
 * false, while `Compare` lets it through to the caller.
 */
#include "content/AppConfig.h"

#include <unordered_map>

#include "content/AssetBundlePathDefine.h"
#include "content/DownloadedFiles.h"
#include "content/HexFileName.h"
#include "content/Loader.h"
#include "content/UpdateSignature.h"
#include "core/tasks/ExceptionHandler.h"
#include "engine/assets/AssetFormat.h"
#include "engine/assets/Package.h"
#include "engine/base/Parallel.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/world/Application.h"

namespace vorpel {
namespace {

/// The manifest cannot list its own size, so it counts as this much.
constexpr int manifestSize = 10000;
constexpr std::string_view defaultChannel = "default";

using Names = std::vector<std::string>;
using Digests = std::unordered_map<std::string_view, std::string_view>;

// The digest is a view into the manifest's own strings, so the manifest must outlive the entry.
// `VerifyFolder` holds its `Ref` until the parallel check is over.
struct ListedFile {
    Path path;
    std::string_view digest;
};

Static<std::optional<std::string>> channel;

// The map holds views, not copies: both lists must stay alive and unchanged while it is used. They
// must also be equally long, which `Lists` has checked for its callers. Of a name that occurs
// twice, `emplace` keeps the first digest.
Digests DigestsOf(const Names& names, const Names& digests) {
    Digests byName;
    for (size_t i = 0; i < names.size(); ++i) byName.emplace(names[i], digests[i]);
    return byName;
}

// Goes by the wanted lists alone. With a:1 and b:2 installed and a:1, b:3 and c:4 wanted, it adds
// b, whose digest differs, and c, which is new. A file that is installed but no longer wanted is
// not reported.
void AddChanged(AppConfigCompareResult& result, const Digests& installed, const Names& names, const Names& digests,
                const std::vector<int>& sizes) {
    for (size_t i = 0; i < names.size(); ++i) {
        const auto known = installed.find(names[i]);
        if (known == installed.end() || known->second != digests[i]) result.Add(names[i], sizes[i]);
    }
}

// Files are matched by their bare name, so it does not matter in which subfolder they lie. Files
// that the manifest does not list are left out, the manifest itself among them unless it is
// listed. A listed file that is absent from the folder does not make the check fail.
void AddListed(std::vector<ListedFile>& listed, const std::vector<Path>& files, const Digests& digests) {
    for (const Path& file : files) {
        const auto known = digests.find(file.filename().native());
        if (known != digests.end()) listed.push_back({file, known->second});
    }
}

void Verify(const ListedFile& file) {
    const std::string digest = Md5::HexOfFile(file.path);
    if (digest == file.digest) return;
    throw Error("File:{} md5 verify failed, the md5 is {},and needed md5 is {}", file.path.filename().native(), digest,
                file.digest);
}

// False means that there is no single manifest to go by. A file with the wrong digest is reported
// by an exception from `Verify`, which `VerifyAssets` logs and turns into false.
bool VerifyFolder(const Path& folder) {
    const std::vector<Path> files = Files::ListAll(folder);
    const auto isManifest = [name = PackageFileName(*AppConfig::configAssetName)](const Path& file) {
        return file.filename() == name;
    };
    if (std::count_if(files.begin(), files.end(), isManifest) != 1) return false;
    const Ref<AppConfig> manifest = AppConfig::LoadFile(*std::find_if(files.begin(), files.end(), isManifest));
    if (!manifest) return false;

    const AppConfigABDepends& lists = manifest->Lists();
    std::vector<ListedFile> listed;
    // Packages are checked against `md5ForCheck`, the digest of the file on the disk, and not
    // against `md5`, which `Compare` uses. Script files have one digest for both purposes.
    AddListed(listed, files, DigestsOf(lists.abs, lists.md5ForCheck));
    AddListed(listed, files, DigestsOf(lists.luas, lists.luaMd5s));
    ForEachInParallel(listed.size(), [&](size_t i) { Verify(listed[i]); });
    return true;
}

/// Counted before the manifest is built, since one from a hostile host could take the memory and the frame.
void CheckBounds(const AssetFormat::Extent& extent) {
    // `cmp_greater` compares by value even between signed and unsigned numbers. A limit below 0
    // therefore refuses a manifest instead of turning into a huge allowance.
    if (std::cmp_greater(extent.items, *AppConfig::maxEntries)) {
        throw Error("the manifest lists {} entries, more than {}", extent.items, *AppConfig::maxEntries);
    }
    if (std::cmp_greater(extent.longestText, *AppConfig::maxTextLength)) {
        throw Error("the manifest holds a text of {} bytes, longer than {}", extent.longestText,
                    *AppConfig::maxTextLength);
    }
}
// Initialising this constant is what registers the check, before any manifest is loaded through
// this code; nothing here reads its value.
[[maybe_unused]] const bool isManifestAdmitted = AssetFormat::Admit("AppConfig", CheckBounds);

/// Shipped content came with the application, and needs no signature.
bool IsVouchedFor(const Path& package) {
    if (DownloadedFiles::IsShipped(package)) return true;
    try {
        UpdateSignature::Check(package, Files::Read(package));
        return true;
    } catch (const Error& refusal) {
        ExceptionHandler::HandleNormalException(refusal.what());
        return false;
    }
}

std::optional<std::string> ReadChannel() {
    try {
        const Json ver =
            Json::Parse(Loader::BlockLoadText(Application::StreamingAssetsPath() + "/ver.txt").value_or(""));
        const Json* member = ver.Find("channel");
        // A member of another kind gives no channel at all, whereas a missing member falls through
        // to the default.
        if (member) return member->IsString() ? std::optional(member->AsString()) : std::nullopt;
    } catch (const Error&) {
        // A file that is missing or is no JSON object names no channel.
    }
    return std::string(defaultChannel);
}

} // namespace

void AppConfigCompareResult::Describe(Class<AppConfigCompareResult, Record>& c) {
    c.Doc("The files that an update has to fetch, with their sizes, as `AppConfig.Compare` gives them.");
    c.Constructor<>().Doc("Makes an empty result.");
    c.Field<&AppConfigCompareResult::files>("files").Doc(
        "The file names to fetch: changed packages and scripts, then the signature and the manifest.");
    c.Field<&AppConfigCompareResult::sizes>("sizes").Doc(
        "The size of each of `files` in bytes, in the same order; the manifest counts as 10000.");
    c.Field<&AppConfigCompareResult::total>("total").Doc("The sum of `sizes` in bytes, for a progress bar.");
}
VORPEL_REGISTER(AppConfigCompareResult);

void AppConfigCompareResult::Add(const std::string& file, int size) {
    files.push_back(file);
    sizes.push_back(size);
    total += size;
}

void AppConfig::Describe(Class<AppConfig, Object>& c) {
    c.Doc("The content manifest: the content's version, and every package and script file with its digest and size.");
    c.Field<&AppConfig::allMediators>("allMediators", Authored | Scripted)
        .Doc("The mediator modules that game.json lists under \"mediators\", for scripts to load.");
    c.Field<&AppConfig::allLuaConfig>("allLuaConfig", Authored | Scripted)
        .Doc("The configuration modules that game.json lists under \"lua_configs\".");
    c.Field<&AppConfig::depends>("depends", Authored | Scripted)
        .Doc("The lists of packages and script files, an `AppConfigABDepends`; missing or at odds, an error on use.");
    c.Field<&AppConfig::version>("version", Authored | Scripted)
        .Doc("The content's version, as game.json's \"content_version\" gives it, such as \"1.2.9\".");
    c.Field<&AppConfig::remotes>("remotes", Authored | Scripted)
        .Doc("The logical names of the packages that are not shipped, and come only from the content host.");
    c.Field<&AppConfig::instance>("instance")
        .Doc("The manifest that `Init` loaded; nil before, or when none could be read.");
    c.Field<&AppConfig::configAssetName>("configAssetName")
        .Doc("The name of the manifest's asset and package; \"appconfig\" by default.");
    c.Field<&AppConfig::maxEntries>("maxEntries")
        .Doc("The most entries all lists of a manifest may hold together, 250000; a larger one is refused unread.");
    c.Field<&AppConfig::maxTextLength>("maxTextLength")
        .Doc("The longest text in bytes that a manifest may hold, 1024; a longer one is refused unread.");
    c.Method<&AppConfig::Init>("Init").Doc(
        "Loads `instance` from the first content folder with a manifest that loads and, if downloaded, is signed.");
    c.Method<&AppConfig::GetChannel>("GetChannel")
        .Doc("The channel of \"ver.txt\" in the streaming assets, \"default\" without one; nil for a non-text.");
    c.Method<&AppConfig::VerifyAssets>("VerifyAssets")
        .Doc("path",
             "True when the folder `path` holds one manifest and every file below it that it lists has its MD5.");
    c.Method<&AppConfig::isRemote>("isRemote")
        .Doc("fn", "True when the package file `fn` is one of `remotes`, and so not shipped.");
    c.Method<&AppConfig::Compare>("Compare").Doc(
        "other", "What has to be fetched to go from this manifest to `other`: the files that are new or changed.");
}
VORPEL_REGISTER(AppConfig);

// `instance` is replaced even when nothing could be loaded, so a failed call leaves it empty
// rather than keeping the former manifest.
void AppConfig::Init() {
    instance = Load();
    if (!*instance) return ExceptionHandler::HandleWorseException("Can not read app config, app can not run any more!");
    // `remotes` holds logical names, but `isRemote` is asked with file names, so they are
    // converted here. `Load` and `LoadFile` do not do this: on a manifest taken straight from
    // them, `isRemote` is false for every name.
    for (const std::string& name : (*instance)->remotes) (*instance)->remoteMap.insert(PackageFileName(name));
}

Ref<AppConfig> AppConfig::Load() {
    // The order of the places decides: the first manifest that loads wins, and one that is refused
    // or unreadable just passes the turn to the next place.
    for (const std::string& place : AssetBundlePathDefine::PlacesOf(PackageFileName(*configAssetName))) {
        if (Ref<AppConfig> manifest = LoadFile(place)) return manifest;
    }
    return nullptr;
}

Ref<AppConfig> AppConfig::LoadFile(const Path& package) {
    // The signature is checked before the package is opened, so the content of a refused file is
    // not parsed as a package.
    if (Files::IsFile(package) && !IsVouchedFor(package)) return nullptr;
    // It names a file that is missing or no package.
    const Ref<Package> loaded = Package::LoadFromFile(package);
    if (!loaded) return nullptr;
    const Ref<Object> manifest = loaded->LoadAsset(*configAssetName, &ClassOf<AppConfig>());
    // The manifest is still needed after its package is closed; `Unload(false)` leaves the loaded
    // object alive, where true would take it along.
    loaded->Unload(false);
    return manifest.As<AppConfig>();
}

std::optional<std::string> AppConfig::GetChannel() {
    // A channel that was found, or the default, is kept for later calls. An empty result is not
    // kept, so the file is read again at the next call.
    if (!*channel) channel = ReadChannel();
    return *channel;
}

bool AppConfig::VerifyAssets(const Path& path) {
    try {
        return Files::IsFolder(path) && VerifyFolder(path);
    } catch (const Error& failure) {
        ExceptionHandler::HandleNormalException(failure.what());
        return false;
    }
}

std::shared_ptr<AppConfigCompareResult> AppConfig::Compare(const AppConfig& other) const {
    const AppConfigABDepends& installed = Lists();
    const AppConfigABDepends& wanted = other.Lists();
    auto result = std::make_shared<AppConfigCompareResult>();
    AddChanged(*result, DigestsOf(installed.abs, installed.md5), wanted.abs, wanted.md5, wanted.sizes);
    AddChanged(*result, DigestsOf(installed.luas, installed.luaMd5s), wanted.luas, wanted.luaMd5s, wanted.luaSizes);
    // These two are added even when nothing else differs. The smallest total is therefore 10000
    // plus the size of the signature, not 0. The manifest stays last in the list, after the files
    // that it describes.
    result->Add(UpdateSignature::FileName(), Ed25519::Signature().size());
    result->Add(PackageFileName(*configAssetName), manifestSize);
    return result;
}

const AppConfigABDepends& AppConfig::Lists() const {
    if (!depends) throw Error("the manifest has no lists");
    // Scripts can write to `depends` at any time, so an earlier check proves nothing. Callers may
    // index the parallel lists freely as long as no script runs in between.
    depends->CheckLists();
    return *depends;
}

} // namespace vorpel
