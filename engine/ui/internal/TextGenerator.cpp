/*
 * Turns a UTF-8 string, with optional rich-text tags, into placed characters and vertices in two
 * stages. ParseAndShape reads the tags through ApplyTag, picks a font for each character and
 * stores glyphs with advances per pixel of size in a ShapedText. Layout then breaks that text into
 * lines, measures and aligns them, and fills whichever outputs the caller set; it leaves the
 * ShapedText unchanged, so one shaping can serve several boxes or font sizes. The two stages share
 * one indexing rule: each code point has one TextChar, tag characters included, so links, carets
 * and line ranges all use code point indices, and a drawn character's vertices start at four times
 * its index.
 */
#include "engine/ui/internal/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/content/SpriteAtlas.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"

namespace engine::ui::internal {

namespace {

// Covers kana, Han ideographs, Hangul syllables and the fullwidth forms. ParseAndShape allows a
// line break on either side of these, since such text can run on without spaces.
bool IsCjk(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Includes the ideographic space, the no-break space and the zero-width space. The no-break space
// counts here so that it can hang past the line end and drop out of the line's width, but
// ParseAndShape refuses a break after it.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x00A0 || c == 0x200B; }

std::string Trim(std::string_view s) {
    std::string_view t = engine::Trim(s);
    return std::string(t);
}

// Strips one pair of matching quotes; blanks inside the quotes survive because trimming happens
// first. The size test keeps a lone quote character from being taken as both the opening and the
// closing one.
std::string Unquote(std::string_view v) {
    std::string s = Trim(v);
    if (s.size() >= 2 && ((s.front() == '"' && s.back() == '"') || (s.front() == '\'' && s.back() == '\''))) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

// The whole string must be a number: strtof stops at the first character it can't read, so "12px"
// fails on the end test. The finite test turns away "inf", "nan" and overflow. `out` may be
// written even when the result is false.
bool ParseNumber(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end != nullptr && *end == '\0' && std::isfinite(out);
}

// Accepts a listed name or # with six or eight hex digits, in either letter case; `out` is
// untouched on failure.
bool ParseColor(const std::string& value, Color32& out) {
    static const struct {
        const char* name;
        Color32 c;
    } kNames[] = {{"red", {255, 0, 0, 255}},     {"green", {0, 128, 0, 255}},    {"blue", {0, 0, 255, 255}},
                  {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},    {"yellow", {255, 255, 0, 255}},
                  {"cyan", {0, 255, 255, 255}},   {"magenta", {255, 0, 255, 255}}, {"grey", {128, 128, 128, 255}},
                  {"gray", {128, 128, 128, 255}}, {"orange", {255, 165, 0, 255}},  {"purple", {160, 32, 240, 255}},
                  {"lime", {0, 255, 0, 255}},     {"brown", {165, 42, 42, 255}}};
    const std::string v = ToLowerAscii(value);
    for (const auto& n : kNames) {
        if (v == n.name) {
            out = n.c;
            return true;
        }
    }
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    // Checks the digits first because strtoul would accept a sign or blanks and stop quietly at
    // the first bad character.
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return false;
    }
    // At most eight digits remain, so the value fits in 32 bits. The narrowing casts below keep
    // the low byte of each shift: "#ff8000" gives 0xFF8000, hence red 255, green 128 and blue 0.
    const unsigned long x = std::strtoul(v.c_str() + 1, nullptr, 16);
    if (v.size() == 7) {
        out = Color32{static_cast<std::uint8_t>(x >> 16), static_cast<std::uint8_t>(x >> 8), static_cast<std::uint8_t>(x), 255};
    } else {
        out = Color32{static_cast<std::uint8_t>(x >> 24), static_cast<std::uint8_t>(x >> 16),
                      static_cast<std::uint8_t>(x >> 8), static_cast<std::uint8_t>(x)};
    }
    return true;
}

// "key=value key2=value2" attributes of a tag (values may be quoted); false when malformed.
bool ParseAttributes(std::string_view s, std::vector<std::pair<std::string, std::string>>& out) {
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        if (i >= s.size()) break;
        // The key is all text up to the next equals sign, so a word without a value makes the rest
        // of the tag malformed or becomes part of the following key.
        const std::size_t eq = s.find('=', i);
        if (eq == std::string_view::npos) return false;
        std::string key = Trim(s.substr(i, eq - i));
        std::size_t j = eq + 1;
        while (j < s.size() && s[j] == ' ') ++j;
        std::size_t end = j;
        if (j < s.size() && (s[j] == '"' || s[j] == '\'')) {
            // A quoted value may contain blanks. In ` name="a b"` the opening quote is at 6 and
            // the closing one at 10, so `end` becomes 11 and Unquote receives the value with both
            // quotes.
            end = s.find(s[j], j + 1);
            if (end == std::string_view::npos) return false;
            ++end;
        } else {
            while (end < s.size() && s[end] != ' ') ++end;
        }
        if (key.empty()) return false;
        // Repeated keys are all kept in order; ApplyTag walks the list, so the last one wins.
        out.emplace_back(ToLowerAscii(key), Unquote(s.substr(j, end - j)));
        i = end;
    }
    return true;
}

// What the open tags currently ask for. The innermost value is at the back of each vector, and
// `links` holds indices into ShapedText::links. Bold and italic are counts, so nested tags need as
// many closing tags. Each kind closes on its own, which lets tags of different kinds overlap.
struct ParseState {
    std::vector<Color32> colors;
    std::vector<float> sizes;
    std::vector<int> links;
    int bold = 0;
    int italic = 0;
};

// Invalid makes the caller show the tag as plain text. Quad and Sprite also promise that ApplyTag
// has just appended an entry to ShapedText::quads, which the caller finds at the back.
enum class TagResult { Invalid, Ok, Quad, Sprite };

// Tag names are matched on the lower-case copy, while values are cut from `tag` so that link ids
// and sprite names keep their case. Each path that returns Invalid does so before changing `st` or
// `out`, so a rejected tag leaves no trace.
TagResult ApplyTag(const std::string& raw, ParseState& st, ShapedText& out) {
    const std::string tag = Trim(raw);
    if (tag.empty()) return TagResult::Invalid;
    const std::string lower = ToLowerAscii(tag);
    if (lower == "b") {
        ++st.bold;
        return TagResult::Ok;
    }
    if (lower == "i") {
        ++st.italic;
        return TagResult::Ok;
    }
    if (lower == "/b") {
        // A closing tag with nothing open is rejected and so stays visible as text; the other
        // closing tags follow the same rule.
        if (st.bold == 0) return TagResult::Invalid;
        --st.bold;
        return TagResult::Ok;
    }
    if (lower == "/i") {
        if (st.italic == 0) return TagResult::Invalid;
        --st.italic;
        return TagResult::Ok;
    }
    if (lower == "/color") {
        if (st.colors.empty()) return TagResult::Invalid;
        st.colors.pop_back();
        return TagResult::Ok;
    }
    if (lower == "/size") {
        if (st.sizes.empty()) return TagResult::Invalid;
        st.sizes.pop_back();
        return TagResult::Ok;
    }
    if (lower == "/link") {
        if (st.links.empty()) return TagResult::Invalid;
        st.links.pop_back();
        return TagResult::Ok;
    }
    if (lower.rfind("color=", 0) == 0) {
        Color32 c;
        if (!ParseColor(Unquote(tag.substr(6)), c)) return TagResult::Invalid;
        st.colors.push_back(c);
        return TagResult::Ok;
    }
    if (lower.rfind("size=", 0) == 0) {
        float size = 0.0f;
        // Zero is refused because a TextChar size of 0 means that no size tag applies.
        if (!ParseNumber(Unquote(tag.substr(5)), size) || size <= 0.0f) return TagResult::Invalid;
        st.sizes.push_back(size);
        return TagResult::Ok;
    }
    if (lower.rfind("link=", 0) == 0) {
        const std::string id = Unquote(tag.substr(5));
        if (id.empty()) return TagResult::Invalid;
        // The start index is provisional, pointing at the tag itself, and -1 marks a link with no
        // characters yet. ParseAndShape sets both ends once all characters exist.
        out.links.push_back({id, static_cast<int>(out.chars.size()), -1});
        st.links.push_back(static_cast<int>(out.links.size()) - 1);
        return TagResult::Ok;
    }
    if (lower.rfind("sprite", 0) == 0) {
        std::string rest = tag.substr(6);
        std::string name;
        if (!rest.empty() && rest[0] == '=') {
            name = Unquote(rest.substr(1));
        } else {
            std::vector<std::pair<std::string, std::string>> attrs;
            if (!ParseAttributes(rest, attrs)) return TagResult::Invalid;
            for (auto& [k, v] : attrs) {
                if (k == "name") name = v;
            }
        }
        if (name.empty()) return TagResult::Invalid;
        // Size 0 and ratio 1 are placeholders: a sprite is as high as its character size, and
        // CharAdvance takes the proportions from the atlas.
        out.quads.push_back({name, 0.0f, 1.0f, true});
        return TagResult::Sprite;
    }
    // The name must end there or be followed by a blank, so a longer word starting with "quad" is
    // not taken for this tag.
    if (lower.rfind("quad", 0) == 0 && (lower.size() == 4 || lower[4] == ' ')) {
        // Trailing slashes and blanks go first so that the self-closing form parses: "quad size=20
        // width=2 /" leaves size 20 and ratio 2, which CharAdvance turns into 40 pixels.
        std::string rest = tag.substr(4);
        while (!rest.empty() && (rest.back() == '/' || rest.back() == ' ')) rest.pop_back();
        std::vector<std::pair<std::string, std::string>> attrs;
        if (!ParseAttributes(rest, attrs)) return TagResult::Invalid;
        ParsedQuad q;
        for (auto& [k, v] : attrs) {
            if (k == "name") {
                q.name = v;
            } else if (k == "size") {
                // Unlike the size tag, zero is allowed here and means the size of the surrounding
                // text.
                if (!ParseNumber(v, q.size) || q.size < 0.0f) return TagResult::Invalid;
            } else if (k == "width") {
                if (!ParseNumber(v, q.widthRatio) || q.widthRatio < 0.0f) return TagResult::Invalid;
            }
        }
        out.quads.push_back(q);
        return TagResult::Quad;
    }
    return TagResult::Invalid;
}

// Bold is tried before italic, so a font with both faces answers a bold italic request with its
// bold face. The result is a borrowed pointer that stays owned by `font`.
Font* StyledFace(Font& font, bool bold, bool italic) {
    if (bold && font.BoldFace()) return font.BoldFace().get();
    if (italic && font.ItalicFace()) return font.ItalicFace().get();
    return &font;
}

// The face that draws `c`: the styled base face, its fallbacks, the language's fallbacks.
Font* PickFont(Font& base, char32_t c, bool bold, bool italic, bool& synthBold, bool& synthItalic) {
    // Tries one font in two steps: its styled face, then its regular face. Style flags are set
    // when the regular face has to stand in, so that Layout can fake the slant and pass on the
    // weight.
    auto tryFont = [&](Font& f) -> Font* {
        Font* face = StyledFace(f, bold, italic);
        if (face->HasGlyph(c)) {
            synthBold = bold && face == &f && !f.BoldFace();
            synthItalic = italic && face == &f && !f.ItalicFace();
            return face;
        }
        // The styled face exists but lacks this character. The regular face with a synthesised
        // style is preferred to moving on to another font.
        if (face != &f && f.HasGlyph(c)) {
            synthBold = bold;
            synthItalic = italic;
            return &f;
        }
        return nullptr;
    };
    if (Font* f = tryFont(base)) return f;
    for (const auto& fb : base.Fallbacks()) {
        if (Font* f = tryFont(*fb)) return f;
    }
    for (const auto& fb : FontLibrary::CurrentFallbacks()) {
        // The base font has already been tried above, so a list that contains it is not searched
        // twice for it.
        if (fb && fb.get() != &base) {
            if (Font* f = tryFont(*fb)) return f;
        }
    }
    return nullptr;
}

}  // namespace

// Works in passes over `out.chars`: parse tags, settle link ranges, choose fonts, then shape. The
// order matters, since shaping groups characters by the font chosen just before. `out` is emptied
// first but keeps its buffers, so reusing one ShapedText saves allocations.
void ParseAndShape(std::string_view utf8, bool richText, Font& font, StyleFlags style, ShapedText& out) {
    out.chars.clear();
    out.quads.clear();
    out.links.clear();
    out.codepoints = Utf8ToCodepoints(utf8);
    const std::u32string& cps = out.codepoints;
    const std::size_t n = cps.size();
    out.chars.reserve(n);
    ParseState st;
    // The base style counts as one tag already open, which makes a bold text start at 1.
    st.bold = (static_cast<int>(style) & 1) ? 1 : 0;
    st.italic = (static_cast<int>(style) & 2) ? 1 : 0;
    const int baseBold = st.bold, baseItalic = st.italic;
    std::string tag;
    std::size_t i = 0;
    while (i < n) {
        const char32_t c = cps[i];
        if (richText && c == U'<') {
            // The scan gives up at another opening bracket, a newline or 160 code points, so a
            // stray bracket costs bounded work and is then kept as an ordinary character.
            std::size_t j = i + 1;
            while (j < n && j - i < 160 && cps[j] != U'>' && cps[j] != U'<' && cps[j] != U'\n') ++j;
            if (j < n && cps[j] == U'>') {
                tag = CodepointsToUtf8(std::u32string_view(cps).substr(i + 1, j - i - 1));
                // Closing tags of the base style cannot undo it.
                const int boldBefore = st.bold, italicBefore = st.italic;
                const TagResult r = ApplyTag(tag, st, out);
                // In a bold text a stray closing tag takes the count from 1 to 0, below the base,
                // and it is put back to 1. The tag was still accepted, so it is hidden rather than
                // shown.
                if ((st.bold < baseBold) || (st.italic < baseItalic)) {
                    st.bold = boldBefore;
                    st.italic = italicBefore;
                }
                if (r != TagResult::Invalid) {
                    // The tag's characters stay in the list as markup of zero width; dropping them
                    // would shift every later index away from the source text.
                    for (std::size_t k = i; k <= j; ++k) {
                        TextChar m;
                        m.cp = cps[k];
                        m.kind = CharKind::Markup;
                        // Layout takes its base metrics from the first character's font, so a text
                        // that opens with a tag needs one here too.
                        m.font = &font;
                        out.chars.push_back(m);
                    }
                    // The opening bracket's entry becomes the inline object and the rest of the
                    // tag stays markup. For a six-character tag this is the entry six places from
                    // the end.
                    TextChar& first = out.chars[out.chars.size() - (j - i + 1)];
                    if (r == TagResult::Quad || r == TagResult::Sprite) {
                        first.kind = r == TagResult::Quad ? CharKind::Quad : CharKind::Sprite;
                        first.quad = static_cast<int>(out.quads.size()) - 1;
                        first.size = st.sizes.empty() ? 0.0f : st.sizes.back();
                        first.link = st.links.empty() ? -1 : st.links.back();
                        if (!st.colors.empty()) {
                            first.color = st.colors.back();
                            first.hasColor = true;
                        }
                        first.breakAfter = true;
                    }
                    i = j + 1;
                    continue;
                }
            }
        }
        // Also reached by the bracket of a rejected tag; the rest of that tag is then read as
        // normal text.
        TextChar t;
        t.cp = c;
        t.kind = c == U'\n' ? CharKind::Newline : CharKind::Glyph;
        t.size = st.sizes.empty() ? 0.0f : st.sizes.back();
        if (!st.colors.empty()) {
            t.color = st.colors.back();
            t.hasColor = true;
        }
        t.link = st.links.empty() ? -1 : st.links.back();
        t.space = IsSpace(c);
        // A line may end after a blank other than the no-break space, after a hyphen, and on
        // either side of a CJK character. Looking one code point ahead gives the break before CJK:
        // in "a中" the letter itself is marked.
        t.breakAfter = (t.space && c != 0x00A0) || c == U'-' || IsCjk(c) || (i + 1 < n && IsCjk(cps[i + 1]));
        // Bold and italic ride on the font pointer choice below.
        t.synthBold = st.bold > 0;
        // Until the font pass both flags hold the style that was asked for. That pass replaces
        // them with what must be faked.
        t.synthItalic = st.italic > 0;
        out.chars.push_back(t);
        ++i;
    }
    // Link ranges over visible characters.
    for (std::size_t k = 0; k < out.chars.size(); ++k) {
        const TextChar& t = out.chars[k];
        if (t.link < 0 || t.kind == CharKind::Markup) continue;
        ParsedLink& l = out.links[static_cast<std::size_t>(t.link)];
        // The first character found replaces the provisional start. For "<link=a>hi</link>" the
        // start moves from 0 to 8 and the end finishes at 9. A link around nothing but markup
        // keeps -1 as its end.
        if (l.last < 0) l.first = static_cast<int>(k);
        l.last = static_cast<int>(k);
    }

    // Fonts, then shaping in runs of one font.
    Font* previous = &font;
    for (TextChar& t : out.chars) {
        if (t.kind != CharKind::Glyph) continue;
        const bool bold = t.synthBold, italic = t.synthItalic;
        bool synthBold = false, synthItalic = false;
        Font* f = nullptr;
        // A blank stays with the face of the glyph before it where possible, so that words in a
        // fallback font are not cut into separate shaping runs at each space.
        if (t.space && previous->HasGlyph(t.cp)) {
            f = previous;
            synthBold = bold && !previous->BoldFace() && previous == &font;
        } else {
            f = PickFont(font, t.cp, bold, italic, synthBold, synthItalic);
        }
        // No font can draw the character. It is reported and given glyph 0 of the base font's
        // face, so later steps still find a font pointer.
        if (f == nullptr) {
            font.ReportMissing(t.cp);
            f = StyledFace(font, bold, italic);
            t.glyph = 0;
            synthBold = bold && f == &font && !font.BoldFace();
            synthItalic = italic && f == &font && !font.ItalicFace();
        }
        t.font = f;
        t.synthBold = synthBold;
        t.synthItalic = synthItalic;
        previous = f;
    }
    std::size_t k = 0;
    const std::size_t count = out.chars.size();
    while (k < count) {
        if (out.chars[k].kind != CharKind::Glyph) {
            ++k;
            continue;
        }
        Font* f = out.chars[k].font;
        std::size_t end = k + 1;
        while (end < count && out.chars[end].kind == CharKind::Glyph && out.chars[end].font == f) ++end;
        // Shaping takes the code points of this run: markup never splits a run, since markup
        // characters are not glyphs and runs end there.
        std::u32string& run = out.codepoints;
        // This string is the one `cps` refers to, so the source code points are gone from here on.
        // That is fine only because parsing is over and each character carries its own code point.
        run.resize(0);
        for (std::size_t q = k; q < end; ++q) run.push_back(out.chars[q].cp);
        out.glyphs.clear();
        // Clusters come back as positions within `run`, which is why `k` is added below to reach
        // the matching entry in `out.chars`.
        f->Shape(run, 0, run.size(), out.glyphs);
        const std::size_t runLength = end - k;
        std::size_t g = 0;
        while (g < out.glyphs.size()) {
            const std::uint32_t cluster = out.glyphs[g].cluster;
            std::size_t next = g + 1;
            while (next < out.glyphs.size() && out.glyphs[next].cluster == cluster) ++next;
            // The cluster reaches up to where the next one starts, or to the end of the run. This
            // relies on clusters arriving in ascending order.
            const std::size_t clusterEnd =
                next < out.glyphs.size() ? std::min<std::size_t>(out.glyphs[next].cluster, runLength) : runLength;
            std::size_t slot = cluster;
            for (std::size_t h = g; h < next; ++h) {
                const ShapedGlyph& sg = out.glyphs[h];
                // Glyphs of a cluster are dealt out one per character. If one glyph covers three
                // characters, the first takes it with the whole advance and the other two keep
                // advance 0, so the total width is right.
                if (slot < clusterEnd && slot < runLength) {
                    TextChar& t = out.chars[k + slot];
                    // A character its font lacks stays at glyph 0 but still takes the shaped
                    // advance and offset.
                    const bool missing = t.glyph == 0 && !t.font->HasGlyph(t.cp);
                    t.glyph = missing ? 0 : sg.glyph;
                    t.advance = sg.advance;
                    t.offset = sg.offset;
                    ++slot;
                } else if (cluster < runLength) {
                    // More glyphs than characters: the extra advance stays with the cluster.
                    out.chars[k + cluster].advance += sg.advance;
                }
            }
            g = next;
        }
        k = end;
    }
    out.codepoints.clear();
}

// ---- Layout -------------------------------------------------------------------------------

namespace {

// A half-open range of character indices; the newline belongs to the line it ends. Descent is zero
// or negative, as in the font metrics it comes from.
struct LineSpan {
    int start, end;
    float width;
    float ascent, descent, height;
};

float CharSize(const TextChar& c, float base) { return c.size > 0.0f ? c.size : base; }

// Width in pixels at the final size. Stored advances are per pixel of size, so changing the font
// size needs a new Layout but no new shaping.
float CharAdvance(const TextChar& c, const ShapedText& text, float base, const SpriteAtlas* sprites) {
    const float size = CharSize(c, base);
    switch (c.kind) {
        case CharKind::Glyph:
            return c.advance * size;
        case CharKind::Quad: {
            const ParsedQuad& q = text.quads[static_cast<std::size_t>(c.quad)];
            const float s = q.size > 0.0f ? q.size : size;
            return s * q.widthRatio;
        }
        case CharKind::Sprite: {
            const ParsedQuad& q = text.quads[static_cast<std::size_t>(c.quad)];
            std::shared_ptr<Sprite> sp = sprites != nullptr && sprites->HasSprite(q.name) ? sprites->GetSprite(q.name) : nullptr;
            // The sprite is as high as the text size and keeps its proportions: 64 by 32 at size
            // 20 is 40 wide. A name missing from the atlas, or a sprite without height, takes a
            // square.
            const float ratio = sp && sp->GetRect().height > 0.0f ? sp->GetRect().width / sp->GetRect().height : 1.0f;
            return size * ratio;
        }
        case CharKind::Markup:
        case CharKind::Newline:
            return 0.0f;
    }
    return 0.0f;
}

// Four transparent vertices at one point, with no triangles. They keep the rule of four vertices
// per character, on which the 4 * i offset given out with inline quads depends.
void EmitEmpty(VertexHelper& vh, float x, float y) {
    UIVertex v;
    v.position = Vector3(x, y, 0.0f);
    v.color = Color32{255, 255, 255, 0};
    for (int i = 0; i < 4; ++i) vh.AddVert(v);
}

}  // namespace

// Y points up, so lines go down from the top of the rectangle. Without `vh` the same steps run but
// no vertices are made, which serves for measuring.
void Layout(ShapedText& text, const LayoutParams& p, LayoutResult& result, VertexHelper* vh) {
    const std::vector<TextChar>& chars = text.chars;
    const int n = static_cast<int>(chars.size());
    const float base = p.fontSize;
    const float maxWidth = p.rect.width;
    Font* mainFont = n > 0 ? chars[0].font : nullptr;

    // 1. Lines.
    static thread_local std::vector<LineSpan> lines;
    // The buffers persist per thread to save allocations, so the lines of the last call must go;
    // `adv` needs no clearing because each element is overwritten.
    lines.clear();
    static thread_local std::vector<float> adv;
    adv.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) adv[static_cast<std::size_t>(i)] = CharAdvance(chars[static_cast<std::size_t>(i)], text, base, p.sprites);
    int lineStart = 0, lastBreak = -1;
    float x = 0.0f;
    auto pushLine = [&](int start, int end) { lines.push_back({start, end, 0.0f, 0.0f, 0.0f, 0.0f}); };
    for (int i = 0; i < n; ++i) {
        const TextChar& c = chars[static_cast<std::size_t>(i)];
        if (c.kind == CharKind::Newline) {
            pushLine(lineStart, i + 1);
            lineStart = i + 1;
            lastBreak = -1;
            x = 0.0f;
            continue;
        }
        const float w = adv[static_cast<std::size_t>(i)];
        // Blanks never start a new line but hang past the edge. Requiring x above 0 leaves at
        // least one character on a line even if it is wider than the box, and the 0.01 absorbs
        // rounding in the sum.
        if (p.wrap && w > 0.0f && x + w > maxWidth + 0.01f && x > 0.0f && !c.space) {
            // With 10-pixel characters and a width of 100, "aaaaaaa bbbb" overflows at the third
            // b. The last break is the blank at 7, so the line is 0 to 8 and the two b's already
            // passed move down, making x 20 before the current one is added.
            if (lastBreak >= lineStart) {
                pushLine(lineStart, lastBreak + 1);
                lineStart = lastBreak + 1;
                x = 0.0f;
                for (int k = lineStart; k < i; ++k) x += adv[static_cast<std::size_t>(k)];
            } else {
                // The line holds no break point, so the word is cut right before this character.
                pushLine(lineStart, i);
                lineStart = i;
                x = 0.0f;
            }
            lastBreak = -1;
        }
        x += w;
        if (c.breakAfter) lastBreak = i;
    }
    // An empty text, or one ending in a newline, still gets a last line, so there is a height and
    // a place for the caret. The empty test comes before the look at the last character, which
    // would not exist when n is 0.
    if (lineStart < n || lines.empty() || chars[static_cast<std::size_t>(n - 1)].kind == CharKind::Newline) {
        pushLine(lineStart, n);
    }

