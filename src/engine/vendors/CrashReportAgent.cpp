#include "engine/vendors/CrashReportAgent.h"

namespace vorpel {

void CrashReportAgent::Describe(Class<CrashReportAgent>& c) {
    c.Method<call<&CrashReportService::SetDebugMode>>("SetDebugMode");
    c.Method<call<&CrashReportService::Start>>("Start");
    c.Method<call<&CrashReportService::SetChannel>>("SetChannel");
    c.Method<call<&CrashReportService::SetUserId>>("SetUserId");
    c.Method<call<&CrashReportService::SetDeviceModel>>("SetDeviceModel");
    c.Method<call<&CrashReportService::SetDeviceId>>("SetDeviceId");
    c.Method<call<&CrashReportService::SetScene>>("SetScene");
    c.Method<call<&CrashReportService::AddSceneData>>("AddSceneData");
    c.Method<call<&CrashReportService::LogInfo>>("LogInfo");
    c.Method<call<&CrashReportService::ReportException>>("ReportException");
}
VORPEL_REGISTER(CrashReportAgent);

} // namespace vorpel
