#include "src/ui/UVMoverOnce.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Renderer.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(UVMoverOnce, engine::Component)

void UVMoverOnce::JustDoIt(float duration) {
    if (task_) task_.Stop();
    task_ = StartTask(Scroll(duration));
}

engine::Task UVMoverOnce::Scroll(float duration) {
    auto* renderer = GetComponent<engine::Renderer>();
    if (renderer == nullptr) co_return;
    std::shared_ptr<engine::Material> material = renderer->GetMaterial();
    if (!material) co_return;
    float elapsed = 0.0f;
    for (;;) {
        const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        material->SetMainTextureOffset(from + (to - from) * t);
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
}

}  // namespace ui
