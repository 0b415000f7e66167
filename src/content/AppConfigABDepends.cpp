/*
 * Describes the manifest's lists to the object system and checks them. `CheckLists` makes sure
 * that one index is good for all lists of a kind and that load lists point at existing packages;
 * `CheckNames` looks at the form of the names. `AppConfig::Lists` runs the first on each use,
 * while `AppConfig::Validate` runs both.
 */
#include "content/AppConfigABDepends.h"

#include "content/HexFileName.h"
#include "engine/object/Class.h"

namespace vorpel {
namespace {

void CheckHexNames(const std::vector<std::string>& fileNames, std::string_view extension) {
    for (const std::string& fileName : fileNames) {
        if (!IsHexFileName(fileName, extension)) throw Error("\"{}\" is no hex name with {}", fileName, extension);
    }
}

/// A size below 0 would take from the totals of an update.
void CheckSizes(const std::vector<std::string>& fileNames, const std::vector<int>& sizes) {
    // `fileNames` must be at least as long as `sizes`, since the message takes the name at the
    // same index.
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] < 0) throw Error("the manifest gives {} a size below 0", fileNames[i]);
    }
}

} // namespace

void AppConfigABDependsItem::Describe(Class<AppConfigABDependsItem, Record>& c) {
    c.Doc("The load list of one package of the manifest.");
    c.Constructor<>().Doc("Makes an empty load list.");
    c.Field<&AppConfigABDependsItem::depend>("depend", Authored | Scripted)
        .Doc("The 0-based places in `abs` of every package it needs, itself included, in the order they load.");
}
VORPEL_REGISTER(AppConfigABDependsItem);

void AppConfigABDepends::Describe(Class<AppConfigABDepends, Record>& c) {
    c.Doc(
        "The manifest's lists of packages and of script files; the lists of each kind run parallel, entry for entry.");
    c.Constructor<>().Doc("Makes empty lists.");
    c.Field<&AppConfigABDepends::abs>("abs", Authored | Scripted)
        .Doc("The packages' file names, the hex form of each name and \".ab\".");
    c.Field<&AppConfigABDepends::md5>("md5", Authored | Scripted)
        .Doc("Each package's MD5 in hex, which updates compare to find what changed.");
    c.Field<&AppConfigABDepends::md5ForCheck>("md5ForCheck", Authored | Scripted)
        .Doc("Each package's MD5 in hex as the file lies on the disk, which `VerifyAssets` checks.");
    c.Field<&AppConfigABDepends::sizes>("sizes", Authored | Scripted)
        .Doc("Each package's size in bytes, which downloads are checked against.");
    c.Field<&AppConfigABDepends::info>("info", Authored | Scripted)
        .Doc("Each package's load list, an `AppConfigABDependsItem`.");
    c.Field<&AppConfigABDepends::luas>("luas", Authored | Scripted)
        .Doc("The script files' names, which an update fetches like packages.");
    c.Field<&AppConfigABDepends::luaMd5s>("luaMd5s", Authored | Scripted)
        .Doc("Each script file's MD5 in hex, which updates compare and `VerifyAssets` checks.");
    c.Field<&AppConfigABDepends::luaSizes>("luaSizes", Authored | Scripted).Doc("Each script file's size in bytes.");
}
VORPEL_REGISTER(AppConfigABDepends);

void AppConfigABDepends::CheckLists() const {
    const size_t count = abs.size();
    // Package i is described by entry i of all five lists, so a shorter one would be read past its
    // end.
    if (md5.size() != count || md5ForCheck.size() != count || sizes.size() != count || info.size() != count) {
        throw Error("the manifest's lists of packages differ in length");
    }
    if (luaMd5s.size() != luas.size() || luaSizes.size() != luas.size()) {
        throw Error("the manifest's lists of script files differ in length");
    }
    // The lengths have to be compared first, because these calls look up names by the index of a
    // size.
    CheckSizes(abs, sizes);
    CheckSizes(luas, luaSizes);
    for (size_t i = 0; i < count; ++i) {
        // `cmp_less` compares by value, so -1 would count as less than the number of packages;
        // that is why 0 is tested separately. With 3 packages the places 0, 1 and 2 pass, while -1
        // and 3 do not.
        const auto isListed = [count](int index) { return index >= 0 && std::cmp_less(index, count); };
        // A null entry is refused before it is followed. An empty load list passes, and
        // `ABDependManager` then adds the package itself.
        if (!info[i] || !std::all_of(info[i]->depend.begin(), info[i]->depend.end(), isListed)) {
            throw Error("the load list of {} points outside the manifest's packages", abs[i]);
        }
    }
}

void AppConfigABDepends::CheckNames() const {
    // The two kinds differ in the extension they must have. The first name that does not fit ends
    // the check.
    CheckHexNames(abs, packageExtension);
    CheckHexNames(luas, scriptExtension);
}

} // namespace vorpel
