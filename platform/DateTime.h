#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// A local date and time (no time zone attached), to the millisecond, as the engine's runtime offers it.
// Differences between two are plain wall-clock differences.
class DateTime {
public:
    DateTime() = default;
    // Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    // The local time now (or the installed source's).
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    // Replaces the system clock, for tests and reproducible runs; an empty source restores it.
    static void SetNowSource(std::function<DateTime()> source);

    static DateTime FromMilliseconds(std::int64_t millisecondsSinceEpoch);
    // Milliseconds since 1970-01-01 00:00:00 of this calendar.
    std::int64_t milliseconds() const { return ms_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    DateTime Date() const;

    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }
    DateTime AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60000.0); }
    DateTime AddHours(double hours) const { return AddMilliseconds(hours * 3600000.0); }
    DateTime AddDays(double days) const { return AddMilliseconds(days * 86400000.0); }

    // Milliseconds from other to this.
    std::int64_t operator-(const DateTime& other) const { return ms_ - other.ms_; }
    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

    // "en-US" formatting: the standard patterns "d", "D", "f", "F", "g", "G", "t", "T", "s" and custom
    // patterns of yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s, fff, ff, f, tt,
    // with quoted or backslash-escaped literals.
    std::string ToString(std::string_view format = "G") const;

private:
    explicit DateTime(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

}  // namespace platform
