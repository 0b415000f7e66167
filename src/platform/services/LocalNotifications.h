#pragma once

#include "engine/world/DateTime.h"
#include "platform/bridge/ServiceWrapper.h"

namespace vorpel {

/// Local notifications for scripts, all on one channel and titled with the game's name.
class TovrikSDK_LocalNotificationV2 final
    : public ServiceWrapper<TovrikSDK_LocalNotificationV2, WrapperScope::Restart> {
public:
    static constexpr const char* receiver = "SDK_LocalNotificationV2";

    static void Describe(Class<TovrikSDK_LocalNotificationV2, Behaviour>& c);

    /// Makes the channel that is named after the application the one in use.
    static void RegisterNotificationChannel();

    /// A time in the past schedules nothing. `identifier` only goes to the log.
    static void NotificationMessage(const std::string& identifier, const std::string& message, int timestamp,
                                    bool isRepeatDay);
    static void RealNotificationMessage(const std::string& identifier, const std::string& content, const DateTime& date,
                                        bool repeat);
    static void CleanNotification();

    // From Unix time, and back.
    static std::shared_ptr<DateTime> GetTime(int timeStamp);
    static int ConvertDateTimeInt(const DateTime& time);

    /// This platform has nothing to ask the player: the sequence takes a frame, and `callback` is never called.
    static Sequence CheckNotificationAuthorization(Callback<void(bool)> callback);

    static inline Static<std::string> channelID{"default"};
};

/// The older wrapper, which scripts still call. It converts times, and neither schedules nor cancels.
class TovrikSDK_LocalNotification final : public ServiceWrapper<TovrikSDK_LocalNotification, WrapperScope::Restart> {
public:
    static constexpr const char* receiver = "SDK_SignInWithApple";

    static void Describe(Class<TovrikSDK_LocalNotification, Behaviour>& c);
};

} // namespace vorpel
