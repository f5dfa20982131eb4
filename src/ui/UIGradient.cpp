#include "src/ui/UIGradient.h"

#include <algorithm>
#include <cmath>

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

std::uint8_t ToByte(float v) {
    // Halves to even: adding and taking away 2^23 leaves the float rounded in the default mode,
    // without a call to the maths library for each channel.
    constexpr float kShift = 8388608.0f;
    const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    return static_cast<std::uint8_t>((scaled + kShift) - kShift);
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

UIGradient::UIGradient() : _effectGradient(BlackToWhite()) {}

void UIGradient::DeclareFields(engine::FieldList<UIGradient>& f) {
    f.Add("EffectGradient", &UIGradient::_effectGradient);
    f.Add("_angle", &UIGradient::_angle);
    f.Add("_offset", &UIGradient::_offset);
}

void UIGradient::Dirty() {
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

void UIGradient::Colour(engine::ui::VertexHelper& vh, int i, float t) const {
    engine::ui::UIVertex& v = vh.Vertex(i);
    const engine::Color g = _effectGradient.Evaluate(t);
    constexpr float kInv255 = 1.0f / 255.0f;
    const engine::Color base(v.color.r * kInv255, v.color.g * kInv255, v.color.b * kInv255, v.color.a * kInv255);
    engine::Color out = g;
    if (_blendMode == UIGradientBlendMode::Multiply) {
        out = engine::Color(base.r * g.r, base.g * g.g, base.b * g.b, base.a * g.a);
    } else if (_blendMode == UIGradientBlendMode::Add) {
        out = engine::Color(base.r + g.r, base.g + g.g, base.b + g.b, base.a + g.a);
    }
    v.color = engine::Color32{ToByte(out.r), ToByte(out.g), ToByte(out.b), ToByte(out.a)};
}

void UIGradient::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!IsActiveAndEnabled() || vh.CurrentVertCount() == 0) return;
    // The triangle stream holds the mesh's own vertices, so the extents come from the mesh; only
    // the fan layouts, which rebuild the mesh, need the stream itself.
    const bool fan = _gradientType == UIGradientType::Radial || _gradientType == UIGradientType::Diamond;
    if (fan) vh.GetUIVertexStream(stream_);
    const std::vector<engine::ui::UIVertex>& points = fan ? stream_ : vh.Vertices();
    if (points.empty()) return;
    float minX = points[0].position.x, maxX = minX, minY = points[0].position.y, maxY = minY;
    for (const engine::ui::UIVertex& v : points) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const float w = maxX - minX, h = maxY - minY;
    const float z0 = points[0].position.z;
    switch (_gradientType) {
        case UIGradientType::Horizontal:
        case UIGradientType::Vertical: {
            const bool horizontal = _gradientType == UIGradientType::Horizontal;
            const float extent = horizontal ? w : h;
            if (extent == 0.0f) return;
            const float from = horizontal ? minX : minY, scale = 1.0f / extent;
            for (int i = 0; i < vh.CurrentVertCount(); ++i) {
                const engine::Vector3& p = vh.Vertex(i).position;
                Colour(vh, i, ((horizontal ? p.x : p.y) - from) * scale - _offset);
            }
            return;
        }
        case UIGradientType::Radial: {
            if (w == 0.0f || h == 0.0f) return;
            const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
            const engine::ui::UIVertex first = stream_[0];
            vh.Clear();
            for (int i = 0; i < 64; ++i) {
                const float theta = static_cast<float>(i) * 360.0f / 64.0f * (3.14159265f / 180.0f);
                vh.AddVert(FanVertex(first, {w * 0.5f * std::cos(theta), h * 0.5f * std::sin(theta), z0}));
            }
            vh.AddVert(FanVertex(first, {cx, cy, z0}));
            for (int i = 1; i < 64; ++i) vh.AddTriangle(i - 1, i, 64);
            vh.AddTriangle(0, 63, 64);
            for (int i = 0; i < vh.CurrentVertCount(); ++i) {
                const engine::Vector3& p = vh.Vertex(i).position;
                const float dx = std::abs(p.x - cx) / w, dy = std::abs(p.y - cy) / h;
                Colour(vh, i, 2.0f * std::sqrt(dx * dx + dy * dy) - _offset);
            }
            return;
        }
        case UIGradientType::Diamond: {
            if (h == 0.0f) return;
            const float c = (minY + maxY) * 0.5f;
            const engine::ui::UIVertex first = stream_[0];
            const int n = static_cast<int>(stream_.size());
            vh.Clear();
            for (const engine::ui::UIVertex& v : stream_) vh.AddVert(v);
            const engine::Vector3 centre(c, c, z0);
            vh.AddVert(FanVertex(first, centre));
            for (int i = 1; i < n; ++i) vh.AddTriangle(i - 1, i, n);
            vh.AddTriangle(0, n - 1, n);
            const float scale = 1.0f / h;
            for (int i = 0; i < vh.CurrentVertCount(); ++i) {
                Colour(vh, i, scale * glm::distance(vh.Vertex(i).position, centre) - _offset);
            }
            return;
        }
        case UIGradientType::Angle: {
            engine::ui::Graphic* graphic = GetGraphic();
            if (graphic == nullptr) return;
            const engine::Rect r = graphic->GetRectTransform().GetRect();
            if (r.width == 0.0f || r.height == 0.0f) return;
            const float a = _angle * (3.14159265f / 180.0f);
            const float s = std::sin(a), co = std::cos(a);
            for (int i = 0; i < vh.CurrentVertCount(); ++i) {
                const engine::Vector3& p = vh.Vertex(i).position;
                const float nx = (p.x - r.x) / r.width, ny = (p.y - r.y) / r.height;
                Colour(vh, i, (nx - 0.5f) * s + (ny - 0.5f) * co + 0.5f - _offset);
            }
            return;
        }
    }
}

