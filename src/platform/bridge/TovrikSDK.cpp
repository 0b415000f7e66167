#include "platform/bridge/TovrikSDK.h"

namespace vorpel {
namespace {

template <class Result = void>
Result CallBridge(std::string_view method, const std::vector<JavaArgument>& arguments = {}) {
    return AndroidDevTools::CallJavaStatic<Result>(TovrikSDK::java_class, method, arguments);
}

} // namespace

void TovrikSDK::Describe(Class<TovrikSDK, Behaviour>& c) {
    DescribeSingleton(c);
    DescribeOperation<FullScreenRequest>(c, "FullScreenRequest");
    DescribeOperation<JumpToApp>(c, "JumpToApp");
    DescribeOperation<CopyTextToClipboard>(c, "CopyTextToClipboard");
    DescribeOperation<RestartApplication>(c, "RestartApplication");
    DescribeOperation<CheckPermission>(c, "CheckPermission");
    DescribeOperation<GetCachePath>(c, "GetCachePath");
    DescribeOperation<InstallAPK>(c, "InstallAPK");
    DescribeOperation<GetMetaDataValue>(c, "GetMetaDataValue");
    DescribeOperation<JoinQQGroup>(c, "JoinQQGroup");
    DescribeOperation<GetOSVersion>(c, "GetOSVersion");
    DescribeOperation<ShareImageWithSystem>(c, "ShareImageWithSystem");
}
VORPEL_REGISTER(TovrikSDK);

void TovrikSDK::FullScreenRequest() {
    CallBridge("FullScreenRequest");
}

void TovrikSDK::JumpToApp(const JavaText& androiduri, const JavaText&, const JavaText& weburl) {
    CallBridge("jumpToApp", {androiduri, weburl});
}

void TovrikSDK::CopyTextToClipboard(const JavaText& text) {
    CallBridge("copyTextToClipboard", {text});
}

void TovrikSDK::RestartApplication() {
    CallBridge("restartApplication");
}

void TovrikSDK::CheckPermission(const JavaText& permission, const JavaText& failText) {
    CallBridge("checkPermission", {permission, failText});
}

JavaText TovrikSDK::GetCachePath() {
    return CallBridge<JavaText>("getCachePath");
}

bool TovrikSDK::InstallAPK(const JavaText& path) {
    Log::Info("Start Install APK{}", path.value_or(""));
    return CallBridge<bool>("installApp", {path});
}

JavaText TovrikSDK::GetMetaDataValue(const JavaText& key) {
    return CallBridge<JavaText>("getMetaDataValue", {key});
}

void TovrikSDK::JoinQQGroup(const JavaText&, const JavaText& key) {
    CallBridge<bool>("joinQQGroup", {key});
}

JavaText TovrikSDK::GetOSVersion() {
    return CallBridge<JavaText>("getOSVersion");
}

void TovrikSDK::ShareImageWithSystem(const JavaText& path, const JavaText& title) {
    CallBridge("shareImageWithSystem", {path, title});
}

} // namespace vorpel
