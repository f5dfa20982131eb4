#pragma once
// src/ui/UIGradient.h — colour effects of interface graphics.
//
// UIGradient recolours its graphic's vertices from a gradient each time the mesh is rebuilt, in a
// horizontal, vertical, radial, diamond or angled layout and one of three blends; the radial and
// diamond layouts rebuild the mesh as a fan around a centre. Every setter dirties the graphic's
// vertices. A zero extent (all vertices on one line across the layout's axis) leaves the mesh
// alone. GradientMeshEffect writes each quad's texture rectangle into its vertices' tangents for
// gradient materials that work per glyph or sprite. UIGradient2 copies the current theme's three
// background colours into its raw image's material, at once, re-asserted (Fade) or as a ten-step
// tween (TweenBackColor, stopped by changing tweenId). Main thread only.

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene3d/Material.h"
#include "engine/ui/Graphic.h"

namespace ui {

enum class UIGradientType : int { Horizontal = 0, Vertical = 1, Radial = 2, Diamond = 3, Angle = 4 };
enum class UIGradientBlendMode : int { Override = 0, Add = 1, Multiply = 2 };

class UIGradient : public engine::ui::BaseMeshEffect {
    ENGINE_COMPONENT(UIGradient)
public:
    UIGradient();
    const engine::Gradient& EffectGradient() const { return _effectGradient; }
    void SetEffectGradient(const engine::Gradient& gradient);
    UIGradientType GradientType() const { return _gradientType; }
    void SetGradientType(UIGradientType type);
    UIGradientBlendMode BlendMode() const { return _blendMode; }
    void SetBlendMode(UIGradientBlendMode mode);
    float Offset() const { return _offset; }
    void SetOffset(float offset);

    void ModifyMesh(engine::ui::VertexHelper& vh) override;
    static void DeclareFields(engine::FieldList<UIGradient>& f);

    float _angle = 0.0f;  // degrees, the Angle layout's direction (0: bottom to top)

private:
    class Painter;
    void Dirty();
    void ModifyFan(engine::ui::VertexHelper& vh, Painter& paint);

    engine::Gradient _effectGradient;
    UIGradientType _gradientType = UIGradientType::Horizontal;
    UIGradientBlendMode _blendMode = UIGradientBlendMode::Multiply;
    float _offset = 0.0f;
    std::vector<engine::ui::UIVertex> stream_;
};

class GradientMeshEffect : public engine::ui::BaseMeshEffect {
    ENGINE_COMPONENT(GradientMeshEffect)
public:
    void ModifyMesh(engine::ui::VertexHelper& vh) override;

private:
    // One list for every instance, reused by every rebuild.
    static std::vector<engine::ui::UIVertex>& Scratch();
};

class UIGradient2 : public engine::Component {
    ENGINE_COMPONENT(UIGradient2)
public:
    UIGradient2();
    // The names of the background material's three colours.
    static constexpr const char* kTopColor = "_ColorTop";
    static constexpr const char* kMiddleColor = "_ColorMiddle";
    static constexpr const char* kBottomColor = "_ColorBottom";

    // The current theme's background colours (the argument is not read) stored and written.
    void ApplyColor(const engine::Gradient* ignored = nullptr);
    // Writes the three colours to the material; the stored ones stay.
    void SetColor(const engine::Color& top, const engine::Color& middle, const engine::Color& bottom);
    engine::Color GetColorTop();
    engine::Color GetColorBot();
    // Full opacity for the stored colours, written to the material.
    void Resume();
    // Re-asserts the stored colours at full opacity every time / 10 s while the top alpha is above 0.
    void Fade(float time);
    // Tweens the material to the theme's colours in ten steps over `time` while `page` is tweenId.
    void TweenBackColor(int page, float time);

    static inline int tweenId = 0;
    engine::Color ColorTop() const { return _colorTop; }

private:
    bool EnsureMaterial();
    void Write(const engine::Color& top, const engine::Color& middle, const engine::Color& bottom);
    engine::Task FadeRoutine(int times, float duration);
    engine::Task TweenBackRoutine(int page, int times, float duration);

    engine::Gradient _gradient;
    std::shared_ptr<engine::Material> _material;
    engine::Color _colorTop{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color _colorMiddle{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color _colorBottom{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ui
