/*
 * Lays out strings as glyph meshes, for canvas graphics in Text and for objects placed in the
 * world in WorldText. Both first shape the string, which does not depend on the font size, and
 * then run a layout that measures it or fills a mesh. Text caches the shaped result, marks itself
 * dirty from its setters, and records links, lines, quads and carets while building its mesh, so
 * link lookups reflect the last build. WorldText keeps a list of its enabled instances, and
 * RebuildAll refreshes the draw list of those that are dirty or have moved.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UIState.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(Text, Graphic)
ENGINE_DEFINE_COMPONENT(WorldText, Component)

// ---- Text ---------------------------------------------------------------------------------

void Text::DeclareFields(FieldList<Text>& f) {
    // The quoted names are separate from the member names, as with bestFit_ and
    // resizeTextForBestFit, so renaming a member does not require a new key.
    f.Add("text", &Text::text_);
    f.Add("font", &Text::font_);
    f.Add("fontSize", &Text::fontSize_);
    f.Add("fontStyle", &Text::fontStyle_);
    f.Add("alignment", &Text::alignment_);
    f.Add("lineSpacing", &Text::lineSpacing_);
    f.Add("richText", &Text::richText_);
    f.Add("horizontalOverflow", &Text::horizontalOverflow_);
    f.Add("verticalOverflow", &Text::verticalOverflow_);
    f.Add("resizeTextForBestFit", &Text::bestFit_);
    f.Add("resizeTextMinSize", &Text::bestFitMin_);
    f.Add("resizeTextMaxSize", &Text::bestFitMax_);
    f.Add("renderMode", &Text::renderMode_);
    f.Add("spriteAsset", &Text::spriteAsset_);
    f.Add("outlineWidth", &Text::outlineWidth_);
    f.Add("outlineColor", &Text::outlineColor_);
    f.Add("underlayColor", &Text::underlayColor_);
    f.Add("underlayOffset", &Text::underlayOffset_);
    f.Add("underlayDilate", &Text::underlayDilate_);
    f.Add("underlaySoftness", &Text::underlaySoftness_);
}

// For changes that can alter both the glyphs and the preferred size, so mesh and layout are redone
// together.
void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Changed();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Changed();
}

// The result can still be null when there is no default font either, and callers check for that.
Font* Text::ActiveFont() const {
    if (font_) return font_.get();
    return FontLibrary::Default().get();
}

// Clamps before comparing, so an out-of-range value that clamps to the current one causes no
// rebuild: SetFontSize(0) at size 1 does nothing.
#define TEXT_SETTER(Name, field, Type, clampExpr) \
    void Text::Set##Name(Type v) {                \
        v = clampExpr;                            \
        if (field == v) return;                   \
        field = v;                                \
        Changed();                                \
    }
// Sizes are held at 1 or more. The two best-fit limits are not ordered against each other here;
// PopulateTextMesh sorts them.
TEXT_SETTER(FontSize, fontSize_, int, std::max(1, v))
TEXT_SETTER(FontStyle, fontStyle_, FontStyle, v)
TEXT_SETTER(Alignment, alignment_, TextAnchor, v)
TEXT_SETTER(LineSpacing, lineSpacing_, float, v)
TEXT_SETTER(SupportRichText, richText_, bool, v)
TEXT_SETTER(HorizontalOverflow, horizontalOverflow_, HorizontalWrapMode, v)
TEXT_SETTER(VerticalOverflow, verticalOverflow_, VerticalWrapMode, v)
TEXT_SETTER(ResizeTextForBestFit, bestFit_, bool, v)
TEXT_SETTER(ResizeTextMinSize, bestFitMin_, int, std::max(1, v))
TEXT_SETTER(ResizeTextMaxSize, bestFitMax_, int, std::max(1, v))
TEXT_SETTER(RenderMode, renderMode_, GlyphRender, v)
#undef TEXT_SETTER

void Text::SetSpriteAsset(std::shared_ptr<SpriteAtlas> atlas) {
    spriteAsset_ = std::move(atlas);
    Changed();
}

// These values reach the shader through Sdf() and do not move glyphs, so only the material is
// marked dirty and the mesh and layout stay valid.
#define STYLE_SETTER(Name, field, Type) \
    void Text::Set##Name(Type v) {      \
        field = v;                      \
        SetMaterialDirty();             \
    }
STYLE_SETTER(OutlineWidth, outlineWidth_, float)
STYLE_SETTER(OutlineColor, outlineColor_, const Color&)
STYLE_SETTER(UnderlayColor, underlayColor_, const Color&)
STYLE_SETTER(UnderlayOffset, underlayOffset_, Vector2)
STYLE_SETTER(UnderlayDilate, underlayDilate_, float)
STYLE_SETTER(UnderlaySoftness, underlaySoftness_, float)
#undef STYLE_SETTER

const Texture* Text::MainTexture() const {
    // Page 0 of the atlas for the current render mode, the same texture that Params hands to the
    // layout as the main one.
    Font* f = ActiveFont();
    return f != nullptr ? f->AtlasPage(renderMode_, 0) : nullptr;
}

DrawShader Text::Shader() const {
    return renderMode_ == GlyphRender::DistanceField ? DrawShader::DistanceFieldText : DrawShader::AlphaText;
}

SdfStyle Text::Sdf() const {
    SdfStyle s;
    s.outlineWidth = outlineWidth_;
    s.outlineColor = ToColor32(outlineColor_);
    s.underlayColor = ToColor32(underlayColor_);
    s.underlayOffset = underlayOffset_;
    // A visible underlay gets a dilate of at least 0.0001, even when set to 0 or below, while a
    // fully transparent one gets exactly 0.
    s.underlayDilate = underlayColor_.a > 0.0f ? std::max(underlayDilate_, 0.0001f) : 0.0f;
    s.underlaySoftness = underlaySoftness_;
    s.sdfSpread = static_cast<float>(Font::kSdfSpread);
    return s;
}

// Keeps one shaped string, keyed by text, font, style and the rich text flag. Measuring and
// drawing the same string therefore shape it once. The returned reference is to that single cache,
// so a call with other text overwrites what an earlier caller holds.
internal::ShapedText& Text::Shaped(const std::string& text) const {
    Font* font = ActiveFont();
    const int style = static_cast<int>(fontStyle_);
    if (!shapedValid_ || shapedFont_ != font || shapedStyle_ != style || shapedRich_ != richText_ || shapedText_ != text) {
        if (font != nullptr) {
            // The style is cast straight to StyleFlags, so the values of the two enums must stay
            // aligned.
            internal::ParseAndShape(text, richText_, *font, static_cast<internal::StyleFlags>(style), shaped_);
        } else {
            // Without a font the old characters must go, or they would be returned as the shape of
            // the new text.
            shaped_.chars.clear();
        }
        shapedText_ = text;
        shapedFont_ = font;
        shapedStyle_ = style;
        shapedRich_ = richText_;
        shapedValid_ = true;
    }
    return shaped_;
}

// Gathers the settings for one layout run. The sprite and texture pointers are borrowed, so the
// result should not outlive the call it is built for.
internal::LayoutParams Text::Params(const Rect& rect, float size) const {
    internal::LayoutParams p;
    p.fontSize = size;
    p.rect = rect;
    p.alignment = alignment_;
    p.lineSpacing = lineSpacing_;
    p.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    p.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    p.color = ToColor32(GetColor());
    p.mode = renderMode_;
    p.sprites = spriteAsset_.get();
    p.mainTexture = MainTexture();
    return p;
}

float Text::Measure(const std::string& text, bool wrap, float width, int axis) const {
    if (ActiveFont() == nullptr) return 0.0f;
    internal::ShapedText& shaped = Shaped(text);
    // The huge height and disabled truncation let the text take all the lines it needs. The size
    // is fontSize_, so best fit does not affect preferred sizes.
    internal::LayoutParams p = Params(Rect(0.0f, 0.0f, width, 1e6f), static_cast<float>(fontSize_));
    p.wrap = wrap;
    p.truncate = false;
    internal::LayoutResult r;
    // With no mesh and no output lists attached, this run only measures.
    internal::Layout(shaped, p, r, nullptr);
    return axis == 0 ? r.width : r.height;
}

// Measured without wrapping, so this is the width of the longest line as written.
void Text::CalculateLayoutInputHorizontal() { preferredWidth_ = Measure(text_, false, 1e6f, 0); }

void Text::CalculateLayoutInputVertical() {
    // Reads the rectangle's current width, so the height is right only after the horizontal pass
    // has settled that width.
    const float width = GetRectTransform().GetRect().width;
    preferredHeight_ = Measure(text_, horizontalOverflow_ == HorizontalWrapMode::Wrap, width, 1);
}

float Text::PreferredWidth() const { return preferredWidth_; }
float Text::PreferredHeight() const { return preferredHeight_; }

// The string is a separate argument, so a caller of PopulateTextMesh can draw something other than
// text_.
void Text::OnPopulateMesh(VertexHelper& vh) { PopulateTextMesh(vh, text_); }

void Text::PopulateTextMesh(VertexHelper& vh, const std::string& drawnText) {
    // Everything from the last build is dropped before the font check, so a text without a font
    // leaves no old links or carets behind.
    vh.Clear();
    links_.clear();
    quads_.clear();
    lines_.clear();
    carets_.clear();
    textSize_ = Vector2(0.0f);
    if (ActiveFont() == nullptr) return;
    internal::ShapedText& shaped = Shaped(drawnText);
    const Rect rect = GetPixelAdjustedRect();
    float size = static_cast<float>(fontSize_);
    if (bestFit_) {
        // The largest size between the limits whose layout fits the rectangle.
        int lo = std::min(bestFitMin_, bestFitMax_), hi = std::max(bestFitMin_, bestFitMax_);
        // Stays at the lower limit if no size fits, so the text is still drawn and may overflow.
        int best = lo;
        // Binary search that relies on larger sizes needing more room. With limits 10 and 40 and a
        // largest fit of 23, it tries 25, 17, 21, 23 and 24.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            internal::LayoutParams p = Params(rect, static_cast<float>(mid));
            // Truncation would hide the lines that do not fit and make the measured height look
            // small enough.
            p.truncate = false;
            internal::LayoutResult r;
            internal::Layout(shaped, p, r, nullptr);
            // The small tolerance keeps rounding errors from rejecting a size that fits exactly.
            if (r.height <= rect.height + 0.01f && r.width <= rect.width + 0.01f) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    sizeUsed_ = static_cast<int>(size);
    // The final run uses the chosen size and restores the truncation setting, since the trial
    // parameters were separate copies.
    internal::LayoutParams p = Params(rect, size);
    internal::LayoutResult r;
    r.lines = &lines_;
    r.links = &links_;
    r.quads = &quads_;
    r.carets = &carets_;
    internal::Layout(shaped, p, r, &vh);
    textSize_ = Vector2(r.width, r.height);
}

const TextLink* Text::FindLinkAtLocal(Vector2 local) const {
    for (const TextLink& l : links_) {
        for (const Rect& b : l.boxes) {
            // Boxes exclude their far edges, so a point on the border of two adjoining boxes
            // belongs to one. If boxes overlap, the earlier link wins. The pointer refers into
            // links_ and is invalid after the next mesh build.
            if (local.x >= b.x && local.x < b.XMax() && local.y >= b.y && local.y < b.YMax()) return &l;
        }
    }
    return nullptr;
}

const TextLink* Text::FindLinkAt(Vector2 screenPoint, const Component* camera) const {
    Vector2 local;
    if (!ScreenToLocal(screenPoint, camera, local)) return nullptr;
    return FindLinkAtLocal(local);
}

// ---- WorldText ----------------------------------------------------------------------------

namespace {
// The list holds plain pointers and owns nothing; OnDisable must remove an entry before its object
// goes away. Being a function-local static, it exists from its first use.
std::vector<WorldText*>& WorldTexts() {
    static std::vector<WorldText*> all;
    return all;
}
}  // namespace

void WorldText::DeclareFields(FieldList<WorldText>& f) {
    f.Add("text", &WorldText::text_);
    f.Add("font", &WorldText::font_);
    f.Add("fontSize", &WorldText::fontSize_);
    f.Add("color", &WorldText::color_);
    f.Add("anchor", &WorldText::anchor);
    f.Add("unitsPerPixel", &WorldText::unitsPerPixel);
    f.Add("boxSize", &WorldText::boxSize);
    f.Add("richText", &WorldText::richText);
    f.Add("renderMode", &WorldText::renderMode);
    f.Add("sortingOrder", &WorldText::sortingOrder);
    f.Add("sortingLayerName", &WorldText::sortingLayerName);
}

void WorldText::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    dirty_ = true;
}
void WorldText::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    dirty_ = true;
}
void WorldText::SetFontSize(int size) {
    fontSize_ = std::max(1, size);
    dirty_ = true;
}
void WorldText::SetColor(const Color& c) {
    color_ = c;
    dirty_ = true;
}

const std::vector<WorldText*>& WorldText::All() { return WorldTexts(); }

void WorldText::RebuildAll() {
    // Rebuild must not enable or disable a WorldText, as that would change the list during this
    // loop.
    for (WorldText* t : WorldTexts()) t->Rebuild();
}

void WorldText::OnEnable() {
    auto& all = WorldTexts();
    // The search keeps an instance from being listed, and so rebuilt, twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    // OnDisable emptied the draw list, and an unmoved object would otherwise return early from
    // Rebuild and stay blank.
    dirty_ = true;
}

void WorldText::OnDisable() {
    std::erase(WorldTexts(), this);
    drawList_.Clear();
}

// Works in two stages: a dirty text is shaped and laid out into mesh_ in local units, then the
// mesh is transformed into the draw list. A move alone repeats only the second stage.
void WorldText::Rebuild() {
    Font* font = font_ ? font_.get() : FontLibrary::Default().get();
    const Matrix4x4 world = GetTransform().LocalToWorldMatrix();
    if (!dirty_ && world == builtMatrix_) return;
    if (dirty_) {
        mesh_.Reset();
        if (font != nullptr) {
            internal::ParseAndShape(text_, richText, *font, internal::StyleFlags::Normal, shaped_);
            // Layout in pixels; the box is centred on the object and placed by the anchor.
            const float s = unitsPerPixel > 0.0f ? unitsPerPixel : 0.01f;
            // Both sides must be positive for a box; otherwise the text does not wrap and is sized
            // by its own content.
            const bool bounded = boxSize.x > 0.0f && boxSize.y > 0.0f;
            internal::LayoutParams p;
            p.fontSize = static_cast<float>(fontSize_);
            p.alignment = anchor;
            p.wrap = bounded;
            p.truncate = false;
            p.color = ToColor32(color_);
            p.mode = renderMode;
            p.mainTexture = font->AtlasPage(renderMode, 0);
            internal::LayoutResult measure;
            // The box is converted from world units to pixels around the origin. A 4 by 2 box at
            // 0.01 units per pixel becomes 400 by 200, starting at (-200, -100).
            p.rect = bounded ? Rect(-boxSize.x * 0.5f / s, -boxSize.y * 0.5f / s, boxSize.x / s, boxSize.y / s)
                             : Rect(0.0f, 0.0f, 1e6f, 1e6f);
            if (!bounded) {
                internal::Layout(shaped_, p, measure, nullptr);
                // Reads the anchor as a row of three columns, top row first, so the enum order
                // matters. Index 4 gives column 1 and row 1.
                const int ax = static_cast<int>(anchor) % 3, ay = static_cast<int>(anchor) / 3;
                const float w = measure.width, h = measure.height;
                // Puts the anchor point of the measured text on the origin. For 200 by 40 pixels,
                // index 4 starts at (-100, -20), index 0 at (0, -40) and index 8 at (-200, 0).
                p.rect = Rect(-w * 0.5f * static_cast<float>(ax), -h + h * 0.5f * static_cast<float>(ay), w, h);
            }
            internal::LayoutResult r;
            internal::Layout(shaped_, p, r, &mesh_);
            // Scales pixels to local units once, while the mesh is fresh; later moves reuse these
            // positions.
            for (int i = 0; i < mesh_.CurrentVertCount(); ++i) mesh_.Vertex(i).position *= s;
        }
        dirty_ = false;
    }
    builtMatrix_ = world;
    drawList_.Clear();
    drawList_.renderMode = RenderMode::WorldSpace;
    drawList_.sortingLayerRank = UI::SortingLayerRank(sortingLayerName);
    drawList_.sortingOrder = sortingOrder;
    drawList_.canvasToWorld = world;
    for (const UIVertex& v : mesh_.Vertices()) {
        // Transforms a copy, so mesh_ stays in local space and repeated moves do not accumulate.
        UIVertex out = v;
        out.position = Vector3(world * Vector4(v.position, 1.0f));
        drawList_.vertices.push_back(out);
    }
    // The commands below read the atlas page from the font.
    if (font == nullptr) return;
    // At least one pass, so a mesh that reports no slots still gets its main texture command.
    const std::size_t slots = std::max<std::size_t>(1, mesh_.SlotCount());
    const std::vector<std::uint32_t>& idx = mesh_.Indices();
    // Emits one command per texture and groups the indices to match. Triangles in slots 0, 1, 0
    // become a command of 6 indices from 0, then one of 3 indices from 6.
    for (std::size_t slot = 0; slot < slots; ++slot) {
        DrawCommand c;
        c.texture = slot == 0 ? font->AtlasPage(renderMode, 0) : mesh_.SlotTexture(static_cast<int>(slot));
        c.shader = renderMode == GlyphRender::DistanceField ? DrawShader::DistanceFieldText : DrawShader::AlphaText;
        c.sdf = style;
        // The spread comes from the font's constant and overrides whatever the style holds; only
        // the command's copy is changed.
        c.sdf.sdfSpread = static_cast<float>(Font::kSdfSpread);
        c.firstIndex = static_cast<std::uint32_t>(drawList_.indices.size());
        for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
            // The first vertex decides for the whole triangle, so its three vertices must share a
            // slot. With a single slot everything is taken without the test.
            if (mesh_.Vertices()[idx[t]].textureSlot != slot && slots > 1) continue;
            drawList_.indices.push_back(idx[t]);
            drawList_.indices.push_back(idx[t + 1]);
            drawList_.indices.push_back(idx[t + 2]);
        }
        c.indexCount = static_cast<std::uint32_t>(drawList_.indices.size()) - c.firstIndex;
        // A slot without triangles produces no command.
        if (c.indexCount > 0) drawList_.commands.push_back(c);
    }
}

}  // namespace engine::ui
