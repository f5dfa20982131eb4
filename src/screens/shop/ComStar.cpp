/*
 * Lights or empties one star. ActiveStar runs an alpha fade beside a three-step scale sequence;
 * the end of the first step starts the flash, and the end of the sequence hides the empty mark.
 * The tween callbacks hold Refs, so they do nothing once the image or component is gone.
 */
#include "src/screens/shop/ComStar.h"

#include "engine/anim/Tween.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ComStar, engine::Component)

void ComStar::DeclareFields(engine::FieldList<ComStar>& f) {
    f.Add("starBg", &ComStar::starBg);
    f.Add("star", &ComStar::star);
    f.Add("activeEffect", &ComStar::activeEffect);
    f.Add("lag", &ComStar::lag);
    f.Add("IsActive", &ComStar::IsActive);
}

void ComStar::Start() { StartTask(ShowEffectRoutine()); }

engine::Task ComStar::ShowEffectRoutine() {
    if (activeEffect) activeEffect->SetActive(true);
    co_await engine::NextFrame();
    if (activeEffect) activeEffect->SetActive(false);
}

void ComStar::ActiveStar(bool value) {
    IsActive = value;
    if (!value) {
        if (star) star->SetEnabled(false);
        if (starBg) starBg->SetEnabled(true);
        return;
    }
    if (!star) return;
    engine::ui::Image& image = *star;
    if (!image.Enabled()) image.SetEnabled(true);
    engine::Transform& t = image.GetTransform();
    // Tweens from an earlier call are found by their target, the star's object, which is why the
    // fade and the sequence both set it below. They are killed before the scale and alpha are
    // reset, or they could overwrite the reset.
    engine::Tweens::Kill(&image.GetGameObject());
    t.SetLocalScale(engine::Vector3(0.0f));
    engine::Color c = image.GetColor();
    c.a = 0.0f;
    image.SetColor(c);

    engine::Ref<engine::ui::Image> ref(&image);
    engine::Tweens::To<float>([ref] { return ref ? ref->GetColor().a : 0.0f; },
                              [ref](const float& a) {
                                  if (!ref) return;
                                  engine::Color now = ref->GetColor();
                                  now.a = a;
                                  ref->SetColor(now);
                              },
                              1.0f, lag * 0.15f)
        ->SetTarget(&image.GetGameObject());

    engine::Ref<ComStar> self(this);
    auto sequence = engine::Tweens::NewSequence();
    // With the default lag of 0.75 the steps last 0.1125, 0.075 and 0.075 seconds, 0.2625 in all:
    // up to 1.5, back to 0.7, then to 1.
    auto grow = engine::Tweens::Scale(t, 1.5f, lag * 0.15f);
    grow->OnComplete([self] {
        if (self) self->ShowEffect();
    });
    sequence->Append(grow)
        .Append(engine::Tweens::Scale(t, 0.7f, lag * 0.1f))
        .Append(engine::Tweens::Scale(t, 1.0f, lag * 0.1f));
    // The last step ends with the sequence; the sequence's own end is the one that always reports.
    sequence->OnComplete([self] {
        if (self && self->starBg) self->starBg->SetEnabled(false);
    });
    sequence->SetTarget(&image.GetGameObject());
}

void ComStar::ShowEffect() {
    if (!activeEffect) return;
    engine::Transform& effect = activeEffect->GetTransform();
    effect.SetParent(&GetTransform(), false);
    float width = 0.0f;
    if (starBg) {
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&starBg->GetTransform())) width = rect->GetRect().width;
    }
    // Half the mark's width: a mark 40 wide puts the effect at x = 20. Without a starBg or a
    // RectTransform x is 0.
    effect.SetLocalPosition({width / 2.0f, 0.0f, 0.0f});
    activeEffect->SetActive(true);
    if (auto* particles = activeEffect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace screens
