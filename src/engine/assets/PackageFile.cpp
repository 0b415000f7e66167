/*
 * Packs assets into one archive with a JSON index, and reads them back from it. Writing gathers
 * views of the contents, adds a settings file where an asset has settings, and puts the index in
 * last. Opening parses that index into a list of entries and a lookup table by name, while the
 * contents stay in the archive. Decoding an entry later collects its files and hands them to the
 * decoder that its path selects.
 */
#include "engine/assets/PackageFile.h"

#include <deque>

#include "engine/base/Within.h"

namespace vorpel {
namespace {

/// Hidden files are never packed, so no asset has this path.
constexpr std::string_view indexPath = ".index.json";
constexpr int currentVersion = 1;

using Names = std::vector<std::string>;

std::string SettingsPath(const AssetEntry& entry) {
    return entry.path + std::string(AssetFiles::settingsEnding);
}

Json ToJson(const AssetEntry& entry) {
    Json json = Json::Object{{"name", entry.name}, {"path", entry.path}};
    if (!entry.parts.empty()) json.Set("parts", Json::ArrayOf(entry.parts));
    if (!entry.references.empty()) json.Set("references", Json::ArrayOf(entry.references));
    return json;
}

AssetEntry ToEntry(const Json& json) {
    return {json.Get<std::string>("name"), json.Get<std::string>("path"), json.Get<Names>("parts", {}),
            json.Get<Names>("references", {})};
}

} // namespace

Bytes PackageFile::Write(std::span<const AssetFiles> assets) {
    std::map<std::string, ByteView> files;
    std::deque<std::string> texts;
    // The map holds only views, so each JSON text needs an owner until the archive is written. A
    // deque keeps its earlier elements in place as it grows, where a vector would move them and
    // leave the views dangling.
    const auto addJson = [&](std::string_view path, const Json& json) {
        files.emplace(path, AsBytes(texts.emplace_back(json.WriteIndented())));
    };

    Json::Array index;
    for (const AssetFiles& asset : assets) {
        index.push_back(ToJson(asset));
        // An asset without members is one file at its own path. Otherwise the path serves as a
        // folder: member "b" of "ui/a" is stored as "ui/a/b", and `content` is left out.
        if (asset.members.empty()) files.emplace(asset.path, asset.content);
        for (const auto& [path, content] : asset.members) files.emplace(asset.path + "/" + path, content);
        if (!asset.settings.AsObject().empty()) addJson(SettingsPath(asset), asset.settings);
    }
    addJson(indexPath, Json::Object{{"version", currentVersion}, {"assets", std::move(index)}});
    return Zip::Write(files);
}

PackageFile::PackageFile(Bytes bytes, std::string origin, std::uint64_t largestContent) : origin(std::move(origin)) {
    Within(this->origin + " is no content package", [&] {
        zip = std::make_unique<Zip>(std::move(bytes), largestContent);
        ReadIndex();
    });
}

void PackageFile::ReadIndex() {
    const Json index = Json::Parse(AsText(zip->Read(indexPath)));
    const int version = index.Get<int>("version");
    if (version != currentVersion)
        throw Error("it is of version {}, and this program reads {}", version, currentVersion);
    for (const Json& json : index.At("assets").AsArray()) entries.push_back(ToEntry(json));
    // This needs its own loop, after the last `push_back`: the table keeps pointers to the entries
    // and views of their strings, which a growing vector would invalidate. Nothing may change
    // `entries` afterwards. When a name occurs twice, the first one stays, since `emplace` does
    // not overwrite.
    for (const AssetEntry& entry : entries) {
        byName.emplace(entry.name, &entry);
        for (const std::string& part : entry.parts) byName.emplace(part, &entry);
    }
}

const AssetEntry* PackageFile::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
}

Asset::Finish PackageFile::Decode(const AssetEntry& entry) const {
    return Within(PlaceOf(entry), [&] {
        const AssetFormat* format = AssetFormat::Find(entry.path);
        if (!format) throw Error("this program does not know the format");
        return format->decode(Read(entry));
    });
}

AssetFiles PackageFile::Read(const AssetEntry& entry) const {
    AssetFiles files{entry};
    const auto& listing = zip->Listing();
    const std::string folder = entry.path + "/";
    // The listing is sorted, so all paths with the prefix stand together, from `lower_bound` to
    // the first that lacks it. The slash in the prefix keeps "ui/ab" out of the members of "ui/a".
    for (auto each = listing.lower_bound(folder); each != listing.end() && each->first.starts_with(folder); ++each) {
        files.members.emplace(each->first.substr(folder.size()), zip->Read(each->first));
    }
    if (files.members.empty()) files.content = zip->Read(entry.path);
    if (listing.contains(SettingsPath(entry))) files.settings = Json::Parse(AsText(zip->Read(SettingsPath(entry))));
    return files;
}

} // namespace vorpel
