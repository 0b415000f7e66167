#pragma once

#include "platform/bridge/AndroidDevTools.h"
#include "platform/bridge/ServiceWrapper.h"

namespace vorpel {

/// The device operations of the Java side that start-up and scripts call directly, rather than by name.
class TovrikSDK final : public ServiceWrapper<TovrikSDK, WrapperScope::Restart> {
public:
    static constexpr const char* java_class = AndroidDevTools::bridgeClass;
    static constexpr const char* receiver = "TovrikSDK";

    static void Describe(Class<TovrikSDK, Behaviour>& c);

    static void FullScreenRequest();
    static void JumpToApp(const JavaText& androiduri, const JavaText& iosuri, const JavaText& weburl);
    static void CopyTextToClipboard(const JavaText& text);
    static void RestartApplication();
    static void CheckPermission(const JavaText& permission, const JavaText& failText);
    static JavaText GetCachePath();
    static bool InstallAPK(const JavaText& path);
    static JavaText GetMetaDataValue(const JavaText& key);
    static void JoinQQGroup(const JavaText& groupUin, const JavaText& key);
    static JavaText GetOSVersion();
    static void ShareImageWithSystem(const JavaText& path, const JavaText& title);
};

} // namespace vorpel
