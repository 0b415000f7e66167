#include "platform/services/AutoInitAssets.h"

#include "platform/services/BuglyHelper.h"
#include "platform/services/TovrikSDK_Adjust.h"
#include "platform/services/TovrikSDK_AppLovinMAX.h"
#include "platform/services/TovrikSDK_Facebook.h"
#include "platform/services/TovrikSDK_Firebase.h"

namespace vorpel {

void TovrikSDK_AdjustAutoInit::Describe(Class<TovrikSDK_AdjustAutoInit, TovrikSDKAutoInit>& c) {
    c.Field<&TovrikSDK_AdjustAutoInit::ANDROID_APP_TOKEN>("ANDROID_APP_TOKEN", Authored);
    c.Field<&TovrikSDK_AdjustAutoInit::IOS_APP_TOKEN>("IOS_APP_TOKEN", Authored);
    c.Field<&TovrikSDK_AdjustAutoInit::PURCHASE_ENV>("PURCHASE_ENV", Authored);
}
VORPEL_REGISTER(TovrikSDK_AdjustAutoInit);

void TovrikSDK_AdjustAutoInit::DoInit(const Callback<void()>& finish) {
    TovrikSDK_Adjust::Instance().Init(finish, ANDROID_APP_TOKEN);
    PURCHASE_ENV = AttributionEnvironment::Production;
    TovrikSDK_Adjust::Instance().InitPurchase(ANDROID_APP_TOKEN, PURCHASE_ENV);
}

void TovrikSDK_AppLovinMAXAutoInit::DoInit(const Callback<void()>& finish) {
    TovrikSDK_AppLovinMAX::Instance().Init(finish);
}
VORPEL_REGISTER(TovrikSDK_AppLovinMAXAutoInit);

void TovrikSDK_BuglyAutoInit::Describe(Class<TovrikSDK_BuglyAutoInit, TovrikSDKAutoInit>& c) {
    c.Field<&TovrikSDK_BuglyAutoInit::androidID>("androidID", Authored);
    c.Field<&TovrikSDK_BuglyAutoInit::iOSID>("iOSID", Authored);
}
VORPEL_REGISTER(TovrikSDK_BuglyAutoInit);

void TovrikSDK_BuglyAutoInit::DoInit(const Callback<void()>& finish) {
    BuglyHelper::Init(androidID);
    finish();
}

void TovrikSDK_FaceBookAutoInit::DoInit(const Callback<void()>& finish) {
    TovrikSDK_Facebook::Instance().Init();
    finish();
}
VORPEL_REGISTER(TovrikSDK_FaceBookAutoInit);

void TovrikSDK_FirebaseAutoInit::DoInit(const Callback<void()>& finish) {
    TovrikSDK_Firebase::Instance().Init();
    finish();
}
VORPEL_REGISTER(TovrikSDK_FirebaseAutoInit);

} // namespace vorpel
