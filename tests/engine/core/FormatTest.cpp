/*
 * Checks the number formatting, parsing and composite patterns of the engine's text layer, all in
 * one fixed culture with a point for decimals and a comma for groups. The single-value functions
 * are tested first, since the pattern items express the same forms through codes such as F2 or N0.
 * Two contracts recur throughout: a failed parse leaves its output as it was, and a pattern that
 * cannot be applied comes back as its own text. Most tests are tables run through one loop, so a
 * new case is usually just a new row.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(FormatTest, FormatsNumbersAndPatternsInTheFixedCulture) {
    EXPECT_EQ(FormatGeneral(1234.5678, 7), "1234.568");
    EXPECT_EQ(FormatFixed(3.14159, 2), "3.14");
    EXPECT_EQ(FormatNumber(1234567.0, 0), "1,234,567");
    // 61.25 is an exact tie at one decimal and goes away from zero to 61.3.
    EXPECT_EQ(Format("{0} got {1:N0} points in {2:F1} s", "Ann", 12345, 61.25), "Ann got 12,345 points in 61.3 s");

    int cell = 0;
    EXPECT_TRUE(TryParseWholeFloatAsInt("3.0", cell));
    EXPECT_EQ(cell, 3);
}

// ---- General and round-trip forms ----

struct GeneralCase {
    double value;
    // Counts significant digits, not decimals: 1234.5678 with 7 gives 1234.568.
    int digits;
    const char* expected;
};

TEST(FormatTest, GeneralFormRoundsToSignificantDigitsAndSwitchesToScientific) {
    // The choice of notation must follow the rounding: 9999999.5 has seven whole digits, but
    // rounding to seven gives 10000000, whose exponent 7 reaches the limit, so it prints as 1E+07.
    // Ties are judged on the exact binary value, which is why 0.125 goes up while 1.005, stored
    // slightly low, goes down.
    const GeneralCase cases[] = {
        // Whole values of up to n digits print as plain digits.
        {270.0, 7, "270"},
        {-30.0, 7, "-30"},
        {1234567.0, 7, "1234567"},
        {0.0, 7, "0"},
        {-0.0, 7, "-0"},
        // A float's exact value widened to double still prints short.
        {static_cast<double>(0.1f), 7, "0.1"},
        {static_cast<double>(12.3f), 7, "12.3"},
        {1.0 / 3.0, 7, "0.3333333"},
        {1.0 / 3.0, 15, "0.333333333333333"},
        {0.1, 17, "0.10000000000000001"},
        // Scientific from exponent n (after rounding) and below 1E-04.
        {12345678.0, 7, "1.234568E+07"},
        {9999999.5, 7, "1E+07"},
        {1e15, 15, "1E+15"},
        {123456789012345.0, 15, "123456789012345"},
        {123456789012345678.0, 15, "1.23456789012346E+17"},
        {0.0001, 7, "0.0001"},
        {0.00001, 7, "1E-05"},
        {-0.000012, 3, "-1.2E-05"},
        {1e300, 7, "1E+300"},
        {5e-324, 7, "4.940656E-324"},
        // Exact ties go away from zero; values just below a tie go down.
        {2.5, 1, "3"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {1.005, 3, "1"},  // 1.00499999999999989...
        {0.35, 1, "0.3"}, // 0.34999999999999997...
        // Digit counts of 0 or less fall back to the round-trip form.
        {0.1, 0, "0.1"},
    };
    for (const GeneralCase& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, c.digits), c.expected) << c.value << " G" << c.digits;
    }
}

TEST(FormatTest, SpecialValuesHaveNamesInEveryForm) {
    // NaN and the infinities have no digits to round or pad, so precision, standard codes and
    // custom patterns alike must give way to the name.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatGeneral(nan, 7), "NaN");
    EXPECT_EQ(FormatGeneral(inf, 7), "Infinity");
    EXPECT_EQ(FormatRoundTrip(-inf), "-Infinity");
    EXPECT_EQ(FormatRoundTrip(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatFixed(-inf, 2), "-Infinity");
    EXPECT_EQ(FormatNumber(nan, 0), "NaN");
    EXPECT_EQ(Format("{0:F2}|{0:#}|{0:E}", inf), "Infinity|Infinity|Infinity");
}

TEST(FormatTest, RoundTripIsShortestAndScientificAtTheTypesPrecision) {
    // The shortest digits that read back as the same double are used, up to 17 of them. Plain
    // notation ends at exponent 15: 1E+14 is written out in full, 1E+15 is not.
    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-1.5, "-1.5"},
        {-0.0, "-0"},
        {100000000000000.0, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001234, "1.234E-05"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    };
    for (const auto& [value, expected] : doubles) {
        EXPECT_EQ(FormatRoundTrip(value), expected) << value;
    }
    // Floats need their own overload. Widened to double, 0.1f would need 0.10000000149011612 to be
    // told from its neighbours, while 0.1 is enough among floats. Scientific form starts at
    // exponent 7 here, so 1234567 stays plain and 12345678 does not.
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.2345678E+07"},
        {1e7f, "1E+07"},
        {0.00001f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
    };
    for (const auto& [value, expected] : floats) {
        EXPECT_EQ(FormatRoundTrip(value), expected) << value;
    }
}

TEST(FormatTest, RoundTripAndSeventeenDigitsReadBackBitForBit) {
    // The fixed seed makes the engine yield the same sequence on each run, so a failing value can
    // be reproduced.
    std::mt19937_64 random(20240229);
    for (int i = 0; i < 4000; ++i) {
        // Reinterpreting random bits spreads the samples over the whole range of exponents and
        // both signs, which drawing from a numeric interval would not do.
        const double d = std::bit_cast<double>(random());
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Bit patterns that are NaN or infinite are skipped: the text NaN cannot carry a payload,
        // so its bits need not come back.
        if (std::isfinite(d)) {
            double back = 0.0;
            ASSERT_TRUE(TryParseDouble(FormatRoundTrip(d), back)) << FormatRoundTrip(d);
            // Bits are compared instead of values because -0.0 == 0.0 is true and would hide a
            // lost sign.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(d)) << FormatRoundTrip(d);
            // Seventeen significant digits are enough to identify any double, so the longer
            // general form must survive the trip just as the shortest one does.
            ASSERT_TRUE(TryParseDouble(FormatGeneral(d, 17), back)) << FormatGeneral(d, 17);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(d)) << FormatGeneral(d, 17);
        }
        if (std::isfinite(f)) {
            float back = 0.0f;
            ASSERT_TRUE(TryParseFloat(FormatRoundTrip(f), back)) << FormatRoundTrip(f);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << FormatRoundTrip(f);
        }
    }
}

// ---- Fixed, grouped and integer forms ----

TEST(FormatTest, FixedAndGroupedFormsRoundHalfAwayFromZero) {
    // One row feeds both functions, whose results may differ only in the group commas; the
    // rounding has to be identical.
    struct Case {
        double value;
        int decimals;
        const char* fixed;
        const char* grouped;
    };
    // Grouping must come after rounding, because rounding can add a digit: 999.5 with no decimals
    // becomes 1000 and then 1,000. The row with 20 decimals shows that digits come from the exact
    // binary value and are not filled up with zeros.
    const Case cases[] = {
        {0.0, 2, "0.00", "0.00"},
        {1234.5, 2, "1234.50", "1,234.50"},
        {1234567.891, 2, "1234567.89", "1,234,567.89"},
        {-1234567.891, 0, "-1234568", "-1,234,568"},
        {999.5, 0, "1000", "1,000"},
        {999999.996, 2, "1000000.00", "1,000,000.00"},
        {0.5, 0, "1", "1"},
        {1.5, 0, "2", "2"},
        {2.5, 0, "3", "3"},
        {-2.5, 0, "-3", "-3"},
        {0.125, 2, "0.13", "0.13"},
        {1.005, 2, "1.00", "1.00"},     // just below the tie
        {0.0049, 2, "0.00", "0.00"},
        {0.005, 2, "0.01", "0.01"},     // 0.005000000000000000104...
        {-0.001, 2, "-0.00", "-0.00"},  // the sign survives rounding to zero
        {-0.0, 1, "-0.0", "-0.0"},
        {0.1, 20, "0.10000000000000000555", "0.10000000000000000555"},
        {123.0, 0, "123", "123"},
        {123.456, -3, "123", "123"},    // negative counts act as 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.fixed) << c.value << " F" << c.decimals;
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.grouped) << c.value << " N" << c.decimals;
    }
}

TEST(FormatTest, IntegerFormPadsDigitsAfterTheSign) {
    // The count covers digits only, so -5 with 2 gives -05, and it is a minimum that never cuts a
    // longer number. The smallest 64-bit value has no positive counterpart in its type, so its
    // digits cannot be found by simply negating it.
    const std::tuple<std::int64_t, int, const char*> cases[] = {
        {5, 2, "05"},
        {-5, 2, "-05"},
        {123, 2, "123"},
        {0, 1, "0"},
        {0, 0, "0"},
        {7, 5, "00007"},
        {std::numeric_limits<std::int64_t>::min(), 1, "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::max(), 1, "9223372036854775807"},
    };
    for (const auto& [value, digits, expected] : cases) {
        EXPECT_EQ(FormatInteger(value, digits), expected) << value << " D" << digits;
    }
}

// ---- Parsing ----

TEST(FormatTest, IntegerParsingChecksSyntaxAndRange) {
    // Outer white space, a leading sign and leading zeros are accepted, and both ends of the int
    // range are included.
    const std::pair<const char*, int> good[] = {
        {"7", 7}, {"-12", -12}, {"+5", 5}, {" \t42\r\n", 42}, {"-0", 0}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int>::min()},
    };
    for (const auto& [text, expected] : good) {
        int value = 99;
        EXPECT_TRUE(TryParseInt(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // Besides broken syntax, the list holds the first value past each end of the range and one too
    // long even for 64 bits. Group commas are refused although FormatNumber writes them, so
    // grouped output cannot be read back here.
    const char* bad[] = {"", " ", "+", "-", "2147483648", "-2147483649", "99999999999999999999",
                         "1.0", "1e3", "0x10", "12a", "1 2", "--1", "1,000", "\xD9\xA3"};
    for (const char* text : bad) {
        // 99 is a marker that none of the texts could produce, so a stray 0 written on failure
        // would show up.
        int value = 99;
        EXPECT_FALSE(TryParseInt(text, value)) << text;
        EXPECT_EQ(value, 99) << "written on failure: " << text;
    }

    std::int64_t wide = 0;
    EXPECT_TRUE(TryParseInt64("9223372036854775807", wide));
    EXPECT_EQ(wide, std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(TryParseInt64("-9223372036854775808", wide));
    EXPECT_EQ(wide, std::numeric_limits<std::int64_t>::min());
    // 4294967296 is 2^32, which would turn into 0 if the value passed through 32 bits on the way.
    EXPECT_TRUE(TryParseInt64(" 4294967296 ", wide));
    EXPECT_EQ(wide, 4294967296LL);
    EXPECT_FALSE(TryParseInt64("9223372036854775808", wide));
    EXPECT_FALSE(TryParseInt64("-9223372036854775809", wide));
    // 2^64 wraps to exactly 0 in unsigned 64-bit arithmetic, so overflow has to be caught while
    // digits are gathered, not judged from the final number.
    EXPECT_FALSE(TryParseInt64("18446744073709551616", wide));
}

TEST(FormatTest, FloatingPointParsingAcceptsTheInvariantForms) {
    // A number too small for a double succeeds as zero and keeps its sign, as -1e-400 does,
    // whereas one too large fails. The two range errors therefore have to be told apart.
    const std::pair<const char*, double> good[] = {
        {"1.5", 1.5}, {"-2", -2.0}, {"1e-3", 0.001}, {".5", 0.5}, {"5.", 5.0}, {"+1E+2", 100.0},
        {"  3.25\t", 3.25}, {"0.1", 0.1}, {"-0", -0.0}, {"1e-400", 0.0}, {"-1e-400", -0.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
    };
    for (const auto& [text, expected] : good) {
        double value = 99.0;
        EXPECT_TRUE(TryParseDouble(text, value)) << text;
        // Comparing bits tells -0.0 from 0.0, which an ordinary comparison treats as equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << text;
    }
    double nan = 0.0;
    // NaN stands outside the table because it is unequal even to itself and its bits are not fixed
    // by the text.
    EXPECT_TRUE(TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));

    // Several of these are forms that the C library's strtod accepts, such as inf, nan(1) and
    // hexadecimal floats, so handing the text to it unchecked would let them in.
    const char* bad[] = {"", ".", "-", "e5", "1e", "1e+", "1.2.3", "1,5", "1 000", "--1", "inf",
                         "nan(1)", "0x1p3", "1e400", "-1e400", "1.5f", "Infinityx"};
    for (const char* text : bad) {
        double value = 99.0;
        EXPECT_FALSE(TryParseDouble(text, value)) << text;
        EXPECT_EQ(value, 99.0) << "written on failure: " << text;
    }

    float single = 0.0f;
    EXPECT_TRUE(TryParseFloat("0.1", single));
    EXPECT_EQ(single, 0.1f);
    EXPECT_TRUE(TryParseFloat("3.4028235e38", single));
    EXPECT_EQ(single, std::numeric_limits<float>::max());
    // 1e39 is a fine double but lies above the largest float, about 3.4E+38, so the range check
    // must use the target type.
    EXPECT_FALSE(TryParseFloat("1e39", single));
    EXPECT_TRUE(TryParseFloat("-1e-50", single));
    // The equality alone would pass for either zero; signbit shows that the minus sign outlived
    // the underflow.
    EXPECT_TRUE(std::signbit(single) && single == 0.0f);
}

TEST(FormatTest, IntegerCellsAcceptWholeFloats) {
    // Floats just above 3 are about 2.4E-07 apart, so 3.0000001 is nearest to 3 itself and counts
    // as whole, while 3.001 is many steps away.
    const std::pair<const char*, int> good[] = {
        {"7", 7}, {"7.0", 7}, {"-0", 0}, {"-3.0", -3}, {" 12.000 ", 12}, {"1e2", 100},
        {"3.0000001", 3},  // within single-precision tolerance
        {"-2147483648.0", std::numeric_limits<int>::min()},
    };
    for (const auto& [text, expected] : good) {
        int value = 99;
        EXPECT_TRUE(TryParseWholeFloatAsInt(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // 2147483648.0 is whole but one past the largest int. Casting such a value is undefined in
    // C++, so the range has to be checked first, and the same goes for NaN and Infinity.
    const char* bad[] = {"7.5", "-0.5", "3.001", "2147483648.0", "1e10", "NaN", "Infinity", "abc", ""};
    for (const char* text : bad) {
        int value = 99;
        EXPECT_FALSE(TryParseWholeFloatAsInt(text, value)) << text;
        EXPECT_EQ(value, 99) << text;
    }
}

// ---- Composite patterns ----

struct PatternCase {
    const char* pattern;
    std::vector<FormatArg> args;
    // Stays null in the table of failing patterns, where the pattern itself is the expected
    // output.
    const char* expected;
};

TEST(FormatTest, PatternItemsFormatTheirArguments) {
    // Hexadecimal of a negative number follows the argument's own width: -1 as an int gives eight
    // F digits, as a 64-bit integer sixteen. F, N and P default to two decimals and E to six.
    // Custom patterns drop the sign of a value that rounds to zero, so -0.001 gives 0.00 where F2
    // gives -0.00. Arguments that no item uses are accepted, as the extra 0 beside 1234 shows.
    const PatternCase cases[] = {
        {"{0} and {1}", {1, "two"}, "1 and two"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0}", {true}, "True"},
        {"{0}", {false}, "False"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {12345678.0f}, "1.2345678E+07"},
        {"{0}", {-0.0}, "-0"},
        {"{0}", {std::uint64_t{18446744073709551615u}}, "18446744073709551615"},
        {"{0}", {static_cast<const char*>(nullptr)}, ""},
        // Escapes.
        {"{{0}}", {7}, "{0}"},
        {"{{{0}}}", {7}, "{7}"},
        {"}}{{", {}, "}{"},
        // Alignment counts characters, not bytes.
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,2}]", {12345}, "[12345]"},
        {"[{0,7}]", {"\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"}, "[  \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7]"},
        {"[{0 , -4 :D2}]", {3}, "[03  ]"},
        // Standard formats on integers.
        {"{0:D3}|{1:d3}", {7, -7}, "007|-007"},
        {"{0:X}|{0:x4}|{1:X}|{2:X}", {255, -1, std::int64_t{-1}}, "FF|00ff|FFFFFFFF|FFFFFFFFFFFFFFFF"},
        {"{0:F}|{0:F0}|{0:N}", {1234, 0}, "1234.00|1234|1,234.00"},
        {"{0:E}|{0:e2}", {1234, 0}, "1.234000E+003|1.23e+003"},
        {"{0:G}|{0:G3}|{0:g2}", {12345, 0}, "12345|1.23E+04|1.2e+04"},
        {"{0:P0}", {1}, "100 %"},
        // Standard formats on floating-point values.
        {"{0:F2}|{0:N1}|{0:E3}|{0:G3}", {-1234.5678}, "-1234.57|-1,234.6|-1.235E+003|-1.23E+03"},
        {"{0:P}|{0:P1}", {0.12345}, "12.35 %|12.3 %"},
        {"{0:E}", {0.0}, "0.000000E+000"},
        {"{0:e2}", {0.000123}, "1.23e-004"},
        {"{0:G}|{0:G7}", {0.1f}, "0.1|0.1"},
        // Custom patterns.
        {"{0:0.00}|{0:0.##}|{0:#}|{0:00000}", {3.14159}, "3.14|3.14|3|00003"},
        {"{0:0.0#}|{0:#.##}|{0:#,##0.00}", {1234.5}, "1234.5|1234.5|1,234.50"},
        {"{0:#}|{0:0.#}|{0:#.#}", {0.0}, "|0|"},
        {"{0:0.00}|{1:0.00}", {-0.001, -2.5}, "0.00|-2.50"},
        {"{0:#,#}|{0:0}", {1234567, 0}, "1,234,567|1234567"},
        // Texts and Booleans ignore formats.
        {"{0:D5}|{1:F2}", {"abc", true}, "abc|True"},
    };
    for (const PatternCase& c : cases) {
        std::string out;
        EXPECT_TRUE(TryFormatPattern(c.pattern, c.args, out)) << c.pattern;
        EXPECT_EQ(out, c.expected) << c.pattern;
    }
}

TEST(FormatTest, PatternsThatDoNotFitTheirArgumentsComeBackUnchanged) {
    // Spaces are allowed after the index but not before it, so { 0} fails although {0 , -4 :D2}
    // works. D and X look at the argument's type, not its value: 2.0 is refused even though it is
    // whole.
    const PatternCase cases[] = {
        {"{1}", {1}, nullptr},
        {"{0} {1}", {}, nullptr},
        {"{0", {1}, nullptr},
        {"{", {}, nullptr},
        {"a } b", {}, nullptr},
        {"{a}", {1}, nullptr},
        {"{ 0}", {1}, nullptr},
        {"{-1}", {1}, nullptr},
        {"{0,}", {1}, nullptr},
        {"{0,x}", {1}, nullptr},
        {"{0;5}", {1}, nullptr},
        {"{0:{}", {1}, nullptr},
        {"{0:F2", {1}, nullptr},
        {"{1000000}", {1}, nullptr},
        {"{0,1000000}", {1}, nullptr},
        {"{0:D2}", {2.0}, nullptr},   // D and X are for integers only
        {"{0:X}", {1.5f}, nullptr},
        {"{0:Z}", {1}, nullptr},      // unknown standard format
        {"{0:C2}", {1}, nullptr},
        {"{0:F100}", {1}, nullptr},   // digit counts stop at 99
        {"{0:0.0%}", {1}, nullptr},   // custom patterns hold only 0 # . ,
        {"{0:0,}", {1}, nullptr},
        {"ok {0} then {1}", {1}, nullptr},
    };
    for (const PatternCase& c : cases) {
        // The old content makes sure that failure overwrites the output instead of leaving or
        // extending it.
        std::string out = "stale";
        EXPECT_FALSE(TryFormatPattern(c.pattern, c.args, out)) << c.pattern;
        // The output is the whole pattern, never a partly filled text: in the last row {0} could
        // be formatted, but the missing {1} undoes that as well.
        EXPECT_EQ(out, c.pattern);
        // FormatPattern has no success flag, so getting the pattern back is the only sign of
        // failure its caller sees.
        EXPECT_EQ(FormatPattern(c.pattern, c.args), c.pattern);
    }
    EXPECT_EQ(Format("{0} {1}", 1), "{0} {1}");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, VariadicFormatTakesEveryArgumentKind) {
    const std::string name = "Kai";
    const std::string_view tag = "vip";
    // Passing a short through int would widen it, yet X must print FFFF, so the original 16-bit
    // width has to reach the formatter.
    const short small = -1;
    // An unsigned char is treated as a number and prints 200, not as a character.
    const unsigned char byte = 200;
    // 2^40 does not fit in 32 bits, so the printed 1099511627776 proves that the full width is
    // kept.
    const long long big = 1LL << 40;
    // The temporary string lives until the end of the full expression, so it is still there while
    // Format reads its arguments.
    EXPECT_EQ(Format("{0} {1} {2:X} {3} {4} {5} {6}", name, tag, small, byte, big, 2.5f, std::string("tmp")),
              "Kai vip FFFF 200 1099511627776 2.5 tmp");
}

}  // namespace
}  // namespace engine
