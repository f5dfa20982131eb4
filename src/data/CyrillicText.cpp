/*
 * Decodes UTF-8 text into code points and tests them against four fixed Cyrillic ranges.
 * IsCyrillic is the one test behind both text methods: ContainsCyrillic stops at the first hit,
 * while IsMostlyCyrillic drops white space, punctuation and digits through the local helpers and
 * compares the remaining share with a threshold. No state is kept, so calls may come in any order.
 */
#include "src/data/CyrillicText.h"

#include <string>

#include "engine/core/Text.h"

namespace data {

namespace {

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsWhiteSpace(char32_t c) {
    return c == U' ' || InRange(c, U'\t', U'\r') || c == U'\u0085' || c == U'\u00A0' || c == U'\u1680' ||
           InRange(c, U'\u2000', U'\u200A') || c == U'\u2028' || c == U'\u2029' || c == U'\u202F' ||
           c == U'\u205F' || c == U'\u3000';
}

bool IsDigit(char32_t c) {
    return InRange(c, U'0', U'9') || InRange(c, U'\u0660', U'\u0669') || InRange(c, U'\u06F0', U'\u06F9') ||
           InRange(c, U'\u0966', U'\u096F') || InRange(c, U'\u0E50', U'\u0E59') || InRange(c, U'\uFF10', U'\uFF19');
}

// Unicode punctuation (connector, dash, open, close, quotes, other) of the scripts the game shows;
// ASCII symbols such as + < = > count as letters here, as in the general categories.
bool IsPunctuation(char32_t c) {
    if (c < 0x80) {
        static constexpr std::u32string_view ascii = U"!\"#%&'()*,-./:;?@[\\]_{}";
        return ascii.find(c) != std::u32string_view::npos;
    }
    return c == U'\u00A1' || c == U'\u00A7' || c == U'\u00AB' || c == U'\u00B6' || c == U'\u00B7' ||
           c == U'\u00BB' || c == U'\u00BF' || c == U'\u037E' || c == U'\u0387' || c == U'\u060C' ||
           c == U'\u061B' || c == U'\u061F' || InRange(c, U'\u066A', U'\u066D') || c == U'\u06D4' ||
           InRange(c, U'\u2010', U'\u2027') || InRange(c, U'\u2030', U'\u2043') || InRange(c, U'\u2045', U'\u2051') ||
           InRange(c, U'\u2053', U'\u205E') || InRange(c, U'\u3001', U'\u3003') || InRange(c, U'\u3008', U'\u3011') ||
           InRange(c, U'\u3014', U'\u301F') || InRange(c, U'\uFF01', U'\uFF03') || InRange(c, U'\uFF05', U'\uFF0A') ||
           InRange(c, U'\uFF0C', U'\uFF0F');
}

}  // namespace

bool CyrillicText::IsCyrillic(char32_t c) {
    return InRange(c, U'\u0400', U'\u052F') || InRange(c, U'\u1C80', U'\u1C8F') || InRange(c, U'\u2DE0', U'\u2DFF') ||
           InRange(c, U'\uA640', U'\uA69F');
}

bool CyrillicText::ContainsCyrillic(std::string_view text) {
    for (char32_t c : engine::Utf8ToCodepoints(text)) {
        if (IsCyrillic(c)) return true;
    }
    return false;
}

bool CyrillicText::IsMostlyCyrillic(std::string_view text, float threshold) {
    int letters = 0;
    int cyrillic = 0;
    for (char32_t c : engine::Utf8ToCodepoints(text)) {
        // Skipped characters enter neither count, so "Да 100%" has a share of 2 / 2 = 1. A symbol
        // such as + is not skipped and lowers the share.
        if (IsWhiteSpace(c) || IsPunctuation(c) || IsDigit(c)) continue;
        ++letters;
        if (IsCyrillic(c)) ++cyrillic;
    }
    // The count is tested first, so a text with nothing left gives false and never divides by
    // zero. "Да ok!" leaves four characters, two of them Cyrillic: 0.5 passes a threshold of 0.5
    // and fails 0.6.
    return letters > 0 && static_cast<float>(cyrillic) / static_cast<float>(letters) >= threshold;
}

}  // namespace data
