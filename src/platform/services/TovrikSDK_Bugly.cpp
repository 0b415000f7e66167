#include "platform/services/TovrikSDK_Bugly.h"

#include "engine/vendors/CrashReportAgent.h"

namespace vorpel {

void TovrikSDK_Bugly::Describe(Class<TovrikSDK_Bugly, Behaviour>& c) {
    DescribeSingleton(c);
    c.Field<&TovrikSDK_Bugly::version>("version");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::SetDebugMode>>(c, "SetLogEnable");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::SetUserId>>(c, "SetUserId");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::SetDeviceModel>>(c, "SetDeviceModel");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::SetDeviceId>>(c, "SetDeviceId");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::TestJavaCrash>>(c, "TestJavaCrash");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::TestNativeCrash>>(c, "TestNativeCrash");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::SetScene>>(c, "SetScene");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::AddSceneData>>(c, "AddSceneData");
    DescribeOperation<CrashReportAgent::call<&CrashReportService::ReportException>>(c, "ReportException");
}
VORPEL_REGISTER(TovrikSDK_Bugly);

} // namespace vorpel
