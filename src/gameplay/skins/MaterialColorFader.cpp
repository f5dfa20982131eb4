/*
 * Steps a shader's blend value once per frame in a coroutine. Start caches the material,
 * ModifyColor checks the request and looks up the palette colour, and FadeRoutine does the writes.
 */
#include "src/gameplay/skins/MaterialColorFader.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Renderer.h"
#include "src/core/GameLog.h"
#include "src/gameplay/skins/SkinStrings.h"

namespace gameplay::skins {

ENGINE_DEFINE_COMPONENT(MaterialColorFader, engine::Component)

void MaterialColorFader::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) m_material = renderer->GetSharedMaterial();
}

void MaterialColorFader::ModifyColor(int colorIndex, int t) {
    const auto& keys = gradient.ColorKeys();
    if (colorIndex < 0 || colorIndex >= static_cast<int>(keys.size())) {
        core::GameLog::Error(str::kLogFaderIndex, colorIndex, keys.size());
        return;
    }
    // Until Start has found a renderer's material, m_material is null and the request ends here.
    if (!m_material || m_material->GetShader() == nullptr || m_material->GetShader()->Name() != str::kFaderShaderName) return;
    StartTask(FadeRoutine(keys[static_cast<std::size_t>(colorIndex)].color, t));
}

engine::Task MaterialColorFader::FadeRoutine(engine::Color target, int t) {
    const int frames = t >= 1 ? t : times;
    // With the default range 0 to 1, t = 4 gives a step of 0.25, while t = 0 falls back to times =
    // 10 and a step of 0.1. A count of 0 would divide by zero; any count below 1 goes straight to
    // the final writes.
    const float step = frames != 0 ? (endValue - startValue) / static_cast<float>(frames) : 0.0f;
    float value = startValue;
    int remaining = frames;
    std::shared_ptr<engine::Material> material = m_material;
    material->SetColor(std::string(str::kFaderFirstColor), target);
    while (true) {
        if (remaining < 1) {
            material->SetColor(std::string(str::kFaderSecondColor), target);
            material->SetFloat(std::string(str::kFaderBlend), endValue);
            co_return;
        }
        value += step;
        material->SetFloat(std::string(str::kFaderBlend), value);
        --remaining;
        co_await engine::NextFrame();
    }
}

}  // namespace gameplay::skins
