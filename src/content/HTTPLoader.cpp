/*
 * Asks a list of hosts in turn for one resource and passes the first body that arrives to a step
 * that decodes, opens or writes it. The public loads wrap that step in a `GroupRequest`, which
 * `StartGroup` runs as a sequence: `LoadFromHosts` walks the hosts, and `LoadFromHost` spends the
 * attempts and the time of one. Opening a package and writing a file go on in a second sequence,
 * after the hosts are done with. A failure there calls `error` and does not turn to the next host.
 */
#include "content/HTTPLoader.h"

#include "core/registry/YieldHelper.h"
#include "engine/assets/Form.h"
#include "engine/assets/LoadQueue.h"
#include "engine/assets/Package.h"
#include "engine/base/Random.h"
#include "engine/base/Utf.h"
#include "engine/io/Files.h"
#include "engine/io/HttpRequest.h"
#include "engine/script/CaughtScriptErrors.h"

namespace vorpel {
namespace {

constexpr float longestWeakNetDelay = 3;

// `error` here is for the case that no host delivered. A `deliver` that can fail later carries its
// own copy of the callback.
struct GroupRequest {
    HTTPLoader::Hosts hosts;
    HTTPLoader::Api api;
    std::optional<HttpForm> form;
    std::function<void(Bytes body, const std::string& url)> deliver;
    Callback<void()> error;
};

/// Leaves `body` empty where the host fails. The timer is part of this one sequence, so a host cannot end twice.
Sequence LoadFromHost(std::string url, std::optional<HttpForm> form, std::optional<Bytes>* body) {
    // Taken once, before the first attempt, so all attempts share it. With 3 attempts in 8000 ms,
    // two that fail after 7 seconds together leave the third only one.
    const double deadline = Time::Exact() + *HTTPLoader::timeout / 1000.0;
    for (int attemptsLeft = *HTTPLoader::retryCount; attemptsLeft > 0; --attemptsLeft) {
        HttpRequest request(url, form, HttpRequest::endlessPatience);
        std::optional<double> outcomeTime;
        // Waits first for the request to be done and then for `outcomeTime`, which lies later only
        // with the simulated weak network. The deadline is tested first in each frame, so that
        // delay counts against it, and an answer seen only after it is dropped. Running out of
        // time ends the host without a warning.
        while (!outcomeTime || !HasCome(*outcomeTime, Time::Exact())) {
            co_await NextFrame{};
            if (HasCome(deadline, Time::Exact())) co_return;
            if (outcomeTime || !request.IsDone()) continue;
            outcomeTime =
                Time::Exact() + (*HTTPLoader::isSimualteWeakNet ? Random::Between(0.0f, longestWeakNetDelay) : 0);
        }
        if (!request.Failed()) {
            *body = std::move(request.Body());
            co_return;
        }
        Log::Warn("{} | {}", request.ErrorText(), url);
    }
}

// An empty list goes straight to `error`.
Sequence LoadFromHosts(GroupRequest request) {
    for (const std::string& host : *request.hosts) {
        const std::string url = request.api ? HTTPLoader::UrlPathCombine(host, *request.api) : host;
        std::optional<Bytes> body;
        co_await LoadFromHost(url, request.form, &body);
        // Tests whether a body came, not whether it has bytes: an empty file is a delivery and
        // ends the search.
        if (!body) continue;
        request.deliver(std::move(*body), url);
        co_return;
    }
    request.error();
}

void StartGroup(GroupRequest request) {
    // Without a list of hosts, `error` runs before the public load has returned, so a caller must
    // be ready for it by then.
    if (!request.hosts) return request.error();
    YieldHelper::StartYield(LoadFromHosts(std::move(request)));
}

Sequence DeliverPackage(LoadHandle opening, Callback<void(Ref<Package>)> result, Callback<void()> error) {
    co_await opening;
    // An opening that yields no package, or an object of another class, ends in `error`.
    if (auto* package = opening->result.As<Package>()) {
        result(package);
    } else {
        error();
    }
}

Sequence DeliverFile(LoadJob writing, std::string source, Callback<void()> suc, Callback<void()> error) {
    while (writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame{};
    try {
        // Throws what the write has thrown, so a full disk, say, ends in the warning and `error`
        // instead of `suc`.
        writing.get();
        const CaughtScriptErrors failures;
        suc();
        failures.Rethrow();
    } catch (const std::exception& failure) {
        Log::Warn("{} | {}", failure.what(), source);
        error();
    }
}

} // namespace

void HTTPLoader::Describe(Class<HTTPLoader>& c) {
    c.Doc(
        "Fetches one resource from the first of several hosts that delivers it, with `retryCount` tries a host in "
        "`timeout` ms.");
    c.StaticMethod(
         "LoadString",
         [](Hosts hosts, Api api, const Form* form, Callback<void(std::string)> result, Callback<void()> error) {
             // Copies the fields, so later changes to the script's form do not reach a retry or
             // the next host. A null form gives none, which makes the request a GET.
             const auto fields = form ? std::optional(form->fields) : std::nullopt;
             LoadString(std::move(hosts), std::move(api), fields, std::move(result), std::move(error));
         })
        .Doc("hosts, api, form, result, error",
             "Posts `form`, or gets without one, the path `api` of the first host that answers; `result(text)` or "
             "`error()`.");
    c.Method<&HTTPLoader::LoadBytes>("LoadBytes")
        .Doc("hosts, api, result, error",
             "Gets the path `api` from the first host that delivers it; `result(bytes)` or `error()` once all failed.");
    c.Method<&HTTPLoader::LoadAssetBundle>("LoadAssetBundle")
        .Doc("hosts, api, result, error",
             "Gets a package from the first host that delivers it and opens it; `result(package)` or `error()`.");
    c.Method<&HTTPLoader::DownloadTo>("DownloadTo")
        .Doc("hosts, api, to, suc, error",
             "Gets the path `api` and replaces the file `to` with it in one step, folder made; `suc()` or `error()`.");
    c.Field<&HTTPLoader::retryCount>("retryCount")
        .Doc("How many attempts each host gets before the next is tried; 3 by default.");
    c.Field<&HTTPLoader::timeout>("timeout").Doc(
        "The milliseconds of game time that each host has for all its attempts; 8000 by default.");
}
VORPEL_REGISTER(HTTPLoader);

void HTTPLoader::LoadString(Hosts hosts, Api api, std::optional<HttpForm> form, Callback<void(std::string)> result,
                            Callback<void()> error) {
    const auto deliver = [result](Bytes body, const std::string&) {
        // The mark is cut off before the text is repaired, so the script gets valid UTF-8 that
        // begins with the content itself.
        result(RepairUtf8(WithoutByteOrderMark(AsText(body))));
    };
    StartGroup({std::move(hosts), std::move(api), std::move(form), deliver, std::move(error)});
}

void HTTPLoader::LoadBytes(Hosts hosts, Api api, Callback<void(SharedBytes)> result, Callback<void()> error) {
    const auto deliver = [result](Bytes body, const std::string&) { result(std::make_shared<Bytes>(std::move(body))); };
    StartGroup({std::move(hosts), std::move(api), std::nullopt, deliver, std::move(error)});
}

void HTTPLoader::LoadAssetBundle(Hosts hosts, Api api, Callback<void(Ref<Package>)> result, Callback<void()> error) {
    // Captures both callbacks, as the outcome is known only once the package has been opened, when
    // the group request is over.
    const auto deliver = [result, error](Bytes body, const std::string& url) {
        YieldHelper::StartYield(DeliverPackage(Package::LoadFromBytesAsync(std::move(body), url), result, error));
    };
    StartGroup({std::move(hosts), std::move(api), std::nullopt, deliver, std::move(error)});
}

void HTTPLoader::DownloadTo(Hosts hosts, Api api, std::string to, Callback<void()> suc, Callback<void()> error) {
    // Serves only as a label in the warning, and names the first host even if another delivered.
    // It is built before `hosts` and `api` are moved from below.
    const std::string source = hosts && !hosts->empty() ? hosts->front() + "/" + api.value_or("") : "";
    const auto write = [to, source, suc, error](SharedBytes body) {
        // The job holds its own path and a share of the bytes, since it may still be writing after
        // this function has returned.
        const LoadJob writing = World::Use<LoadQueue>().Start([to, body] { Files::Replace(to, *body); });
        YieldHelper::StartYield(DeliverFile(writing, source, suc, error));
    };
    LoadBytes(std::move(hosts), std::move(api), write, std::move(error));
}

// Takes at most one slash from each side: "cdn/" and "/a.ab" give "cdn/a.ab", but "cdn//" and
// "a.ab" give "cdn//a.ab". An empty `b` leaves a slash at the end.
std::string HTTPLoader::UrlPathCombine(std::string_view a, std::string_view b) {
    if (a.ends_with('/')) a.remove_suffix(1);
    if (b.starts_with('/')) b.remove_prefix(1);
    return fmt::format("{}/{}", a, b);
}

} // namespace vorpel
