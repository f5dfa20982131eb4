#pragma once
// engine/ui/Image.h — pictures: sprites (Image), whole textures (RawImage), sprite atlases.
//
// Image draws a Sprite (engine/content/Texture.h) in one of four ways: Simple (stretched over the
// rectangle, optionally keeping the sprite's aspect), Sliced (nine-slice by the sprite's border),
// Tiled (the centre repeated at the sprite's size) and Filled (a part of the picture: cut
// horizontally or vertically, or a pie slice of 90, 180 or 360 degrees, by fillAmount 0..1).
// Sizes follow from the sprite's pixels, its pixels per unit and the canvas's reference pixels
// per unit (100 / 100 by default: one sprite pixel is one layout unit). An Image without a sprite
// draws its colour. As a layout element it prefers the sprite's size.
//
// RawImage draws a texture (or a part given by uvRect in texture coordinates). Sprites come from
// engine/content (Resources, SpriteAtlas by name).
//
// Main thread only. Sections: Image · RawImage

#include <array>
#include <utility>
#include <memory>
#include <string>

#include "engine/content/Texture.h"
#include "engine/core/Asset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

// ---- Image --------------------------------------------------------------------------------

class Image : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values: Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial90: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
    // Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right.

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    // Drawn instead of the sprite while set (selectable transitions use it).
    const std::shared_ptr<Sprite>& OverrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> s);
    // The sprite drawn now: the override, else the sprite.
    const std::shared_ptr<Sprite>& ActiveSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    Type GetImageType() const { return type_; }
    void SetType(Type t);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    // Kept within 0..1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float a);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o);
    // Scales sliced and tiled borders and tiles (2 halves them).
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);
    // Pixels with alpha below this (0..1) are not hit; 0 hits the whole rectangle.
    float AlphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float t) { alphaHitThreshold_ = t; }

    // Sprite pixels per layout unit.
    float PixelsPerUnit() const;
    // Resizes the rectangle to the sprite's size in layout units.
    void SetNativeSize() override;

    const Texture* MainTexture() const override;
    bool Raycast(Vector2 screenPoint, const Component* camera) const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

    static void DeclareFields(FieldList<Image>& f);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void SetDirtyAll();
    // The drawing rectangle (x0, y0, x1, y1), the sprite's aspect kept when asked.
    Vector4 DrawingDimensions(bool keepAspect) const;
    void GenerateSimple(VertexHelper& vh) const;
    void GenerateSlicedOrTiled(VertexHelper& vh, bool tiled) const;
    void GenerateFilled(VertexHelper& vh) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
    float alphaHitThreshold_ = 0.0f;
};
// Templates may name the image type ("Sliced") as well as number it.
inline auto EnumNames(Image::Type) {
    return std::array<std::pair<const char*, Image::Type>, 4>{{{"Simple", Image::Type::Simple},
                                                               {"Sliced", Image::Type::Sliced},
                                                               {"Tiled", Image::Type::Tiled},
                                                               {"Filled", Image::Type::Filled}}};
}

// ---- RawImage -----------------------------------------------------------------------------

class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t);
    // The part of the texture drawn, in texture coordinates.
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r);
    // Resizes the rectangle to the drawn part's pixel size.
    void SetNativeSize() override;
    const Texture* MainTexture() const override { return texture_.get(); }
    static void DeclareFields(FieldList<RawImage>& f);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
