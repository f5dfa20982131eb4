/*
 * Converts numbers to text, text to numbers, and fills composite patterns such as "{0,-8:F2}".
 * Each number to print becomes a sign plus a string of decimal digits with an exponent; rounding
 * works on that string, and the writers lay it out as positional, grouped or scientific text.
 * Patterns go through one item parser, which passes each argument to a standard letter format or a
 * custom "#,##0.00" style. Parsers report failure through their result and write the output
 * argument on success alone. The functions share no mutable state, and the decimal point and the
 * comma are the same in any locale.
 */
#include "engine/core/Format.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

// Sections:
//   [Digits]     exact decimal digits of a number and rounding them
//   [Writers]    digits to positional, grouped and scientific text
//   [Numbers]    the public number-to-text functions
//   [Parsing]    the public text-to-number functions
//   [Patterns]   format strings and composite patterns

namespace engine {

namespace {

// ---- [Digits] ---------------------------------------------------------------------------------

constexpr int MaxFormatDigits = 99;

// A non-negative decimal: digits d1 d2 ... with value d1.d2d3... x 10^exponent.
// No leading zeros; zero has no digits. Trailing zeros may be present.
struct Digits {
    std::string digits;
    int exponent = 0;

    // Zero is the empty string, so code that reads a first digit has to check this or go through
    // DigitAt, which supplies '0'.
    bool IsZero() const { return digits.empty(); }
};

// Reads fmt's or to_chars' output for a non-negative number: "123.4500", "1.25e-07", "7e+15".
Digits ParseDigits(std::string_view text) {
    Digits d;
    int beforePoint = -1;
    int exponent = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            d.digits.push_back(c);
        } else if (c == '.') {
            beforePoint = static_cast<int>(d.digits.size());
        } else if (c == 'e' || c == 'E') {
            std::size_t from = i + 1;
            if (from < text.size() && text[from] == '+') ++from;
            // from_chars does not accept a leading '+', which is why the sign was stepped over
            // above. A '-' is left for it to read.
            std::from_chars(text.data() + from, text.data() + text.size(), exponent);
            break;
        }
    }
    if (beforePoint < 0) beforePoint = static_cast<int>(d.digits.size());
    // For all-zero text the search gives npos, and the min turns that into the full length, so the
    // erase leaves the empty form of zero.
    const std::size_t leading = std::min(d.digits.find_first_not_of('0'), d.digits.size());
    d.digits.erase(0, leading);
    // The exponent is the place of the first digit kept. "0.0042" collects 00042 with one digit
    // before the point; three zeros go, so 1 - 3 - 1 = -3, and 42 reads as 4.2 x 10^-3. "1.25e-07"
    // gives 1 - 0 - 1 - 7 = -7.
    d.exponent = d.digits.empty() ? 0 : beforePoint - static_cast<int>(leading) - 1 + exponent;
    return d;
}

