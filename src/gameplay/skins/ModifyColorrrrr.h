#pragma once
// src/gameplay/skins/ModifyColorrrrr.h — a self-contained tint with its own palette.
//
// SetColor(i) takes colour key i of `gradient` (the key's position, not its time) and writes it
// to the listed shared materials, the renderers' own material copies, the particle systems (start
// colour, then the lifetime-colour scan) and the trails. Lists matched by position use only the
// positions all of them have; alphas are on a 0 to 255 scale, and an alpha replaced at a flagged
// entry stays in the colour for every later entry of the same call. An index outside the palette
// changes nothing. The registry's own object carries one: its gradient is the skins' palette.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/core/CurveFields.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "src/gameplay/skins/SkinFields.h"

namespace gameplay::skins {

// Writes `color` into entry j of matched lists while j is below all four lengths; a flagged entry
// replaces the colour's alpha (alphas / 255) for itself and every entry after it. Returns the
// colour as the walk left it.
engine::Color TintEntries(engine::Color color, const std::vector<std::shared_ptr<engine::Material>>& materials,
                          const std::vector<std::string>& propertyNames, const std::vector<float>& alphas,
                          const std::vector<bool>& useAlphas);

class ModifyColorrrrr : public engine::Component {
    ENGINE_COMPONENT(ModifyColorrrrr)
public:
    engine::Gradient gradient;
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<std::string> rendererColoPropertyName;
    std::vector<float> alphas;  // 0 to 255
    std::vector<bool> useAlphas;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderers;
    std::vector<engine::Ref<engine::Renderer>> notShareMaterials;
    std::vector<std::string> notShareMaterialsPropertyName;
    std::vector<std::shared_ptr<engine::Texture>> textures;  // position n for colour index n

    // Tints everything listed with colour key `index`; nothing for an index outside the palette
    // (a negative one is logged).
    void SetColor(int index);

    static void DeclareFields(engine::FieldList<ModifyColorrrrr>& f);

private:
    // Scans the module's alpha keys one a frame; from the first visible one on the particles take
    // `color` with an alpha that rises to 0.96 at 14.5 % of their life and falls to 0.
    engine::Task LifetimeColorRoutine(engine::Ref<engine::ParticleSystem> particles, engine::Color color);
};

}  // namespace gameplay::skins
