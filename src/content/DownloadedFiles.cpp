/*
 * Vouches for a content file by comparing its size and MD5 with what a manifest lists for its file
 * name. A path goes through `Read`, which hashes it or reuses a known digest, while bytes in hand
 * are hashed directly. Both then meet in `IsListed`, which asks the manifest in use first and the
 * one on the disk second. Name indexes, file digests and the manifest from the disk are kept
 * between calls in statics without a lock, and each is checked against the present state before it
 * is used again.
 */
#include "content/DownloadedFiles.h"

#include <map>
#include <unordered_map>

#include "content/AppConfig.h"
#include "content/AssetBundlePathDefine.h"
#include "content/HexFileName.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"

namespace vorpel {
namespace {

using List = DownloadedFiles::List;

/// What the manifest says of one file.
struct Listing {
    // A view into the manifest's own string, so a listing is to be used at once and not kept: a
    // script that changes the lists would leave it dangling.
    std::string_view digest;
    std::int64_t size = 0;
};

/// The index of each name in one list of one manifest. A script may change the lists at any time, so an entry
/// counts only while the name still stands at its index, and a name that is not found builds the index again.
struct NameIndex {
    // Only compared as an address, to notice that the manifest has been given another `depends`.
    const AppConfigABDepends* lists = nullptr;
    std::unordered_map<std::string, size_t> byName;
};

struct FileState {
    std::string path;
    std::uint64_t size = 0;
    std::filesystem::file_time_type modified;
    std::string digest;
};

// Keyed by the manifest's address, which does not keep it alive. Should a new manifest get an old
// address, the checks in `IndexOf` still reject an entry that no longer fits.
Static<std::map<std::pair<const AppConfig*, List>, NameIndex>> indexes;
Static<std::unordered_map<std::string, FileState>> digests;

/// The manifest in the content folders, as it was when its package file was last in the state noted here.
struct ManifestOnDisk {
    Ref<AppConfig> manifest;
    std::optional<FileState> state;
};
Static<ManifestOnDisk> onDisk;

const std::vector<std::string>& NamesOf(const AppConfigABDepends& lists, List list) {
    return list == List::packages ? lists.abs : lists.luas;
}

// Leaves the digest empty, which `Read` takes to mean that the file has not been hashed yet.
std::optional<FileState> StateOf(const Path& file) {
    std::error_code failure;
    const auto modified = std::filesystem::last_write_time(file, failure);
    const std::optional<std::uint64_t> size = Files::Size(file);
    if (failure || !size) return std::nullopt;
    return FileState{file.native(), *size, modified, {}};
}

// The digest is left out, since a state fresh from `StateOf` has none.
bool IsSame(const FileState& one, const FileState& other) {
    return one.path == other.path && one.size == other.size && one.modified == other.modified;
}

// Names, digests and sizes are parallel lists. A name whose index lies past the end of either of
// the other two counts as not listed.
std::optional<Listing> ListingAt(const AppConfigABDepends& lists, List list, size_t index) {
    const bool isPackage = list == List::packages;
    const std::vector<std::string>& found = isPackage ? lists.md5ForCheck : lists.luaMd5s;
    const std::vector<int>& sizes = isPackage ? lists.sizes : lists.luaSizes;
    if (index >= found.size() || index >= sizes.size()) return std::nullopt;
    return Listing{found[index], sizes[index]};
}

// If the names were a, b and a script puts c in front, the stored index 1 for b now holds a, so
// the index is rebuilt and gives 2. Of a name that stands twice, `emplace` keeps the first index.
std::optional<size_t> IndexOf(NameIndex& index, const AppConfigABDepends& lists, List list, const std::string& name) {
    const std::vector<std::string>& names = NamesOf(lists, list);
    const auto stands = [&](size_t at) { return at < names.size() && names[at] == name; };
    if (index.lists == &lists) {
        const auto found = index.byName.find(name);
        if (found != index.byName.end() && stands(found->second)) return found->second;
    }
    index = {&lists, {}};
    for (size_t i = 0; i < names.size(); ++i) index.byName.emplace(names[i], i);
    const auto found = index.byName.find(name);
    return found != index.byName.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<Listing> ListingIn(const Ref<AppConfig>& manifest, List list, const std::string& name) {
    if (!manifest || !manifest->depends) return std::nullopt;
    const AppConfigABDepends& lists = *manifest->depends;
    const std::optional<size_t> index = IndexOf((*indexes)[{manifest.Get(), list}], lists, list, name);
    return index ? ListingAt(lists, list, *index) : std::nullopt;
}

// `cmp_equal` compares by value across signed and unsigned, so a listed size of -1 equals no file
// size. A plain == would first turn it into a huge unsigned number.
bool Matches(const std::optional<Listing>& listing, std::uint64_t size, const std::string& digest) {
    return listing && std::cmp_equal(listing->size, size) && listing->digest == digest;
}

// Only the first of the places is looked at. The state is taken before the load, so a file
// replaced during the load differs at the next call and is loaded again. Without a file, the
// manifest kept so far is dropped.
const Ref<AppConfig>& ManifestNowOnDisk() {
    const std::vector<std::string> places =
        AssetBundlePathDefine::PlacesOf(PackageFileName(*AppConfig::configAssetName));
    const std::optional<FileState> state = places.empty() ? std::nullopt : StateOf(places.front());
    if (!state) {
        onDisk = ManifestOnDisk();
    } else if (!onDisk->state || !IsSame(*onDisk->state, *state)) {
        onDisk = {AppConfig::Load(), state};
    }
    return onDisk->manifest;
}

// The manifest on the disk is looked at only when the one in use does not match, which spares the
// usual case a look at the disk.
bool IsListed(const Path& file, List list, std::uint64_t size, const std::string& digest) {
    const std::string name = file.filename().native();
    return Matches(ListingIn(*AppConfig::instance, list, name), size, digest) ||
           Matches(ListingIn(ManifestNowOnDisk(), list, name), size, digest);
}

/// The file as it is now, with its digest.
const FileState* Read(const Path& file) {
    std::optional<FileState> state = StateOf(file);
    if (!state) return nullptr;
    FileState& known = (*digests)[file.native()];
    // The digest goes into the new state before that replaces the known one. If hashing throws,
    // the entry is still out of date or without a digest, and the next call hashes again.
    if (known.digest.empty() || !IsSame(known, *state)) {
        state->digest = Md5::HexOfFile(file);
        known = std::move(*state);
    }
    return &known;
}

} // namespace

// Holds only for a file directly in that folder, not for one in a folder below it.
bool DownloadedFiles::IsShipped(const Path& file) {
    return file.parent_path() == Path(AssetBundlePathDefine::projectExportPath());
}

bool DownloadedFiles::IsVouchedFor(const Path& file, List list) {
    if (IsShipped(file)) return true;
    try {
        const FileState* state = Read(file);
        return state && IsListed(file, list, state->size, state->digest);
    } catch (const Error&) {
        // A file that cannot be read is no file that the manifest lists.
        return false;
    }
}

// Hashes at every call, as bytes have no state to remember them by. A shipped file returns before
// that.
bool DownloadedFiles::IsVouchedFor(const Path& file, List list, ByteView bytes) {
    return IsShipped(file) || IsListed(file, list, bytes.size(), Md5::HexOf(bytes));
}

bool DownloadedFiles::MayOpenPackage(const Path& file) {
    if (!Files::IsFile(file) || IsVouchedFor(file, List::packages)) return true;
    Log::Error("{}: the manifest does not list this package with its size and MD5, so it is not loaded", file.native());
    return false;
}

} // namespace vorpel
