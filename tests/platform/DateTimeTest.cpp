#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/DateTime.h"

namespace {

using platform::DateTime;

TEST(DateTime, ComponentsAndArithmetic) {
    const DateTime leap(2024, 2, 29, 23, 59, 58, 250);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 23);
    EXPECT_EQ(leap.Minute(), 59);
    EXPECT_EQ(leap.Second(), 58);
    EXPECT_EQ(leap.Millisecond(), 250);
    EXPECT_EQ(leap.DayOfWeek(), 4);  // a Thursday
    const DateTime next = leap.AddSeconds(2);
    EXPECT_EQ(next, DateTime(2024, 3, 1, 0, 0, 0, 250));
    EXPECT_EQ(next - leap, 2000);
    EXPECT_EQ(next.Date(), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(1969, 12, 31, 23).Hour(), 23);  // before 1970 too
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, FormatsTheEnUsWay) {
    const DateTime date(2024, 3, 5, 14, 7, 9, 45);
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm", "2024-03-05 14:07"},
        {"D", "Tuesday, March 5, 2024"},
        {"F", "Tuesday, March 5, 2024 2:07:09 PM"},
        {"d", "3/5/2024"},
        {"ddd, MMM d 'at' h:mm tt, fff", "Tue, Mar 5 at 2:07 PM, 045"},
    };
    for (const auto& c : cases) EXPECT_EQ(date.ToString(c.format), c.expected) << c.format;
}

TEST(DateTime, NowFollowsAnInstalledSource) {
    DateTime::SetNowSource([] { return DateTime(2030, 1, 2, 3, 4, 5); });
    EXPECT_EQ(DateTime::Now(), DateTime(2030, 1, 2, 3, 4, 5));
    EXPECT_EQ(DateTime::Today(), DateTime(2030, 1, 2));
    DateTime::SetNowSource({});
    EXPECT_GE(DateTime::Now().Year(), 2024);
}

}  // namespace
