/*
 * Stores a date as milliseconds since the start of year 1 and derives calendar fields, arithmetic
 * and text from that one number. DaysFromCivil and CivilFromDays are inverses that carry the
 * calendar; the constructor goes through the first and the date parts through the second.
 * Arithmetic and the UTC conversion end in FromMilliseconds, which clamps to the supported range,
 * while the local conversions pass through localtime_r and mktime. TryParse uses small readers
 * that advance a shared position, and writes its result after the last check has passed.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Time.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t MsPerSecond = 1000;
constexpr std::int64_t MsPerDay = 86400 * MsPerSecond;
// Days since 1970-01-01 of a proleptic Gregorian date (the era arithmetic keeps every step
// non-negative, so it holds for years before 1970 too).
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // The year is counted from March, so the leap day falls at its end and January and February
    // belong to the year before. For 1970-01-01 this gives year 1969, era 4, year 369 of the era,
    // day 306 of the year and day 135080 of the era; 4 * 146097 + 135080 - 719468 is 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<std::int64_t>(year - era * 400);
    // (153 * m + 2) / 5 gives the days before month m counted from March: 0, 31, 61, 92 and so on,
    // which follows the 31 and 30 day months without a table.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Days from MinValue to 1970-01-01.
constexpr std::int64_t UnixEpochDays = -DaysFromCivil(1, 1, 1);
// MaxValue in milliseconds since MinValue: the last millisecond of 9999-12-31.
constexpr std::int64_t MaxMs = (UnixEpochDays + DaysFromCivil(10000, 1, 1)) * MsPerDay - 1;
static_assert(UnixEpochDays == 719162);

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // The corrections take out the leap days so that a division by 365 gives the year. On the last
    // day of an era, 146096, the sum is 146096 - 100 + 4 - 1 = 145999, which gives year 399;
    // without the last term it would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // March is 0
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table unchecked; IsValid tests it before
// calling.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Rounds toward negative infinity where plain division rounds toward zero: -1 over 1000 is -1, not
// 0, which leaves a remainder of 999 rather than -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

std::int64_t PartsToMs(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const std::int64_t days = DaysFromCivil(year, month, day) + UnixEpochDays;
    return days * MsPerDay + ((hour * 60 + minute) * 60 + second) * MsPerSecond + millisecond;
}

std::tm ToTm(const DateTime& t) {
    std::tm tm{};
    tm.tm_year = t.Year() - 1900;
    tm.tm_mon = t.Month() - 1;
    tm.tm_mday = t.Day();
    tm.tm_hour = t.Hour();
    tm.tm_min = t.Minute();
    tm.tm_sec = t.Second();
    tm.tm_isdst = -1;  // let the zone rules decide whether summer time applies
    return tm;
}

// Reads between `minCount` and `maxCount` digits at `pos`.
bool ReadNumber(std::string_view text, std::size_t& pos, int minCount, int maxCount, int& value) {
    int count = 0;
    value = 0;
    while (pos < text.size() && count < maxCount && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minCount;
}

bool ReadChar(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// "H:mm" or "H:mm:ss" at `pos`.
bool ReadTime(std::string_view text, std::size_t& pos, int& hour, int& minute, int& second) {
    second = 0;
    if (!ReadNumber(text, pos, 1, 2, hour) || !ReadChar(text, pos, ':') || !ReadNumber(text, pos, 2, 2, minute)) {
        return false;
    }
    if (ReadChar(text, pos, ':')) return ReadNumber(text, pos, 2, 2, second);
    return true;
}

}  // namespace

// ---- Making ----

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The check is repeated because assert vanishes under NDEBUG; bad parts then leave ms_ at 0
    // rather than reach PartsToMs, which does not check them.
    assert(IsValid(year, month, day, hour, minute, second, millisecond));
    if (IsValid(year, month, day, hour, minute, second, millisecond)) {
        ms_ = PartsToMs(year, month, day, hour, minute, second, millisecond);
    }
}

DateTime DateTime::MaxValue() { return FromMilliseconds(MaxMs); }

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 &&
           millisecond <= 999;
}

// The private way in for computed values. Clamping here keeps ms_ within 0 to MaxMs, which the
// parts rely on: their % and / assume a value that is not negative.
DateTime DateTime::FromMilliseconds(std::int64_t milliseconds) {
    DateTime t;
    t.ms_ = std::clamp<std::int64_t>(milliseconds, 0, MaxMs);
    return t;
}

// The engine's clock (injectable, stepped in tests) when an engine exists, else the system's.
DateTime DateTime::Now() { return FromTimePoint(Time::Now()); }

DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point instant) {
    // Flooring twice keeps the remainder within 0 to 999 before 1970 too: one millisecond before
    // the epoch is second -1 plus 999 ms. The milliseconds are added afterwards because
    // localtime_r works in whole seconds.
    const std::int64_t unixMs =
        std::chrono::floor<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    const std::int64_t seconds = FloorDiv(unixMs, MsPerSecond);
    return FromUnixSeconds(seconds).AddMilliseconds(unixMs - seconds * MsPerSecond);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using Clock = std::chrono::system_clock;
    using std::chrono::milliseconds;
    // The clock's ticks cover only a few centuries; dates beyond them stop at its ends.
    const std::int64_t low = std::chrono::ceil<std::chrono::seconds>(Clock::time_point::min().time_since_epoch()).count() + 1;
    // The extra second at each end leaves room for the milliseconds added below, so the conversion
    // to clock ticks cannot overflow.
    const std::int64_t high = std::chrono::floor<std::chrono::seconds>(Clock::time_point::max().time_since_epoch()).count() - 1;
    const std::int64_t seconds = std::clamp<std::int64_t>(ToUnixSeconds(), low, high);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(milliseconds(seconds * MsPerSecond + Millisecond())));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) {
        return seconds < 0 ? MinValue() : MaxValue();
    }
    const int year = tm.tm_year + 1900;
    if (year < 1) return MinValue();
    if (year > 9999) return MaxValue();
    return DateTime(year, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::int64_t DateTime::ToUnixSeconds() const {
    std::tm tm = ToTm(*this);
    return static_cast<std::int64_t>(std::mktime(&tm));
}

DateTime DateTime::FromUnixSecondsUtc(std::int64_t seconds) {
    const std::int64_t limit = MaxMs / MsPerSecond;
    return FromMilliseconds(std::clamp<std::int64_t>(seconds + UnixEpochDays * 86400, 0, limit) * MsPerSecond);
}

std::int64_t DateTime::ToUnixSecondsUtc() const { return FloorDiv(ms_, MsPerSecond) - UnixEpochDays * 86400; }

// ---- Parts ----

int DateTime::Year() const { return CivilFromDays(ms_ / MsPerDay - UnixEpochDays).year; }
int DateTime::Month() const { return CivilFromDays(ms_ / MsPerDay - UnixEpochDays).month; }
int DateTime::Day() const { return CivilFromDays(ms_ / MsPerDay - UnixEpochDays).day; }
int DateTime::Hour() const { return static_cast<int>(ms_ % MsPerDay / (3600 * MsPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(ms_ % (3600 * MsPerSecond) / (60 * MsPerSecond)); }
int DateTime::Second() const { return static_cast<int>(ms_ % (60 * MsPerSecond) / MsPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(ms_ % MsPerSecond); }

int DateTime::DayOfYear() const {
    const std::int64_t days = ms_ / MsPerDay - UnixEpochDays;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

// The added 1 places Monday at value 1, as Sunday is 0 in Weekday. For 1970-01-01, (719162 + 1) %
// 7 is 4, Thursday.
Weekday DateTime::DayOfWeek() const {
    // MinValue, 1 January of year 1, was a Monday in the proleptic calendar.
    return static_cast<Weekday>((ms_ / MsPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return FromMilliseconds(ms_ - ms_ % MsPerDay); }

// ---- Arithmetic ----

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Beyond this the result is out of range anyway; the bound keeps llround defined.
    const double limit = static_cast<double>(MaxMs) + 1.0;
    // Infinities are caught here as well, and end at MinValue or MaxValue. llround rounds to the
    // nearest whole number; 0.0016 s becomes 2 ms.
    const double ms = std::clamp(seconds * static_cast<double>(MsPerSecond), -limit, limit);
    return AddMilliseconds(std::llround(ms));
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const {
    // Saturate before adding so that huge steps cannot overflow.
    const std::int64_t step = std::clamp<std::int64_t>(milliseconds, -MaxMs - 1, MaxMs + 1);
    return FromMilliseconds(ms_ + step);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ms_ - earlier.ms_) / static_cast<double>(MsPerSecond);
}

double DateTime::DaysSince(const DateTime& earlier) const {
    return static_cast<double>(ms_ - earlier.ms_) / static_cast<double>(MsPerDay);
}

// ---- Text ----

std::string DateTime::ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToShortDateString() const { return ToString("MM/dd/yyyy"); }

std::string DateTime::ToLongTimeString() const { return ToString("HH:mm:ss"); }

// Walks the pattern in runs of one repeated character. There is no quoting, so field letters
// inside a word are replaced too: "day" on the 5th gives "5ay".
std::string DateTime::ToString(std::string_view pattern) const {
    const Civil date = CivilFromDays(ms_ / MsPerDay - UnixEpochDays);
    std::string out;
    out.reserve(pattern.size() + 8);
    for (std::size_t pos = 0; pos < pattern.size();) {
        const char c = pattern[pos];
        std::size_t run = 1;
        while (pos + run < pattern.size() && pattern[pos + run] == c) ++run;
        const std::string_view token = pattern.substr(pos, run);
        pos += run;

        int value = -1;
        switch (c) {
            case 'y': value = run == 4 ? date.year : run == 2 ? date.year % 100 : -1; break;
            case 'M': value = date.month; break;
            case 'd': value = date.day; break;
            case 'H': value = Hour(); break;
            case 'm': value = Minute(); break;
            case 's': value = Second(); break;
            case 'f': value = run == 3 ? Millisecond() : -1; break;
            default: break;
        }
        // The run length is the width to pad to, so year 987 gives "0987" for yyyy and February
        // "02" for MM; a width of 1 adds no zeros.
        const bool padded = run == 2 || c == 'y' || c == 'f';
        if (value < 0 || run > 4 || (c != 'y' && c != 'f' && run > 2)) {
            out += token;
        } else {
            fmt::format_to(std::back_inserter(out), "{:0{}}", value, padded ? static_cast<int>(run) : 1);
        }
    }
    return out;
}

// Today() is evaluated even if the text holds a full date, so this form reads the clock on each
// call; the form with `today` does not.
bool DateTime::TryParse(std::string_view text, DateTime& out) { return TryParse(text, Today(), out); }

bool DateTime::TryParse(std::string_view text, const DateTime& today, DateTime& out) {
    text = Trim(text);
    std::size_t pos = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool hasTime = false;

    int first = 0;
    // The result is ignored because the number of digits read, taken from `pos`, picks the form:
    // four for a year first, one or two for a month or an hour.
    ReadNumber(text, pos, 1, 4, first);
    const std::size_t firstLength = pos;
    if (firstLength == 4 && pos < text.size() && (text[pos] == '-' || text[pos] == '/')) {
        const char separator = text[pos++];
        year = first;
        if (!ReadNumber(text, pos, 1, 2, month) || !ReadChar(text, pos, separator) || !ReadNumber(text, pos, 1, 2, day)) {
            return false;
        }
        // Reading the separator commits to a time: "2024-02-29T" alone fails in ReadTime.
        if (ReadChar(text, pos, ' ') || ReadChar(text, pos, 'T')) hasTime = true;
    } else if (firstLength >= 1 && firstLength <= 2 && pos < text.size() && text[pos] == '/') {
        ++pos;
        month = first;
        if (!ReadNumber(text, pos, 1, 2, day) || !ReadChar(text, pos, '/') || !ReadNumber(text, pos, 4, 4, year)) {
            return false;
        }
        if (ReadChar(text, pos, ' ')) hasTime = true;
    } else if (firstLength >= 1 && firstLength <= 2 && pos < text.size() && text[pos] == ':') {
        // Rewinds so that ReadTime reads the hour again together with the rest.
        pos = 0;
        year = today.Year();
        month = today.Month();
        day = today.Day();
        hasTime = true;
    } else {
        return false;
    }
    if (hasTime) {
        while (ReadChar(text, pos, ' ')) {
        }
        if (!ReadTime(text, pos, hour, minute, second)) return false;
    }
    // Leftover text such as the "pm" in "1:30pm" fails here, as does 30 February. The check also
    // keeps bad parts from the asserting constructor below.
    if (pos != text.size() || !IsValid(year, month, day, hour, minute, second)) return false;
    out = DateTime(year, month, day, hour, minute, second);
    return true;
}

}  // namespace engine
