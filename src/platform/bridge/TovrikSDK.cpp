#include "platform/bridge/TovrikSDK.h"

namespace vorpel {
namespace {

template <class Result = void>
Result CallBridge(std::string_view method, const std::vector<JavaArgument>& arguments = {}) {
    return AndroidDevTools::CallJavaStatic<Result>(TovrikSDK::java_class, method, arguments);
}

} // namespace

void TovrikSDK::Describe(Class<TovrikSDK, Behaviour>& c) {
    c.Doc(
        "The device operations of the Java side that start-up and scripts call directly; without Java, logged or "
        "answered here.");
    DescribeSingleton(c);
    DescribeOperation<FullScreenRequest>(c, "FullScreenRequest")
        .Doc("Asks the Java side to hide the system bars; without Java it does nothing.");
    DescribeOperation<JumpToApp>(c, "JumpToApp")
        .Doc("androiduri, iosuri, weburl",
             "Opens the app at `androiduri`, else the page `weburl`; `iosuri` is for other phones and unused.");
    DescribeOperation<CopyTextToClipboard>(c, "CopyTextToClipboard")
        .Doc("text", "Puts `text` on the system clipboard.");
    DescribeOperation<RestartApplication>(c, "RestartApplication")
        .Doc("Has the Java side start the application again; without Java it is only logged.");
    DescribeOperation<CheckPermission>(c, "CheckPermission")
        .Doc("permission, failText",
             "Has the Java side check the Android `permission`, handing it `failText` for a refusal; without Java, "
             "nothing.");
    DescribeOperation<GetCachePath>(c, "GetCachePath")
        .Doc(
            "The application's cache folder; without Java, the folder \"cache\" of the persistent data, made if "
            "missing.");
    DescribeOperation<InstallAPK>(c, "InstallAPK")
        .Doc("path",
             "Hands the package file at `path` to the system installer; true when that began. Without Java, false.");
    DescribeOperation<GetMetaDataValue>(c, "GetMetaDataValue")
        .Doc("key", "The application manifest's meta-data value for `key`; without Java, the empty text.");
    DescribeOperation<JoinQQGroup>(c, "JoinQQGroup")
        .Doc("groupUin, key",
             "Opens the chat app to join the group of `key`; `groupUin` is unused. Without Java, only logged.");
    DescribeOperation<GetOSVersion>(c, "GetOSVersion")
        .Doc("The operating system's release, such as \"13\" on a phone or the kernel's on a desktop.");
    DescribeOperation<ShareImageWithSystem>(c, "ShareImageWithSystem")
        .Doc("path, title",
             "Offers the picture at `path` to the system's share sheet under `title`; without Java, only logged.");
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