    // 2. Line metrics.
    const FontMetrics baseMetrics = mainFont != nullptr ? mainFont->Metrics(base) : FontMetrics{base * 0.8f, -base * 0.2f, base};
    float totalHeight = 0.0f, widest = 0.0f;
    for (LineSpan& l : lines) {
        float width = 0.0f, trailing = 0.0f;
        float ascent = 0.0f, descent = 0.0f, height = 0.0f;
        bool any = false;
        for (int i = l.start; i < l.end; ++i) {
            const TextChar& c = chars[static_cast<std::size_t>(i)];
            const float w = adv[static_cast<std::size_t>(i)];
            if (c.kind == CharKind::Markup || c.kind == CharKind::Newline) continue;
            width += w;
            // Sums the blanks since the last non-blank so they can be taken off the line's width.
            // With 10-pixel characters, "ab" and two spaces give 40 less 20, and centring ignores
            // the spaces. Markup is skipped above, so a closing tag after the blanks doesn't end
            // the sum.
            trailing = c.space ? trailing + w : 0.0f;
            const float size = CharSize(c, base);
            const FontMetrics m = c.font != nullptr ? c.font->Metrics(size) : baseMetrics;
            float a = m.ascender, d = m.descender, h = m.lineHeight;
            if (c.kind == CharKind::Quad || c.kind == CharKind::Sprite) {
                const ParsedQuad& q = text.quads[static_cast<std::size_t>(c.quad)];
                const float s = q.size > 0.0f && c.kind == CharKind::Quad ? q.size : size;
                // An inline object stands on the baseline, so the line must reach at least its
                // height above it and still have room for the descent below; d is negative, so s -
                // d adds it.
                a = std::max(a, s);
                h = std::max(h, s - d);
            }
            ascent = std::max(ascent, a);
            descent = std::min(descent, d);
            height = std::max(height, h);
            any = true;
        }
        // A line of nothing but markup or a newline takes the base font's metrics, otherwise blank
        // lines would collapse to zero height.
        if (!any) {
            ascent = baseMetrics.ascender;
            descent = baseMetrics.descender;
            height = baseMetrics.lineHeight;
        }
        l.width = width - trailing;
        l.ascent = ascent;
        l.descent = descent;
        l.height = height * p.lineSpacing;
        totalHeight += l.height;
        widest = std::max(widest, l.width);
    }
    // Both sizes cover all lines, including those that truncation leaves undrawn below, so a
    // caller can learn how much room the full text needs.
    result.width = widest;
    result.height = totalHeight;

