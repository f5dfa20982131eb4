#pragma once
// src/screens/shop/ComStar.h — one star mark on a song's progress bar. Its owner sets Threshold
// (the progress rate 0..1 that earns the star), compares the progress against it and calls
// ActiveStar. Lighting pops the star in with a scale tween and plays the flash effect under the
// mark; the effect is left playing. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"

namespace screens {

class ComStar : public engine::Component {
    ENGINE_COMPONENT(ComStar)
public:
    static void DeclareFields(engine::FieldList<ComStar>& f);

    // Lights the star (pop-in animation, scaled by lag) or shows it empty at once.
    void ActiveStar(bool value);

    float Threshold() const { return threshold_; }
    void SetThreshold(float value) { threshold_ = value; }

    engine::Ref<engine::ui::Image> starBg;
    engine::Ref<engine::ui::Image> star;
    engine::Ref<engine::GameObject> activeEffect;
    float lag = 0.75f;
    bool IsActive = false;

    void Start() override;

private:
    // Shows the effect for one frame as the mark first runs, so its first real play is warm.
    engine::Task ShowEffectRoutine();
    void ShowEffect();

    float threshold_ = 0.0f;
};

}  // namespace screens
