#include "platform/services/AutoInitAssets.h"

#include "platform/services/BuglyHelper.h"
#include "platform/services/TovrikSDK_Adjust.h"
#include "platform/services/TovrikSDK_AppLovinMAX.h"
#include "platform/services/TovrikSDK_Facebook.h"
#include "platform/services/TovrikSDK_Firebase.h"

namespace vorpel {

void TovrikSDK_AdjustAutoInit::Describe(Class<TovrikSDK_AdjustAutoInit, TovrikSDKAutoInit>& c) {
    c.Doc("Starts attribution, and purchase verification in production, with the Android app token.");
    c.Field<&TovrikSDK_AdjustAutoInit::ANDROID_APP_TOKEN>("ANDROID_APP_TOKEN", Authored)
        .Doc("The attribution service's token of the app, which both attribution and verification use.");
    c.Field<&TovrikSDK_AdjustAutoInit::IOS_APP_TOKEN>("IOS_APP_TOKEN", Authored)
        .Doc("The app's token for iOS builds; kept from the asset, and unused here.");
    c.Field<&TovrikSDK_AdjustAutoInit::PURCHASE_ENV>("PURCHASE_ENV", Authored)
        .Doc(
            "The verification environment, 0 sandbox or 1 production; starting sets it to production whatever it was.");
}
VORPEL_REGISTER(TovrikSDK_AdjustAutoInit);

void TovrikSDK_AdjustAutoInit::DoInit(const Callback<void()>& finish) {
    TovrikSDK_Adjust::Instance().Init(finish, ANDROID_APP_TOKEN);
    PURCHASE_ENV = AttributionEnvironment::Production;
    TovrikSDK_Adjust::Instance().InitPurchase(ANDROID_APP_TOKEN, PURCHASE_ENV);
}

void TovrikSDK_AppLovinMAXAutoInit::Describe(Class<TovrikSDK_AppLovinMAXAutoInit, TovrikSDKAutoInit>& c) {
    c.Doc("Starts the ad service; the only auto-init asset that keeps the scripts waiting until its service is ready.");
}

void TovrikSDK_AppLovinMAXAutoInit::DoInit(const Callback<void()>& finish) {
    TovrikSDK_AppLovinMAX::Instance().Init(finish);
}
VORPEL_REGISTER(TovrikSDK_AppLovinMAXAutoInit);

void TovrikSDK_BuglyAutoInit::Describe(Class<TovrikSDK_BuglyAutoInit, TovrikSDKAutoInit>& c) {
    c.Doc("Starts the crash-report service with the Android application id, through `BuglyHelper`.");
    c.Field<&TovrikSDK_BuglyAutoInit::androidID>("androidID", Authored)
        .Doc("The crash-report service's id of the Android application, which starting uses.");
    c.Field<&TovrikSDK_BuglyAutoInit::iOSID>("iOSID", Authored)
        .Doc("The id of the iOS application; `BuglyHelper.BuglyAppIDForiOS` reads it, and starting does not.");
}
VORPEL_REGISTER(TovrikSDK_BuglyAutoInit);

void TovrikSDK_BuglyAutoInit::DoInit(const Callback<void()>& finish) {
    BuglyHelper::Init(androidID);
    finish();
}

void TovrikSDK_FaceBookAutoInit::Describe(Class<TovrikSDK_FaceBookAutoInit, TovrikSDKAutoInit>& c) {
    c.Doc("Starts the social service, and lets the scripts go on at once.");
}

void TovrikSDK_FaceBookAutoInit::DoInit(const Callback<void()>& finish) {
    TovrikSDK_Facebook::Instance().Init();
    finish();
}
VORPEL_REGISTER(TovrikSDK_FaceBookAutoInit);

void TovrikSDK_FirebaseAutoInit::Describe(Class<TovrikSDK_FirebaseAutoInit, TovrikSDKAutoInit>& c) {
    c.Doc("Starts analytics with crash collection, and lets the scripts go on at once.");
}

void TovrikSDK_FirebaseAutoInit::DoInit(const Callback<void()>& finish) {
    TovrikSDK_Firebase::Instance().Init();
    finish();
}
VORPEL_REGISTER(TovrikSDK_FirebaseAutoInit);

} // namespace vorpel
