/*
 * Colours interface graphics in three ways: by rewriting vertex colours from a gradient, by
 * packing texture coordinates into tangents, and by setting three colours on a material.
 * UIGradient's setters only store a value and mark the vertices dirty; ModifyMesh reads the
 * settings when the mesh is rebuilt and sends its vertices through one Painter. UIGradient2
 * touches no mesh: it keeps three colours of its own beside those in the material, and the two can
 * differ.
 */
#include "src/ui/UIGradient.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameHelper.h"
#include "src/data/ThemeManager.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(UIGradient, engine::ui::BaseMeshEffect)
ENGINE_DEFINE_COMPONENT(GradientMeshEffect, engine::ui::BaseMeshEffect)
ENGINE_DEFINE_COMPONENT(UIGradient2, engine::Component)

namespace {

// Opaque black at 0, opaque white at 1.
engine::Gradient BlackToWhite() {
    return engine::Gradient({{engine::Color(0, 0, 0, 1), 0.0f}, {engine::Color(1, 1, 1, 1), 1.0f}},
                            {{1.0f, 0.0f}, {1.0f, 1.0f}});
}

// Four channels clamped to 0..1 and scaled to bytes, halves to even: adding and taking away 2^23
// leaves a float rounded in the default mode, without a call to the maths library per channel.
[[gnu::always_inline]] inline engine::Color32 ToBytes(glm::vec4 v) {
    constexpr float kShift = 8388608.0f;
    // The clamp must come first: an Add blend can exceed 1, and casting a float outside the byte
    // range is undefined.
    v = glm::min(glm::max(v, glm::vec4(0.0f)), glm::vec4(1.0f)) * 255.0f;
    // Floats at 2^23 are spaced 1 apart, so the sum can hold no fraction: 126.5 becomes 126 and
    // 127.5 becomes 128. Compiler options that let float sums be regrouped, such as -ffast-math,
    // could cancel the two steps, and the casts would then cut instead of round.
    v = (v + kShift) - kShift;
    return engine::Color32{static_cast<std::uint8_t>(v.x), static_cast<std::uint8_t>(v.y), static_cast<std::uint8_t>(v.z),
                           static_cast<std::uint8_t>(v.w)};
}

// A fan vertex: the normal of the stream's first vertex, nothing else but its place and white.
engine::ui::UIVertex FanVertex(const engine::ui::UIVertex& first, engine::Vector3 position) {
    engine::ui::UIVertex v;
    v.position = position;
    v.normal = first.normal;
    v.tangent = engine::Vector4(0.0f);
    v.color = engine::Color32{255, 255, 255, 255};
    return v;
}

}  // namespace

// ---- UIGradient -------------------------------------------------------------------------------------

// Colours vertices from the gradient under one blend. Neighbouring vertices often share their
// parameter (a quad's two left corners in a horizontal layout, its two top ones in a vertical
// one), so the last evaluation is kept, and under Override, which reads no vertex colour, the
// finished bytes with it.
class UIGradient::Painter {
public:
    Painter(const engine::Gradient& gradient, UIGradientBlendMode mode)
        : gradient_(gradient),
          mode_(mode),
          overrides_(mode != UIGradientBlendMode::Multiply && mode != UIGradientBlendMode::Add) {}

    [[gnu::always_inline]] void Paint(engine::Color32& c, float t) {
        if (!(t == lastT_)) {
            lastT_ = t;
            const engine::Color g = gradient_.Evaluate(t);
            g_ = glm::vec4(g.r, g.g, g.b, g.a);
            if (overrides_) bytes_ = ToBytes(g_);
        }
        if (overrides_) {
            c = bytes_;  // Override, and any value outside the three
            return;
        }
        // Here only the gradient colour is reused, since each vertex brings its own base. For a
        // channel of 128 and a gradient value of 0.5, Multiply gives 64; Add gives about 1.002,
        // which is clamped to 255.
        const glm::vec4 base = glm::vec4(c.r, c.g, c.b, c.a) * (1.0f / 255.0f);
        c = ToBytes(mode_ == UIGradientBlendMode::Multiply ? base * g_ : base + g_);
    }

private:
    // Held by reference, so the gradient must outlive the painter; ModifyMesh keeps the painter on
    // its stack for a single pass over its own member.
    const engine::Gradient& gradient_;
    UIGradientBlendMode mode_;
    bool overrides_;
    float lastT_ = std::numeric_limits<float>::quiet_NaN();  // equal to nothing: the first asks
    glm::vec4 g_{0.0f};
    engine::Color32 bytes_;
};

UIGradient::UIGradient() : _effectGradient(BlackToWhite()) {}

