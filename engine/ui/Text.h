#pragma once
// engine/ui/Text.h — texts: the interface text element and texts in world space.
//
// Text draws its string with a Font (FontLibrary::Default() when none is set): shaped with
// HarfBuzz, laid out in its rectangle (alignment, line spacing, wrapping or overflow, truncation
// or overflow, best fit between a minimum and a maximum size) and drawn from the font's
// distance-field atlas (outline and underlay from the field) or, for RenderMode Coverage, from
// plain coverage glyphs. Characters are drawn in the order they are given, left to right: text in
// a right-to-left script is prepared with RtlText::Fix first. As a layout element it prefers the
// width of its longest line and the height of its lines wrapped to its current width.
//
// Rich text (SupportRichText): <b> <i> <color=#RRGGBB[AA]> or <color=name> <size=N> <link=id>
// (also <link="id">) with their closing tags, <sprite name=x> (a sprite of SpriteAsset, as large
// as the text) and <quad name=x size=N width=R/> (reserves an empty square N high, N * R wide, for
// a picture placed over it). A tag that is malformed, unknown or closes nothing is drawn as plain
// text. A missing glyph falls back through the fonts (Font.h), then draws a box, logged once
// per font.
//
// THE VERTEX CONTRACT (what OnPopulateMesh writes, what mesh modifiers and subclasses read):
//   * every character (code point) of the drawn text owns four vertices, in text order: character
//     c owns vertices 4c .. 4c + 3; markup characters count too (their vertices are empty);
//   * the four vertices are the corners top-left, top-right, bottom-right, bottom-left;
//   * a visible glyph's quad has two triangles (0, 1, 2) and (2, 3, 0); empty quads (markup,
//     spaces, line breaks, glyphs without ink) have all four vertices at the pen position on the
//     baseline, alpha 0, and no triangles;
//   * an inline image is drawn in place: the quad of the first character of its markup ('<' of
//     <sprite ...>) is the sprite's square, and for <quad ...> it is the reserved square (alpha 0,
//     no triangles), its bottom-left vertex on the baseline; InlineQuads() lists them with their
//     character and first vertex;
//   * characters on lines cut away by vertical truncation have no vertices, so the vertex count
//     is 4 x the number of characters up to the end of the last drawn line.
// uv0 holds atlas coordinates; uv1.x is the extra dilation of synthesised bold (0 otherwise).
//
// Links: Links() gives each <link> with its boxes in local space (one per line it covers) from the
// last mesh build; FindLinkAt maps a pointer position to the link under it.
//
// WorldText draws the same kind of text on a plain 3D object (outside canvases) into its own
// DrawList in world space, for the camera renderers (distance field or coverage glyphs).
//
// Main thread only. Sections: results · Text · WorldText

#include <memory>
#include <string>
#include <vector>

#include "engine/content/SpriteAtlas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/internal/TextGenerator.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// ---- Results of a mesh build --------------------------------------------------------------

struct TextLink {
    std::string id;
    int firstChar = 0;  // code point indices of the visible text, inclusive
    int lastChar = -1;
    std::vector<Rect> boxes;  // local space, one per line
};

struct TextInlineQuad {
    int charIndex = 0;  // the markup's first character
    int firstVertex = 0;  // 4 * charIndex
    std::string name;
    float size = 0.0f;
    float widthRatio = 1.0f;
    bool sprite = false;
    Rect rect;  // the square, local space
};