    // The alignment value is read as row times three plus column: 5 gives column 2, right, and row
    // 1, middle.
    const int alignX = static_cast<int>(p.alignment) % 3;
    const int alignY = static_cast<int>(p.alignment) / 3;
    float top = p.rect.YMax();
    // Text taller than the box gives a negative difference, so it sticks out equally at both ends:
    // 120 in a box of 100 starts 10 above the top.
    if (alignY == 1) top -= (p.rect.height - totalHeight) * 0.5f;
    if (alignY == 2) top -= p.rect.height - totalHeight;

    // 3. Placement and vertices.
    if (result.lines != nullptr) result.lines->clear();
    if (result.links != nullptr) {
        result.links->clear();
        // Copied in the same order, so a character's link index works on the result as well.
        for (const ParsedLink& l : text.links) result.links->push_back(TextLink{l.id, l.first, l.last, {}});
    }
    if (result.quads != nullptr) result.quads->clear();
    if (result.carets != nullptr) result.carets->assign(static_cast<std::size_t>(n) + 1, TextCaretStop{});
    int drawn = 0;
    float lineTop = top;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const LineSpan& l = lines[li];
        const float lineBottom = lineTop - l.height;
        // The first line always draws; later ones only when they fit.
        if (p.truncate && li > 0 && lineBottom < p.rect.y - 0.01f) break;
        // Spare height is split evenly above and below the text. With height 24, ascent 16 and
        // descent -4 the spare is 4, and the baseline lies 18 below the line's top. Tight line
        // spacing gives no negative share.
        const float extra = std::max(0.0f, l.height - (l.ascent - l.descent));
        const float baseline = lineTop - extra * 0.5f - l.ascent;
        float pen = p.rect.x;
        if (alignX == 1) pen += (maxWidth - l.width) * 0.5f;
        if (alignX == 2) pen += maxWidth - l.width;
        if (result.lines != nullptr) result.lines->push_back({l.start, l.end, lineTop, l.height, baseline, l.width});
        auto caretAt = [&](int i, float x) {
            if (result.carets != nullptr) (*result.carets)[static_cast<std::size_t>(i)] = {x, lineTop, lineBottom};
        };
        // Where a line was wrapped, this overwrites the stop the previous line set at its end, so
        // the caret at a wrap belongs to the start of the lower line.
        caretAt(l.start, pen);
        for (int i = l.start; i < l.end; ++i) {
            const TextChar& c = chars[static_cast<std::size_t>(i)];
            const float w = adv[static_cast<std::size_t>(i)];
            // After a line break the caret stands at the start of the next line, set there.
            if (c.kind != CharKind::Newline) caretAt(i + 1, pen + w);
            const float size = CharSize(c, base);
            if (result.links != nullptr && c.link >= 0 && c.kind != CharKind::Markup && c.kind != CharKind::Newline) {
                TextLink& link = (*result.links)[static_cast<std::size_t>(c.link)];
                const FontMetrics m = c.font != nullptr ? c.font->Metrics(size) : baseMetrics;
                const Rect box(pen, baseline + m.descender, w, m.ascender - m.descender);
                // One box per line: a character left of the box's start begins a new one.
                if (!link.boxes.empty() && pen >= link.boxes.back().x - 0.01f &&
                    std::fabs(link.boxes.back().y - box.y) < l.height) {
                    // Growing to the union lets a size change inside the link raise the box as
                    // well as widen it.
                    Rect& b = link.boxes.back();
                    b = Rect::MinMax(std::min(b.x, box.x), std::min(b.y, box.y), std::max(b.XMax(), box.XMax()),
                                     std::max(b.YMax(), box.YMax()));
                } else {
                    link.boxes.push_back(box);
                }
            }
            if (c.kind == CharKind::Quad || c.kind == CharKind::Sprite) {
                const ParsedQuad& q = text.quads[static_cast<std::size_t>(c.quad)];
                const float s = q.size > 0.0f && c.kind == CharKind::Quad ? q.size : size;
                const Rect square(pen, baseline, w, s);
                if (result.quads != nullptr) {
                    // The vertex offset counts from the first vertex this call adds. The entry is
                    // recorded even without `vh`, so inline objects can be placed from a measuring
                    // pass.
                    result.quads->push_back(TextInlineQuad{i, 4 * i, q.name, s, q.widthRatio, q.sprite, square});
                }
                if (vh != nullptr) {
                    std::shared_ptr<Sprite> sp;
                    if (c.kind == CharKind::Sprite && p.sprites != nullptr && p.sprites->HasSprite(q.name)) {
                        sp = p.sprites->GetSprite(q.name);
                    }
                    const int startVert = vh->CurrentVertCount();
                    UIVertex v;
                    v.color = c.hasColor ? c.color : p.color;
                    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
                    if (sp) {
                        uv = sp->UvRect();
                        v.textureSlot = vh->TextureSlot(sp->GetTexture().get());
                        // White keeps the sprite's own colours, while the text's alpha still
                        // applies so that sprites fade with it.
                        v.color = Color32{255, 255, 255, (c.hasColor ? c.color : p.color).a};
                    } else {
                        // A quad, or a sprite that wasn't found, leaves four transparent vertices
                        // and no triangles, holding the place in the vertex order.
                        v.color.a = 0;
                    }
                    const Vector2 corners[4] = {{square.x, square.YMax()}, {square.XMax(), square.YMax()},
                                                {square.XMax(), square.y}, {square.x, square.y}};
                    const Vector2 uvs[4] = {{uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}, {uv.x, uv.y}};
                    for (int k = 0; k < 4; ++k) {
                        v.position = Vector3(corners[k], 0.0f);
                        v.uv0 = Vector4(uvs[k], 0.0f, 0.0f);
                        vh->AddVert(v);
                    }
                    if (sp) {
                        vh->AddTriangle(startVert, startVert + 1, startVert + 2);
                        vh->AddTriangle(startVert + 2, startVert + 3, startVert);
                    }
                }
            } else if (vh != nullptr) {
                AtlasGlyph g;
                // Markup, newlines and blanks other than the ideographic space don't ask the font
                // for a glyph.
                if (c.kind == CharKind::Glyph && c.font != nullptr && !(c.space && c.cp != 0x3000)) {
                    const int pixel = static_cast<int>(std::lround(size));
                    g = c.font->Glyph(c.glyph, p.mode, pixel);
                }
                if (g.Empty()) {
                    EmitEmpty(*vh, pen, baseline);
                } else {
                    // Outside distance-field mode the glyph is requested at a whole pixel size, so
                    // the quad uses that size too: 14 for a text size of 14.4. Distance fields
                    // scale with the exact size. The pen uses exact advances in both cases.
                    const float scale = p.mode == GlyphRender::DistanceField ? size : std::round(size);
                    const float x0 = pen + (c.offset.x * size) + g.quad.x * scale;
                    const float y0 = baseline + (c.offset.y * size) + g.quad.y * scale;
                    const float x1 = x0 + g.quad.width * scale;
                    const float y1 = y0 + g.quad.height * scale;
                    // Synthesised italic leans the glyph by shifting points with their height.
                    const float lean = c.synthItalic ? 0.2f : 0.0f;
                    // Points on the baseline stay put: a top 10 above it moves 2 to the right, a
                    // bottom 2 below it moves 0.4 to the left.
                    const float topShift = (y1 - baseline) * lean, bottomShift = (y0 - baseline) * lean;
                    UIVertex v;
                    v.color = c.hasColor ? c.color : p.color;
                    // The outline isn't thickened here; the bold amount travels with the vertices
                    // in uv1.x.
                    v.uv1 = Vector4(c.synthBold ? 0.1f : 0.0f, 0.0f, 0.0f, 0.0f);
                    v.textureSlot = g.texture == p.mainTexture ? 0 : vh->TextureSlot(g.texture);
                    const int startVert = vh->CurrentVertCount();
                    v.position = Vector3(x0 + topShift, y1, 0.0f);
                    v.uv0 = Vector4(g.uv.x, g.uv.YMax(), 0.0f, 0.0f);
                    vh->AddVert(v);
                    v.position = Vector3(x1 + topShift, y1, 0.0f);
                    v.uv0 = Vector4(g.uv.XMax(), g.uv.YMax(), 0.0f, 0.0f);
                    vh->AddVert(v);
                    v.position = Vector3(x1 + bottomShift, y0, 0.0f);
                    v.uv0 = Vector4(g.uv.XMax(), g.uv.y, 0.0f, 0.0f);
                    vh->AddVert(v);
                    v.position = Vector3(x0 + bottomShift, y0, 0.0f);
                    v.uv0 = Vector4(g.uv.x, g.uv.y, 0.0f, 0.0f);
                    vh->AddVert(v);
                    vh->AddTriangle(startVert, startVert + 1, startVert + 2);
                    vh->AddTriangle(startVert + 2, startVert + 3, startVert);
                }
            }
            pen += w;
        }
        // Truncation leaves this at the end of the last drawn line, so the count reported at the
        // end includes markup and newlines.
        drawn = l.end;
        lineTop = lineBottom;
    }
    // Characters on lines cut away keep the caret at the end of the last drawn line.
    if (result.carets != nullptr) {
        for (int i = drawn + 1; i <= n; ++i) {
            (*result.carets)[static_cast<std::size_t>(i)] = (*result.carets)[static_cast<std::size_t>(drawn)];
        }
    }
    result.drawnChars = drawn;
}

}  // namespace engine::ui::internal
