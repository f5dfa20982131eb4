#pragma once
// engine/core/Text.h — UTF-8 text and its one character unit.
//
// Every text in the engine is UTF-8 in a std::string. Wherever a length, an index or a width
// is counted in characters (text lengths, substrings, alignment of formatted fields), the unit
// is the Unicode code point, so a text in Arabic or Cyrillic counts the letters a reader sees,
// not bytes.
//
// Invalid UTF-8 never stops a call: each byte that does not belong to a well-formed sequence
// (a stray continuation byte, a truncated sequence, an overlong form, a surrogate, a value
// above U+10FFFF) counts as one character and decodes to U+FFFD.
//
// Pure functions without state: any thread may call them. Functions that return
// std::string_view return a view into their argument, which must outlive it.
//
// Sections:
//   [Code points]   decoding, encoding, lengths and substrings in characters
//   [Case]          ASCII case mapping and case-blind comparison
//   [Pieces]        trimming, splitting, prefix and suffix tests, replacing

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// ---- [Code points] ------------------------------------------------------------------------

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Decodes UTF-8; each invalid byte becomes one U+FFFD.
std::u32string Utf8ToCodepoints(std::string_view text);
// Encodes code points as UTF-8; a surrogate or a value above U+10FFFF is written as U+FFFD.
std::string CodepointsToUtf8(std::u32string_view codepoints);
// Number of characters of the text (an invalid byte counts as one).
std::size_t CodepointLength(std::string_view text);
// `count` characters from character `start` as a view of the original bytes (invalid bytes are
// kept as they are); clamped to the text, so a start past the end gives an empty view.
std::string_view CodepointSubstring(std::string_view text, std::size_t start,
                                    std::size_t count = std::string_view::npos);

// ---- [Case] -------------------------------------------------------------------------------

// Copy with A-Z mapped to a-z; every other byte unchanged.
std::string ToLowerAscii(std::string_view text);
// Copy with a-z mapped to A-Z; every other byte unchanged.
std::string ToUpperAscii(std::string_view text);
// Equal when the texts match after folding case of ASCII letters and of the Latin-1 letters
// U+00C0..U+00DE / U+00E0..U+00FE; other scripts must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The text with that same folding applied: two texts have equal keys exactly when
// EqualsIgnoreCase holds, so the key can index a table searched ignoring case.
std::string CaseFoldKey(std::string_view text);

// ---- [URLs] -------------------------------------------------------------------------------

// The path with every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) and '/' written as
// %XX, so it can stand as the path of a URL.
std::string PercentEncodePath(std::string_view path);

// ---- [Pieces] -----------------------------------------------------------------------------

// At most `limit` code points of the text for an error line, with "..." when cut: a bad cell or
// value of any size is quoted by its head, never whole.
std::string Excerpt(std::string_view text, std::size_t limit = 40);
// The text without leading and trailing ASCII white space (space, TAB, LF, VT, FF, CR);
// other white space such as U+00A0 stays.
std::string_view Trim(std::string_view text);
// Pieces between separators, empty pieces kept: "a,,b" gives "a", "", "b"; "" gives one "".
std::vector<std::string_view> Split(std::string_view text, char separator);
// Byte-wise prefix test; an empty prefix is always a prefix.
bool StartsWith(std::string_view text, std::string_view prefix);
// Byte-wise suffix test; an empty suffix is always a suffix.
bool EndsWith(std::string_view text, std::string_view suffix);
// Every non-overlapping occurrence of `from`, left to right, replaced by `to`; an empty `from`
// gives the text unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