// The largest 64-bit value has 20 digits, so the buffer cannot run out. Parsing the text again
// brings 0 to the empty form that IsZero expects.
Digits IntegerDigits(std::uint64_t magnitude) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    return ParseDigits(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Keeps the first `keep` digits, rounding half away from zero on the digit after them. The
// digits must be exact (or at least exact in deciding the rounding).
void RoundDigits(Digits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // With a negative count the first digit lies at least two places below the last place kept, so
    // the value is under a tenth of that place and rounds to zero.
    if (keep < 0) {
        d = Digits{};
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    // The carry turns trailing nines into zeros and raises the digit before them. When nothing is
    // left to raise, a new leading 1 moves the exponent up: 9.96 kept to two digits goes 99, 00,
    // 100 with exponent 1, which is 10.0. The result may therefore hold one digit more than asked.
    // With keep 0 the loop is skipped and the same branch turns 0.005, rounded to two decimals,
    // into 0.01.
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    // Digits that were all cut away, or are all zeros, must become the canonical zero with
    // exponent 0, since IsZero looks at emptiness alone.
    if (d.digits.find_first_not_of('0') == std::string::npos) d = Digits{};
}

// The exponent counts from the first digit, so dropping zeros at the end leaves the value as it
// was: 1200 becomes 12 with exponent 3.
void StripTrailingZeros(Digits& d) {
    const std::size_t last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
}

// Index of the digit that decides rounding to `count` significant digits, or to `count`
// digits after the point when `fraction` is set.
int KeepCount(const Digits& d, int count, bool fraction) { return fraction ? d.exponent + 1 + count : count; }

// Digits of a finite non-negative double, rounded half away from zero. fmt rounds
// correctly but sends exact ties to even, so the digits are asked for one place further,
// where a correctly rounded digit other than 5 already decides the direction; only a 5 there
// may hide a tie (or a value just below one) and needs the exact expansion (a double has at
// most 767 significant and 1074 fractional digits).
Digits RoundDouble(double magnitude, int count, bool fraction) {
    // The e form prints one digit before the point, so a precision of count yields count + 1
    // significant digits, while the f form needs count + 1 to get the same extra place.
    Digits d = ParseDigits(fraction ? fmt::format("{:.{}f}", magnitude, count + 1)
                                    : fmt::format("{:.{}e}", magnitude, count));
    int keep = KeepCount(d, count, fraction);
    // 2.675 to two decimals prints first as "2.675", where the 5 looks like a tie. The exact
    // expansion starts 2.67499, so the second pass rounds down to 2.67. 0.125 is a true tie and
    // becomes 0.13.
    if (keep >= 0 && keep < static_cast<int>(d.digits.size()) && d.digits[static_cast<std::size_t>(keep)] == '5') {
        d = ParseDigits(fraction ? fmt::format("{:.1100f}", magnitude) : fmt::format("{:.800e}", magnitude));
        // The exact text can have another leading place than the rounded one, so the position is
        // worked out again from the new exponent.
        keep = KeepCount(d, count, fraction);
    }
    RoundDigits(d, keep);
    return d;
}

// Without a precision, to_chars writes the fewest digits that read back as the same double, so the
// result is used unrounded.
Digits ShortestDigits(double magnitude) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    return ParseDigits(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// The float overload must stay separate: the shortest digits of 0.1f are 1, but the same value
// widened to double needs 0.10000000149011612.
Digits ShortestDigits(float magnitude) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    return ParseDigits(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// A value to format: an exact integer or a floating-point number.
struct Number {
    bool negative = false;
    bool integer = false;
    bool single = false;  // a float: its shortest form is the float's own
    // Holds the absolute value when integer is set; otherwise value holds it. The sign is kept in
    // negative, so the digit code never meets a minus.
    std::uint64_t magnitude = 0;
    double value = 0.0;

    bool IsFinite() const { return integer || std::isfinite(value); }
};

Number FromDouble(double value, bool single) {
    Number n;
    // signbit rather than a comparison with zero, so that -0.0 also counts as negative.
    n.negative = std::signbit(value);
    n.single = single;
    n.value = std::fabs(value);
    return n;
}

Number FromInt(std::int64_t value) {
    Number n;
    n.integer = true;
    n.negative = value < 0;
    // Negating through unsigned keeps INT64_MIN defined.
    n.magnitude = n.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return n;
}

Number FromUInt(std::uint64_t value) {
    Number n;
    n.integer = true;
    n.magnitude = value;
    return n;
}

// Integers come as exact digits, so a single rounding pass is right for them; doubles need the tie
// check of RoundDouble.
Digits Rounded(const Number& n, int count, bool fraction) {
    if (!n.integer) return RoundDouble(n.value, count, fraction);
    Digits d = IntegerDigits(n.magnitude);
    RoundDigits(d, KeepCount(d, count, fraction));
    return d;
}

// ---- [Writers] --------------------------------------------------------------------------------

char DigitAt(const Digits& d, int index) {
    // Places outside the stored digits read as '0'. Writers depend on this for the zeros of 1200
    // (digits 12), for those between the point and the 5 in 0.05 (negative index), and for the
    // value zero.
    return (index >= 0 && index < static_cast<int>(d.digits.size())) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

void AppendGrouped(std::string& out, std::string_view integerPart) {
    for (std::size_t i = 0; i < integerPart.size(); ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three:
        // 1234567 gets one with 6 left and one with 3 left. The test on i prevents a leading comma
        // in 123456.
        if (i > 0 && (integerPart.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(integerPart[i]);
    }
}

// Integer part (at least `minIntegerDigits`, which may be 0) without sign.
std::string IntegerPart(const Digits& d, int minIntegerDigits) {
    std::string part;
    // A value below 1 has a negative exponent and adds nothing here. Zero has exponent 0 and would
    // add one digit, so it is excluded; with a minimum of 0 both give empty text, as the custom
    // pattern "#.##" needs to write 0.5 as ".5".
    for (int i = 0; i <= d.exponent && !d.IsZero(); ++i) part.push_back(DigitAt(d, i));
    if (static_cast<int>(part.size()) < minIntegerDigits) {
        part.insert(0, static_cast<std::size_t>(minIntegerDigits) - part.size(), '0');
    }
    return part;
}

// Positional text with exactly `decimals` digits after the point.
void AppendFixed(std::string& out, const Digits& d, int decimals, bool grouped) {
    const std::string integerPart = IntegerPart(d, 1);
    if (grouped) {
        AppendGrouped(out, integerPart);
    } else {
        out += integerPart;
    }
    if (decimals > 0) {
        out.push_back('.');
        // The digit for decimal place k has index exponent + k. For 0.05 (digit 5, exponent -2), k
        // = 1 asks for index -1 and gets '0', and k = 2 reaches the 5.
        for (int k = 1; k <= decimals; ++k) out.push_back(DigitAt(d, d.exponent + k));
    }
}

void AppendExponent(std::string& out, char e, int exponent, int minDigits) {
    out.push_back(e);
    out.push_back(exponent < 0 ? '-' : '+');
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// Scientific text with `decimals` mantissa digits after the point, or all digits when -1.
void AppendScientific(std::string& out, const Digits& d, int decimals, char e, int minExponentDigits) {
    const int shown = decimals < 0 ? static_cast<int>(d.digits.size()) - 1 : decimals;
    out.push_back(DigitAt(d, 0));
    if (shown > 0) {
        out.push_back('.');
        for (int k = 1; k <= shown; ++k) out.push_back(DigitAt(d, k));
    }
    AppendExponent(out, e, d.IsZero() ? 0 : d.exponent, minExponentDigits);
}

// The general form of digits already rounded and stripped of trailing zeros.
std::string ComposeGeneral(Digits d, bool negative, int scientificFrom, char e) {
    StripTrailingZeros(d);
    std::string out;
    if (negative) out.push_back('-');
    if (d.IsZero()) {
        out.push_back('0');
    } else if (d.exponent >= scientificFrom || d.exponent < -4) {
        AppendScientific(out, d, -1, e, 2);
    } else {
        // The decimals needed are the digits behind the point. Digits 125 with exponent -1 give 3
        // + 1 - 1 = 3, or 0.125; digits 12 with exponent 3 give -2, raised to 0, and the text is
        // 1200.
        const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent - 1);
        AppendFixed(out, d, decimals, false);
    }
    return out;
}

// Leaves out untouched when the value is finite, so callers can carry on with the same string.
bool SpecialValue(double value, std::string& out) {
    if (std::isnan(value)) {
        out = "NaN";
    } else if (std::isinf(value)) {
        out = value < 0 ? "-Infinity" : "Infinity";
    } else {
        return false;
    }
    return true;
}

int ClampDigits(int digits, int low) { return std::clamp(digits, low, MaxFormatDigits); }

}  // namespace

// ---- [Numbers] --------------------------------------------------------------------------------

std::string FormatGeneral(double value, int significantDigits) {
    std::string out;
    if (SpecialValue(value, out)) return out;
    if (significantDigits <= 0) return FormatRoundTrip(value);
    const int n = ClampDigits(significantDigits, 1);
    // The number of significant digits is also the limit for scientific form: 1234.5 with 3 digits
    // has exponent 3, so it prints as "1.23E+03" and not as 1230.
    return ComposeGeneral(RoundDouble(std::fabs(value), n, false), std::signbit(value), n, 'E');
}

std::string FormatRoundTrip(double value) {
    std::string out;
    if (SpecialValue(value, out)) return out;
    return ComposeGeneral(ShortestDigits(std::fabs(value)), std::signbit(value), 15, 'E');
}

std::string FormatRoundTrip(float value) {
    std::string out;
    if (SpecialValue(value, out)) return out;
    // The float limit is 7, so 1234567 is positional and ten million prints as "1E+07". fabs keeps
    // the type float here, which selects the float overload of ShortestDigits.
    return ComposeGeneral(ShortestDigits(std::fabs(value)), std::signbit(value), 7, 'E');
}

namespace {

std::string FixedText(double value, int decimals, bool grouped) {
    std::string out;
    if (SpecialValue(value, out)) return out;
    const int count = ClampDigits(decimals, 0);
    // The sign is taken before rounding, so -0.001 with two decimals gives "-0.00".
    if (std::signbit(value)) out.push_back('-');
    AppendFixed(out, RoundDouble(std::fabs(value), count, true), count, grouped);
    return out;
}

}  // namespace

std::string FormatFixed(double value, int decimals) { return FixedText(value, decimals, false); }

std::string FormatNumber(double value, int decimals) { return FixedText(value, decimals, true); }

std::string FormatInteger(std::int64_t value, int minDigits) {
    const Number n = FromInt(value);
    std::string out;
    if (n.negative) out.push_back('-');
    // The minus is not part of the minimum width: -7 with three digits gives "-007".
    out += IntegerPart(IntegerDigits(n.magnitude), ClampDigits(minDigits, 1));
    return out;
}

// ---- [Parsing] --------------------------------------------------------------------------------

namespace {

// Optional sign and digits between white space; the magnitude may not exceed the limit of
// its sign (one more for a negative number, as two's complement allows).
bool ParseInteger(std::string_view text, std::uint64_t limitPositive, bool& negative, std::uint64_t& magnitude) {
    text = Trim(text);
    negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    const std::uint64_t limit = limitPositive + (negative ? 1 : 0);
    magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests magnitude * 10 + digit against the limit without computing it, as that could wrap.
        // For int, 2147483648 has 214748364 before its last digit: the positive limit gives
        // (2147483647 - 8) / 10 = 214748363 and refuses it, while the negative limit gives
        // 214748364 and lets it through.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

// Decimal exponent of the leading non-zero digit of a validated number text, saturated; only
// its sign matters, to tell an overflow from an underflow.
long long LeadingExponent(std::string_view text) {
    const std::size_t mantissaEnd = std::min(text.find_first_of("eE"), text.size());
    long long integerDigits = 0;
    long long firstNonZero = -1;  // index among all mantissa digits
    long long index = 0;
    bool seenPoint = false;
    for (std::size_t k = 0; k < mantissaEnd; ++k) {
        if (text[k] == '.') {
            seenPoint = true;
            continue;
        }
        if (!seenPoint) ++integerDigits;
        if (firstNonZero < 0 && text[k] != '0') firstNonZero = index;
        ++index;
    }
    long long exponent = 0;
    if (mantissaEnd < text.size()) {
        std::size_t k = mantissaEnd + 1;
        bool negative = false;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
        // Saturation keeps a very long exponent from overflowing. The loop reads characters as
        // digits unchecked, so the text must have passed IsNumberText first.
        for (; k < text.size(); ++k) exponent = std::min(exponent * 10 + (text[k] - '0'), 1000000LL);
        if (negative) exponent = -exponent;
    }
    // "1e400" gives 1 - 1 - 0 + 400 = 400. "0.001e2" has one integer digit and its first non-zero
    // digit at index 3, so 1 - 1 - 3 + 2 = -1, matching 0.1.
    return integerDigits - 1 - firstNonZero + exponent;
}

// Digits with an optional point, at least one digit, then an optional exponent.
bool IsNumberText(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i == start) return false;
    }
    return i == text.size();
}

// Shared by float and double. The sign is removed first and applied at the end, so it works for
// "-Infinity" too; NaN returns early and ignores it.
template <typename T>
bool ParseFloating(std::string_view text, T& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    T value{};
    if (EqualsIgnoreCase(text, "Infinity")) {
        value = std::numeric_limits<T>::infinity();
    } else if (EqualsIgnoreCase(text, "NaN")) {
        out = std::numeric_limits<T>::quiet_NaN();
        return true;
    } else {
        if (!IsNumberText(text)) return false;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
        if (result.ec == std::errc::result_out_of_range) {
            // from_chars reports too large and too small with the same error. Overflow fails the
            // parse, while a number too small for the type becomes zero and keeps its sign.
            if (LeadingExponent(text) > 0) return false;
            value = T(0);
        } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
            return false;
        }
    }
    out = negative ? -value : value;
    return true;
}

}  // namespace

bool TryParseInt(std::string_view text, int& out) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ParseInteger(text, static_cast<std::uint64_t>(std::numeric_limits<int>::max()), negative, magnitude)) {
        return false;
    }
    // The negation is done in 64 bits because the magnitude 2^31 of the smallest int does not fit
    // a positive int.
    out = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

bool TryParseInt64(std::string_view text, std::int64_t& out) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ParseInteger(text, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), negative, magnitude)) {
        return false;
    }
    // Through unsigned arithmetic so that the magnitude 2^63 gives INT64_MIN without overflow.
    out = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

bool TryParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }

