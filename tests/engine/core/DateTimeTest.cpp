/*
 * Pins down how DateTime behaves as a calendar value with millisecond resolution: its fields,
 * validity rules, clamped arithmetic, conversions to and from Unix time, and text in both
 * directions. Most cases compare plain values, but some lean on process-wide state. The zone
 * fixture replaces the TZ variable around its test. EngineAt builds an engine whose stepped clock
 * answers Now, Today and the parsing of a bare time while that engine is alive. The test against
 * the system clock therefore needs no engine alive when it runs, and the engines held as locals
 * meet this by dying at the end of their own tests.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

// A short pass through fields, text and parsing on one date: 29 February is day 31 + 29 = 60, and
// one day after it is 1 March.
TEST(DateTimeTest, StoresAndReadsBackTheFixedTextForm) {
    const DateTime leapDay(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(leapDay.ToString(), "02/29/2024 07:05:09");
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Thursday);

    DateTime back;
    ASSERT_TRUE(DateTime::TryParse(leapDay.ToString(), back));
    EXPECT_EQ(back, leapDay);
    EXPECT_EQ(back.AddDays(1).ToShortDateString(), "03/01/2024");
}

// ---- Parts ----

TEST(DateTimeTest, CalendarFieldsOfNotableDays) {
    struct Case {
        int year, month, day;
        int dayOfYear;
        Weekday weekday;
    };
    // The rows on either side of a leap day catch a wrong leap rule: 1 March is day 31 + 29 + 1 =
    // 61 in 2024 and 2000, but 31 + 28 + 1 = 60 in 1900.
    const Case cases[] = {
        {2024, 1, 1, 1, Weekday::Monday},       // New Year
        {2024, 2, 29, 60, Weekday::Thursday},   // leap day
        {2024, 3, 1, 61, Weekday::Friday},
        {2024, 12, 31, 366, Weekday::Tuesday},  // last day of a leap year
        {2023, 12, 31, 365, Weekday::Sunday},
        {2000, 3, 1, 61, Weekday::Wednesday},   // 2000 is a leap year
        {1900, 3, 1, 60, Weekday::Thursday},    // 1900 is not
        {1970, 1, 1, 1, Weekday::Thursday},
        {1, 1, 1, 1, Weekday::Monday},          // MinValue
        {9999, 12, 31, 365, Weekday::Friday},
    };
    for (const Case& c : cases) {
        // A time just over a second before midnight makes the date fields sensitive to rounding:
        // anything that rounded to the nearest day instead of cutting down would report the next
        // date.
        const DateTime t(c.year, c.month, c.day, 23, 59, 58, 999);
        EXPECT_EQ(t.Year(), c.year);
        EXPECT_EQ(t.Month(), c.month);
        EXPECT_EQ(t.Day(), c.day);
        EXPECT_EQ(t.Hour(), 23);
        EXPECT_EQ(t.Minute(), 59);
        EXPECT_EQ(t.Second(), 58);
        EXPECT_EQ(t.Millisecond(), 999);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.year << "-" << c.month << "-" << c.day;
        // Date drops the whole time of day, including the 999 ms, so it equals the value built
        // from year, month and day alone.
        EXPECT_EQ(t.Date(), DateTime(c.year, c.month, c.day));
    }
}

// Each rejected case has one field just outside its range while the others are good, so a failure
// points at a single check. Hour 24 and second 60 are refused, which leaves no room for end-of-day
// notation or leap seconds.
TEST(DateTimeTest, ValidityFollowsTheGregorianCalendar) {
    EXPECT_TRUE(DateTime::IsValid(2000, 2, 29));
    EXPECT_TRUE(DateTime::IsValid(9999, 12, 31, 23, 59, 59, 999));
    EXPECT_FALSE(DateTime::IsValid(2023, 2, 29));
    EXPECT_FALSE(DateTime::IsValid(1900, 2, 29));
    EXPECT_FALSE(DateTime::IsValid(2024, 4, 31));
    EXPECT_FALSE(DateTime::IsValid(2024, 13, 1));
    EXPECT_FALSE(DateTime::IsValid(2024, 0, 1));
    EXPECT_FALSE(DateTime::IsValid(2024, 1, 0));
    EXPECT_FALSE(DateTime::IsValid(0, 1, 1));
    EXPECT_FALSE(DateTime::IsValid(10000, 1, 1));
    EXPECT_FALSE(DateTime::IsValid(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::IsValid(2024, 1, 1, 0, 60));
    EXPECT_FALSE(DateTime::IsValid(2024, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTime::IsValid(2024, 1, 1, 0, 0, 0, 1000));
}

// ---- Arithmetic ----

TEST(DateTimeTest, AddingCrossesMonthsYearsAndLeapDays) {
    const DateTime newYearsEve(2023, 12, 31, 23, 0, 0);
    const DateTime newYear = newYearsEve.AddSeconds(3600);
    EXPECT_EQ(newYear, DateTime(2024, 1, 1));
    EXPECT_EQ(newYear.DayOfYear(), 1);
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 3, 1).AddDays(-1), DateTime(2023, 2, 28));
    // Noon on 28 February plus 36 hours crosses the whole leap day and ends at midnight on 1
    // March; in a common year the same sum would end on 2 March.
    EXPECT_EQ(DateTime(2024, 2, 28, 12, 0, 0).AddDays(1.5), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1.5), DateTime(2024, 1, 1, 0, 0, 1, 500));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0004), DateTime(2024, 1, 1));  // to the nearest ms
    // One millisecond less has to borrow through every field, from the millisecond up to the year.
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(-1), DateTime(2023, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(366), DateTime(2025, 1, 1));
}

TEST(DateTimeTest, DifferencesAreSignedSecondsAndDays) {
    const DateTime a(2024, 2, 28, 6, 0, 0);
    const DateTime b(2024, 3, 1, 18, 0, 0);
    // From 28 February 06:00 to 1 March 06:00 is two days because of the leap day, and twelve more
    // hours make 2.5 days, or 216000 seconds.
    EXPECT_DOUBLE_EQ(b.SecondsSince(a), 2.5 * 86400);
    EXPECT_DOUBLE_EQ(b.DaysSince(a), 2.5);
    EXPECT_DOUBLE_EQ(a.DaysSince(b), -2.5);
    EXPECT_DOUBLE_EQ(DateTime(2024, 1, 1, 0, 0, 0, 250).SecondsSince(DateTime(2024, 1, 1)), 0.25);
    EXPECT_LT(a, b);
    // A difference in seconds fed back into AddSeconds must land exactly on the later value, so
    // the two methods have to agree on unit and sign.
    EXPECT_EQ(a.AddSeconds(b.SecondsSince(a)), b);
}

// Results outside the range clamp to MinValue or MaxValue instead of wrapping or failing, so
// callers get a valid date from any of these sums.
TEST(DateTimeTest, ArithmeticStopsAtTheEndsOfTheRange) {
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    // Adding the largest 64-bit count to a date after year 1 would overflow a signed sum, so the
    // limit has to be applied before the addition, not to its result.
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue());
    // 1e300 days does not fit an integer, and converting such a double is undefined in C++, so the
    // clamp must come before the conversion.
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
    // NaN compares false with every bound and would slip through a plain range check; the expected
    // result is the unchanged date.
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(std::numeric_limits<double>::quiet_NaN()), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
    // A default-constructed DateTime prints as the first moment of the range, the same value as
    // MinValue.
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
}

// ---- Conversions ----

TEST(DateTimeTest, UtcUnixSecondsNeedNoTimeZone) {
    // Each pair is checked in both directions. The second before the epoch must borrow into 1969,
    // and the last two rows are the first and last whole seconds of the range.
    const std::pair<std::int64_t, DateTime> cases[] = {
        {0, DateTime(1970, 1, 1)},
        {-1, DateTime(1969, 12, 31, 23, 59, 59)},
        {951782400, DateTime(2000, 2, 29)},
        {1710072000, DateTime(2024, 3, 10, 12, 0, 0)},
        {-62135596800, DateTime::MinValue()},
        {253402300799, DateTime(9999, 12, 31, 23, 59, 59)},
    };
    for (const auto& [seconds, date] : cases) {
        EXPECT_EQ(DateTime::FromUnixSecondsUtc(seconds), date) << seconds;
        EXPECT_EQ(date.ToUnixSecondsUtc(), seconds) << seconds;
    }
    EXPECT_EQ(DateTime::FromUnixSecondsUtc(-70000000000), DateTime::MinValue());
    // The upper clamp is the last whole second with zero milliseconds, not MaxValue, whose
    // milliseconds are 999.
    EXPECT_EQ(DateTime::FromUnixSecondsUtc(300000000000), DateTime(9999, 12, 31, 23, 59, 59));
}

// Runs a test in a fixed POSIX zone (no zone database needed) and restores the process's zone.
class DateTimeZoneTest : public testing::Test {
protected:
    void SetUp() override {
        // The text is copied into a string at once because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        // POSIX offsets count hours west of UTC, so 5 means UTC-5. Daylight time runs from the
        // second Sunday in March to the first Sunday in November.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        // The C library keeps its own parsed copy of the zone; tzset makes it read TZ again.
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            // When TZ was not set before the test, it has to be removed again, since leaving the
            // test zone behind would shift local times in later tests.
            unsetenv("TZ");
        }
        // Needed after either branch, or the library would go on using the test zone although the
        // variable is already restored.
        tzset();
    }

private:
    // Holds the earlier TZ text; no value means the variable was not set at all.
    std::optional<std::string> saved_;
};

TEST_F(DateTimeZoneTest, LocalConversionsFollowTheProcessZone) {
    // Winter: five hours behind UTC; summer: four.
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1969, 12, 31, 19, 0, 0));
    // 1720000000 is 09:46:40 UTC on 3 July 2024, and summer time takes four hours off.
    EXPECT_EQ(DateTime::FromUnixSeconds(1720000000), DateTime(2024, 7, 3, 5, 46, 40));
    // The expected instant is written as a UTC date, so the zone offset can be read straight from
    // the row: noon in January is 17:00 UTC, noon in July 16:00.
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0).ToUnixSeconds(), DateTime(2024, 1, 15, 17, 0, 0).ToUnixSecondsUtc());
    EXPECT_EQ(DateTime(2024, 7, 15, 12, 0, 0).ToUnixSeconds(), DateTime(2024, 7, 15, 16, 0, 0).ToUnixSecondsUtc());

    // Time points keep the milliseconds both ways.
    const DateTime local(2024, 2, 29, 7, 5, 9, 321);
    const auto instant = local.ToTimePoint();
    // The clock's tick may be finer than a millisecond, so the count is brought to milliseconds
    // before it is compared; 07:05:09 local is 12:05:09 UTC in February.
    EXPECT_EQ(std::chrono::floor<std::chrono::milliseconds>(instant.time_since_epoch()).count(),
              DateTime(2024, 2, 29, 12, 5, 9).ToUnixSecondsUtc() * 1000 + 321);
    EXPECT_EQ(DateTime::FromTimePoint(instant), local);
    // An instant before 1970 with a fraction rounds down, not toward zero.
    EXPECT_EQ(DateTime::FromTimePoint(std::chrono::system_clock::time_point(std::chrono::microseconds(-1500))),
              DateTime(1969, 12, 31, 18, 59, 59, 998));
}

// An engine whose clock starts at `start` (local wall clock) and moves only with its frames.
std::unique_ptr<Engine> EngineAt(const DateTime& start) {
    // The config owns the clock through a unique_ptr, so it has to be moved into the engine. The
    // caller must hold on to the returned engine for as long as the test wants its clock to be in
    // force.
    EngineConfig config;
    config.clock = std::make_unique<SteppedClock>(start.ToTimePoint());
    return std::make_unique<Engine>(std::move(config));
}

TEST(DateTimeTest, NowAndTodayFollowTheEnginesClock) {
    auto engine = EngineAt(DateTime(2024, 2, 28, 23, 59, 59, 500));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 2, 28, 23, 59, 59, 500));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 2, 28));
    // Half a second of frames later it is the leap day.
    engine->Step(0.25f);
    // 0.25 is exact in binary, so the two steps add exactly 500 ms to 23:59:59.500 and reach
    // midnight with no rounding to allow for.
    engine->Step(0.25f);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 2, 29));
}

// Now is bracketed by two direct readings of the system clock. The comparisons allow equality
// because all three readings can fall within one millisecond.
TEST(DateTimeTest, NowWithoutAnEngineIsTheSystemsWallClock) {
    const auto before = std::chrono::system_clock::now();
    const DateTime now = DateTime::Now();
    const auto after = std::chrono::system_clock::now();
    EXPECT_LE(DateTime::FromTimePoint(before), now);
    EXPECT_LE(now, DateTime::FromTimePoint(after));
}

// ---- Text ----

TEST(DateTimeTest, FixedFormsAndCustomPatterns) {
    // One-digit fields, a zero second and 7 ms show which patterns pad: M gives 1 where MM gives
    // 01, and fff gives 007.
    const DateTime t(2024, 1, 5, 3, 4, 0, 7);
    EXPECT_EQ(t.ToString(), "01/05/2024 03:04:00");
    EXPECT_EQ(t.ToShortDateString(), "01/05/2024");
    EXPECT_EQ(t.ToLongTimeString(), "03:04:00");

    const std::pair<const char*, const char*> patterns[] = {
        {"yyyy-MM-dd", "2024-01-05"},
        {"yyyyMMddHHmmss", "20240105030400"},
        {"M/d/yy H:m:s", "1/5/24 3:4:0"},
        {"HH:mm:ss.fff", "03:04:00.007"},
        {"yyyy-MM-ddTHH:mm", "2024-01-05T03:04"},
        {"MMM ddd y", "MMM ddd y"},  // runs without a meaning are copied
        {"", ""},
    };
    for (const auto& [pattern, expected] : patterns) {
        EXPECT_EQ(t.ToString(pattern), expected) << pattern;
    }
    // yyyy pads to four digits, so year 5 becomes 0005 and dates written this way still sort as
    // text.
    EXPECT_EQ(DateTime(5, 6, 7).ToString("yyyy/MM/dd"), "0005/06/07");
}

TEST(DateTimeTest, ParsesTheStoredFormsStrictly) {
    // This overload is handed the day to use for a bare time, which keeps the table independent of
    // any clock.
    const DateTime today(2030, 6, 15);
    // Slashes allow month first or year first, while dashes go with year first. Month, day and
    // hour may have one digit, minutes and seconds need two, and outer white space is ignored.
    const std::pair<const char*, DateTime> good[] = {
        {"02/29/2024 07:05:09", DateTime(2024, 2, 29, 7, 5, 9)},
        {"2/29/2024", DateTime(2024, 2, 29)},
        {"2/9/2024 7:05", DateTime(2024, 2, 9, 7, 5, 0)},
        {"  12/31/1999 23:59:59 \n", DateTime(1999, 12, 31, 23, 59, 59)},
        {"01/01/0001 00:00:00", DateTime::MinValue()},
        {"2024-02-29 07:05:09", DateTime(2024, 2, 29, 7, 5, 9)},
        {"2024-02-29T07:05", DateTime(2024, 2, 29, 7, 5, 0)},
        {"2024-2-9", DateTime(2024, 2, 9)},
        {"2024/02/29", DateTime(2024, 2, 29)},
        {"07:05:09", DateTime(2030, 6, 15, 7, 5, 9)},  // a time alone is today's
        {"7:05", DateTime(2030, 6, 15, 7, 5, 0)},
    };
    for (const auto& [text, expected] : good) {
        DateTime parsed;
        EXPECT_TRUE(DateTime::TryParse(text, today, parsed)) << text;
        EXPECT_EQ(parsed, expected) << text;
    }
    // Near misses of the accepted forms: mixed separators, month first with dashes, a T after a
    // month-first date, a two-digit year, and fractions of a second.
    const char* bad[] = {"", "abc", "02/30/2024", "2/29/2023", "13/01/2024", "00/10/2024", "02/29/24",
                         "1/1/10000", "0000-01-01", "2024-02-29 24:00:00", "2024-02-29 7:60",
                         "2024-02-29 07:05:9", "2024-02/29", "02-29-2024", "2024-02-29x",
                         "02/29/2024T07:05", "07:05:09 PM", "12:5", "123/1/2024", "2024-02-29  7:05:09x",
                         "02/29/2024 07:05:09.5"};
    for (const char* text : bad) {
        // The starting value differs from both the default date and today's, so a parser that
        // cleared or half filled its output before failing would be noticed.
        const DateTime untouched(2011, 11, 11);
        DateTime parsed = untouched;
        EXPECT_FALSE(DateTime::TryParse(text, today, parsed)) << text;
        EXPECT_EQ(parsed, untouched) << text;
    }
}

TEST(DateTimeTest, EveryStoredTextReadsBackAsItsValue) {
    // The start and the step are whole seconds. That matters because the stored form has no
    // milliseconds, and a fraction would be lost on the way through text.
    DateTime t(1999, 12, 31, 23, 59, 59);
    for (int i = 0; i < 200; ++i) {
        DateTime back;
        ASSERT_TRUE(DateTime::TryParse(t.ToString(), back)) << t.ToString();
        EXPECT_EQ(back, t);
        ASSERT_TRUE(DateTime::TryParse(t.ToShortDateString(), back)) << t.ToShortDateString();
        // A date without a time reads back as midnight, hence the comparison with Date instead of
        // t itself.
        EXPECT_EQ(back, t.Date());
        t = t.AddSeconds(86400 * 3 + 3671);  // walks through every month and many hours
    }
    // A time alone is read as today's, by the engine's clock.
    auto engine = EngineAt(DateTime(2031, 7, 4, 23, 59, 59));
    DateTime time;
    // With no day passed in, the date comes from the engine's clock. The engine is not named
    // again, yet it must stay alive past this call for 4 July 2031 to appear.
    ASSERT_TRUE(DateTime::TryParse(DateTime(2024, 1, 1, 18, 30, 5).ToLongTimeString(), time));
    EXPECT_EQ(time, DateTime(2031, 7, 4, 18, 30, 5));
}

}  // namespace
}  // namespace engine
