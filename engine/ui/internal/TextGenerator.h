#pragma once
// Rich-text parsing, shaping and line layout shared by Text and WorldText. Not public API.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {
class SpriteAtlas;
}

namespace engine::ui {
struct TextLink;
struct TextInlineQuad;
struct TextLine;
struct TextCaretStop;
}  // namespace engine::ui

namespace engine::ui::internal {

enum class CharKind : std::uint8_t { Glyph, Markup, Newline, Quad, Sprite };

struct TextChar {
    char32_t cp = 0;
    CharKind kind = CharKind::Glyph;
    Font* font = nullptr;
    std::uint32_t glyph = 0;
    float advance = 0.0f;  // per pixel of size
    Vector2 offset{0.0f};
    float size = 0.0f;  // a <size> tag's pixel size; 0: the text's size
    Color32 color{255, 255, 255, 255};
    bool hasColor = false;
    bool synthBold = false;
    bool synthItalic = false;
    bool breakAfter = false;
    bool space = false;
    int link = -1;
    int quad = -1;
};

struct ParsedQuad {
    std::string name;
    float size = 0.0f;  // 0: the character's size
    float widthRatio = 1.0f;
    bool sprite = false;
};

struct ParsedLink {
    std::string id;
    int first = 0;
    int last = -1;
};

struct ShapedText {
    std::vector<TextChar> chars;
    std::vector<ParsedQuad> quads;
    std::vector<ParsedLink> links;
    // Scratch.
    std::u32string codepoints;
    std::vector<ShapedGlyph> glyphs;
};

enum class StyleFlags : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

void ParseAndShape(std::string_view utf8, bool richText, Font& font, StyleFlags style, ShapedText& out);

struct LayoutParams {
    float fontSize = 14.0f;
    Rect rect;  // the box the text lays out in (local space)
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool truncate = true;
    Color32 color{255, 255, 255, 255};
    GlyphRender mode = GlyphRender::DistanceField;
    const SpriteAtlas* sprites = nullptr;
    // Texture drawn with slot 0 (the base font's first atlas page).
    const Texture* mainTexture = nullptr;
};

struct LayoutResult {
    float width = 0.0f;   // widest line
    float height = 0.0f;  // all lines
    int drawnChars = 0;
    std::vector<TextLine>* lines = nullptr;
    // With it set: the pen before each character and after the last (Text::CaretStops).
    std::vector<TextCaretStop>* carets = nullptr;
    std::vector<TextLink>* links = nullptr;
    std::vector<TextInlineQuad>* quads = nullptr;
};

// Lays the text out; with `vh` set, appends four vertices per drawn character (see Text.h).
void Layout(ShapedText& text, const LayoutParams& params, LayoutResult& result, VertexHelper* vh);

}  // namespace engine::ui::internal
