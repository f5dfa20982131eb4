/*
 * Decodes, encodes, compares and cuts UTF-8 text held as plain bytes. DecodeAt is the one place
 * that judges where a character ends: conversion to code points, counting and substrings all step
 * by the size it reports, so they agree on character boundaries even in malformed input. Encoding
 * goes the other way through AppendUtf8. The case, trimming, splitting and replacing functions
 * work on bytes and keep no position between calls.
 */
#include "engine/core/Text.h"

namespace engine {

namespace {

// A malformed byte gives U+FFFD with size 1, while a U+FFFD really present in the text (EF BF BD)
// has size 3.
struct Decoded {
    char32_t codepoint;
    std::size_t size;  // bytes consumed, at least 1
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// Decodes the sequence at `pos` (which must be inside the text). The ranges of the second
// byte rule out overlong forms, surrogates and values above U+10FFFF, so a sequence that
// passes is always a scalar value; anything else consumes only its first byte.
Decoded DecodeAt(std::string_view text, std::size_t pos) {
    // The cast matters where char is signed: 0xC3 would otherwise be negative and fail the range
    // tests below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80u) {
        return {lead, 1};
    }
    std::size_t size = 0;
    // Any continuation byte is allowed by default; four lead bytes narrow this range.
    unsigned char secondLow = 0x80u;
    unsigned char secondHigh = 0xBFu;
    char32_t value = 0;
    // C0 and C1 are left out because they could only spell values below 0x80: C1 BF would give
    // 0x7F.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        size = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        size = 3;
        value = lead & 0x0Fu;
        // E0 9F BF would be 0x7FF, which fits in two bytes, and ED A0 80 would be the surrogate
        // 0xD800.
        if (lead == 0xE0u) secondLow = 0xA0u;
        if (lead == 0xEDu) secondHigh = 0x9Fu;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        size = 4;
        value = lead & 0x07u;
        // F0 8F BF BF would be 0xFFFF, which fits in three bytes, and F4 90 80 80 would be
        // 0x110000.
        if (lead == 0xF0u) secondLow = 0x90u;
        if (lead == 0xF4u) secondHigh = 0x8Fu;
    } else {
        return {ReplacementCharacter, 1};
    }
    // Must come before the reads below, which would otherwise run past the end of the view.
    if (pos + size > text.size()) {
        return {ReplacementCharacter, 1};
    }
    if (byte(1) < secondLow || byte(1) > secondHigh) {
        return {ReplacementCharacter, 1};
    }
    // Each step appends six payload bits. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
    for (std::size_t i = 1; i < size; ++i) {
        if (!IsContinuation(byte(i))) {
            return {ReplacementCharacter, 1};
        }
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    return {value, size};
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replacing the value before the length is chosen lets U+FFFD take the ordinary three-byte
    // branch.
    if ((cp >= 0xD800u && cp <= 0xDFFFu) || cp > 0x10FFFFu) {
        cp = ReplacementCharacter;
    }
    if (cp < 0x80u) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800u) {
        // The lead byte carries the high bits and each later byte six more: 0xE9 becomes C3 A9.
        out.push_back(static_cast<char>(0xC0u | (cp >> 6)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    } else if (cp < 0x10000u) {
        out.push_back(static_cast<char>(0xE0u | (cp >> 12)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    } else {
        out.push_back(static_cast<char>(0xF0u | (cp >> 18)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 12) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    }
}

// Byte offset of character `index`, or the text's size when the text is shorter.
std::size_t OffsetOfCharacter(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    // Stopping at the end of the text lets an index of npos mean "everything that is left".
    while (index > 0 && pos < text.size()) {
        pos += DecodeAt(text, pos).size;
        --index;
    }
    return pos;
}

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Bytes from 0x80 up pass through, so multi-byte sequences stay intact.
unsigned char LowerAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

}  // namespace

// ---- Code points ----

std::u32string Utf8ToCodepoints(std::string_view text) {
    std::u32string out;
    // A character takes at least one byte, so the byte count is enough room and the string never
    // regrows.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = DecodeAt(text, pos);
        out.push_back(d.codepoint);
        pos += d.size;
    }
    return out;
}

std::string CodepointsToUtf8(std::u32string_view codepoints) {
    std::string out;
    // Only a lower bound: the string grows further when code points need several bytes.
    out.reserve(codepoints.size());
    for (char32_t cp : codepoints) {
        AppendUtf8(out, cp);
    }
    return out;
}

std::size_t CodepointLength(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        pos += DecodeAt(text, pos).size;
    }
    return count;
}

std::string_view CodepointSubstring(std::string_view text, std::size_t start, std::size_t count) {
    // A start past the end yields text.size(), which substr accepts, giving an empty rest instead
    // of an exception.
    const std::size_t begin = OffsetOfCharacter(text, start);
    const std::string_view rest = text.substr(begin);
    // Measured from the start of rest, the offset is a byte length. For "aéb" with start 1 and
    // count 1, rest is "éb" and the offset 2, giving "é".
    return rest.substr(0, OffsetOfCharacter(rest, count));
}

// ---- Case ----

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(LowerAscii(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
    }
    return out;
}

namespace {
// The small letter of a Latin-1 capital's trail byte (after a C3 lead byte); others unchanged.
unsigned char FoldLatin1Trail(unsigned char c) {
    // The range stops at 9E because C3 9F is the sharp s, already a small letter. C3 89 (É)
    // becomes C3 A9 (é).
    return (c >= 0x80u && c <= 0x9Eu && c != 0x97u) ? static_cast<unsigned char>(c + 0x20u) : c;
}
}  // namespace

std::string CaseFoldKey(std::string_view text) {
    std::string key(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = LowerAscii(static_cast<unsigned char>(text[i]));
        // The same two steps as in EqualsIgnoreCase; change both together, or keys and comparison
        // stop agreeing.
        if (i > 0 && static_cast<unsigned char>(text[i - 1]) == 0xC3u) c = FoldLatin1Trail(c);
        key[i] = static_cast<char>(c);
    }
    return key;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Case folding within ASCII and Latin-1 never changes a letter's byte length, so the texts
    // can be compared byte by byte: a Latin-1 capital is C3 80..9E (C3 97 is the multiplication
    // sign, not a letter) and its small letter is the same byte pair with 0x20 added.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = LowerAscii(static_cast<unsigned char>(a[i]));
        unsigned char y = LowerAscii(static_cast<unsigned char>(b[i]));
        // Equal up to here, so a preceding C3 lead byte is the same in both texts.
        if (i > 0 && static_cast<unsigned char>(a[i - 1]) == 0xC3u) {
            x = FoldLatin1Trail(x);
            y = FoldLatin1Trail(y);
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// ---- URLs ----

std::string PercentEncodePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~' || byte == '/';
        if (unreserved) {
            out += c;
        } else {
            // A '%' in the input is encoded too, so a path must be encoded once only: "%20" would
            // become "%2520".
            out += '%';
            // High half first: a space (0x20) gives "%20", and é gives "%C3%A9".
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

// ---- Pieces ----

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsAsciiSpace(text[begin])) ++begin;
    while (end > begin && IsAsciiSpace(text[end - 1])) --end;
    // For text that is all white space the first loop brings begin up to end, so the view is
    // empty.
    return text.substr(begin, end - begin);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // After a trailing separator start equals text.size(), which substr accepts, so "a,"
            // ends with an empty piece.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

std::string Excerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    return std::string(CodepointSubstring(text, 0, limit)) + "...";
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position without moving start, so the loop below would
    // never end.
    if (from.empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // The search resumes in the source after each match, so inserted text is never searched:
    // replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace engine
