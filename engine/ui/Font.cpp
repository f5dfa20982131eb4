/*
 * Loads font files with FreeType, shapes runs of text with HarfBuzz, and renders glyphs on demand
 * into atlas pages that the font owns. A caller shapes text into glyph ids with per-size-unit
 * advances, then asks for each id's atlas entry, which is rendered, packed and cached on first
 * request. Shaping, metrics and distance-field rendering share one FreeType face and rely on it
 * standing at the atlas glyph size, so coverage rendering changes that size and puts it back. The
 * library half holds process-wide state: the default font, the shipped fallback faces and the
 * per-language fallback lists.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"

namespace engine::ui {

namespace {

constexpr int kAtlasSize = 1024;
// Empty texels kept between glyphs and along the page edge, so bilinear sampling at a glyph's
// border does not pick up its neighbour.
constexpr int kPadding = 1;

// Starts FreeType on the first call and keeps the result for the process. A failure is kept too:
// later calls return null without another attempt or log line, and LoadFromMemory then returns
// null.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Log::Error("[ui] cannot start FreeType: text will not draw (FT_Init_FreeType failed)");
            return static_cast<FT_Library>(nullptr);
        }
        // The spread is a property of the renderer modules, so it is set once here, before any
        // face exists, for both the outline and the bitmap distance-field renderer.
        FT_Int spread = Font::kSdfSpread;
        FT_Property_Set(lib, "sdf", "spread", &spread);
        FT_Property_Set(lib, "bsdf", "spread", &spread);
        return lib;
    }();
    return library;
}

// An atlas page whose pixels the packer writes directly.
class AtlasTexture final : public Texture {
public:
    AtlasTexture() {
        Reinitialize(kAtlasSize, kAtlasSize);
        filterMode = FilterMode::Bilinear;
    }
    // Copies a top-down 8-bit bitmap into the alpha channel at (x, y) (bottom-left origin).
    void Blit(int x, int y, int w, int h, const unsigned char* rows, int pitch) {
        // The source runs top row first while the page counts rows from the bottom, so rows are
        // flipped. With y = 1 and h = 3, source row 0 lands on page row 3 and source row 2 on page
        // row 1. Bounds are not checked here; the position must come from Pages::Place.
        for (int r = 0; r < h; ++r) {
            const unsigned char* src = rows + static_cast<std::ptrdiff_t>(r) * pitch;
            const int ty = y + (h - 1 - r);
            Color32* dst = &pixels_[static_cast<std::size_t>(ty) * kAtlasSize + static_cast<std::size_t>(x)];
            for (int c = 0; c < w; ++c) dst[c] = Color32{255, 255, 255, src[c]};
        }
        MarkChanged();
    }
};

// Packs glyphs left to right in rows, rows bottom to top, on the last page. Space left over in
// earlier rows or pages is not revisited, so a returned position stays valid for the life of the
// page.
struct Pages {
    std::vector<std::shared_ptr<AtlasTexture>> pages;
    // The corner of the next free spot, and the height of the tallest glyph in the current row,
    // which decides where the next row starts.
    int x = kPadding, y = kPadding, rowHeight = 0;

    // A free spot of w x h on the current page (a new page when full); false when too large.
    bool Place(int w, int h, int& px, int& py, AtlasTexture*& page) {
        // Padding is needed on both sides, so the largest glyph is 1022 x 1022. Passing this test
        // guarantees that a fresh page has room, so the steps below need no loop.
        if (w + 2 * kPadding > kAtlasSize || h + 2 * kPadding > kAtlasSize) return false;
        if (pages.empty()) pages.push_back(std::make_shared<AtlasTexture>());
        // Row full: at x = 1001 a glyph 30 wide would need 1032 texels, so it moves to x = 1. With
        // y = 1 and a row height of 40, the new row starts at y = 42.
        if (x + w + kPadding > kAtlasSize) {
            x = kPadding;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        // Tested after the row wrap, because wrapping raises y and may itself push the glyph off
        // the page.
        if (y + h + kPadding > kAtlasSize) {
            pages.push_back(std::make_shared<AtlasTexture>());
            x = kPadding;
            y = kPadding;
            rowHeight = 0;
        }
        px = x;
        py = y;
        // A raw pointer is enough: the page is held by shared_ptr, so growth of the vector does
        // not move the texture.
        page = pages.back().get();
        x += w + kPadding;
        rowHeight = std::max(rowHeight, h);
        return true;
    }
};

// Pads to at least four hex digits: U+0041 for 'A', U+1F600 for a longer code point.
std::string Hex(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), "U+%04X", static_cast<unsigned>(c));
    return buf;
}

}  // namespace

struct Font::Impl {
    // The face reads from this buffer without copying it, so it must stay unchanged until the face
    // is released.
    std::vector<std::uint8_t> bytes;
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
    hb_buffer_t* buffer = nullptr;
    // Distance fields and coverage bitmaps are packed apart, so a page holds one kind of value.
    Pages sdf;
    Pages coverage;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;

    // Runs before the members are destroyed, so the font bytes still exist while the face closes.
    // The HarfBuzz font holds its own reference to the face and gives it up first. Pointers are
    // null for a font that was not loaded.
    ~Impl() {
        if (buffer != nullptr) hb_buffer_destroy(buffer);
        if (hb != nullptr) hb_font_destroy(hb);
        if (face != nullptr) FT_Done_Face(face);
    }

    // Puts the face at the size that Metrics, Shape and distance-field glyphs assume. The face has
    // one current size, so whoever changes it must call this afterwards.
    void SetAtlasSize() const { FT_Set_Pixel_Sizes(face, 0, Font::kSdfGlyphSize); }
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete; the header only declares it, and unique_ptr needs the full
// type to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::LoadFromMemory(std::vector<std::uint8_t> bytes, const std::string& what) {
    FT_Library lib = Library();
    if (lib == nullptr) return nullptr;
    auto font = std::make_shared<Font>();
    Impl& impl = *font->impl_;
    // The bytes move into the font before the face is opened, since the face keeps pointing at
    // them.
    impl.bytes = std::move(bytes);
    if (impl.bytes.empty() ||
        FT_New_Memory_Face(lib, impl.bytes.data(), static_cast<FT_Long>(impl.bytes.size()), 0, &impl.face) != 0) {
        impl.face = nullptr;
        Log::Error("[ui] cannot read font: " + what + " (not a TrueType or OpenType font)");
        return nullptr;
    }
    // GlyphIndex passes Unicode code points, so the face's Unicode character map is selected.
    FT_Select_Charmap(impl.face, FT_ENCODING_UNICODE);
    // Must come before the HarfBuzz font is created, which takes its scale from the face's current
    // size.
    impl.SetAtlasSize();
    impl.hb = hb_ft_font_create_referenced(impl.face);
    impl.buffer = hb_buffer_create();
    font->family_ = impl.face->family_name != nullptr ? impl.face->family_name : what;
    font->style_ = impl.face->style_name != nullptr ? impl.face->style_name : "";
    // A "Book" style is left out of the name: "DejaVu Sans" stays as it is, while "Noto Sans" with
    // "Bold" becomes "Noto Sans Bold".
    font->SetName(font->family_ + (font->style_.empty() || font->style_ == "Book" ? "" : " " + font->style_));
    return font;
}

std::shared_ptr<Font> Font::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[ui] cannot read font: " + path + " (missing or unreadable)");
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto font = LoadFromMemory(std::move(bytes), path);
    if (font) font->SetPath(path);
    return font;
}

void Font::AddFallback(std::shared_ptr<Font> f) {
    // Null and the font itself are ignored, and a font already listed keeps its earlier place,
    // because list order is lookup priority.
    if (!f || f.get() == this) return;
    if (std::find(fallbacks_.begin(), fallbacks_.end(), f) == fallbacks_.end()) fallbacks_.push_back(std::move(f));
}

std::uint32_t Font::GlyphIndex(char32_t c) const {
    auto it = glyphCache_.find(c);
    if (it != glyphCache_.end()) return it->second;
    const std::uint32_t g = impl_->face != nullptr ? FT_Get_Char_Index(impl_->face, c) : 0;
    // Zero is cached as well, so a character the face lacks is looked up once.
    glyphCache_.emplace(c, g);
    return g;
}

FontMetrics Font::Metrics(float pixelSize) const {
    FontMetrics m;
    if (impl_->face == nullptr) return m;
    const FT_Size_Metrics& sm = impl_->face->size->metrics;
    // FreeType gives these metrics in 1/64 pixel at size 40. An ascender of 2752 is 43 pixels
    // there, and 21.5 when pixelSize is 20. A font without a face returns the zero defaults.
    const float k = pixelSize / static_cast<float>(kSdfGlyphSize) / 64.0f;
    m.ascender = static_cast<float>(sm.ascender) * k;
    m.descender = static_cast<float>(sm.descender) * k;
    m.lineHeight = static_cast<float>(sm.height) * k;
    return m;
}

void Font::Shape(std::u32string_view text, std::size_t start, std::size_t count, std::vector<ShapedGlyph>& out) {
    Impl& impl = *impl_;
    if (impl.hb == nullptr || count == 0) return;
    hb_buffer_t* buf = impl.buffer;
    hb_buffer_clear_contents(buf);
    // The whole text is passed along with the range, so HarfBuzz sees the neighbouring characters
    // as context and joining scripts take the right forms at the range's edges.
    hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(start), static_cast<int>(count));
    // Fills in script and language from the characters; the direction it guesses is overridden
    // below.
    hb_buffer_guess_segment_properties(buf);
    // One cluster per character where the font allows, so each character keeps its own glyph.
    hb_buffer_set_cluster_level(buf, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    // Characters are drawn in the order they are given: right-to-left text arrives reordered.
    hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
    hb_shape(impl.hb, buf, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, nullptr);
    // Converts 1/64 pixel at size 40 to a fraction of the font size: an advance of 1280 is 20
    // pixels, giving 0.5.
    const float k = 1.0f / (64.0f * static_cast<float>(kSdfGlyphSize));
    for (unsigned i = 0; i < n; ++i) {
        ShapedGlyph g;
        g.glyph = info[i].codepoint;
        // HarfBuzz numbers clusters from the beginning of the whole text; with start = 5, cluster
        // 7 becomes 2.
        g.cluster = info[i].cluster - static_cast<std::uint32_t>(start);
        g.advance = static_cast<float>(pos[i].x_advance) * k;
        g.offset = Vector2(static_cast<float>(pos[i].x_offset) * k, static_cast<float>(pos[i].y_offset) * k);
        out.push_back(g);
    }
}

AtlasGlyph Font::Glyph(std::uint32_t glyph, GlyphRender mode, int pixelSize) {
    Impl& impl = *impl_;
    if (impl.face == nullptr) return {};
    // Distance fields ignore pixelSize. Coverage sizes are clamped, so a request for 600 shares
    // the entry for 512.
    const int size = mode == GlyphRender::DistanceField ? kSdfGlyphSize : std::clamp(pixelSize, 1, 512);
    // Bit 0 is the mode, the size sits above it and stays below bit 24 thanks to the clamp, and
    // the glyph id fills the rest. Glyph 5 as coverage at 16 pixels gives (5 << 24) + 32 + 1.
    const std::uint64_t key = (static_cast<std::uint64_t>(glyph) << 24) | (static_cast<std::uint64_t>(size) << 1) |
                              (mode == GlyphRender::Coverage ? 1u : 0u);
    auto it = impl.glyphs.find(key);
    if (it != impl.glyphs.end()) return it->second;

    AtlasGlyph out;
    if (mode == GlyphRender::Coverage) FT_Set_Pixel_Sizes(impl.face, 0, static_cast<FT_UInt>(size));
    const bool loaded = FT_Load_Glyph(impl.face, glyph, FT_LOAD_DEFAULT) == 0;
    FT_GlyphSlot slot = impl.face->glyph;
    bool rendered = false;
    // Glyphs without outline points, such as spaces, skip rendering and end up as an entry with no
    // texture.
    if (loaded && slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0) {
        rendered = FT_Render_Glyph(slot, mode == GlyphRender::DistanceField ? FT_RENDER_MODE_SDF : FT_RENDER_MODE_NORMAL) == 0;
    }
    if (rendered && slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
        const int w = static_cast<int>(slot->bitmap.width);
        const int h = static_cast<int>(slot->bitmap.rows);
        Pages& pages = mode == GlyphRender::DistanceField ? impl.sdf : impl.coverage;
        int px = 0, py = 0;
        AtlasTexture* page = nullptr;
        if (pages.Place(w, h, px, py, page)) {
            // The slot's bitmap is overwritten by the next glyph load, so it is copied now.
            page->Blit(px, py, w, h, slot->bitmap.buffer, slot->bitmap.pitch);
            const float inv = 1.0f / static_cast<float>(size);
            out.texture = page;
            // bitmap_top is the height of the top edge above the baseline, so subtracting h gives
            // the bottom edge, negative for descenders. At size 40, left 2, top 30, w 20 and h 30
            // give the quad (0.05, 0, 0.5, 0.75).
            out.quad = Rect(static_cast<float>(slot->bitmap_left) * inv,
                            static_cast<float>(slot->bitmap_top - h) * inv, static_cast<float>(w) * inv,
                            static_cast<float>(h) * inv);
            const float a = 1.0f / static_cast<float>(kAtlasSize);
            out.uv = Rect(static_cast<float>(px) * a, static_cast<float>(py) * a, static_cast<float>(w) * a,
                          static_cast<float>(h) * a);
        } else {
            Log::Error("[ui] glyph too large for the atlas: " + Name() + " (glyph " + std::to_string(glyph) + ")");
        }
    }
    // Restored whether or not rendering worked; otherwise later metrics and shaping would use the
    // coverage size.
    if (mode == GlyphRender::Coverage) impl.SetAtlasSize();
    // Empty results are stored too, so a space or an oversized glyph is not rendered, or logged,
    // again.
    impl.glyphs.emplace(key, out);
    return out;
}

void Font::ReportMissing(char32_t c) {
    // One flag covers the whole font: after the first report, other missing characters are silent
    // as well.
    if (missingLogged_) return;
    missingLogged_ = true;
    Log::Warning("[ui] missing glyph: " + Name() + " (" + Hex(c) + " is in none of its fonts; drawn as a box)");
}

int Font::AtlasPageCount(GlyphRender mode) const {
    return static_cast<int>((mode == GlyphRender::DistanceField ? impl_->sdf : impl_->coverage).pages.size());
}

const Texture* Font::AtlasPage(GlyphRender mode, int page) const {
    const auto& pages = (mode == GlyphRender::DistanceField ? impl_->sdf : impl_->coverage).pages;
    // A page number out of range gives null. The returned page belongs to this font and must not
    // outlive it.
    if (page < 0 || page >= static_cast<int>(pages.size())) return nullptr;
    return pages[static_cast<std::size_t>(page)].get();
}

// ---- FontLibrary --------------------------------------------------------------------------

namespace {

struct LibraryState {
    std::shared_ptr<Font> defaultFont;
    // Tells "not tried yet" from "tried and found nothing", both of which leave defaultFont null.
    bool defaultTried = false;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Font>>> languageFallbacks;
    std::string language;
    // Stays empty, so CurrentFallbacks can return a reference when the language has no list.
    std::vector<std::shared_ptr<Font>> none;
    std::vector<std::shared_ptr<Font>> shippedFallbacks;
    bool shippedFallbacksTried = false;
};

// Never destroyed: fonts hold HarfBuzz and FreeType objects whose libraries tear down their own
// state at exit before our statics would, so releasing fonts then would crash.
LibraryState& Lib() {
    static LibraryState* s = new LibraryState;
    return *s;
}

// A font shipped in the game's resources/Fonts, or null: nothing is taken from the system's fonts,
// so every machine draws the same faces.
std::shared_ptr<Font> LoadShipped(const std::string& file) {
    const std::filesystem::path shipped = Paths::ResourcesPath() / "Fonts" / file;
    std::error_code ec;
    // A missing file gives null without a log line, and the error_code overload keeps a failed
    // check from throwing.
    return std::filesystem::exists(shipped, ec) ? Font::LoadFromFile(shipped.string()) : nullptr;
}

// The faces behind every shipped font: Arabic, then DejaVu Sans for the symbols Noto Sans does not
// carry. Loaded once, the first time a font asks for them.
const std::vector<std::shared_ptr<Font>>& ShippedFallbacks() {
    LibraryState& s = Lib();
    if (s.shippedFallbacksTried) return s.shippedFallbacks;
    // Set before loading, so missing files are not searched for again. A face that cannot be
    // loaded is skipped together with its bold.
    s.shippedFallbacksTried = true;
    const std::pair<const char*, const char*> behind[] = {{"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
                                                          {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}};
    for (const auto& [face, bold] : behind) {
        if (auto fallback = LoadShipped(face)) {
            fallback->SetBoldFace(LoadShipped(bold));
            s.shippedFallbacks.push_back(std::move(fallback));
        }
    }
    return s.shippedFallbacks;
}

}  // namespace

std::shared_ptr<Font> FontLibrary::Default() {
    LibraryState& s = Lib();
    if (s.defaultFont || s.defaultTried) return s.defaultFont;
    // Marked before the attempt, so a missing font is logged once and later calls return null
    // until SetDefault is used.
    s.defaultTried = true;
    auto regular = LoadShipped("NotoSans-Regular.ttf");
    if (!regular) {
        Log::Error("[ui] no default font: Fonts/NotoSans-Regular.ttf is not in " + Paths::ResourcesPath().string());
        return nullptr;
    }
    regular->SetBoldFace(LoadShipped("NotoSans-Bold.ttf"));
    for (const auto& fallback : ShippedFallbacks()) regular->AddFallback(fallback);
    s.defaultFont = regular;
    return s.defaultFont;
}

void FontLibrary::SetDefault(std::shared_ptr<Font> font) {
    // Clearing it lets the next Default() load the shipped font again.
    Lib().defaultTried = font != nullptr;
    // Moved last, because the line above still tests the pointer.
    Lib().defaultFont = std::move(font);
}

std::shared_ptr<Font> FontLibrary::Load(const std::string& pathOrResource) {
    std::error_code ec;
    // A file on disk wins over a resource of the same name. This route builds a new Font per call
    // and adds no shipped fallbacks; those come from the resource loader.
    if (std::filesystem::exists(pathOrResource, ec)) return Font::LoadFromFile(pathOrResource);
    return Resources::Load<Font>(pathOrResource);
}

void FontLibrary::SetLanguageFallbacks(const std::string& language, std::vector<std::shared_ptr<Font>> fonts) {
    // Replaces any earlier list for the language, including the contents behind a reference
    // CurrentFallbacks gave out for it.
    Lib().languageFallbacks[language] = std::move(fonts);
}

void FontLibrary::SetLanguage(const std::string& language) { Lib().language = language; }

const std::vector<std::shared_ptr<Font>>& FontLibrary::CurrentFallbacks() {
    LibraryState& s = Lib();
    auto it = s.languageFallbacks.find(s.language);
    // A language without a registered list is not an error; it yields the empty list.
    return it != s.languageFallbacks.end() ? it->second : s.none;
}

void FontLibrary::RegisterResourceLoader() {
    // Makes repeated calls harmless: a loader already registered for this kind is kept.
    if (Resources::HasLoader(Font::StaticKind())) return;
    Resources::RegisterLoader(Font::StaticKind(), {".ttf", ".otf"},
                              [](const std::string& file, std::span<const std::uint8_t> bytes) -> std::shared_ptr<Asset> {
                                  // The span is copied because the font needs its bytes for as
                                  // long as it lives.
                                  auto font = Font::LoadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), file);
                                  // A window's text in any face draws the other scripts' names too
                                  // (the language list shows each language in its own writing).
                                  if (font) {
                                      // The fallback fonts are shared, so their glyph atlases are
                                      // filled once for every font that refers to them.
                                      for (const auto& fallback : ShippedFallbacks()) font->AddFallback(fallback);
                                  }
                                  return font;
                              });
}

}  // namespace engine::ui
