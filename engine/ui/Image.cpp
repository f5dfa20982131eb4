/*
 * Builds the meshes of sprite and texture graphics. OnPopulateMesh picks a generator by type: one
 * quad, a grid of quads cut along the sprite's borders, or a partial shape for a fill amount.
 * DrawingDimensions supplies aspect-corrected corners to the simple and filled shapes, while
 * PixelsPerUnit turns sprite pixels into layout units for borders and preferred sizes. Setters
 * ignore an unchanged value; otherwise they mark the vertices dirty, and the layout too where
 * sizes may change. Raycast can refine a hit by reading the sprite's alpha under the pointer.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/internal/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(Image, Graphic)
ENGINE_DEFINE_COMPONENT(RawImage, Graphic)

namespace {

// Emits the corners bottom left, top left, top right, bottom right (y up), which winds both
// triangles clockwise. Indices are offset by the current vertex count, so calls can be chained to
// build a grid.
void Quad(VertexHelper& vh, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color32 c) {
    const int start = vh.CurrentVertCount();
    vh.AddVert(Vector3(x0, y0, 0.0f), c, Vector2(u0, v0));
    vh.AddVert(Vector3(x0, y1, 0.0f), c, Vector2(u0, v1));
    vh.AddVert(Vector3(x1, y1, 0.0f), c, Vector2(u1, v1));
    vh.AddVert(Vector3(x1, y0, 0.0f), c, Vector2(u1, v0));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// One piece of an axis: positions and texture coordinates of its two ends.
struct Span {
    float p0, p1, t0, t1;
    // True for pieces between the two borders. A cell is part of the middle only when its x and y
    // spans both have this set.
    bool centre;
};

}  // namespace

// ---- Image --------------------------------------------------------------------------------

void Image::DeclareFields(FieldList<Image>& f) {
    // The members are registered directly rather than through the setters. The override sprite is
    // not in the list.
    f.Add("sprite", &Image::sprite_);
    f.Add("type", &Image::type_);
    f.Add("preserveAspect", &Image::preserveAspect_);
    f.Add("fillCenter", &Image::fillCenter_);
    f.Add("fillMethod", &Image::fillMethod_);
    f.Add("fillAmount", &Image::fillAmount_);
    f.Add("fillClockwise", &Image::fillClockwise_);
    f.Add("fillOrigin", &Image::fillOrigin_);
    f.Add("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
    f.Add("alphaHitTestMinimumThreshold", &Image::alphaHitThreshold_);
}

void Image::SetDirtyAll() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetDirtyAll();
}
void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
    if (s == overrideSprite_) return;
    overrideSprite_ = std::move(s);
    SetDirtyAll();
}
void Image::SetType(Type t) {
    if (t == type_) return;
    // The preferred size depends on the type (borders only, or the whole sprite), so the layout is
    // marked as well.
    type_ = t;
    SetDirtyAll();
}
void Image::SetPreserveAspect(bool v) {
    if (v == preserveAspect_) return;
    // The preferred size ignores the aspect setting, so only the mesh needs rebuilding.
    preserveAspect_ = v;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool v) {
    if (v == fillCenter_) return;
    fillCenter_ = v;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    // The same origin number means a different edge or corner for each method, so it goes back to
    // 0. Set the method first and the origin after it.
    fillOrigin_ = 0;
    SetVerticesDirty();
}
void Image::SetFillAmount(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool v) {
    if (v == fillClockwise_) return;
    fillClockwise_ = v;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int o) {
    if (o == fillOrigin_) return;
    fillOrigin_ = o;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // The lower bound keeps the multiplier usable as a divisor in GenerateSlicedOrTiled.
    m = std::max(0.01f, m);
    if (m == pixelsPerUnitMultiplier_) return;
    pixelsPerUnitMultiplier_ = m;
    SetDirtyAll();
}

// Sprite pixels per layout unit. A sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels cover 32 units. Both values default to 100, and a reference of 0 or less gives 1.
float Image::PixelsPerUnit() const {
    float spritePpu = 100.0f;
    if (const auto& s = ActiveSprite()) spritePpu = s->PixelsPerUnit();
    float referencePpu = 100.0f;
    if (const Canvas* c = GetCanvas()) referencePpu = c->ReferencePixelsPerUnit();
    return referencePpu > 0.0f ? spritePpu / referencePpu : 1.0f;
}

void Image::SetNativeSize() {
    const auto& s = ActiveSprite();
    if (!s) return;
    const float ppu = PixelsPerUnit();
    RectTransform& rt = GetRectTransform();
    // Both anchors go to one point first, so that the size delta is the whole size and not an
    // addition to a stretched span.
    rt.SetAnchorMax(rt.AnchorMin());
    rt.SetSizeDelta(Vector2(s->GetRect().width / ppu, s->GetRect().height / ppu));
    SetAllDirty();
}

const Texture* Image::MainTexture() const {
    const auto& s = ActiveSprite();
    return s ? s->GetTexture().get() : nullptr;
}

float Image::PreferredWidth() const {
    const auto& s = ActiveSprite();
    if (!s) return 0.0f;
    // Sliced and tiled images can shrink or repeat their middle, so they ask only for the room
    // their left and right borders take.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->Border().x + s->Border().z) / PixelsPerUnit();
    return s->GetRect().width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
    const auto& s = ActiveSprite();
    if (!s) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->Border().y + s->Border().w) / PixelsPerUnit();
    return s->GetRect().height / PixelsPerUnit();
}

// Returns the left, bottom, right and top edges. With a 200x100 sprite in a 100x100 rectangle and
// pivot 0.5, the ratios are 2 and 1, so h = 50 and the sprite fills y from 25 to 75 above the
// lower edge. Empty sprites and rectangles without height return the full rectangle, which avoids
// dividing by zero.
Vector4 Image::DrawingDimensions(bool keepAspect) const {
    const Rect r = GetPixelAdjustedRect();
    Vector4 d(r.x, r.y, r.XMax(), r.YMax());
    const auto& s = ActiveSprite();
    if (!keepAspect || !s || s->GetRect().width <= 0.0f || s->GetRect().height <= 0.0f || r.height <= 0.0f) return d;
    const float spriteRatio = s->GetRect().width / s->GetRect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = GetRectTransform().Pivot();
    if (spriteRatio > rectRatio) {
        // Wider than the rectangle: full width, the height shrinks around the pivot.
        const float h = r.width / spriteRatio;
        d.y = r.y + (r.height - h) * pivot.y;
        d.w = d.y + h;
    } else {
        const float w = r.height * spriteRatio;
        d.x = r.x + (r.width - w) * pivot.x;
        d.z = d.x + w;
    }
    return d;
}

void Image::GenerateSimple(VertexHelper& vh) const {
    const Vector4 d = DrawingDimensions(preserveAspect_);
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    if (const auto& s = ActiveSprite()) uv = s->UvRect();
    Quad(vh, d.x, d.y, d.z, d.w, uv.x, uv.y, uv.XMax(), uv.YMax(), ToColor32(GetColor()));
}

// Needs an active sprite, which OnPopulateMesh checks before calling. Each axis is cut into spans,
// and each pair of an x and a y span becomes one quad: up to 3 by 3 when sliced, more when tiled.
void Image::GenerateSlicedOrTiled(VertexHelper& vh, bool tiled) const {
    const auto& s = ActiveSprite();
    const Vector4 border = s->Border();
    if (!tiled && border == Vector4(0.0f)) {
        GenerateSimple(vh);
        return;
    }
    const Rect r = GetPixelAdjustedRect();
    const Rect uvOuter = s->UvRect();
    // Texture coordinates are fractions of the whole texture, so border pixels are divided by its
    // size, not by the sprite's.
    const float texW = s->GetTexture() ? static_cast<float>(s->GetTexture()->Width()) : s->GetRect().width;
    const float texH = s->GetTexture() ? static_cast<float>(s->GetTexture()->Height()) : s->GetRect().height;
    const float unitsPerPixel = 1.0f / (PixelsPerUnit() * pixelsPerUnitMultiplier_);
    // Borders in layout units, shrunk together when the rectangle is smaller than both borders.
    Vector4 b = border * unitsPerPixel;
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? r.width : r.height;
        const float sum = axis == 0 ? b.x + b.z : b.y + b.w;
        if (sum > size && sum > 0.0f) {
            // Borders of 10 and 30 on a width of 20 give k = 0.5 and become 5 and 15. Texture
            // coordinates still use the unscaled border, so the corners are squeezed, not cropped.
            const float k = std::max(0.0f, size) / sum;
            if (axis == 0) {
                b.x *= k;
                b.z *= k;
            } else {
                b.y *= k;
                b.w *= k;
            }
        }
    }
    const float uIn0 = uvOuter.x + border.x / texW, uIn1 = uvOuter.XMax() - border.z / texW;
    const float vIn0 = uvOuter.y + border.y / texH, vIn1 = uvOuter.YMax() - border.w / texH;
    auto makeSpans = [&](float p0, float p1, float b0, float b1, float t0, float tIn0, float tIn1, float t1,
                         float tile, std::vector<Span>& out) {
        out.clear();
        if (b0 > 0.0f) out.push_back({p0, p0 + b0, t0, tIn0, false});
        const float c0 = p0 + b0, c1 = p1 - b1;
        // A sprite whose borders leave no middle has no tile size, and stepping by it would never
        // end, so the centre is stretched instead.
        if (!tiled || tile <= 0.0f) {
            if (c1 > c0) out.push_back({c0, c1, tIn0, tIn1, true});
        } else {
            // Tiles of 32 over a centre of 80 give spans of 32, 32 and 16; the last ends halfway
            // through the tile's texture range. The 1e-4 tolerance stops rounding from adding a
            // sliver at the end.
            for (float p = c0; p < c1 - 1e-4f; p += tile) {
                const float e = std::min(p + tile, c1);
                out.push_back({p, e, tIn0, tIn0 + (tIn1 - tIn0) * (e - p) / tile, true});
            }
        }
        if (b1 > 0.0f) out.push_back({p1 - b1, p1, tIn1, t1, false});
    };
    const float tileW = (s->GetRect().width - border.x - border.z) * unitsPerPixel;
    const float tileH = (s->GetRect().height - border.y - border.w) * unitsPerPixel;
    std::vector<Span> xs, ys;
    makeSpans(r.x, r.XMax(), b.x, b.z, uvOuter.x, uIn0, uIn1, uvOuter.XMax(), tileW, xs);
    makeSpans(r.y, r.YMax(), b.y, b.w, uvOuter.y, vIn0, vIn1, uvOuter.YMax(), tileH, ys);
    const Color32 c = ToColor32(GetColor());
    for (const Span& y : ys) {
        for (const Span& x : xs) {
            // Only cells in the middle of both axes are left out; the edges and corners still form
            // a frame.
            if (x.centre && y.centre && !fillCenter_) continue;
            Quad(vh, x.p0, y.p0, x.p1, y.p1, x.t0, y.t0, x.t1, y.t1, c);
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh) const {
    if (fillAmount_ < 0.001f) return;
    Vector4 d = DrawingDimensions(preserveAspect_);
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    if (const auto& s = ActiveSprite()) uv = s->UvRect();
    const Color32 c = ToColor32(GetColor());
    // Position and texture coordinate are cut by the same fraction, so the sprite is revealed, not
    // squeezed. At 0.25 on a span of 0 to 200, origin 1 covers 150 to 200 and the last quarter of
    // the texture, while other origins cover 0 to 50 and the first quarter.
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        float p0 = d[axis], p1 = d[axis + 2];
        float t0 = axis == 0 ? uv.x : uv.y, t1 = axis == 0 ? uv.XMax() : uv.YMax();
        if (fillOrigin_ == 1) {
            p0 = p1 - (p1 - p0) * fillAmount_;
            t0 = t1 - (t1 - t0) * fillAmount_;
        } else {
            p1 = p0 + (p1 - p0) * fillAmount_;
            t1 = t0 + (t1 - t0) * fillAmount_;
        }
        if (axis == 0) {
            Quad(vh, p0, d.y, p1, d.w, t0, uv.y, t1, uv.YMax(), c);
        } else {
            Quad(vh, d.x, p0, d.z, p1, uv.x, t0, uv.XMax(), t1, c);
        }
        return;
    }
    // A full radial fill is the whole rectangle whatever its origin, so one quad replaces the fan.
    if (fillAmount_ >= 1.0f) {
        Quad(vh, d.x, d.y, d.z, d.w, uv.x, uv.y, uv.XMax(), uv.YMax(), c);
        return;
    }
    // A pie slice as a triangle fan in the rectangle's unit square: from the pivot point P, along
    // the rectangle's border from the start direction, through the corners the sweep passes, to
    // the end direction.
    constexpr float kPi = 3.14159265358979f;
    Vector2 p(0.5f, 0.5f);
    float interior = 0.0f;  // degrees: the middle of the sweep
    float sweep = 360.0f;
    // Wraps the origin into 0..3, negatives included: -1 becomes 3 and 5 becomes 1. It indexes the
    // tables below.
    const int o = ((fillOrigin_ % 4) + 4) % 4;
    if (fillMethod_ == FillMethod::Radial90) {
        // The pivot sits in a corner, and the angle (counter-clockwise from +x) points along the
        // diagonal into the square. Both tables must keep the same order.
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
        p = corners[o];
        interior = inward[o];
        sweep = 90.0f;
    } else if (fillMethod_ == FillMethod::Radial180) {
        static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        p = edges[o];
        interior = inward[o];
        sweep = 180.0f;
    } else {
        static const float start[4] = {-90.0f, 180.0f, 90.0f, 0.0f};
        // For a full turn "interior" is the start direction itself.
        interior = start[o] + (fillClockwise_ ? -180.0f : 180.0f);
    }
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    // Steps back half a sweep from the middle. Radial90 at origin 0, clockwise: 45 + 45 = 90,
    // straight up. In the full-turn case the half turn added to interior cancels out: origin 2,
    // clockwise, gives -90 + 180 = 90.
    const float startAngle = interior - dir * sweep * 0.5f;
    const float amount = sweep * fillAmount_;
    // Finds where a ray from p leaves the unit square by taking the nearest side it heads for.
    // Components near zero are skipped: at 90 degrees the cosine is only rounding noise, and
    // dividing by it could end the ray at once when p lies on a side. The clamp removes leftover
    // rounding.
    auto boundary = [&](float degrees) {
        const float a = degrees * kPi / 180.0f;
        const Vector2 v(std::cos(a), std::sin(a));
        float t = 1e30f;
        if (v.x > 1e-6f) t = std::min(t, (1.0f - p.x) / v.x);
        if (v.x < -1e-6f) t = std::min(t, -p.x / v.x);
        if (v.y > 1e-6f) t = std::min(t, (1.0f - p.y) / v.y);
        if (v.y < -1e-6f) t = std::min(t, -p.y / v.y);
        return Vector2(std::clamp(p.x + v.x * t, 0.0f, 1.0f), std::clamp(p.y + v.y * t, 0.0f, 1.0f));
    };
    // Corners strictly inside the sweep, ordered along it.
    std::pair<float, Vector2> inside[4];
    int insideCount = 0;
    static const Vector2 unitCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2& k : unitCorners) {
        const Vector2 v = k - p;
        // In a corner-based fill one corner is the pivot itself and has no direction from it.
        if (glm::length(v) < 1e-6f) continue;
        // Degrees travelled from the start in the fill direction, wrapped into 0..360. Clockwise
        // from 90, the corner at 45 gets 45, and the one at 135 gets -45, which becomes 315.
        float offset = (std::atan2(v.y, v.x) * 180.0f / kPi - startAngle) * dir;
        offset = std::fmod(offset, 360.0f);
        if (offset < 0.0f) offset += 360.0f;
        // Corners on the start or end direction are already supplied by boundary, and adding them
        // again would make triangles without area.
        if (offset > 1e-4f && offset < amount - 1e-4f) inside[insideCount++] = {offset, k};
    }
    for (int i = 1; i < insideCount; ++i) {
        for (int j = i; j > 0 && inside[j].first < inside[j - 1].first; --j) std::swap(inside[j], inside[j - 1]);
    }
    // Room for the pivot, the start point, up to four corners and the end point.
    Vector2 fan[7];
    int n = 0;
    fan[n++] = p;
    fan[n++] = boundary(startAngle);
    for (int i = 0; i < insideCount; ++i) fan[n++] = inside[i].second;
    fan[n++] = boundary(startAngle + dir * amount);
    const int base = vh.CurrentVertCount();
    // The same fractions place the vertex and its texture coordinate, so the picture stays
    // undistorted. Angles are measured in the unit square and stretch with a rectangle that isn't
    // square.
    for (int i = 0; i < n; ++i) {
        const Vector2 f = fan[i];
        vh.AddVert(Vector3(d.x + (d.z - d.x) * f.x, d.y + (d.w - d.y) * f.y, 0.0f), c,
                   Vector2(uv.x + uv.width * f.x, uv.y + uv.height * f.y));
    }
    // A clockwise half of a full turn from the top has the points centre, (0.5, 1), (1, 1), (1, 0)
    // and (0.5, 0): n = 5 and three triangles.
    for (int i = 1; i + 1 < n; ++i) {
        // Keep every triangle wound the same way whichever way the fill runs.
        if (fillClockwise_) {
            vh.AddTriangle(base, base + i, base + i + 1);
        } else {
            vh.AddTriangle(base, base + i + 1, base + i);
        }
    }
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // GenerateSlicedOrTiled reads the sprite without a check, so the case without one must be
    // handled here. GenerateFilled copes and cuts a plain coloured shape.
    if (!ActiveSprite()) {
        if (type_ == Type::Filled) {
            GenerateFilled(vh);
        } else {
            Graphic::OnPopulateMesh(vh);
        }
        return;
    }
    switch (type_) {
        case Type::Simple:
            GenerateSimple(vh);
            break;
        case Type::Sliced:
            GenerateSlicedOrTiled(vh, false);
            break;
        case Type::Tiled:
            GenerateSlicedOrTiled(vh, true);
            break;
        case Type::Filled:
            GenerateFilled(vh);
            break;
    }
}

bool Image::Raycast(Vector2 screenPoint, const Component* camera) const {
    if (alphaHitThreshold_ <= 0.0f) return true;
    const auto& s = ActiveSprite();
    if (!s || !s->GetTexture()) return true;
    Vector2 local;
    if (!ScreenToLocal(screenPoint, camera, local)) return false;
    const Vector4 d = DrawingDimensions(preserveAspect_);
    if (d.z <= d.x || d.w <= d.y) return false;
    // The point becomes a fraction of the drawn area, then a pixel of the sprite's part of the
    // texture: 0.25 across a sprite 64 wide that starts at pixel 128 reads column 144.
    const float fx = (local.x - d.x) / (d.z - d.x);
    const float fy = (local.y - d.y) / (d.w - d.y);
    const Rect& pr = s->GetRect();
    const int px = static_cast<int>(pr.x + fx * pr.width);
    const int py = static_cast<int>(pr.y + fy * pr.height);
    // A threshold of 0.5 accepts alpha 128 and rejects 127.
    return static_cast<float>(s->GetTexture()->GetPixel(px, py).a) / 255.0f >= alphaHitThreshold_;
}

// ---- RawImage -----------------------------------------------------------------------------

void RawImage::DeclareFields(FieldList<RawImage>& f) { f.Add("uvRect", &RawImage::uvRect_); }

// The preferred layout is not marked here; a new texture leaves the rectangle alone until
// SetNativeSize is called.
void RawImage::SetTexture(std::shared_ptr<Texture> t) {
    if (t == texture_) return;
    texture_ = std::move(t);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUvRect(const Rect& r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rt = GetRectTransform();
    rt.SetAnchorMax(rt.AnchorMin());
    // Only the shown part counts: a texture 256 pixels wide with a uvRect width of 0.5 gives 128.
    rt.SetSizeDelta(Vector2(static_cast<float>(texture_->Width()) * uvRect_.width,
                            static_cast<float>(texture_->Height()) * uvRect_.height));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    Quad(vh, r.x, r.y, r.XMax(), r.YMax(), uvRect_.x, uvRect_.y, uvRect_.XMax(), uvRect_.YMax(), ToColor32(GetColor()));
}

}  // namespace engine::ui
