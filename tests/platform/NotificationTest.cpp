/*
 * Tests how scripts schedule local notifications, and how times turn into local dates and back.
 * What was scheduled or cancelled is read from the log, so the expected lines follow the order of
 * the script's calls. The time zone is fixed, because the expected texts and numbers depend on its
 * offsets.
 */
#include "support/EngineTest.h"
#include "support/ScopedVariable.h"

namespace vorpel {
namespace {

class Notifications : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Run("notify = TovrikSDK_LocalNotificationV2");
    }

    ScopedVariable zone{"TZ", "Europe/Berlin"};
};

TEST_F(Notifications, OnlyWhatLiesAheadIsScheduledOnTheApplicationsChannel) {
    // 'Early' comes before the channel is registered and so lands on default, while 'Past' is
    // logged but not scheduled. Noon on 1 July 2037 is summer time in Berlin, so 2130055200 stands
    // for 10:00 UTC.
    Run(R"(
        notify.NotificationMessage('a', 'Early', 2000000000, false)
        notify.RegisterNotificationChannel()
        notify.NotificationMessage('b', 'Past', os.time() - 1, true)
        notify.RealNotificationMessage('c', 'Daily', Engine.DateTime(2037, 7, 1, 12), true)
        TovrikSDK_LocalNotification.NotificationMessage('Old', 2000000000, true)
        TovrikSDK_LocalNotification.NotificationMessage('Old', notify.GetTime(2000000000), true)
        TovrikSDK_LocalNotification.CleanNotification()
        notify.CleanNotification()
    )");
    EXPECT_THAT(log.Take(LogLevel::Info),
                ElementsAre("RealNotificationMessage a Early", HasSubstr("on default at 2000000000: Test: Early"),
                            "Scheduled", HasSubstr("channel org_example_test (Generic notifications), importance 4"),
                            "RealNotificationMessage b Past", "RealNotificationMessage c Daily",
                            HasSubstr("on org_example_test at 2130055200 and every 86400 s: Test: Daily"), "Scheduled",
                            HasSubstr("cancel displayed"), HasSubstr("cancel all"), HasSubstr("cancel scheduled")));
}

TEST_F(Notifications, ATimeOfThisVerySecondIsStillScheduled) {
    // Tries again until the clock shows the same second before and after the call, as the time
    // might otherwise have passed meanwhile. Contains allows for the lines of earlier rounds.
    Run(R"(
        -- The engine's clock, not os.time(), which reads a coarser clock that may still be a second behind.
        local function Now() return TovrikSDK_LocalNotification.ConvertDateTimeInt(Engine.DateTime.now) end
        repeat
            stamp = Now()
            notify.NotificationMessage('n', 'Now', stamp, false)
        until Now() == stamp)");
    EXPECT_THAT(log.Take(LogLevel::Info), Contains(HasSubstr(fmt::format("at {}: Test: Now", Eval<int>("stamp")))));
}

TEST_F(Notifications, TimesUseTheOffsetOfTheirOwnDateAndComeBackUnchanged) {
    // 1729989000 and 1729992600 lie an hour apart around the end of summer time and both read
    // 02:30:00. Each must still turn back into its own number, so a date has to keep more than its
    // visible fields.
    const std::pair<int, std::string> cases[] = {
        {0, "1970-01-01 01:00:00"},          {-1, "1970-01-01 00:59:59"},         {1719828000, "2024-07-01 12:00:00"},
        {1729989000, "2024-10-27 02:30:00"}, {1729992600, "2024-10-27 02:30:00"}, {2147483647, "2038-01-19 04:14:07"},
    };
    for (const auto& [time, local] : cases) {
        Run(fmt::format("date = notify.GetTime({})", time));
        EXPECT_EQ(Eval<std::string>("tostring(date)"), local);
        EXPECT_EQ(Eval<int>("TovrikSDK_LocalNotification.ConvertDateTimeInt(date)"), time);
    }
}

TEST_F(Notifications, DatesCompareAndRefuseWhatNoCalendarHas) {
    // The date is a global because the scripts below use it again. 2024 is a leap year, so a
    // second after the end of 29 February comes 1 March.
    Run(R"(
        date = Engine.DateTime(2024, 2, 29, 23, 59, 59)
        local later = date:AddSeconds(1)
        assert(later.month == 3 and later.day == 1 and later == Engine.DateTime(2024, 3, 1))
        assert(date < later and later <= Engine.DateTime.now)
    )");
    for (const char* script : {"Engine.DateTime(2023, 2, 29)", "Engine.DateTime(2024, 1, 1, 24)",
                               "Engine.DateTime(2^31, 1, 1)", "date:AddSeconds(2^62)", "date:AddSeconds(-2^62)"}) {
        EXPECT_THAT(ErrorOf(script), HasSubstr("is not")) << script;
    }
}

TEST_F(Notifications, AskingForAuthorisationTakesAFrameAndGivesNoAnswer) {
    // The callback is Lua's error, so an answer would raise an error in the script.
    Run("coroutine.wrap(function() Engine.Yield(notify.CheckNotificationAuthorization(error)); done = true end)()");
    Run("assert(not done)");
    Frames(2);
    Run("assert(done)");
}

} // namespace
} // namespace vorpel