// ---- GradientMeshEffect -----------------------------------------------------------------------------

std::vector<engine::ui::UIVertex>& GradientMeshEffect::Scratch() {
    static std::vector<engine::ui::UIVertex> scratch;
    return scratch;
}

void GradientMeshEffect::ModifyMesh(engine::ui::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<engine::ui::UIVertex>& stream = Scratch();
    vh.GetUIVertexStream(stream);
    const std::size_t count = stream.size();
    for (std::size_t i = 0; i < count && i + 3 < count; i += 6) {
        const engine::ui::UIVertex& a = stream[i];
        const engine::ui::UIVertex& b = stream[i + 3];
        const engine::ui::UIVertex& low = b.uv0.x < a.uv0.x ? b : a;
        const engine::ui::UIVertex& high = &low == &a ? b : a;
        const engine::Vector4 tangent(low.uv0.x, low.uv0.y, high.uv0.x, high.uv0.y);
        for (std::size_t j = i; j < i + 6 && j < count; ++j) stream[j].tangent = tangent;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

// ---- UIGradient2 ------------------------------------------------------------------------------------

UIGradient2::UIGradient2() : _gradient(BlackToWhite()) {}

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

void UIGradient2::SetColor(const engine::Color& top, const engine::Color& middle, const engine::Color& bottom) {
    if (EnsureMaterial()) Write(top, middle, bottom);
}

engine::Color UIGradient2::GetColorTop() { return EnsureMaterial() ? _material->GetColor(kTopColor) : engine::Color(); }
engine::Color UIGradient2::GetColorBot() {
    return EnsureMaterial() ? _material->GetColor(kBottomColor) : engine::Color();
}

void UIGradient2::Resume() {
    _colorTop.a = _colorMiddle.a = _colorBottom.a = 1.0f;
    Write(_colorTop, _colorMiddle, _colorBottom);
}

void UIGradient2::Fade(float time) { StartTask(FadeRoutine(10, time)); }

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
    _colorTop = _material->GetColor(kTopColor);
    _colorMiddle = _material->GetColor(kMiddleColor);
    _colorBottom = _material->GetColor(kBottomColor);
    const auto diff = [](const engine::Color& to, const engine::Color& from) {
        return engine::Color(to.r - from.r, to.g - from.g, to.b - from.b, 1.0f);
    };
    const engine::Color stepTop = diff(keys[0].color, _colorTop), stepMiddle = diff(keys[1].color, _colorMiddle),
                        stepBottom = diff(keys[2].color, _colorBottom);
    const engine::WaitForSeconds wait(duration / static_cast<float>(times));
    const float n = static_cast<float>(times);
    const auto add = [n](engine::Color& c, const engine::Color& step) {
        c = engine::Color(c.r + step.r / n, c.g + step.g / n, c.b + step.b / n, 1.0f);
    };
    for (int left = times; left > 0 && page == tweenId; --left) {
        add(_colorTop, stepTop);
        add(_colorMiddle, stepMiddle);
        add(_colorBottom, stepBottom);
        Write(_colorTop, _colorMiddle, _colorBottom);
        co_await wait;
    }
}

}  // namespace ui
