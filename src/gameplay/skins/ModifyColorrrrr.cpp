/*
 * Spreads one palette colour over shared materials, single renderers, particle systems and trails,
 * in that order. SetColor looks up the key and hands it to TintEntries, and the colour that comes
 * back, with whatever alpha the walk left in it, is what the later targets receive. Each particle
 * system also starts its own LifetimeColorRoutine, which can go on working in later frames after
 * SetColor has returned.
 */
#include "src/gameplay/skins/ModifyColorrrrr.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "src/core/GameLog.h"
#include "src/gameplay/skins/SkinStrings.h"

namespace gameplay::skins {

ENGINE_DEFINE_COMPONENT(ModifyColorrrrr, engine::Component)

void ModifyColorrrrr::DeclareFields(engine::FieldList<ModifyColorrrrr>& f) {
    f.Add("gradient", &ModifyColorrrrr::gradient);
    f.Add("materials", &ModifyColorrrrr::materials);
    f.Add("rendererColoPropertyName", &ModifyColorrrrr::rendererColoPropertyName);
    f.Add("alphas", &ModifyColorrrrr::alphas);
    f.Add("useAlphas", &ModifyColorrrrr::useAlphas);
    f.Add("particleSystems", &ModifyColorrrrr::particleSystems);
    f.Add("trailRenderers", &ModifyColorrrrr::trailRenderers);
    f.Add("notShareMaterials", &ModifyColorrrrr::notShareMaterials);
    f.Add("notShareMaterialsPropertyName", &ModifyColorrrrr::notShareMaterialsPropertyName);
    f.Add("textures", &ModifyColorrrrr::textures);
}

engine::Color TintEntries(engine::Color color, const std::vector<std::shared_ptr<engine::Material>>& materials,
                          const std::vector<std::string>& propertyNames, const std::vector<float>& alphas,
                          const std::vector<bool>& useAlphas) {
    // With 3 materials, 3 names, 2 alphas and 2 flags, n is 2 and the third material is left as it
    // was.
    const std::size_t n = std::min({materials.size(), propertyNames.size(), alphas.size(), useAlphas.size()});
    for (std::size_t j = 0; j < n; ++j) {
        // The parameter is a working copy, so the palette key itself stays unchanged. A flagged
        // entry whose material is null still changes the alpha, because the null test guards just
        // the write below.
        if (useAlphas[j]) color.a = alphas[j] / 255.0f;
        if (materials[j]) materials[j]->SetColor(propertyNames[j], color);
    }
    return color;
}

void ModifyColorrrrr::SetColor(int index) {
    const auto& keys = gradient.ColorKeys();
    if (index < 0) {
        core::GameLog::Error(str::kLogNegativeIndex, index, GetGameObject().Name());
        return;
    }
    // An empty palette ends here even for index 0, without a log entry.
    if (index >= static_cast<int>(keys.size())) return;
    engine::Color color = keys[static_cast<std::size_t>(index)].color;
    if (!materials.empty()) {
        // With no materials listed this step is skipped, so the targets below get the key's own
        // alpha.
        color = TintEntries(color, materials, rendererColoPropertyName, alphas, useAlphas);
        if (!textures.empty() && index < static_cast<int>(textures.size())) {
            for (const auto& material : materials) {
                if (material) material->SetTexture(std::string(str::kTintTextureProperty), textures[static_cast<std::size_t>(index)]);
            }
        }
    }
    const std::size_t own = std::min(notShareMaterials.size(), notShareMaterialsPropertyName.size());
    for (std::size_t j = 0; j < own; ++j) {
        if (!notShareMaterials[j]) continue;
        if (auto material = notShareMaterials[j]->GetMaterial()) material->SetColor(notShareMaterialsPropertyName[j], color);
    }
    for (const auto& particles : particleSystems) {
        if (!particles) continue;
        particles->main.startColor = color;
        // The reference and the colour are passed by value, so the coroutine owns its copies and
        // can use them after this loop has moved on.
        StartTask(LifetimeColorRoutine(particles, color));
    }
    for (const auto& trail : trailRenderers) {
        if (!trail) continue;
        // The trail keeps one hue along its length and fades from the current alpha to zero.
        engine::Color end = color;
        end.a = 0.0f;
        trail->SetColors(color, end);
    }
}

engine::Task ModifyColorrrrr::LifetimeColorRoutine(engine::Ref<engine::ParticleSystem> particles, engine::Color color) {
    if (!particles || !particles->colorOverLifetime.enabled) co_return;
    for (std::size_t k = 0;; ++k) {
        if (!particles) co_return;
        // The module and its keys are fetched again on each pass, because the frame wait and the
        // assignment below can both change the gradient, and with it the number of keys that ends
        // the loop.
        auto& module = particles->colorOverLifetime;
        const auto& alphaKeys = module.color.gradient.AlphaKeys();
        if (k >= alphaKeys.size()) co_return;
        if (alphaKeys[k].alpha > 0.0f) {
            engine::Gradient rise({{color, 0.0f}, {color, 1.0f}}, {{0.0f, 0.0f}, {0.96f, 0.145f}, {0.0f, 1.0f}});
            module.color = engine::MinMaxGradient(rise);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace gameplay::skins
