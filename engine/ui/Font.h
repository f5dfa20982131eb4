#pragma once
// engine/ui/Font.h — font faces, shaping and the glyph atlases.
//
// A Font is one font file (TrueType/OpenType, read with FreeType) with HarfBuzz shaping. Glyphs
// are drawn from atlases filled at run time: signed distance fields (FreeType's SDF renderer) at
// one glyph size for every text size (UI texts and distance-field world texts), or plain coverage
// bitmaps at the exact pixel size (plain world text meshes). Atlas pages are 1024 x 1024 RGBA
// Textures (white, the value in alpha); new glyphs bump the page's Version for the backend.
//
// Fallbacks: a character the font lacks is taken from its fallbacks in order, then from the
// FontLibrary's fallbacks for the current language; a character no font has draws the primary
// font's missing-glyph box, logged once per font. Bold and italic markup use the faces set with
// SetBoldFace / SetItalicFace, else they are synthesised (dilated distance field, sheared quads).
//
// Fonts are shared assets (std::shared_ptr); the Resources kind "Font" loads .ttf/.otf files
// (FontLibrary::RegisterResourceLoader, done by UI::Install). The default font is Noto Sans
// (regular, bold face) from the game's resources/Fonts, with Noto Sans Arabic and then DejaVu Sans
// behind it; no system font is read. Main thread only.
//
// Sections: Font · FontLibrary

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class GlyphRender : std::uint8_t { DistanceField, Coverage };

// Line metrics in pixels at a pixel size (descender is negative).
struct FontMetrics {
    float ascender = 0.0f;
    float descender = 0.0f;
    float lineHeight = 0.0f;
};

// One shaped glyph: advance and offset in pixels per pixel of font size (multiply by the size).
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  // index of its first character in the shaped text
    float advance = 0.0f;
    Vector2 offset{0.0f};
};

// Where a glyph sits in an atlas: its quad relative to the pen (pixels per pixel of font size,
// y up from the baseline) and its texture coordinates. Empty glyphs (spaces) have no texture.
struct AtlasGlyph {
    const Texture* texture = nullptr;
    Rect quad;
    Rect uv;
    bool Empty() const { return texture == nullptr; }
};

// ---- Font ---------------------------------------------------------------------------------

class Font : public Asset {
    ENGINE_ASSET(Font)
public:
    // The atlas size of distance-field glyphs and their spread, in atlas pixels.
    static constexpr int kSdfGlyphSize = 40;
    static constexpr int kSdfSpread = 6;

    // Reads a font file; null (logged) when missing or not a font.
    static std::shared_ptr<Font> LoadFromFile(const std::string& path);
    // Reads font bytes (kept by the font); null (logged with `what`) when not a font.
    static std::shared_ptr<Font> LoadFromMemory(std::vector<std::uint8_t> bytes, const std::string& what);
    Font();
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& FamilyName() const { return family_; }
    const std::string& StyleName() const { return style_; }

    void SetBoldFace(std::shared_ptr<Font> f) { bold_ = std::move(f); }
    const std::shared_ptr<Font>& BoldFace() const { return bold_; }
    void SetItalicFace(std::shared_ptr<Font> f) { italic_ = std::move(f); }
    const std::shared_ptr<Font>& ItalicFace() const { return italic_; }
    // Fonts asked, in order, for characters this one lacks.
    void AddFallback(std::shared_ptr<Font> f);
    const std::vector<std::shared_ptr<Font>>& Fallbacks() const { return fallbacks_; }

    // The glyph of a character in this face; 0 when it has none.
    std::uint32_t GlyphIndex(char32_t c) const;
    bool HasGlyph(char32_t c) const { return GlyphIndex(c) != 0; }
    FontMetrics Metrics(float pixelSize) const;

    // Shapes characters [start, start + count) left to right (the order they are given), appending
    // to `out` with clusters relative to `start`.
    void Shape(std::u32string_view text, std::size_t start, std::size_t count, std::vector<ShapedGlyph>& out);
    // The atlas entry of a glyph (rendered on first use). `pixelSize` matters for Coverage only.
    AtlasGlyph Glyph(std::uint32_t glyph, GlyphRender mode, int pixelSize = 0);

    // Logs "[ui] missing glyph" once for this font.
    void ReportMissing(char32_t c);
    int AtlasPageCount(GlyphRender mode) const;
    const Texture* AtlasPage(GlyphRender mode, int page) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    std::string family_;
    std::string style_;
    std::shared_ptr<Font> bold_;
    std::shared_ptr<Font> italic_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
    mutable std::unordered_map<char32_t, std::uint32_t> glyphCache_;
    bool missingLogged_ = false;
};

// ---- FontLibrary --------------------------------------------------------------------------

class FontLibrary {
public:
    // The font texts use when none is set (see the header notes); null (logged once) when no
    // font file can be found.
    static std::shared_ptr<Font> Default();
    static void SetDefault(std::shared_ptr<Font> font);
    // A font by resource path ("Fonts/DejaVuSans") or file path; null (logged) when missing.
    static std::shared_ptr<Font> Load(const std::string& pathOrResource);
    // Fallback fonts for a language (e.g. "Arabic", "ChineseSimplified").
    static void SetLanguageFallbacks(const std::string& language, std::vector<std::shared_ptr<Font>> fonts);
    // The language whose fallbacks apply after each font's own.
    static void SetLanguage(const std::string& language);
    static const std::vector<std::shared_ptr<Font>>& CurrentFallbacks();
    // Registers the "Font" kind (.ttf, .otf) with engine/content's Resources.
    static void RegisterResourceLoader();
};

}  // namespace engine::ui
