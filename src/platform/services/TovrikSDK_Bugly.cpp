/*
 * Publishes the crash-report service's operations under the names that scripts call. The
 * operations are bound straight to the service's own methods through the agent, so a call passes
 * through no logic or state of this class. Starting the service is not among them: that must have
 * happened elsewhere first.
 */
#include "platform/services/TovrikSDK_Bugly.h"

#include "engine/vendors/CrashReportAgent.h"

namespace vorpel {

void TovrikSDK_Bugly::Describe(Class<TovrikSDK_Bugly, Behaviour>& c) {
    c.Doc(
        "Passes the scripts' calls on to the crash-report service that `BuglyHelper` started; offline, they are "
        "logged.");
    DescribeSingleton(c);
    // A static member, so there is one label for the whole class and not one for each object.
    c.Field<&TovrikSDK_Bugly::version>("version").Doc("The label of this integration, \"1.0.0\", for scripts to show.");
    // The service method is a template argument, so its signature is checked when this is
    // compiled: renaming or changing a method on the service breaks the build here, not a script
    // at run time.
    DescribeOperation<CrashReportAgent::call<&CrashReportService::SetDebugMode>>(c, "SetLogEnable")
        .Doc("enabled", "Switches the service's debug log on or off.");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::SetUserId>>(c, "SetUserId")
        .Doc("id", "Names the player in every report from now on, in place of the device id it started with.");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::SetDeviceModel>>(c, "SetDeviceModel")
        .Doc("model", "Names the device model in every report from now on.");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::SetDeviceId>>(c, "SetDeviceId")
        .Doc("id", "Names the device in every report from now on.");
    // With the service online, nothing that a script places after this call can be relied on to
    // run.
    DescribeOperation<CrashReportAgent::call<&CrashReportService::TestJavaCrash>>(c, "TestJavaCrash")
        .Doc("Crashes the Java layer, to try the reports; offline it only reports a \"TestJavaCrash\" exception.");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::TestNativeCrash>>(c, "TestNativeCrash")
        .Doc("Crashes the native layer, to try the reports; offline it only reports a \"TestNativeCrash\" exception.");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::SetScene>>(c, "SetScene")
        .Doc("scene",
             "Tags the reports from now on with the number of the game's scene, as the service's console defines it.");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::AddSceneData>>(c, "AddSceneData")
        .Doc("key, value", "Adds a field `key` with `value` to the reports from now on.");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::ReportException>>(c, "ReportException")
        .Doc("name, message, stackTrace",
             "Reports a script error as an exception, with the extra fields of `BuglyHelper.SetExtra`.");
}
VORPEL_REGISTER(TovrikSDK_Bugly);

} // namespace vorpel
