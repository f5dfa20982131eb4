/*
 * Recolours a scene's materials to one of several numbered colour sets. ChangeColor handles the
 * main materials and then calls ChangeMoreColor, through which SceneColorTwoMgr treats a second
 * group. In both, materials with the scenery shader go through ColorRoutine, which works over
 * several frames, while others get their colour at once. Instance gives access to the changer that
 * woke last.
 */
#include "src/ui/SceneColorChanger.h"

#include <algorithm>
#include <cmath>

#include "src/core/Strings.h"
#include "src/data/GameState.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(SceneColorChanger, engine::Component)
ENGINE_DEFINE_COMPONENT(SceneColorOneMgr, SceneColorChanger)
ENGINE_DEFINE_COMPONENT(SceneColorTwoMgr, SceneColorChanger)

void SceneColorChanger::DeclareFields(engine::FieldList<SceneColorChanger>& f) {
    f.Add("startColors", &SceneColorChanger::startColors);
    f.Add("colors", &SceneColorChanger::colors);
    f.Add("StartColor", &SceneColorChanger::StartColor);
    f.Add("changeColorMats", &SceneColorChanger::changeColorMats);
    f.Add("changeColorNames", &SceneColorChanger::changeColorNames);
    f.Add("startValue", &SceneColorChanger::startValue);
    f.Add("endValue", &SceneColorChanger::endValue);
}

void SceneColorTwoMgr::DeclareFields(engine::FieldList<SceneColorTwoMgr>& f) {
    f.Add("colors2", &SceneColorTwoMgr::colors2);
    f.Add("changeColorMats2", &SceneColorTwoMgr::changeColorMats2);
    f.Add("changeColorNames2", &SceneColorTwoMgr::changeColorNames2);
}

SceneColorChanger* SceneColorChanger::Instance() { return instance_.Get(); }

void SceneColorChanger::Awake() { instance_ = this; }

// A missing material or shader counts as not special.
bool SceneColorChanger::IsSpecial(const std::shared_ptr<engine::Material>& material) {
    const engine::Shader* shader = material ? material->GetShader() : nullptr;
    return shader != nullptr && shader->Name() == core::str::kShaderScenery;
}

void SceneColorChanger::ChangeColor(int index) {
    // An index past the colour lists would read beyond them: such a set changes nothing.
    if (index < 0 || index >= static_cast<int>(colors.size()) || index >= static_cast<int>(startColors.size())) return;
    const engine::Color target = colors[static_cast<std::size_t>(index)];
    const engine::Color start = startColors[static_cast<std::size_t>(index)];
    // Materials and property names pair up by position; extra entries in the longer list are
    // ignored.
    const std::size_t n = std::min(changeColorMats.size(), changeColorNames.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::shared_ptr<engine::Material>& material = changeColorMats[i];
        if (IsSpecial(material)) StartTask(ColorRoutine(material, start, target, 1));
        else if (material) material->SetColor(changeColorNames[i], target);
    }
    // Reached only when the index fits the main lists, even if colors2 is longer.
    ChangeMoreColor(index);
}

// Sets the top colour at once, moves the height from startValue to endValue over the given frames,
// then sets the bottom colour. From 0 to 2 in 4 steps the heights are 0.5, 1, 1.5 and 2. The
// material is held by value so that it lives through the waits.
engine::Task SceneColorChanger::ColorRoutine(std::shared_ptr<engine::Material> material, engine::Color start,
                                             engine::Color target, int steps) {
    const std::string first(core::str::kPropTopColor), second(core::str::kPropBottomColor),
        height(core::str::kPropHeight);
    material->SetColor(first, target);
    const float step = (endValue - startValue) / static_cast<float>(steps);
    float value = startValue;
    for (int i = 0; i < steps; ++i) {
        value += step;
        material->SetFloat(height, value);
        co_await engine::NextFrame();
    }
    // A StartColor of 1 leaves the set's start colour at the bottom; other values make both ends
    // the target.
    material->SetColor(second, StartColor == 1 ? start : target);
    // Written once more exactly, since adding up the steps can leave a rounding error.
    material->SetFloat(height, endValue);
}

void SceneColorTwoMgr::ChangeMoreColor(int index) {
    if (index < 0 || index >= static_cast<int>(colors2.size())) return;
    const engine::Color c = colors2[static_cast<std::size_t>(index)];
    // Only whether useHDR has entries counts, not their values. The setting is an exponent: 2
    // makes the colour four times as bright.
    const float boost = useHDR.empty() ? 1.0f : std::pow(2.0f, data::GameState::Scene09HDRValue());
    const std::size_t n = std::min(changeColorMats2.size(), changeColorNames2.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::shared_ptr<engine::Material>& material = changeColorMats2[i];
        if (IsSpecial(material)) {
            // Start and target are the same, so StartColor makes no difference here, and the boost
            // is not applied.
            StartTask(ColorRoutine(material, c, c, 1));
        } else if (material) {
            // Only an entry that is present and false forces full opacity; an empty or short list
            // keeps the colour's own alpha.
            const float alpha = !useAlpha.empty() && i < useAlpha.size() && !useAlpha[i] ? 1.0f : c.a;
            material->SetColor(changeColorNames2[i], engine::Color(c.r * boost, c.g * boost, c.b * boost, alpha));
        }
    }
}

}  // namespace ui
