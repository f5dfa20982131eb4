#pragma once
// src/gameplay/skins/MaterialColorFader.h — fades one material toward a palette key over frames.
//
// Works only on the palette shader (its from-colour, to-colour and blend): ModifyColor(i, t)
// sets the from-colour to key i at once, then steps the blend from startValue to endValue over t
// frames (t below 1: `times`), and in the frame after the last step sets the to-colour and the
// blend exactly to endValue. A running fade is not stopped; two may run at once. Nothing in the
// game calls it: it is bound to animation events.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/core/CurveFields.h"
#include "engine/scene3d/Material.h"

namespace gameplay::skins {

class MaterialColorFader : public engine::Component {
    ENGINE_COMPONENT(MaterialColorFader)
public:
    engine::Gradient gradient;
    float startValue = 0.0f;
    float endValue = 1.0f;
    int times = 10;

    // Starts a fade toward key `colorIndex` over `t` frames; an index outside the palette is
    // logged and changes nothing, and so does a material of another shader (silently).
    void ModifyColor(int colorIndex, int t);
    const std::shared_ptr<engine::Material>& Material() const { return m_material; }

    void Start() override;
    static void DeclareFields(engine::FieldList<MaterialColorFader>& f) {
        f.Add("gradient", &MaterialColorFader::gradient);
        f.Add("startValue", &MaterialColorFader::startValue);
        f.Add("endValue", &MaterialColorFader::endValue);
        f.Add("times", &MaterialColorFader::times);
    }

private:
    engine::Task FadeRoutine(engine::Color target, int t);
    std::shared_ptr<engine::Material> m_material;
};

}  // namespace gameplay::skins
