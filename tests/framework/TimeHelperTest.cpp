/*
 * Checks the conversions of TimeHelper between dates, timestamps and display texts, its
 * notification dates and its delayed callback. Most tests are pure calls; the notification test
 * replaces the process-wide clock and must put it back, and the delay test needs a running engine
 * world.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/TimeHelper.h"
#include "platform/DateTime.h"
#include "platform/Time.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using framework::TimeHelper;
using platform::DateTime;

TEST(TimeHelper, TimestampsCountFromTheBaseDate) {
    // The base date is 1970-01-01 08:00 local, so this date lies 1704067201 whole seconds after
    // it; the 999 ms survive only in the long form.
    const DateTime date(2024, 1, 1, 8, 0, 1, 999);
    EXPECT_EQ(TimeHelper::ToTimestamp(date), 1704067201);
    EXPECT_EQ(TimeHelper::ToTimestampLong(date), 1704067201999LL);
    EXPECT_EQ(TimeHelper::ToDateTime(1704067201), DateTime(2024, 1, 1, 8, 0, 1));
    // The argument type picks the unit: an int is read as seconds, a 64-bit value as milliseconds.
    // The cast names the overload exactly.
    EXPECT_EQ(TimeHelper::ToDateTime(static_cast<std::int64_t>(1704067201999LL)), date);
    // Beyond 2038 the seconds no longer fit an int: held at the largest one instead of wrapping.
    EXPECT_EQ(TimeHelper::ToTimestamp(DateTime(2100, 1, 1)), INT_MAX);
    EXPECT_EQ(TimeHelper::ToDateTimeString(0), "Thursday, January 1, 1970");
    EXPECT_EQ(TimeHelper::ToLongTimeString(3600), "Thursday, January 1, 1970 9:00:00 AM");
}

TEST(TimeHelper, DurationsAsTexts) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // From one day up the text drops the seconds, below it the day: 1d05h03m against 05h03m12s.
    // 123045 ms is 2 min, 3 s and 45 ms, with the milliseconds padded to three digits.
    const std::vector<Case> cases = {
        {TimeHelper::ToHHMMSS(3725), "1:02:05"},
        {TimeHelper::ToHHMMSS(59), "0:00:59"},
        {TimeHelper::ToDDHHMMSS(86400 + 5 * 3600 + 3 * 60 + 12), "1d05h03m"},
        {TimeHelper::ToDDHHMMSS(5 * 3600 + 3 * 60 + 12), "05h03m12s"},
        {TimeHelper::MSecondToString(5007), "5.007"},
        {TimeHelper::MSecondToString(123045), "2:03.045"},
        {TimeHelper::ToMMSS(std::vector<int>{3, 7}), "03:07"},
        {TimeHelper::ToMMSS({}), ""},
        {TimeHelper::ToSDKNotificationformat(DateTime(2024, 2, 3, 4, 5, 6)), "2024-02-03 04:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(TimeHelper, TheArrayFormIsOneSharedArray) {
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit. The result is a reference, so the next call
    // overwrites what an earlier caller still holds; copy it to keep it.
    auto& first = TimeHelper::ToDDHHMMSSByArray(90061);
    EXPECT_EQ(first, (std::array<int, 4>{1, 1, 1, 1}));
    auto& second = TimeHelper::ToDDHHMMSSByArray(59);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, (std::array<int, 4>{0, 0, 0, 59}));
}

TEST(TimeHelper, NotificationDatesFromNow) {
    DateTime::SetNowSource([] { return DateTime(2024, 3, 30, 22, 10, 0); });
    // 22:10 plus one day and two hours crosses midnight and the month end. The -1 takes nothing
    // away.
    EXPECT_EQ(TimeHelper::ToSDKNotificationData(1, 2, -1, 30), "2024-04-01 00:10");
    // The fixed form moves the date and sets the time of day outright; a negative day count stays
    // on today, even when that time has already passed.
    EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(2, 9, 30, 0), "2024-04-01 09:30");
    EXPECT_EQ(TimeHelper::ToSDKNotificationFixedData(-1, 9, 30, 0), "2024-03-30 09:30");
    DateTime::SetNowSource({});
}

class TimeHelperDelay : public testing_support::HeadlessWorld {};

TEST_F(TimeHelperDelay, CallsBackAfterScaledGameTime) {
    int called = 0;
    TimeHelper::Delay(0.5f, [&] { ++called; });
    // The scale changes after the call and still counts: 0.9 s gives 0.45 s of game time, 1.1 s
    // gives 0.55 s, past the 0.5 asked for.
    platform::Time::SetTimeScale(0.5f);
    RunSeconds(0.9, 0.1);
    EXPECT_EQ(called, 0);
    RunSeconds(0.2, 0.1);
    EXPECT_EQ(called, 1);
}

}  // namespace