void UIGradient::DeclareFields(engine::FieldList<UIGradient>& f) {
    f.Add("EffectGradient", &UIGradient::_effectGradient);
    f.Add("_angle", &UIGradient::_angle);
    f.Add("_offset", &UIGradient::_offset);
}

void UIGradient::Dirty() {
    // Without a graphic nothing is marked, but the stored value still counts at the next mesh
    // build.
    if (engine::ui::Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void UIGradient::SetEffectGradient(const engine::Gradient& gradient) {
    _effectGradient = gradient;
    Dirty();
}
void UIGradient::SetGradientType(UIGradientType type) {
    _gradientType = type;
    Dirty();
}
void UIGradient::SetBlendMode(UIGradientBlendMode mode) {
    _blendMode = mode;
    Dirty();
}
void UIGradient::SetOffset(float offset) {
    _offset = offset;
    Dirty();
}

void UIGradient::ModifyMesh(engine::ui::VertexHelper& vh) {
    // The empty test also guards Vertex(0) below, which needs at least one vertex.
    if (!IsActiveAndEnabled() || vh.CurrentVertCount() == 0) return;
    Painter paint(_effectGradient, _blendMode);
    // A view into the helper's own vertices, valid only until they are cleared or added to.
    // ModifyFan does both, so the span must not be used after it.
    const std::span<engine::ui::UIVertex> mesh(&vh.Vertex(0), static_cast<std::size_t>(vh.CurrentVertCount()));
    switch (_gradientType) {
        case UIGradientType::Horizontal:
        case UIGradientType::Vertical: {
            // The triangle stream holds the mesh's own vertices, so the extent comes from the mesh,
            // along the layout's axis only.
            const int axis = _gradientType == UIGradientType::Horizontal ? 0 : 1;
            float from = mesh[0].position[axis], to = from;
            for (const engine::ui::UIVertex& v : mesh) {
                from = std::min(from, v.position[axis]);
                to = std::max(to, v.position[axis]);
            }
            // A mesh without extent along the axis keeps its colours; going on would divide by
            // zero.
            if (to - from == 0.0f) return;
            const float scale = 1.0f / (to - from);
            // Maps the extent to 0..1 and then shifts it. From -50 to 50 with an offset of 0.25, a
            // vertex at 25 gets 75 * 0.01 - 0.25 = 0.5.
            for (engine::ui::UIVertex& v : mesh) paint.Paint(v.color, (v.position[axis] - from) * scale - _offset);
            return;
        }
        case UIGradientType::Radial:
        case UIGradientType::Diamond:
            ModifyFan(vh, paint);
            return;
        case UIGradientType::Angle: {
            engine::ui::Graphic* graphic = GetGraphic();
            if (graphic == nullptr) return;
            // This layout measures against the graphic's rectangle and not the mesh, so vertices
            // outside the rectangle get parameters further out.
            const engine::Rect r = graphic->GetRectTransform().GetRect();
            if (r.width == 0.0f || r.height == 0.0f) return;
            const float a = _angle * (3.14159265f / 180.0f);
            const float s = std::sin(a), co = std::cos(a);
            for (engine::ui::UIVertex& v : mesh) {
                const float nx = (v.position.x - r.x) / r.width, ny = (v.position.y - r.y) / r.height;
                // Projects the place in the rectangle on the angle's direction, around the middle.
                // With no offset, 0 degrees gives ny and 90 degrees gives nx; at 45 degrees the
                // far corner reaches about 1.207, so the parameter can leave 0..1.
                paint.Paint(v.color, (nx - 0.5f) * s + (ny - 0.5f) * co + 0.5f - _offset);
            }
            return;
        }
    }
}

// The radial and diamond layouts rebuild the mesh as a fan around a centre vertex.
void UIGradient::ModifyFan(engine::ui::VertexHelper& vh, Painter& paint) {
    // The stream repeats shared corners, three vertices to a triangle. The extents and the first
    // vertex are taken from it before vh.Clear, and the returns for a flat mesh also come before
    // it, so such a mesh stays as it was.
    vh.GetUIVertexStream(stream_);
    if (stream_.empty()) return;
    float minX = stream_[0].position.x, maxX = minX, minY = stream_[0].position.y, maxY = minY;
    for (const engine::ui::UIVertex& v : stream_) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const float w = maxX - minX, h = maxY - minY;
    const float z0 = stream_[0].position.z;
    const engine::ui::UIVertex first = stream_[0];
    if (_gradientType == UIGradientType::Radial) {
        if (w == 0.0f || h == 0.0f) return;
        const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
        vh.Clear();
        for (int i = 0; i < 64; ++i) {
            // Steps of 5.625 degrees, so vertex 16 lies at 90 degrees and vertex 63 stops one step
            // short of the full turn.
            const float theta = static_cast<float>(i) * 360.0f / 64.0f * (3.14159265f / 180.0f);
            vh.AddVert(FanVertex(first, {w * 0.5f * std::cos(theta), h * 0.5f * std::sin(theta), z0}));
        }
        vh.AddVert(FanVertex(first, {cx, cy, z0}));
        for (int i = 1; i < 64; ++i) vh.AddTriangle(i - 1, i, 64);
        // Closes the ring: the loop joins each vertex to the one before it, which leaves the gap
        // between 63 and 0. Index 64 is the centre, added last.
        vh.AddTriangle(0, 63, 64);
        for (int i = 0; i < vh.CurrentVertCount(); ++i) {
            engine::ui::UIVertex& v = vh.Vertex(i);
            // Each axis is divided by its own extent, so lines of equal colour are ellipses on a
            // mesh that is not square. Half a width beside the centre gives 2 * 0.5 = 1 before the
            // offset, the centre itself 0.
            const float dx = std::abs(v.position.x - cx) / w, dy = std::abs(v.position.y - cy) / h;
            paint.Paint(v.color, 2.0f * std::sqrt(dx * dx + dy * dy) - _offset);
        }
        return;
    }
    if (h == 0.0f) return;
    const float c = (minY + maxY) * 0.5f;
    // Also the index of the centre vertex, which is added right after the n stream vertices; the
    // triangles below rely on that order.
    const int n = static_cast<int>(stream_.size());
    vh.Clear();
    for (const engine::ui::UIVertex& v : stream_) vh.AddVert(v);
    const engine::Vector3 centre(c, c, z0);
    vh.AddVert(FanVertex(first, centre));
    for (int i = 1; i < n; ++i) vh.AddTriangle(i - 1, i, n);
    vh.AddTriangle(0, n - 1, n);
    const float scale = 1.0f / h;
    for (int i = 0; i < vh.CurrentVertCount(); ++i) {
        engine::ui::UIVertex& v = vh.Vertex(i);
        paint.Paint(v.color, scale * glm::distance(v.position, centre) - _offset);
    }
}

// ---- GradientMeshEffect -----------------------------------------------------------------------------

std::vector<engine::ui::UIVertex>& GradientMeshEffect::Scratch() {
    // One buffer for all instances, which saves an allocation per rebuild. Its contents count only
    // within one ModifyMesh call, so two calls must not overlap on different threads.
    static std::vector<engine::ui::UIVertex> scratch;
    return scratch;
}

void GradientMeshEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<engine::ui::UIVertex>& stream = Scratch();
    vh.GetUIVertexStream(stream);
    const std::size_t count = stream.size();
    // Takes the stream in groups of six, the two triangles of a quad; entries 0 and 3 are opposite
    // corners in the usual quad order. A last group of fewer than four vertices is left alone, and
    // one of four or five is handled up to the end.
    for (std::size_t i = 0; i < count && i + 3 < count; i += 6) {
        const engine::ui::UIVertex& a = stream[i];
        const engine::ui::UIVertex& b = stream[i + 3];
        // Ordered by u alone, so v may run either way, and equal u makes the first corner the low
        // one. With a at (0.5, 0.25) and b at (0.25, 0.75), all six vertices get the tangent
        // (0.25, 0.75, 0.5, 0.25).
        const engine::ui::UIVertex& low = b.uv0.x < a.uv0.x ? b : a;
        const engine::ui::UIVertex& high = &low == &a ? b : a;
        const engine::Vector4 tangent(low.uv0.x, low.uv0.y, high.uv0.x, high.uv0.y);
        for (std::size_t j = i; j < i + 6 && j < count; ++j) stream[j].tangent = tangent;
    }
    // The stream is a separate copy, so the helper can be emptied; without this the triangles
    // would be added on top of the old ones.
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

// ---- UIGradient2 ------------------------------------------------------------------------------------

UIGradient2::UIGradient2() : _gradient(BlackToWhite()) {}

// Looks for the material until a RawImage supplies one and then keeps it; a material given to the
// image later is not picked up while the kept one lasts.
bool UIGradient2::EnsureMaterial() {
    if (!_material) {
        if (auto* image = GetComponent<engine::ui::RawImage>()) _material = image->GetMaterial();
    }
    return static_cast<bool>(_material);
}

void UIGradient2::Write(const engine::Color& top, const engine::Color& middle, const engine::Color& bottom) {
    if (!_material) return;
    _material->SetColor(kTopColor, top);
    _material->SetColor(kMiddleColor, middle);
    _material->SetColor(kBottomColor, bottom);
}

// The argument has no effect: the colours come from the current back theme, whose first three keys
// are used without regard to their times. Fewer than three keys change nothing. The fields are
// stored even when no material is found.
void UIGradient2::ApplyColor(const engine::Gradient* /*ignored*/) {
    data::ThemeManager* themes = data::ThemeManager::Instance();
    const data::ThemeData* theme = themes != nullptr ? themes->GetBackTheme(app::GameHelper::CurrentTheme()) : nullptr;
    if (theme == nullptr || theme->gradient.ColorKeys().size() < 3) return;
    const auto& keys = theme->gradient.ColorKeys();
    _colorTop = keys[0].color;
    _colorMiddle = keys[1].color;
    _colorBottom = keys[2].color;
    if (EnsureMaterial()) Write(_colorTop, _colorMiddle, _colorBottom);
}

// Writes the material only. The stored colours stay as they were, so a later Resume puts those
// back over the ones set here.
void UIGradient2::SetColor(const engine::Color& top, const engine::Color& middle, const engine::Color& bottom) {
    if (EnsureMaterial()) Write(top, middle, bottom);
}

engine::Color UIGradient2::GetColorTop() { return EnsureMaterial() ? _material->GetColor(kTopColor) : engine::Color(); }
engine::Color UIGradient2::GetColorBot() {
    return EnsureMaterial() ? _material->GetColor(kBottomColor) : engine::Color();
}

// Does not look for the material itself: until another method has fetched it, only the stored
// alphas change.
void UIGradient2::Resume() {
    _colorTop.a = _colorMiddle.a = _colorBottom.a = 1.0f;
    Write(_colorTop, _colorMiddle, _colorBottom);
}

void UIGradient2::Fade(float time) { StartTask(FadeRoutine(10, time)); }

// tweenId is not set here: the tween steps only while it equals `page`, so the caller has to see
// to that.
void UIGradient2::TweenBackColor(int page, float time) { StartTask(TweenBackRoutine(page, 10, time)); }

engine::Task UIGradient2::FadeRoutine(int times, float duration) {
    const engine::WaitForSeconds wait(duration / static_cast<float>(times));
    while (_colorTop.a > 0.0f) {
        _colorTop.a = _colorMiddle.a = _colorBottom.a = 1.0f;
        Write(_colorTop, _colorMiddle, _colorBottom);
        co_await wait;
    }
}

engine::Task UIGradient2::TweenBackRoutine(int page, int times, float duration) {
    data::ThemeManager* themes = data::ThemeManager::Instance();
    const data::ThemeData* theme = themes != nullptr ? themes->GetBackTheme(app::GameHelper::CurrentTheme()) : nullptr;
    if (!EnsureMaterial() || theme == nullptr || theme->gradient.ColorKeys().size() < 3) co_return;
    const auto& keys = theme->gradient.ColorKeys();
    // Starts from what the material shows now, which may be colours from SetColor and not the
    // stored ones.
    _colorTop = _material->GetColor(kTopColor);
    _colorMiddle = _material->GetColor(kMiddleColor);
    _colorBottom = _material->GetColor(kBottomColor);
    const auto diff = [](const engine::Color& to, const engine::Color& from) {
        return engine::Color(to.r - from.r, to.g - from.g, to.b - from.b, 1.0f);
    };
    // Worked out before the first wait, so the theme is not read again once the task has been
    // suspended, and a theme change midway does not alter the target.
    const engine::Color stepTop = diff(keys[0].color, _colorTop), stepMiddle = diff(keys[1].color, _colorMiddle),
                        stepBottom = diff(keys[2].color, _colorBottom);
    const engine::WaitForSeconds wait(duration / static_cast<float>(times));
    const float n = static_cast<float>(times);
    const auto add = [n](engine::Color& c, const engine::Color& step) {
        // Equal steps: from red 0.2 to 0.7 in 10 steps adds 0.05 each time. Alpha is held at 1
        // throughout.
        c = engine::Color(c.r + step.r / n, c.g + step.g / n, c.b + step.b / n, 1.0f);
    };
    // A changed tweenId ends the loop after the current wait and leaves the colours reached so
    // far. Each step is written before its wait: with 0.5 s and 10 steps the last colour appears
    // after nine waits of 0.05 s.
    for (int left = times; left > 0 && page == tweenId; --left) {
        add(_colorTop, stepTop);
        add(_colorMiddle, stepMiddle);
        add(_colorBottom, stepBottom);
        Write(_colorTop, _colorMiddle, _colorBottom);
        co_await wait;
    }
}

}  // namespace ui
