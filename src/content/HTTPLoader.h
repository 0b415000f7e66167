#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Static.h"
#include "engine/io/HttpForm.h"
#include "engine/object/Callback.h"

namespace vorpel {

class Package;

/// Fetches one resource from the first of several hosts that delivers it. Each host gets `retryCount` attempts, and
/// `timeout` milliseconds of game time for all of them. Exactly one callback runs, unless a soft restart comes first.
class HTTPLoader {
public:
    using Hosts = std::optional<std::vector<std::string>>;
    /// The path on each host. Without one, the host is the whole address.
    using Api = std::optional<std::string>;

    static void Describe(Class<HTTPLoader>& c);

    /// A POST where there is a form, else a GET.
    static void LoadString(Hosts hosts, Api api, std::optional<HttpForm> form, Callback<void(std::string)> result,
                           Callback<void()> error);
    static void LoadBytes(Hosts hosts, Api api, Callback<void(SharedBytes)> result, Callback<void()> error);
    static void LoadAssetBundle(Hosts hosts, Api api, Callback<void(Ref<Package>)> result, Callback<void()> error);

    /// Replaces the file `to` in one step, making its folder if need be.
    static void DownloadTo(Hosts hosts, Api api, std::string to, Callback<void()> suc, Callback<void()> error);

    /// Joins with one "/".
    static std::string UrlPathCombine(std::string_view a, std::string_view b);

    static inline Static<int> retryCount{3};
    static inline Static<int> timeout{8000};

    /// Delays the outcome of every attempt by up to three seconds.
    static inline Static<bool> isSimualteWeakNet;
};

} // namespace vorpel
