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
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] < 0) throw Error("the manifest gives {} a size below 0", fileNames[i]);
    }
}

} // namespace

void AppConfigABDependsItem::Describe(Class<AppConfigABDependsItem, Record>& c) {
    c.Constructor<>();
    c.Field<&AppConfigABDependsItem::depend>("depend", Authored | Scripted);
}
VORPEL_REGISTER(AppConfigABDependsItem);

void AppConfigABDepends::Describe(Class<AppConfigABDepends, Record>& c) {
    c.Constructor<>();
    c.Field<&AppConfigABDepends::abs>("abs", Authored | Scripted);
    c.Field<&AppConfigABDepends::md5>("md5", Authored | Scripted);
    c.Field<&AppConfigABDepends::md5ForCheck>("md5ForCheck", Authored | Scripted);
    c.Field<&AppConfigABDepends::sizes>("sizes", Authored | Scripted);
    c.Field<&AppConfigABDepends::info>("info", Authored | Scripted);
    c.Field<&AppConfigABDepends::luas>("luas", Authored | Scripted);
    c.Field<&AppConfigABDepends::luaMd5s>("luaMd5s", Authored | Scripted);
    c.Field<&AppConfigABDepends::luaSizes>("luaSizes", Authored | Scripted);
}
VORPEL_REGISTER(AppConfigABDepends);

void AppConfigABDepends::CheckLists() const {
    const size_t count = abs.size();
    if (md5.size() != count || md5ForCheck.size() != count || sizes.size() != count || info.size() != count) {
        throw Error("the manifest's lists of packages differ in length");
    }
    if (luaMd5s.size() != luas.size() || luaSizes.size() != luas.size()) {
        throw Error("the manifest's lists of script files differ in length");
    }
    CheckSizes(abs, sizes);
    CheckSizes(luas, luaSizes);
    for (size_t i = 0; i < count; ++i) {
        const auto isListed = [count](int index) { return index >= 0 && std::cmp_less(index, count); };
        if (!info[i] || !std::all_of(info[i]->depend.begin(), info[i]->depend.end(), isListed)) {
            throw Error("the load list of {} points outside the manifest's packages", abs[i]);
        }
    }
}

void AppConfigABDepends::CheckNames() const {
    CheckHexNames(abs, packageExtension);
    CheckHexNames(luas, scriptExtension);
}

} // namespace vorpel
