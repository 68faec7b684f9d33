/*
 * Keeps a moment as one signed count of milliseconds since 1970 in local wall-clock time and works
 * out calendar parts from it on demand. Divisions round down, so moments before 1970 split into
 * days and hours like later ones. The current time comes from an installed source or, without one,
 * from the system clock shifted by the local UTC offset. Formatting first expands a one-letter
 * standard pattern, then walks the custom pattern run by run.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

struct Civil {
    int year, month, day;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day falls at the very end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives 0, and 29 February gives 337 + 28 = 365.
    const unsigned doy =
        (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 is the distance from 0000-03-01 to
    // 1970-01-01. For 1970-01-01, era 4 gives 584388 and doe is 135080, which add up to 719468 and
    // so return 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days counted so far before dividing by 365. The era's last day, 146096,
    // becomes 145999 and so stays in year 399 instead of spilling into 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Months 10 and 11 of the March-based year are January and February, for which the next line
    // adds the year back.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Plain division rounds toward zero, which would put -1 ms on 1970-01-01. Rounded down it lies in
// day -1, at 23:59:59.999 of 1969-12-31. The divisors used here are positive.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Created on first call, so the time can be asked for even while other files' static objects are
// being initialised.
std::mutex& SourceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<DateTime()>& Source() {
    static std::function<DateTime()> source;
    return source;
}

DateTime SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::int64_t utcMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Rounded down so that the offset is looked up for the second that contains this moment, also
    // before 1970.
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC: two hours ahead is 7200, which adds 7200000 ms.
    return DateTime::FromMilliseconds(utcMs + static_cast<std::int64_t>(local.tm_gmtoff) * 1000);
}

// Pads to at least width and never cuts: 7 at width 2 gives "07", 2024 at width 1 stays "2024".
std::string Padded(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

// An empty result means the letter is no standard pattern; ToString then reads it as a custom one,
// so "M" gives the bare month number.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "M/d/yyyy";
        case 'D':
            return "dddd, MMMM d, yyyy";
        case 'f':
            return "dddd, MMMM d, yyyy h:mm tt";
        case 'F':
            return "dddd, MMMM d, yyyy h:mm:ss tt";
        case 'g':
            return "M/d/yyyy h:mm tt";
        case 'G':
            return "M/d/yyyy h:mm:ss tt";
        case 't':
            return "h:mm tt";
        case 'T':
            return "h:mm:ss tt";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        default:
            return {};
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month must be checked before the day, because DaysInMonth uses it as an index into its
    // table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    ms_ = DaysFromCivil(year, month, day) * kMsPerDay + ((hour * 60 + minute) * 60 + second) * 1000LL +
          millisecond;
}

DateTime DateTime::Now() {
    {
        std::lock_guard lock(SourceMutex());
        // The source runs with the lock held, so it must not call Now, Today or SetNowSource
        // itself: the mutex is not recursive.
        if (Source()) return Source()();
    }
    return SystemNow();
}

void DateTime::SetNowSource(std::function<DateTime()> source) {
    std::lock_guard lock(SourceMutex());
    Source() = std::move(source);
}

DateTime DateTime::FromMilliseconds(std::int64_t millisecondsSinceEpoch) {
    return DateTime(millisecondsSinceEpoch);
}

int DateTime::Year() const {
    return CivilFromDays(FloorDiv(ms_, kMsPerDay)).year;
}
int DateTime::Month() const {
    return CivilFromDays(FloorDiv(ms_, kMsPerDay)).month;
}
int DateTime::Day() const {
    return CivilFromDays(FloorDiv(ms_, kMsPerDay)).day;
}
int DateTime::Hour() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 3600000);
}
int DateTime::Minute() const {
    // Days are whole numbers of hours, so the remainder within the hour is enough and the day need
    // not be removed first.
    return static_cast<int>((ms_ - FloorDiv(ms_, 3600000) * 3600000) / 60000);
}
int DateTime::Second() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, 60000) * 60000) / 1000);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ms_ - FloorDiv(ms_, 1000) * 1000);
}

int DateTime::DayOfWeek() const {
    const std::int64_t days = FloorDiv(ms_, kMsPerDay);
    // The remainder can be as low as -6, hence the + 7. Day -1 gives (-1 + 7 + 4) % 7 = 3, a
    // Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

DateTime DateTime::Date() const {
    return DateTime(FloorDiv(ms_, kMsPerDay) * kMsPerDay);
}

// AddSeconds to AddDays all end here. They move the wall clock by a fixed length, so AddDays(1)
// keeps the time of day even across a daylight-saving change.
DateTime DateTime::AddMilliseconds(double milliseconds) const {
    // Rounded to the nearest millisecond, as the engine's runtime does.
    return DateTime(ms_ + static_cast<std::int64_t>(std::llround(milliseconds)));
}

std::string DateTime::ToString(std::string_view format) const {
    // Recurses once at most, since the standard patterns are all longer than one character.
    if (format.size() == 1 && !StandardPattern(format[0]).empty())
        return ToString(StandardPattern(format[0]));
    const Civil date = CivilFromDays(FloorDiv(ms_, kMsPerDay));
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, i + 1);
            // A quote that is never closed takes the rest of the pattern as literal text, and i
            // then passes the end and stops the loop.
            const std::size_t end = close == std::string_view::npos ? format.size() : close;
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // A lone backslash at the end has nothing to escape and is copied by the default case.
        if (c == '\\' && i + 1 < format.size()) {
            out += format[i + 1];
            i += 2;
            continue;
        }
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        switch (c) {
            case 'y':
                // For 2005, "y" gives "5" and "yy" gives "05"; three or more letters give the full
                // year, padded to their number.
                out += n <= 2 ? Padded(date.year % 100, n) : Padded(date.year, n);
                break;
            case 'M':
                if (n >= 4)
                    out += kMonthNames[date.month - 1];
                else if (n == 3)
                    out += std::string(kMonthNames[date.month - 1]).substr(0, 3);
                else
                    out += Padded(date.month, n);
                break;
            case 'd':
                if (n >= 4)
                    out += kDayNames[DayOfWeek()];
                else if (n == 3)
                    out += std::string(kDayNames[DayOfWeek()]).substr(0, 3);
                else
                    out += Padded(date.day, n);
                break;
            case 'H':
                // Longer runs print like two letters, but the whole run is still consumed below.
                out += Padded(Hour(), std::min(n, 2));
                break;
            case 'h':
                // Hours 0 and 12 both show as 12; 13 shows as 1.
                out += Padded(Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(n, 2));
                break;
            case 'm':
                out += Padded(Minute(), std::min(n, 2));
                break;
            case 's':
                out += Padded(Second(), std::min(n, 2));
                break;
            case 'f':
                // Cuts leading digits of the fraction without rounding: 45 ms is "045", so "ff"
                // gives "04". Runs beyond three add no digits.
                out += Padded(Millisecond(), 3).substr(0, static_cast<std::size_t>(std::min(n, 3)));
                break;
            case 't':
                out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
                break;
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace platform
