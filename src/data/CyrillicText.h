#pragma once
// src/data/CyrillicText.h — tests for Cyrillic characters and texts (which need a font of their own).
//
// Cyrillic is the code points U+0400 to U+052F, U+1C80 to U+1C8F, U+2DE0 to U+2DFF and U+A640 to
// U+A69F. Texts are UTF-8.

#include <string_view>

namespace data {

class CyrillicText {
public:
    static bool IsCyrillic(char32_t c);
    static bool ContainsCyrillic(std::string_view text);
    // Among the characters that are neither white space, punctuation nor digits, whether the
    // Cyrillic share reaches the threshold; false for a text without such characters.
    static bool IsMostlyCyrillic(std::string_view text, float threshold);
};

}  // namespace data
