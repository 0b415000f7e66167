/*
 * Turns the linked content and the lists of published files into the JSON of the atlas map and the
 * manifest. The lists are written as parallel columns: entry i of each package column describes
 * the same package, and the numbers under "depend" are positions in that order. The packages
 * therefore have to come in the order of `content.Assets()`.
 */
#include "cli/Manifests.h"

#include <set>

namespace vorpel {
namespace {

/// References that the content does not answer are to resources, which are always there.
void AddNeeded(const AssetFolder& content, size_t package, std::set<size_t>& needed) {
    // The set is both the result and the mark of what has been visited, so packages that refer to
    // each other do not recurse for ever.
    if (!needed.insert(package).second) return;
    for (const std::string& reference : content.Assets()[package].references) {
        if (const std::optional<size_t> other = content.Find(reference)) AddNeeded(content, *other, needed);
    }
}

// Each list holds the package itself and all that it reaches, in rising order. If 0 refers to 1
// and 1 to 2, the lists are 0, 1, 2, then 1, 2, then 2.
Json LoadLists(const AssetFolder& content) {
    Json::Array lists;
    for (size_t package = 0; package < content.Assets().size(); ++package) {
        std::set<size_t> needed;
        AddNeeded(content, package, needed);
        lists.emplace_back(Json::Object{{"depend", Json::ArrayOf(needed)}});
    }
    return lists;
}

template <class Field>
Json Column(const std::vector<ListedFile>& files, Field ListedFile::* field) {
    Json::Array column;
    for (const ListedFile& file : files) column.emplace_back(file.*field);
    return column;
}

} // namespace

Json Manifests::AtlasMap(const AssetFolder& content) {
    Json::Array sprites;
    Json::Array atlases;
    for (const AssetFiles& asset : content.Assets()) {
        if (!asset.path.ends_with(".atlas")) continue;
        sprites.insert(sprites.end(), asset.parts.begin(), asset.parts.end());
        // `resize` fills just the new places, which keeps both arrays in step. After an atlas of 2
        // sprites, one of 3 grows the names from 2 to 5, and places 2 to 4 get its name.
        atlases.resize(sprites.size(), asset.name);
    }
    return Json::Object{{"class", "AtlasRelative"}, {"sprites", std::move(sprites)}, {"atlasName", std::move(atlases)}};
}

Json Manifests::Manifest(const GameSettings& settings, const AssetFolder& content,
                         const std::vector<ListedFile>& packages, const std::vector<ListedFile>& scripts) {
    Json depends = Json::Object{{"abs", Column(packages, &ListedFile::name)},
                                {"md5", Column(packages, &ListedFile::md5)},
                                {"md5ForCheck", Column(packages, &ListedFile::md5)},
                                {"sizes", Column(packages, &ListedFile::size)},
                                {"info", LoadLists(content)},
                                {"luas", Column(scripts, &ListedFile::name)},
                                {"luaMd5s", Column(scripts, &ListedFile::md5)},
                                {"luaSizes", Column(scripts, &ListedFile::size)}};
    return Json::Object{{"class", "AppConfig"},
                        {"allMediators", Json::ArrayOf(settings.mediators)},
                        {"allLuaConfig", Json::ArrayOf(settings.configModules)},
                        {"depends", std::move(depends)},
                        {"version", settings.contentVersion},
                        {"remotes", Json::ArrayOf(settings.remotes)}};
}

} // namespace vorpel
