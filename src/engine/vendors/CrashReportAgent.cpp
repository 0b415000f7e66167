/*
 * Describes the crash-report service as a set of static functions, with a name and documentation
 * for each. `call` makes such a function out of a service method; it fetches the service from
 * `Vendors` at each call, so nothing here holds on to one. Setting the defaults or the extras
 * provider and the two test crashes are left out, so they can be reached only through the service
 * itself.
 */
#include "engine/vendors/CrashReportAgent.h"

namespace vorpel {

void CrashReportAgent::Describe(Class<CrashReportAgent>& c) {
    c.Doc("The crash-report service, whose fields go with every report from then on; offline, each report is logged.");
    // `call` fits only service methods that return nothing, since `Forward` is defined for no
    // others. Their parameters are taken from the method's type, so a changed signature carries
    // over by itself, but the names listed in `Doc` must be changed by hand.
    c.Method<call<&CrashReportService::SetDebugMode>>("SetDebugMode")
        .Doc("enabled", "Turns the service's own debug output on or off.");
    c.Method<call<&CrashReportService::Start>>("Start").Doc(
        "appId", "Starts reporting under the service's application id `appId`, with the fields set so far.");
    c.Method<call<&CrashReportService::SetChannel>>("SetChannel")
        .Doc("channel",
             "Names the channel, such as a store, that reports are filed under, in place of the default one.");
    c.Method<call<&CrashReportService::SetUserId>>("SetUserId").Doc("id", "Names the player that reports come from.");
    c.Method<call<&CrashReportService::SetDeviceModel>>("SetDeviceModel")
        .Doc("model", "Names the model of the device that reports come from.");
    c.Method<call<&CrashReportService::SetDeviceId>>("SetDeviceId")
        .Doc("id", "Names the device that reports come from.");
    c.Method<call<&CrashReportService::SetScene>>("SetScene")
        .Doc("scene",
             "Files the next reports under the game's own number `scene`, such as that of its current screen.");
    c.Method<call<&CrashReportService::AddSceneData>>("AddSceneData")
        .Doc("key, value",
             "Adds the field `key` with `value` to the next reports, in place of an earlier value of that key.");
    c.Method<call<&CrashReportService::LogInfo>>("LogInfo").Doc(
        "message", "Writes `message` to the crash-report service's own log, at information level.");
    c.Method<call<&CrashReportService::ReportException>>("ReportException")
        .Doc("name, message, stackTrace",
             "Reports an error called `name` with its `message`, `stackTrace` and the "
             "fields set so far; the game goes on.");
}
VORPEL_REGISTER(CrashReportAgent);

} // namespace vorpel
