/*
 * Turns UTF-8 text in logical order into text that can be drawn as it stands. Fix splits it at
 * newlines and sends each line through FixLine, which hides format placeholders, filters marks and
 * digits, has FriBidi compute levels, join, shape and reorder, then puts the placeholders back. If
 * FriBidi fails, the line is returned as it came in. No state is kept between calls.
 */
#include "engine/ui/RtlText.h"

#include <fribidi.h>

#include <vector>

#include "engine/core/Text.h"

namespace engine::ui {

namespace {

// Tests whole blocks, so Arabic marks and Arabic-Indic digits count as well as letters.
// Presentation forms are included too, so text already put through Fix would be reordered again by
// a second pass.
bool IsRtl(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsTashkeel(char32_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || (c >= 0x06E7 && c <= 0x06E8) ||
           (c >= 0x06EA && c <= 0x06ED);
}

// Private-use stand-ins for placeholders: strong left-to-right, so a placeholder stays one unit.
constexpr char32_t kPlaceholderBase = 0xF0000;

// Replaces "{digits}" and "{digits:format}" by stand-ins, remembering the originals.
std::u32string HidePlaceholders(const std::u32string& line, std::vector<std::u32string>& hidden) {
    std::u32string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Only a brace followed by a digit can open a placeholder. "a{0}b{1:N2}" becomes a,
        // U+F0000, b, U+F0001, while "{name}" or an unclosed "{0" is copied character by
        // character.
        if (line[i] == U'{' && i + 1 < line.size() && line[i + 1] >= U'0' && line[i + 1] <= U'9') {
            const std::size_t close = line.find(U'}', i);
            if (close != std::u32string::npos) {
                hidden.push_back(line.substr(i, close - i + 1));
                out.push_back(kPlaceholderBase + static_cast<char32_t>(hidden.size() - 1));
                i = close;
                continue;
            }
        }
        out.push_back(line[i]);
    }
    return out;
}

std::u32string FixLine(const std::u32string& logical, const RtlText::Options& o) {
    bool rtl = false;
    for (char32_t c : logical) rtl = rtl || IsRtl(c);
    if (!rtl) return logical;

    std::vector<std::u32string> hidden;
    std::u32string line = HidePlaceholders(logical, hidden);
    std::u32string prepared;
    prepared.reserve(line.size());
    for (char32_t c : line) {
        // Filtering comes before the arrays below are sized, so their indexes match the filtered
        // text. Placeholders are already hidden, so the 0 in "{0}" is not converted, while a plain
        // 7 becomes U+0667.
        if (!o.showTashkeel && IsTashkeel(c)) continue;
        if (o.useHinduNumbers && c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
        prepared.push_back(c);
    }
    const FriBidiStrIndex n = static_cast<FriBidiStrIndex>(prepared.size());
    // A line made up only of dropped marks ends here, empty.
    if (n == 0) return prepared;
    std::vector<FriBidiChar> str(prepared.begin(), prepared.end());
    std::vector<FriBidiCharType> types(static_cast<std::size_t>(n));
    std::vector<FriBidiBracketType> brackets(static_cast<std::size_t>(n));
    std::vector<FriBidiLevel> levels(static_cast<std::size_t>(n));
    std::vector<FriBidiArabicProp> joining(static_cast<std::size_t>(n));
    fribidi_get_bidi_types(str.data(), n, types.data());
    fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
    // Fixed to right-to-left, so a line that opens with a Latin word is still laid out from the
    // right.
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) {
        return logical;
    }
    // Joining looks at neighbouring letters in logical order, so it must come before the
    // reordering, which rearranges str in place.
    fribidi_get_joining_types(str.data(), n, joining.data());
    fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), n, joining.data(), str.data());
    if (fribidi_reorder_line(flags, types.data(), n, 0, base, levels.data(), str.data(), nullptr) == 0) return logical;

    std::u32string out;
    out.reserve(str.size());
    for (FriBidiChar c : str) {
        // The second letter of a lam-alef ligature is left as a filler.
        if (c == 0xFEFF) continue;
        if (c >= kPlaceholderBase && c < kPlaceholderBase + hidden.size()) {
            out += hidden[c - kPlaceholderBase];
            continue;
        }
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

}  // namespace

std::string RtlText::Fix(std::string_view text, const Options& options) {
    const std::u32string all = Utf8ToCodepoints(text);
    std::u32string out;
    out.reserve(all.size());
    std::size_t start = 0;
    // The <= lets a trailing newline survive: "a\n" gives "a", the newline, then one empty line
    // that ends the loop.
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        out += FixLine(all.substr(start, end - start), options);
        if (end == all.size()) break;
        out.push_back(U'\n');
        start = end + 1;
    }
    return CodepointsToUtf8(out);
}

bool RtlText::ContainsRtl(std::string_view text) {
    for (char32_t c : Utf8ToCodepoints(text)) {
        if (IsRtl(c)) return true;
    }
    return false;
}

}  // namespace engine::ui
