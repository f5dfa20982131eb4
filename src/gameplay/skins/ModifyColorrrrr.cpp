#include "src/gameplay/skins/ModifyColorrrrr.h"

#include "engine/core/GameObject.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"

namespace gameplay::skins {

ENGINE_DEFINE_COMPONENT(ModifyColorrrrr, engine::Component)

void ModifyColorrrrr::SetColor(int index) {
    const auto& keys = gradient.ColorKeys();
    if (index < 0 || index >= static_cast<int>(keys.size())) return;
    const engine::Color color = keys[static_cast<std::size_t>(index)].color;
    for (engine::Renderer* renderer : GetComponents<engine::Renderer>()) {
        if (auto material = renderer->GetMaterial()) material->SetMainColor(color);
    }
    for (engine::ParticleSystem* particles : GetComponents<engine::ParticleSystem>()) particles->main.startColor = color;
}

}  // namespace gameplay::skins
