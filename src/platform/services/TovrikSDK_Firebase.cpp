/*
 * Sends scripts' events to the analytics service and turns logged errors into exceptions for crash
 * collection. Init installs a log hook that queues error messages, LateUpdate throws one queued
 * message per call, and GiveBack removes the hook and empties the queue. The queue has no lock, so
 * it relies on Init, LateUpdate and GiveBack running on the same thread. Event reports do not
 * touch that queue; they convert their values and go straight to the service.
 */
#include "platform/services/TovrikSDK_Firebase.h"

#include <thread>

#include "engine/vendors/AnalyticsService.h"
#include "engine/vendors/Vendors.h"
#include "platform/services/ReportText.h"

namespace vorpel {
namespace {

using Names = AnalyticsService::Names;

AnalyticsService& Analytics() {
    return Vendors::Get<AnalyticsService>();
}

// Analytics parameters are numbers or text, so other JSON values are converted: 3 becomes the
// double 3.0, true becomes the text "True", and an array or object becomes its JSON text. Null has
// no counterpart and throws with the parameter's name.
AnalyticsParameter ToParameter(const std::string& name, const Json& value) {
    if (value.IsNull()) throw Error("\"{}\" is null", name);
    if (value.IsNumber()) return {name, value.AsDouble()};
    if (value.IsBool()) return {name, ReportText(value.AsBool())};
    return {name, value.IsString() ? value.AsString() : value.Write()};
}

} // namespace

void TovrikSDK_Firebase::Describe(Class<TovrikSDK_Firebase, Behaviour>& c) {
    c.Doc(
        "Analytics for scripts; once started it also raises each error line as an exception, one a frame, for crash "
        "collection.");
    DescribeSingleton(c);
    c.Method<&TovrikSDK_Firebase::Init>("Init").Doc(
        "Turns crash collection on, and from then until the next soft restart reports the main thread's error lines.");
    c.Method<&TovrikSDK_Firebase::Report>("Report").Doc(
        "json",
        "Logs an event: `json` is an object whose \"cmd\" names it and whose other members are its parameters.");
    c.Method<&TovrikSDK_Firebase::ReportPurchase>("ReportPurchase")
        .Doc("transactionId, currency, amount",
             "Logs a purchase of one item worth `amount` in `currency`, from the store, as `transactionId`.");
    c.Method<&TovrikSDK_Firebase::ReportIAARevenue>("ReportIAARevenue")
        .Doc("platform, network, adFormat, unitName, currency, revenue",
             "Logs an ad impression that earned `revenue` in `currency` from `network`.");
}
VORPEL_REGISTER(TovrikSDK_Firebase);

void TovrikSDK_Firebase::Init() {
    Analytics().SetCrashCollectionEnabled(true);
    // Replaces a hook from an earlier call, so that calling Init twice does not queue each error
    // twice. The thread that calls Init is the one whose errors are reported.
    logHook.emplace([this, mainThread = std::this_thread::get_id()](LogLevel level, std::string_view message) {
        // Errors from other threads are dropped here, which keeps them away from the unlocked
        // queue.
        if (level != LogLevel::Error || std::this_thread::get_id() != mainThread) return;
        // The message is copied because the view it comes in need not outlive this call.
        needReported.emplace_back(std::string(message), "");
    });
}

void TovrikSDK_Firebase::Report(const std::string& json) {
    // Written as a warning, a level that the hook ignores, so reporting an event does not itself
    // queue an exception.
    Log::Warn("Firebase Report {}", json);
    const ScriptedEvent event(json);
    std::vector<AnalyticsParameter> parameters;
    // All values are converted before anything is sent, so one null parameter stops the whole
    // event.
    for (const auto& [name, value] : event.parameters) parameters.push_back(ToParameter(name, value));
    Analytics().LogEvent(event.name, parameters);
}

void TovrikSDK_Firebase::ReportPurchase(const std::string& transactionId, const std::string& currency, double amount) {
    // The quantity is given as a 64-bit integer explicitly, unlike the amount, which is a double.
    Analytics().LogEvent(Names::purchase, {{Names::transactionId, transactionId},
                                           {Names::affiliation, "Google Store"},
                                           {Names::currency, currency},
                                           {Names::value, amount},
                                           {Names::quantity, std::int64_t{1}}});
}

void TovrikSDK_Firebase::ReportIAARevenue(const std::string& platform, const std::string& network,
                                          const std::string& adFormat, const std::string& unitName,
                                          const std::string& currency, double revenue) {
    Analytics().LogEvent(Names::adImpression, {{Names::adPlatform, platform},
                                               {Names::adSource, network},
                                               {Names::adFormat, adFormat},
                                               {Names::adUnitName, unitName},
                                               {Names::currency, currency},
                                               {Names::value, revenue}});
}

void TovrikSDK_Firebase::LateUpdate() {
    if (needReported.empty()) return;
    const FirebaseCustomException oldest = std::move(needReported.front());
    // The entry must leave the queue before the throw, or the same one would be thrown again on
    // each later call. Three errors logged in one frame thus come out over three calls, oldest
    // first.
    needReported.pop_front();
    throw oldest; // The engine logs it as an exception, not as an error, so it does not come round again.
}

void TovrikSDK_Firebase::GiveBack() {
    // The hook goes first, so that nothing can be queued once the queue has been emptied. Errors
    // are collected again only after another Init.
    logHook.reset();
    needReported.clear();
}

} // namespace vorpel
