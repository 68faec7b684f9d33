#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/DateTime.h"

namespace framework {

// Timestamps (counted from 1970-01-01 08:00:00 local) to dates and back, and durations as texts.
class TimeHelper {
public:
    // Whole seconds, truncated and held in the int range.
    static int ToTimestamp(const platform::DateTime& date);
    static std::int64_t ToTimestampLong(const platform::DateTime& date);
    static platform::DateTime ToDateTime(int seconds);
    static platform::DateTime ToDateTime(std::int64_t milliseconds);
    // The long date pattern.
    static std::string ToDateTimeString(int seconds);
    static std::string ToDateTimeString(std::int64_t milliseconds);
    // The full date and time pattern "F".
    static std::string ToLongTimeString(int seconds);
    static std::string ToLongTimeString(std::int64_t milliseconds);

    // 3725 gives "1:02:05".
    static std::string ToHHMMSS(int seconds);
    // The three largest units: "1d05h03m", or below a day "05h03m12s".
    static std::string ToDDHHMMSS(int seconds);
    // Days, hours, minutes, seconds in the one shared array, overwritten by every call.
    static std::array<int, 4>& ToDDHHMMSSByArray(int seconds);
    // "MM:SS" of the first two parts; "" for no parts.
    static std::string ToMMSS(std::span<const int> parts);
    // "5.007" below a minute, "2:03.045" from a minute on.
    static std::string MSecondToString(int milliseconds);

    // Now plus each component that is not negative, as "yyyy-MM-dd HH:mm".
    static std::string ToSDKNotificationData(float days, float hours, float minutes, float seconds);
    // Today (plus the days when not negative) at the given time of day, as "yyyy-MM-dd HH:mm".
    static std::string ToSDKNotificationFixedData(int days, int hour, int minute, int second);
    static std::string ToSDKNotificationformat(const platform::DateTime& date);

    // Calls the callback after the given seconds of scaled game time; returns at once.
    static void Delay(float seconds, std::function<void()> callback);

private:
    static inline std::array<int, 4> ddhhmmss_{};
};

}  // namespace framework
