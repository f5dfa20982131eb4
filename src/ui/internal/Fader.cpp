/*
 * Tweens the alpha of the object's canvas group from its current value to the requested one,
 * holding the group by a checked reference so that a destroyed one is neither read nor written.
 */
#include "src/ui/internal/Fader.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"

namespace ui::internal {

void FadeGroupTo(engine::GameObject& object, float alpha, float seconds, std::function<void()> done) {
    auto* group = object.GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) group = object.AddComponent<engine::ui::CanvasGroup>();
    // Without a group nothing is tweened and `done` is dropped unrun.
    if (group == nullptr) return;
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    auto tween = engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                           [ref](const float& a) {
                                               if (ref) ref->SetAlpha(a);
                                           },
                                           alpha, seconds);
    tween->SetTarget(&object);
    if (done) tween->OnComplete(std::move(done));
}

}  // namespace ui::internal
