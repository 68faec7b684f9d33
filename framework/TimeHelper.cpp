/*
 * Turns dates into timestamps and back, and durations into display texts. The timestamps count
 * from TimeModule::BaseDate, the same zero point TimeModule::Init gives its clock. The
 * notification texts start from the current local date and share one format. Delay hands its
 * callback to a coroutine, and the one state kept here is the array behind ToDDHHMMSSByArray.
 */
#include "framework/TimeHelper.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "framework/TimeModule.h"
#include "platform/Format.h"
#include "platform/Routine.h"

namespace framework {
namespace {

constexpr int kSecondsPerDay = 86400;

std::string Two(int value) {
    return platform::Format("{0:D2}", value);
}

// The parameters are taken by value because the coroutine outlives the call that started it. An
// empty callback is skipped after the wait.
platform::Routine DelayRoutine(float seconds, std::function<void()> callback) {
    co_await platform::WaitForSeconds{seconds};
    if (callback) callback();
}

}  // namespace

int TimeHelper::ToTimestamp(const platform::DateTime& date) {
    const std::int64_t seconds = (date - TimeModule::BaseDate()) / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX));
}

std::int64_t TimeHelper::ToTimestampLong(const platform::DateTime& date) {
    return date - TimeModule::BaseDate();
}

// The argument's type picks the unit: an int 1000 means 1000 seconds, a 64-bit 1000 means one
// second. The same holds for the text functions below.
platform::DateTime TimeHelper::ToDateTime(int seconds) {
    return TimeModule::BaseDate().AddSeconds(seconds);
}

platform::DateTime TimeHelper::ToDateTime(std::int64_t milliseconds) {
    return platform::DateTime::FromMilliseconds(TimeModule::BaseDate().milliseconds() + milliseconds);
}

std::string TimeHelper::ToDateTimeString(int seconds) {
    return ToDateTime(seconds).ToString("D");
}
std::string TimeHelper::ToDateTimeString(std::int64_t milliseconds) {
    return ToDateTime(milliseconds).ToString("D");
}
std::string TimeHelper::ToLongTimeString(int seconds) {
    return ToDateTime(seconds).ToString("F");
}
std::string TimeHelper::ToLongTimeString(std::int64_t milliseconds) {
    return ToDateTime(milliseconds).ToString("F");
}

// Hours are not folded into days: 90000 gives "25:00:00".
std::string TimeHelper::ToHHMMSS(int seconds) {
    return std::to_string(seconds / 3600) + ":" + Two(seconds % 3600 / 60) + ":" + Two(seconds % 60);
}

// 100000 seconds are 1 day, 3 hours, 46 minutes and 40 seconds, shown as "1d03h46m" with the
// seconds dropped.
std::string TimeHelper::ToDDHHMMSS(int seconds) {
    const int days = seconds / kSecondsPerDay;
    const int hours = seconds % kSecondsPerDay / 3600;
    const int minutes = seconds % 3600 / 60;
    if (days >= 1) return std::to_string(days) + "d" + Two(hours) + "h" + Two(minutes) + "m";
    return Two(hours) + "h" + Two(minutes) + "m" + Two(seconds % 60) + "s";
}

// The result refers to the shared array, so a caller that needs two results must copy the first
// before asking for the second.
std::array<int, 4>& TimeHelper::ToDDHHMMSSByArray(int seconds) {
    ddhhmmss_ = {seconds / kSecondsPerDay, seconds % kSecondsPerDay / 3600, seconds % 3600 / 60,
                 seconds % 60};
    return ddhhmmss_;
}

// The parts are only padded, not carried over: 75 and 5 give "75:05". A single part throws, and
// parts after the second are ignored.
std::string TimeHelper::ToMMSS(std::span<const int> parts) {
    if (parts.empty()) return "";
    if (parts.size() < 2) throw std::out_of_range("ToMMSS needs two parts.");
    return Two(parts[0]) + ":" + Two(parts[1]);
}

// 123045 splits into 2 minutes, 3 seconds and 45 milliseconds, hence "2:03.045". Minutes go on
// past 59.
std::string TimeHelper::MSecondToString(int milliseconds) {
    const int ms = milliseconds % 1000;
    const std::string fraction = "." + platform::Format("{0:D3}", ms);
    if (milliseconds < 60000) return std::to_string(milliseconds / 1000) + fraction;
    return std::to_string(milliseconds / 60000) + ":" + Two(milliseconds / 1000 % 60) + fraction;
}

// A negative component is left out. Seconds show only when they carry into the next minute:
// 12:00:50 plus 20 seconds gives 12:01.
std::string TimeHelper::ToSDKNotificationData(float days, float hours, float minutes, float seconds) {
    platform::DateTime date = platform::DateTime::Now();
    if (days >= 0) date = date.AddDays(days);
    if (hours >= 0) date = date.AddHours(hours);
    if (minutes >= 0) date = date.AddMinutes(minutes);
    if (seconds >= 0) date = date.AddSeconds(seconds);
    return ToSDKNotificationformat(date);
}

// The time of day is added to midnight without a range check, so hour 25 means 01:00 on the next
// day. The result may lie before now.
std::string TimeHelper::ToSDKNotificationFixedData(int days, int hour, int minute, int second) {
    platform::DateTime date = platform::DateTime::Today();
    if (days >= 0) date = date.AddDays(days);
    date = date.AddHours(hour).AddMinutes(minute).AddSeconds(second);
    return ToSDKNotificationformat(date);
}

std::string TimeHelper::ToSDKNotificationformat(const platform::DateTime& date) {
    return date.ToString("yyyy-MM-dd HH:mm");
}

void TimeHelper::Delay(float seconds, std::function<void()> callback) {
    DelayRoutine(seconds, std::move(callback)).Start();
}

}  // namespace framework
