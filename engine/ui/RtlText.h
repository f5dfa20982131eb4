#pragma once
// engine/ui/RtlText.h — preparing right-to-left text for a renderer that draws characters in the
// order it is given (every text of this module does).
//
// Fix turns logical-order Arabic text into display form, line by line, on FriBidi: letters take
// their joined presentation forms (initial, medial, final, isolated, lam-alef ligatures), each
// line is reordered into visual order (runs of Latin letters and numbers keep their own order
// inside), brackets are mirrored. Options: tashkeel (harakat) kept or dropped (dropped by
// default), Latin digits turned into Arabic-Indic ones (on by default). Format placeholders such
// as "{0}" or "{1:N2}" come through unchanged, so the result can still be formatted. Lines without
// right-to-left characters are returned as they are.
//
// Pure functions; any thread.

#include <string>
#include <string_view>

namespace engine::ui {

class RtlText {
public:
    struct Options {
        bool showTashkeel = false;
        bool useHinduNumbers = true;
    };
    // The text in display form (see above); invalid UTF-8 bytes become U+FFFD.
    static std::string Fix(std::string_view text, const Options& options);
    static std::string Fix(std::string_view text) { return Fix(text, Options{}); }
    static std::string Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
        return Fix(text, Options{showTashkeel, useHinduNumbers});
    }
    // True when the text holds a right-to-left letter (Hebrew, Arabic and their forms).
    static bool ContainsRtl(std::string_view text);
};

}  // namespace engine::ui