// Where a caret stands before a character: the pen's x and its line's top and bottom, local space.
struct TextCaretStop {
    float x = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

struct TextLine {
    int startChar = 0;
    int endChar = 0;  // one past the last character
    float top = 0.0f;
    float height = 0.0f;
    float baseline = 0.0f;
    float width = 0.0f;
};

// ---- Text ---------------------------------------------------------------------------------

class Text : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Text)
public:
    const std::string& GetText() const { return text_; }
    // Replaces the text (UTF-8); dirties the mesh and the layout when it changed.
    virtual void SetText(const std::string& text);

    // The font; null draws with FontLibrary::Default().
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    Font* ActiveFont() const;
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int ResizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int s);
    int ResizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int s);
    // The size the last build used (the best fit's choice, or FontSize).
    int FontSizeUsed() const { return sizeUsed_; }
    GlyphRender RenderMode() const { return renderMode_; }
    void SetRenderMode(GlyphRender m);
    // Sprites named by <sprite name=x>.
    const std::shared_ptr<SpriteAtlas>& SpriteAsset() const { return spriteAsset_; }
    void SetSpriteAsset(std::shared_ptr<SpriteAtlas> atlas);

    // Distance-field outline (width 0..0.5 of the field) and underlay (a shadow or glow).
    float OutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float w);
    Color OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(const Color& c);
    Color UnderlayColor() const { return underlayColor_; }
    void SetUnderlayColor(const Color& c);
    Vector2 UnderlayOffset() const { return underlayOffset_; }
    void SetUnderlayOffset(Vector2 o);
    float UnderlayDilate() const { return underlayDilate_; }
    void SetUnderlayDilate(float d);
    float UnderlaySoftness() const { return underlaySoftness_; }
    void SetUnderlaySoftness(float s);

    // ---- Results of the last mesh build ----
    const std::vector<TextLink>& Links() const { return links_; }
    const std::vector<TextInlineQuad>& InlineQuads() const { return quads_; }
    const std::vector<TextLine>& Lines() const { return lines_; }
    // One stop before each character of the drawn text and one after the last (so the count is
    // the character count + 1); characters on lines cut away share the last drawn stop.
    const std::vector<TextCaretStop>& CaretStops() const { return carets_; }
    // The link under a screen point (pointer position), or null.
    const TextLink* FindLinkAt(Vector2 screenPoint, const Component* camera) const;
    // The link whose box holds a local point, or null.
    const TextLink* FindLinkAtLocal(Vector2 local) const;
    // Width and height of the text laid out in the current rectangle.
    Vector2 TextSize() const { return textSize_; }

    // ---- Layout element ----
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

    const Texture* MainTexture() const override;
    DrawShader Shader() const override;
    SdfStyle Sdf() const override;
    static void DeclareFields(FieldList<Text>& f);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // Fills the mesh as if the text were `drawnText` (the element's text stays as it is).
    void PopulateTextMesh(VertexHelper& vh, const std::string& drawnText);

private:
    void Changed();
    internal::ShapedText& Shaped(const std::string& text) const;
    internal::LayoutParams Params(const Rect& rect, float size) const;
    float Measure(const std::string& text, bool wrap, float width, int axis) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    GlyphRender renderMode_ = GlyphRender::DistanceField;
    std::shared_ptr<SpriteAtlas> spriteAsset_;
    float outlineWidth_ = 0.0f;
    Color outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    Color underlayColor_{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 underlayOffset_{0.0f, 0.0f};
    float underlayDilate_ = 0.0f;
    float underlaySoftness_ = 0.0f;

    int sizeUsed_ = 14;
    Vector2 textSize_{0.0f};
    std::vector<TextLink> links_;
    std::vector<TextInlineQuad> quads_;
    std::vector<TextLine> lines_;
    std::vector<TextCaretStop> carets_;
    float preferredWidth_ = 0.0f;
    float preferredHeight_ = 0.0f;

    // The parsed and shaped text, kept while text, font, style and markup setting stay.
    mutable internal::ShapedText shaped_;
    mutable std::string shapedText_;
    mutable const Font* shapedFont_ = nullptr;
    mutable int shapedStyle_ = -1;
    mutable bool shapedRich_ = false;
    mutable bool shapedValid_ = false;
};

// ---- WorldText ----------------------------------------------------------------------------

// A text in world space on any object: one world unit per `unitsPerPixel` x font pixels, laid out
// around the object's position by `anchor` (the box is `boxSize` world units; 0 means unbounded),
// facing the object's -z like interface elements. Rebuilt in the Layout slot into its DrawList.
class WorldText : public Component {
    ENGINE_COMPONENT(WorldText)
public:
    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    Color GetColor() const { return color_; }
    void SetColor(const Color& c);
    TextAnchor anchor = TextAnchor::MiddleCenter;
    float unitsPerPixel = 0.01f;
    Vector2 boxSize{0.0f, 0.0f};
    bool richText = true;
    GlyphRender renderMode = GlyphRender::DistanceField;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    SdfStyle style;

    // The text's draw list (world space), rebuilt in the Layout slot.
    const DrawList& GetDrawList() const { return drawList_; }
    // Rebuilds the draw list now.
    void Rebuild();
    // Every enabled world text, in enable order (the renderers walk it).
    static const std::vector<WorldText*>& All();
    // Rebuilds every enabled world text (the Layout slot calls it).
    static void RebuildAll();

    void OnEnable() override;
    void OnDisable() override;
    static void DeclareFields(FieldList<WorldText>& f);

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 36;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    DrawList drawList_;
    VertexHelper mesh_;
    internal::ShapedText shaped_;
    bool dirty_ = true;
    Matrix4x4 builtMatrix_{0.0f};
};

}  // namespace engine::ui
