#pragma once

#include <vector>

#include "engine/object/Object.h"

namespace vorpel {

/// The load list of one package.
struct AppConfigABDependsItem : Record {
    static void Describe(Class<AppConfigABDependsItem, Record>& c);

    std::vector<int> depend; ///< The places in `abs` of all the packages that it needs, itself included.
};

/// The manifest's lists of packages and of script files. Those of each kind run parallel.
struct AppConfigABDepends : Record {
    static void Describe(Class<AppConfigABDepends, Record>& c);

    /// Throws unless the lists agree with one another. Scripts can change them, so ask before going by an index.
    void CheckLists() const;

    /// Throws for a name that is no plain hex file name, since scripts make paths of them.
    void CheckNames() const;

    std::vector<std::string> abs;
    std::vector<std::string> md5;         ///< What updates compare.
    std::vector<std::string> md5ForCheck; ///< Of the file as it lies on the disk.
    std::vector<int> sizes;
    std::vector<std::shared_ptr<AppConfigABDependsItem>> info;

    std::vector<std::string> luas;
    std::vector<std::string> luaMd5s;
    std::vector<int> luaSizes;
};

} // namespace vorpel
