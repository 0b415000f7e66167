#pragma once

#include "engine/vendors/AttributionService.h"
#include "platform/bridge/TovrikSDKAutoInit.h"

// The assets that start the services, one class for each wrapper.

namespace vorpel {

class TovrikSDK_AdjustAutoInit final : public TovrikSDKAutoInit {
public:
    static void Describe(Class<TovrikSDK_AdjustAutoInit, TovrikSDKAutoInit>& c);

    void DoInit(const Callback<void()>& finish) override;

    std::string ANDROID_APP_TOKEN;
    std::string IOS_APP_TOKEN;
    AttributionEnvironment PURCHASE_ENV = AttributionEnvironment::Sandbox; ///< Starting makes it production.
};

/// The only one that keeps the scripts waiting, until the service is initialised.
class TovrikSDK_AppLovinMAXAutoInit final : public TovrikSDKAutoInit {
public:
    static void Describe(Class<TovrikSDK_AppLovinMAXAutoInit, TovrikSDKAutoInit>& c);

    void DoInit(const Callback<void()>& finish) override;
};

class TovrikSDK_BuglyAutoInit final : public TovrikSDKAutoInit {
public:
    static void Describe(Class<TovrikSDK_BuglyAutoInit, TovrikSDKAutoInit>& c);

    void DoInit(const Callback<void()>& finish) override;

    std::string androidID;
    std::string iOSID;
};

class TovrikSDK_FaceBookAutoInit final : public TovrikSDKAutoInit {
public:
    static void Describe(Class<TovrikSDK_FaceBookAutoInit, TovrikSDKAutoInit>& c);

    void DoInit(const Callback<void()>& finish) override;
};

class TovrikSDK_FirebaseAutoInit final : public TovrikSDKAutoInit {
public:
    static void Describe(Class<TovrikSDK_FirebaseAutoInit, TovrikSDKAutoInit>& c);

    void DoInit(const Callback<void()>& finish) override;
};

} // namespace vorpel
