#pragma once
// engine/core/DateTime.h — a local calendar date and time of day, to the millisecond.
//
// A DateTime is a wall-clock reading in the proleptic Gregorian calendar, from MinValue
// (01/01/0001 00:00:00) to MaxValue (12/31/9999 23:59:59.999), with no time zone of its own.
// The game's dates are local: Now() and the time-point and Unix conversions go through the
// process's time zone (the TZ setting). The ...Utc conversions read the wall clock as UTC and
// touch no zone, so they give the same result everywhere.
//
// Text: stored dates use the process culture's fixed forms, "MM/dd/yyyy" (short date),
// "HH:mm:ss" (long time, 24-hour) and both joined by a space (ToString). TryParse reads those
// and the year-first forms; see its contract.
//
// A value type without shared state; any thread may use it, except Now()/Today(), which read the
// engine's clock (engine::Time::Now, stepped in tests) and so belong on the main thread while an
// engine exists. Arithmetic that leaves the range stops at its ends.
//
// Sections:
//   [Making]      construction, now, conversions
//   [Parts]       calendar fields
//   [Arithmetic]  adding and differences
//   [Text]        fixed forms, custom patterns, parsing

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class Weekday : std::uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    // ---- [Making] ---------------------------------------------------------------------------

    // MinValue: 1 January of year 1, midnight; reads as "no date".
    DateTime() = default;
    // The given parts; they must form a real date and time (asserted in debug builds,
    // MinValue otherwise). Use IsValid or TryParse for data from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime MinValue() { return DateTime(); }  // 01/01/0001 00:00:00
    static DateTime MaxValue();                        // 12/31/9999 23:59:59.999
    // True when the parts form a real date and time: month 1..12, day within the month, ...
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);

    static DateTime Now();    // the local date and time of the engine's clock (the system's without one)
    static DateTime Today();  // Now() at midnight

    // Local wall clock of an instant; sub-millisecond parts are dropped (rounded down).
    static DateTime FromTimePoint(std::chrono::system_clock::time_point instant);
    // The instant of this local wall clock (a time skipped or repeated by a clock change
    // resolves as the C library's mktime does).
    std::chrono::system_clock::time_point ToTimePoint() const;
    // Local wall clock of whole seconds since 1970-01-01 00:00:00 UTC.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    // Whole seconds since 1970-01-01 00:00:00 UTC of this local wall clock (milliseconds dropped).
    std::int64_t ToUnixSeconds() const;
    // As FromUnixSeconds and ToUnixSeconds with the wall clock read as UTC: no time zone.
    static DateTime FromUnixSecondsUtc(std::int64_t seconds);
    std::int64_t ToUnixSecondsUtc() const;

    // ---- [Parts] ----------------------------------------------------------------------------

    int Year() const;         // 1..9999
    int Month() const;        // 1..12
    int Day() const;          // 1..31
    int Hour() const;         // 0..23
    int Minute() const;       // 0..59
    int Second() const;       // 0..59
    int Millisecond() const;  // 0..999
    int DayOfYear() const;    // 1..366; 1 January is 1
    Weekday DayOfWeek() const;
    DateTime Date() const;    // the same day at midnight

    // ---- [Arithmetic] -----------------------------------------------------------------------

    DateTime AddDays(double days) const;               // rounded to the nearest millisecond
    DateTime AddSeconds(double seconds) const;         // rounded to the nearest millisecond
    DateTime AddMilliseconds(std::int64_t milliseconds) const;
    // (this - earlier) in seconds, negative when `earlier` is later.
    double SecondsSince(const DateTime& earlier) const;
    // (this - earlier) in days of 86400 seconds, with the fraction.
    double DaysSince(const DateTime& earlier) const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

    // ---- [Text] -----------------------------------------------------------------------------

    std::string ToString() const;           // "MM/dd/yyyy HH:mm:ss": "02/29/2024 07:05:09"
    std::string ToShortDateString() const;  // "MM/dd/yyyy"
    std::string ToLongTimeString() const;   // "HH:mm:ss"
    // Custom pattern: yyyy (four-digit year), yy, MM / M (month with / without padding),
    // dd / d, HH / H (24-hour), mm / m, ss / s and fff (milliseconds); every other character,
    // and a letter run of another length, is copied as it stands: "yyyy-MM-dd" -> "2024-02-29".
    std::string ToString(std::string_view pattern) const;

    // Reads, between optional white space: "M/d/yyyy", "yyyy-M-d" or "yyyy/M/d" (month and day
    // of one or two digits, year of four), each optionally followed by a space (or 'T' after a
    // year-first date) and a time "H:mm" or "H:mm:ss"; or a time alone, which gives that time
    // on Today(). False, with `out` untouched, for anything else or an impossible date or time.
    static bool TryParse(std::string_view text, DateTime& out);
    // As TryParse, with `today` as the day of a time given alone.
    static bool TryParse(std::string_view text, const DateTime& today, DateTime& out);

private:
    static DateTime FromMilliseconds(std::int64_t milliseconds);  // clamped to the range

    std::int64_t ms_ = 0;  // milliseconds since MinValue
};

}  // namespace engine
