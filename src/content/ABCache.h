#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Callback.h"

namespace vorpel {

class Package;
struct PackageRequest;

/// The record of one content package, shared by all who have asked for it. Scripts can only hold it.
struct ABCache final : Record {
    std::string abName; ///< The package's file name.
    Ref<Package> ab;
    int refCount = 0;
    bool finish = false; ///< Its load has ended, with or without a package.

    /// Its load list, once it has been asked for as the main package. Unloading it releases each of the others once.
    std::vector<std::string> depends;

    /// The requests that wait for the load now under way.
    std::vector<std::shared_ptr<PackageRequest>> waiting;
    /// How many unanswered requests have it on their load list. It stays for as long as there are any.
    int readers = 0;

    // A release by name does not say which request it is for. These tell, for the package as a main one.

    /// The requests to be released by name that are neither answered nor cancelled, the oldest first.
    std::vector<std::weak_ptr<PackageRequest>> cancellable;
    /// Those that have been answered with the package and are not yet released.
    int holders = 0;
};

using PackageRecord = std::shared_ptr<ABCache>;

/// One request for a main package with all of its load list. It owns exactly one reference of the main package.
struct PackageRequest {
    Callback<void(PackageRecord)> complete;
    Callback<void()> error;

    PackageRecord main;                  ///< Null once the reference has been given back.
    std::vector<PackageRecord> loadList; ///< Empty once it is answered.
    size_t unanswered = 0;
    bool isReleasedByName = false;
    bool isCancelled = false;
    bool hasFailed = false;
};

} // namespace vorpel
