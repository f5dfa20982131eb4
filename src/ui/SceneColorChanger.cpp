#include "src/ui/SceneColorChanger.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(SceneColorChanger, engine::Component)

SceneColorChanger* SceneColorChanger::Instance() { return instance_.Get(); }

void SceneColorChanger::Awake() { instance_ = this; }

void SceneColorChanger::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void SceneColorChanger::ChangeColor(int index) {
    if (index < 0 || index >= static_cast<int>(targetColors.size())) return;
    const engine::Color target = targetColors[static_cast<std::size_t>(index)];
    for (const Entry& e : entries) {
        if (!e.material) continue;
        const engine::Shader* shader = e.material->GetShader();
        if (shader != nullptr && !fadeShader.empty() && shader->Name() == fadeShader) {
            StartTask(FadeRoutine(e.material, e.property, target));
        } else {
            e.material->SetColor(e.property, target);
        }
    }
}

engine::Task SceneColorChanger::FadeRoutine(std::shared_ptr<engine::Material> material, std::string property,
                                            engine::Color target) {
    float elapsed = 0.0f;
    for (;;) {
        const float t = fadeTime > 0.0f ? std::min(elapsed / fadeTime, 1.0f) : 1.0f;
        material->SetColor(property, engine::Color(startColor.r + (target.r - startColor.r) * t,
                                                   startColor.g + (target.g - startColor.g) * t,
                                                   startColor.b + (target.b - startColor.b) * t,
                                                   startColor.a + (target.a - startColor.a) * t));
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
}

}  // namespace ui