bool TryParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }

bool TryParseWholeFloatAsInt(std::string_view text, int& out) {
    // Plain integers are tried first to keep them exact: a float cannot hold 16777217. The float
    // path then accepts forms such as "3.0" and "1e3".
    if (TryParseInt(text, out)) return true;
    float value = 0.0f;
    if (!TryParseFloat(text, value) || !std::isfinite(value)) return false;
    const float truncated = std::trunc(value);
    // 2^31 is exactly representable, so this keeps the cast below in range.
    if (truncated < -2147483648.0f || truncated >= 2147483648.0f) return false;
    // The tolerance is relative, about a millionth of the value, so 3.5 is refused. Its tiny floor
    // matters for zero, where the relative part is 0 and the strict comparison below would
    // otherwise refuse an exact match.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(value), std::fabs(truncated)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    if (!(std::fabs(value - truncated) < tolerance)) return false;
    out = static_cast<int>(truncated);
    return true;
}

// ---- [Patterns] -------------------------------------------------------------------------------

namespace {

// A custom pattern of '0', '#', '.' and ','; false for anything else.
bool AppendCustom(std::string& out, const Number& n, std::string_view format) {
    // Counts the placeholders first and writes nothing until the whole pattern is accepted. In
    // "#,##0.00" there are four integer places with the first '0' at index 3, and two required
    // decimals.
    int integerPlaceholders = 0;
    int firstIntegerZero = -1;
    int fractionPlaceholders = 0;
    int requiredFraction = 0;
    bool point = false;
    bool grouped = false;
    bool commaPending = false;
    for (char c : format) {
        if (c == '0' || c == '#') {
            if (point) {
                ++fractionPlaceholders;
                if (c == '0') requiredFraction = fractionPlaceholders;
            } else {
                if (c == '0' && firstIntegerZero < 0) firstIntegerZero = integerPlaceholders;
                ++integerPlaceholders;
                if (commaPending) grouped = true;
                commaPending = false;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && !point && integerPlaceholders > 0) {
            commaPending = true;
        } else {
            return false;
        }
    }
    // A comma right before the point or at the end would scale by 1000: not supported.
    if (commaPending || integerPlaceholders + fractionPlaceholders == 0) return false;

    const Digits d = Rounded(n, fractionPlaceholders, true);
    // Every place from the first '0' up to the point must be shown, even a '#': "#,##0" needs 4 -
    // 3 = 1 digit, and "0#" needs 2.
    const int minInteger = firstIntegerZero < 0 ? 0 : integerPlaceholders - firstIntegerZero;
    const std::string integerPart = IntegerPart(d, minInteger);
    std::string fractionPart;
    for (int k = 1; k <= fractionPlaceholders; ++k) fractionPart.push_back(DigitAt(d, d.exponent + k));
    // Zeros are removed from the end down to the last '0' placeholder. With "0.0#", 1.5 stays
    // "1.5" and 2 becomes "2.0"; with "0.##", 2 loses all decimals and then the point.
    while (static_cast<int>(fractionPart.size()) > requiredFraction && fractionPart.back() == '0') {
        fractionPart.pop_back();
    }
    // Unlike the F and N formats, a value that rounds to zero loses its minus here.
    if (n.negative && !d.IsZero()) out.push_back('-');
    if (grouped) {
        AppendGrouped(out, integerPart);
    } else {
        out += integerPart;
    }
    if (!fractionPart.empty()) {
        out.push_back('.');
        out += fractionPart;
    }
    return true;
}

// Hex digits of an integer argument in its own width, so negative values read as the type's
// two's complement.
std::string HexText(const FormatArg& arg, bool upper) {
    std::uint64_t bits = 0;
    if (arg.GetKind() == FormatArg::Kind::UInt) {
        bits = arg.UIntValue();
    } else {
        bits = static_cast<std::uint64_t>(arg.IntValue());
        // Sign extension filled the upper bits, so they are masked off: -1 from a 4-byte type
        // reads FFFFFFFF. Width 8 is left out because a shift by 64 is undefined.
        if (arg.ByteWidth() < 8) bits &= (std::uint64_t{1} << (8 * arg.ByteWidth())) - 1;
    }
    return upper ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
}

// A standard format "L" or "Ldd" (letter and up to two digits), or false for a custom one.
bool SplitStandard(std::string_view format, char& letter, int& digits) {
    const bool isLetter = !format.empty() && ((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z'));
    if (!isLetter || format.size() > 3) return false;
    digits = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        // -1 means that no digits were given, which lets each letter choose its own default; "F0"
        // gives 0 and is different from "F".
        digits = (digits < 0 ? 0 : digits * 10) + (format[i] - '0');
    }
    letter = format[0];
    return true;
}

bool AppendNumber(std::string& out, const FormatArg& arg, const Number& n, std::string_view format) {
    if (!n.IsFinite()) {
        std::string special;
        // The stored value is an absolute one, so the sign is put back to tell "-Infinity" from
        // "Infinity".
        SpecialValue(n.negative ? -n.value : n.value, special);
        out += special;
        return true;
    }
    if (format.empty()) {
        if (n.integer) {
            if (n.negative) out.push_back('-');
            out += IntegerPart(IntegerDigits(n.magnitude), 1);
        } else {
            // The value was widened from a float, so the cast back is exact and brings out the
            // float's own short digits.
            out += ComposeGeneral(n.single ? ShortestDigits(static_cast<float>(n.value)) : ShortestDigits(n.value),
                                  n.negative, n.single ? 7 : 15, 'E');
        }
        return true;
    }
    char letter = 0;
    int digits = -1;
    if (!SplitStandard(format, letter, digits)) return AppendCustom(out, n, format);

    const bool upper = letter >= 'A' && letter <= 'Z';
    const char e = upper ? 'E' : 'e';
    switch (upper ? letter : static_cast<char>(letter - ('a' - 'A'))) {
        case 'D':
            if (!n.integer) return false;
            if (n.negative) out.push_back('-');
            out += IntegerPart(IntegerDigits(n.magnitude), std::max(digits, 1));
            return true;
        case 'X': {
            if (!n.integer) return false;
            const std::string hex = HexText(arg, upper);
            if (static_cast<int>(hex.size()) < digits) out.append(static_cast<std::size_t>(digits) - hex.size(), '0');
            out += hex;
            return true;
        }
        case 'F':
        case 'N': {
            const int decimals = digits < 0 ? 2 : digits;
            if (n.negative) out.push_back('-');
            AppendFixed(out, Rounded(n, decimals, true), decimals, letter == 'N' || letter == 'n');
            return true;
        }
        case 'P': {
            const int decimals = digits < 0 ? 2 : digits;
            // Percent is a shift of the decimal exponent after rounding two places further, which
            // avoids the error of multiplying a double by 100. For "P0", 0.125 rounds to 0.13 and
            // prints as "13 %". Zero keeps exponent 0, its canonical form.
            Digits d = Rounded(n, decimals + 2, true);
            if (!d.IsZero()) d.exponent += 2;
            if (n.negative) out.push_back('-');
            AppendFixed(out, d, decimals, true);
            out += " %";
            return true;
        }
        case 'E': {
            const int decimals = digits < 0 ? 6 : digits;
            if (n.negative) out.push_back('-');
            // One digit stands before the point, hence decimals + 1 significant digits. 12345.678
            // with "E2" gives "1.23E+004".
            AppendScientific(out, Rounded(n, decimals + 1, false), decimals, e, 3);
            return true;
        }
        case 'G':
            // Without a precision, or with 0, the result is the same as for an empty format.
            if (digits <= 0) return AppendNumber(out, arg, n, {});
            out += ComposeGeneral(Rounded(n, digits, false), n.negative, digits, e);
            return true;
        default:
            return false;
    }
}

// Text and bool arguments ignore the format, so any format is accepted for them; for numbers an
// unknown one fails the whole pattern.
bool AppendArgument(std::string& out, const FormatArg& arg, std::string_view format) {
    switch (arg.GetKind()) {
        case FormatArg::Kind::Text:
            out += arg.TextValue();
            return true;
        case FormatArg::Kind::Bool:
            out += arg.IntValue() != 0 ? "True" : "False";
            return true;
        case FormatArg::Kind::Int:
            return AppendNumber(out, arg, FromInt(arg.IntValue()), format);
        case FormatArg::Kind::UInt:
            return AppendNumber(out, arg, FromUInt(arg.UIntValue()), format);
        case FormatArg::Kind::Float:
            return AppendNumber(out, arg, FromDouble(arg.FloatingValue(), true), format);
        case FormatArg::Kind::Double:
            return AppendNumber(out, arg, FromDouble(arg.FloatingValue(), false), format);
    }
    return false;
}

constexpr int ItemLimit = 1000000;

// Reads decimal digits at `pos` (at least one) into a value below ItemLimit.
bool ReadItemNumber(std::string_view pattern, std::size_t& pos, int& value) {
    const std::size_t start = pos;
    value = 0;
    while (pos < pattern.size() && pattern[pos] >= '0' && pattern[pos] <= '9') {
        value = value * 10 + (pattern[pos] - '0');
        // Checked after every digit, so value stays far below the int range however many digits
        // follow. The limit also caps the width that an alignment can ask for.
        if (value >= ItemLimit) return false;
        ++pos;
    }
    return pos > start;
}

void SkipSpaces(std::string_view pattern, std::size_t& pos) {
    while (pos < pattern.size() && pattern[pos] == ' ') ++pos;
}

// One item after its opening brace; `pos` ends after the closing brace.
bool AppendItem(std::string& out, std::string_view pattern, std::size_t& pos, std::span<const FormatArg> args) {
    int index = 0;
    if (!ReadItemNumber(pattern, pos, index)) return false;
    SkipSpaces(pattern, pos);
    int alignment = 0;
    if (pos < pattern.size() && pattern[pos] == ',') {
        ++pos;
        SkipSpaces(pattern, pos);
        const bool left = pos < pattern.size() && pattern[pos] == '-';
        if (left) ++pos;
        if (!ReadItemNumber(pattern, pos, alignment)) return false;
        if (left) alignment = -alignment;
        SkipSpaces(pattern, pos);
    }
    std::string_view format;
    if (pos < pattern.size() && pattern[pos] == ':') {
        const std::size_t start = ++pos;
        // The format runs to the first '}', so a doubled brace has no escape meaning inside an
        // item.
        while (pos < pattern.size() && pattern[pos] != '}') {
            if (pattern[pos] == '{') return false;
            ++pos;
        }
        format = pattern.substr(start, pos - start);
    }
    if (pos >= pattern.size() || pattern[pos] != '}') return false;
    ++pos;
    if (index >= static_cast<int>(args.size())) return false;

    // The argument is written to its own string because padding depends on its finished length.
    // Width counts code points, not bytes, so accented UTF-8 text still lines up.
    std::string field;
    if (!AppendArgument(field, args[static_cast<std::size_t>(index)], format)) return false;
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = CodepointLength(field);
    const std::size_t padding = width > length ? width - length : 0;
    // A positive alignment pads in front and a negative one behind: "{0,5}" with 42 gives three
    // spaces and then 42. A longer field is not cut.
    if (alignment > 0) out.append(padding, ' ');
    out += field;
    if (alignment < 0) out.append(padding, ' ');
    return true;
}

}  // namespace

bool TryFormatPattern(std::string_view pattern, std::span<const FormatArg> args, std::string& out) {
    std::string result;
    result.reserve(pattern.size() + 16 * args.size());
    std::size_t pos = 0;
    bool ok = true;
    while (ok && pos < pattern.size()) {
        const char c = pattern[pos];
        if (c == '{' || c == '}') {
            // A doubled brace is looked for before an item, so "{{{0}}}" with 5 reads as an
            // escaped brace, the item and another escaped brace, giving "{5}". A single '}'
            // outside an item is an error.
            if (pos + 1 < pattern.size() && pattern[pos + 1] == c) {
                result.push_back(c);
                pos += 2;
            } else if (c == '{') {
                ++pos;
                ok = AppendItem(result, pattern, pos, args);
            } else {
                ok = false;
            }
        } else {
            const std::size_t next = std::min(pattern.find_first_of("{}", pos), pattern.size());
            result.append(pattern.substr(pos, next - pos));
            pos = next;
        }
    }
    // out is assigned here for the first time, after the pattern and the arguments have been read.
    // On failure it receives the pattern itself, never a half-filled text.
    out = ok ? std::move(result) : std::string(pattern);
    return ok;
}

// Drops the success flag, so a caller with a malformed pattern or a missing argument gets the
// pattern back unchanged.
std::string FormatPattern(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    TryFormatPattern(pattern, args, out);
    return out;
}

}  // namespace engine
