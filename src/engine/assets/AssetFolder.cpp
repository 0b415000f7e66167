/*
 * Turns a source folder into a list of baked assets and then loads them to learn their references.
 * The constructor collects the paths, reads and bakes the files in parallel, and indexes the names
 * last. Link loads the assets in turn, and a reference met on the way loads its target first
 * through Refer and Load. `assets` and `sources` run in parallel: the same index means the same
 * asset in both and in `byName`.
 */
#include "engine/assets/AssetFolder.h"

#include "engine/base/Parallel.h"
#include "engine/base/Within.h"

namespace vorpel {
namespace {

Json ReadSettings(const Path& source) {
    const Path path = source.native() + std::string(AssetFiles::settingsEnding);
    if (!Files::IsFile(path)) return Json::Object{};
    const std::string text = Files::ReadText(path);
    return Within(path.native(), [&] { return Json::Parse(text).AsObject(); });
}

void ReadAndBake(AssetFiles& files, const Path& source) {
    // Never null here, because Collect appends only paths that have a format.
    const AssetFormat& format = *AssetFormat::Find(source);
    if (format.isFolder) {
        for (const Path& member : Files::ListAll(source)) {
            if (!Files::IsHidden(member)) files.members.emplace(member.lexically_relative(source), Files::Read(member));
        }
    } else {
        files.content = Files::Read(source);
    }
    // Read before baking, so that the bake step can use the settings.
    files.settings = ReadSettings(source);
    if (format.bake) Within(source.native(), [&] { format.bake(files, source); });
}

} // namespace

AssetFolder::AssetFolder(const Path& folder, Naming naming) {
    if (Files::IsFile(folder)) throw Error("{}: expected a folder", folder.native());
    if (Files::IsFolder(folder)) Collect(folder, "", naming);
    // Each call touches only the element at its own index, and neither list grows meanwhile.
    ForEachInParallel(assets.size(), [&](size_t i) { ReadAndBake(assets[i], sources[i].path); });
    // Waits for all baking, which is what lists the parts, and runs on one thread because `byName`
    // is shared.
    for (size_t i = 0; i < assets.size(); ++i) Index(i);
}

AssetFolder::~AssetFolder() {
    for (const Source& source : sources) {
        // An Asset does not destroy its objects when it goes away, so it has to be told.
        if (source.loaded) source.loaded->DestroyObjects();
    }
}

void AssetFolder::Collect(const Path& folder, const Path& prefix, Naming naming) {
    for (const Path& file : Files::List(folder)) {
        if (Files::IsHidden(file)) continue;
        if (file.extension() == AssetFiles::settingsEnding) {
            // The stem of "hero.png.settings" is "hero.png", which may be a file or a folder.
            if (!std::filesystem::exists(folder / file.stem())) throw Error("{}: its asset is missing", file.native());
            continue;
        }
        const AssetFormat* format = AssetFormat::Find(file);
        if (!format) throw Error("{}: no asset has this extension (.bytes ships any file as it is)", file.native());
        if (format->isFolder) throw Error("{}: expected a folder", file.native());
        Append(prefix / file.filename(), file);
    }
    for (const Path& below : Files::ListFolders(folder)) {
        if (Files::IsHidden(below)) continue;
        const AssetFormat* format = AssetFormat::Find(below);
        // A folder whose extension belongs to a folder format is one asset, so its content is not
        // searched for others.
        if (format && format->isFolder) {
            Append(prefix / below.filename(), below);
        } else {
            Collect(below, naming == Naming::ByPath ? prefix / below.filename() : prefix, naming);
        }
    }
}

// The content is taken as it is: it is not baked and no settings are read for it.
void AssetFolder::Add(const std::string& path, Bytes content, Path origin) {
    Append(path, std::move(origin));
    assets.back().content = std::move(content);
    Index(assets.size() - 1);
}

void AssetFolder::Append(const Path& path, Path origin) {
    // Only the last extension is cut off, so "ui/hero.png" gets the name "ui/hero".
    assets.push_back({{.name = Path(path).replace_extension(), .path = path}});
    sources.push_back({std::move(origin)});
}

void AssetFolder::Index(size_t index) {
    const auto claim = [&](const std::string& name) {
        // emplace leaves an existing entry alone and returns it, so this is the first asset that
        // claimed the name. An asset may claim a name twice, as when a part is called like the
        // asset itself.
        const size_t holder = byName.emplace(name, index).first->second;
        if (holder == index) return;
        throw Error("{}: the name \"{}\" is taken by {}", SourceOf(index).native(), name, SourceOf(holder).native());
    };
    claim(assets[index].name);
    for (const std::string& part : assets[index].parts) claim(part);
}

std::optional<size_t> AssetFolder::Find(std::string_view name) const {
    const auto found = byName.find(std::string(name));
    return found != byName.end() ? std::optional(found->second) : std::nullopt;
}

void AssetFolder::Link(AssetFolder* fallback) {
    for (size_t i = 0; i < assets.size(); ++i) {
        // Loading one asset may load others further down the list, which are then ready when their
        // turn comes. An asset that was released here and is referred to later is loaded a second
        // time, and then stays.
        assets[i].references = Load(i, fallback).References();
        // Only what others need stays, so that a game does not have to fit into memory decoded.
        if (!sources[i].isReferredTo) std::exchange(sources[i].loaded, nullptr)->DestroyObjects();
        ObjectStore::Collect();
    }
}

const Asset& AssetFolder::Load(size_t index, AssetFolder* fallback) {
    Source& source = sources[index];
    if (source.loaded) return *source.loaded;
    // The flag is still set only if this load was entered again from within itself, as when A
    // refers to B and B to A.
    if (std::exchange(source.isLoading, true)) throw Error("the references lead back to \"{}\"", assets[index].name);
    Within(source.path.native(), [&] {
        // decode takes the files by value, so `assets` keeps its content.
        const Asset::Finish finish = AssetFormat::Find(assets[index].path)->decode(assets[index]);
        const auto findOther = [&](std::string_view name) { return Refer(name, fallback); };
        source.loaded = std::make_unique<Asset>(assets[index].name, finish, findOther);
    });
    source.isLoading = false;
    return *source.loaded;
}

const Asset* AssetFolder::Refer(std::string_view name, AssetFolder* fallback) {
    const std::optional<size_t> index = Find(name);
    // The fallback gets no fallback of its own, so its assets can refer only to one another.
    if (!index) return fallback ? fallback->Refer(name, nullptr) : nullptr;
    // Keeps Link from releasing the asset whose objects the caller is about to hold.
    sources[*index].isReferredTo = true;
    return &Load(*index, fallback);
}

} // namespace vorpel
