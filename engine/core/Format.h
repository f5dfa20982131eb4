#pragma once
// engine/core/Format.h — numbers to text, text to numbers, and "{0}" composite patterns.
//
// One fixed culture for the whole process: '.' is the decimal point, ',' the group separator,
// "-" the negative sign, "NaN", "Infinity" and "-Infinity" the special values, "True" and
// "False" the Booleans, and " %" the percent suffix. Nothing here reads the C locale, so saved
// numbers, table cells and texts come out the same on every device.
//
// Rounding: a number is rounded from its exact binary value, halves away from zero
// (2.5 with F0 gives "3", 0.125 with G2 gives "0.13"). A negative floating-point value keeps
// its sign even when it rounds to zero or is -0: -0.0 with G gives "-0", -0.001 with F2 gives
// "-0.00"; so a value read back from its text keeps its sign. Custom patterns ("0.00", "#") are
// the exception: they show no sign when every shown digit is zero.
//
// Nothing here throws or logs. Pure functions without state: any thread may call them.
//
// Sections:
//   [Numbers to text]    general, round-trip, fixed, grouped and integer forms
//   [Text to numbers]    strict parsing of integer and floating-point texts
//   [Composite patterns] "{index[,alignment][:format]}" with FormatArg arguments

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// ---- [Numbers to text] ----------------------------------------------------------------------
//
// Digit counts are clamped to 0..99 (significant digits to 1..99).
// The general form writes at most `significantDigits` significant digits without trailing
// zeros; it switches to scientific form, "1.234568E+15" or "1E-05" (exponent with its sign and
// at least two digits), when the decimal exponent is below -4 or at least the digit count.

// "G<n>": 1234.5678 with 7 gives "1234.568"; a count of 0 or less gives FormatRoundTrip(value).
std::string FormatGeneral(double value, int significantDigits);
// Shortest text that reads back as the same double; scientific from 1E+15 and below 1E-04.
std::string FormatRoundTrip(double value);
// Shortest text that reads back as the same float; scientific from 1E+07 and below 1E-04.
std::string FormatRoundTrip(float value);
// "F<n>": exactly `decimals` digits after the point, no group separators: 1234.5 -> "1234.50".
std::string FormatFixed(double value, int decimals);
// "N<n>": as FormatFixed with ',' between groups of three digits: 1234567.891, 2 -> "1,234,567.89".
std::string FormatNumber(double value, int decimals);
// "D<n>": decimal digits, zero-padded to at least `minDigits`, sign first: -5, 2 -> "-05".
std::string FormatInteger(std::int64_t value, int minDigits = 1);

// ---- [Text to numbers] ----------------------------------------------------------------------
//
// Leading and trailing ASCII white space is allowed, nothing else around the number. No group
// separators. `out` is written only when the call returns true.

// Optional '+' or '-', then decimal digits; false outside the 32-bit range.
bool TryParseInt(std::string_view text, int& out);
// As TryParseInt over the 64-bit range.
bool TryParseInt64(std::string_view text, std::int64_t& out);
// Optional sign, digits with an optional '.' (".5" and "5." are fine), optional exponent
// ("1e-3", "2E+5"); also "Infinity" and "NaN" in any letter case. A magnitude too large for
// a float is false; one too small becomes 0 with the sign kept.
bool TryParseFloat(std::string_view text, float& out);
// As TryParseFloat for a double.
bool TryParseDouble(std::string_view text, double& out);
// A table's integer cell: an integer text, or a float text whose value is whole within
// single-precision tolerance ("3.0" and "3.0000001" give 3; "3.5" is false), truncated
// toward zero; false outside the 32-bit range.
bool TryParseWholeFloatAsInt(std::string_view text, int& out);

// ---- [Composite patterns] -------------------------------------------------------------------
//
// A pattern is text with items "{index[,alignment][:format]}"; "{{" and "}}" stand for single
// braces. Spaces may follow the index and surround the alignment. A positive alignment pads on
// the left to that many characters (code points), a negative one pads on the right; index and
// alignment stay below 1000000.
//
// Formats for integers: D[n], X[n] / x[n] (hex of the value's own width: -1 as an int is
// "FFFFFFFF"), F[n], N[n], E[n] / e[n], G[n] / g[n], P[n] ("12.50 %"), or a custom pattern of
// '0', '#', '.' and ',' ("0.00", "#,##0.#", "#"); the same but D and X for floating-point
// values. F, N and P default to 2 digits and E to 6 ("1.234560E+003": exponent of three
// digits). With no format an integer prints its digits, a double FormatRoundTrip(double) and a
// float FormatRoundTrip(float); a Boolean prints "True" or "False" and a text itself, and both
// ignore any format. NaN and infinities print their names under any format.
//
// A pattern that does not fit its arguments (an index past the end, a lone or unclosed brace,
// an unknown or misplaced format) is a failure: FormatPattern returns the pattern unchanged.

// One argument of a pattern. A text argument is a view: the text must outlive the call.
class FormatArg {
public:
    enum class Kind : std::uint8_t { Int, UInt, Float, Double, Bool, Text };

    template <std::signed_integral T>
    FormatArg(T value) : kind_(Kind::Int), width_(sizeof(T)), int_(value) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T value) : kind_(Kind::UInt), width_(sizeof(T)), uint_(value) {}
    template <std::same_as<bool> T>
    FormatArg(T value) : kind_(Kind::Bool), width_(1), int_(value ? 1 : 0) {}
    FormatArg(float value) : kind_(Kind::Float), width_(sizeof(float)), double_(value) {}
    FormatArg(double value) : kind_(Kind::Double), width_(sizeof(double)), double_(value) {}
    FormatArg(std::string_view text) : kind_(Kind::Text), width_(0), text_(text) {}
    FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
    // A null pointer is an empty text.
    FormatArg(const char* text) : FormatArg(text ? std::string_view(text) : std::string_view()) {}
    // A char would read as a number; pass a text of one character instead.
    FormatArg(char) = delete;
    // The view would dangle in a stored argument list.
    FormatArg(std::string&&) = delete;

    Kind GetKind() const { return kind_; }               // which of the values below is held
    std::int64_t IntValue() const { return int_; }       // Int and Bool (1 or 0)
    std::uint64_t UIntValue() const { return uint_; }    // UInt
    double FloatingValue() const { return double_; }     // Float (widened exactly) and Double
    std::string_view TextValue() const { return text_; } // Text
    int ByteWidth() const { return width_; }             // size of the original integer type

private:
    Kind kind_;
    std::uint8_t width_;
    union {
        std::int64_t int_;
        std::uint64_t uint_;
        double double_;
    };
    std::string_view text_;
};

// Formats the pattern into `out`; false (and `out` holds the pattern) when it does not fit.
bool TryFormatPattern(std::string_view pattern, std::span<const FormatArg> args, std::string& out);
// The formatted text, or the pattern unchanged when it does not fit its arguments.
std::string FormatPattern(std::string_view pattern, std::span<const FormatArg> args);

// Format("{0} of {1}", 3, total): FormatPattern over the arguments as FormatArgs.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatPattern(pattern, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatPattern(pattern, list);
    }
}

}  // namespace engine
