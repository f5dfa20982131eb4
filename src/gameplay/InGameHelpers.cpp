/*
 * Collects independent UI and scene helpers, the most involved being the hand-over of one drag
 * between two scroll views. There, scrollRectIndex_ names the view that owns the drag, and OnDrag
 * moves ownership by ending the drag on one view and beginning it on the other with the same
 * event. The other pieces edit colour channels, fade or swap text, add missing UI input components
 * and throw at a steady frame rhythm.
 */
#include "src/gameplay/InGameHelpers.h"

#include <stdexcept>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/gameplay/GameplayStrings.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(ScrollerSwitcher, engine::Component)
ENGINE_DEFINE_COMPONENT(EmojiButtons, engine::Component)
ENGINE_DEFINE_COMPONENT(EventSystemStarter, engine::Component)
ENGINE_DEFINE_COMPONENT(ExceptionTester, engine::Component)

namespace {
// The member pointer picks the channel, so the four setters share one read, change and write back
// that leaves the other three channels as they were. The value is not clamped here.
void SetChannel(engine::ui::Graphic& graphic, float engine::Color::*channel, float value) {
    engine::Color c = graphic.GetColor();
    c.*channel = value;
    graphic.SetColor(c);
}
}  // namespace

void GraphicColorUtil::SetAlpha(engine::ui::Graphic& graphic, float alpha) { SetChannel(graphic, &engine::Color::a, alpha); }
void GraphicColorUtil::SetRed(engine::ui::Graphic& graphic, float red) { SetChannel(graphic, &engine::Color::r, red); }
void GraphicColorUtil::SetGreen(engine::ui::Graphic& graphic, float green) {
    SetChannel(graphic, &engine::Color::g, green);
}
void GraphicColorUtil::SetBlue(engine::ui::Graphic& graphic, float blue) { SetChannel(graphic, &engine::Color::b, blue); }

std::optional<std::vector<std::shared_ptr<engine::Material>>> GraphicColorUtil::GetMaterials(
    const engine::Renderer* renderer) {
    // An empty optional means there was no renderer, which differs from a renderer whose material
    // list is empty.
    if (renderer == nullptr) return std::nullopt;
    return renderer->GetSharedMaterials();
}

void ScrollerSwitcher::OnBeginDrag(engine::ui::PointerEventData& e) {
    // An event is dropped when the index is neither 1 nor 2 or the chosen view is unset.
    if (scrollRectIndex_ == 1 && parent) parent->OnBeginDrag(e);
    else if (scrollRectIndex_ == 2 && child) child->OnBeginDrag(e);
}

void ScrollerSwitcher::OnEndDrag(engine::ui::PointerEventData& e) {
    if (scrollRectIndex_ == 1 && parent) parent->OnEndDrag(e);
    else if (scrollRectIndex_ == 2 && child) child->OnEndDrag(e);
}

void ScrollerSwitcher::OnDrag(engine::ui::PointerEventData& e) {
    if (!parent || !child) return;
    // The owner handles the event first, so the position tests below see where this movement has
    // left it.
    if (scrollRectIndex_ == 1) parent->OnDrag(e);
    else if (scrollRectIndex_ == 2) child->OnDrag(e);
    // An event with no vertical movement falls into the else branch.
    if (e.delta.y < 0.0f) {
        if (scrollRectIndex_ == 1 && child->NormalizedPosition() < 1.0) {
            // The old view is ended and stopped before the new one begins, so that it does not
            // glide on. The new view needs its own OnBeginDrag because the pointer's real one went
            // to the other view.
            parent->OnEndDrag(e);
            parent->StopMovement();
            scrollRectIndex_ = 2;
            child->OnBeginDrag(e);
        } else if (scrollRectIndex_ == 2 && child->NormalizedPosition() >= 1.0) {
            child->OnEndDrag(e);
            child->StopMovement();
            // An overshoot such as 1.03 is set back to exactly 1.0, which fails the test for below
            // 1.0 above, so the outer view keeps the next downward movement.
            child->SetNormalizedPosition(1.0);
            scrollRectIndex_ = 1;
            parent->OnBeginDrag(e);
        }
    } else {
        // Taking over at 0 but giving back only above 0.01 leaves a gap against flicker: at 0.005
        // the list keeps the drag, at 0.02 the outer view gets it back.
        if (scrollRectIndex_ == 1 && parent->VerticalNormalizedPosition() <= 0.0f) {
            parent->OnEndDrag(e);
            parent->StopMovement();
            parent->SetVerticalNormalizedPosition(0.0f);
            scrollRectIndex_ = 2;
            child->OnBeginDrag(e);
        } else if (scrollRectIndex_ == 2 && parent->VerticalNormalizedPosition() > 0.01f) {
            child->OnEndDrag(e);
            child->StopMovement();
            scrollRectIndex_ = 1;
            parent->OnBeginDrag(e);
        }
    }
}

namespace {
void CrossFade(engine::ui::Text* text, const engine::Color& to) {
    if (text == nullptr) return;
    // The tween outlives this call, so it holds a reference that both callbacks test; once the
    // text is gone, reading gives white and writing does nothing.
    engine::Ref<engine::ui::Text> ref(text);
    engine::Tweens::To<engine::Color>([ref] { return ref ? ref->GetColor() : engine::Color::White(); },
                                      [ref](const engine::Color& c) {
                                          if (ref) ref->SetColor(c);
                                      },
                                      to, 0.3f);
}
}  // namespace

void EmojiButtons::Emoji0(engine::ui::Text* text) { CrossFade(text, {1.0f, 0.0f, 0.0f, 1.0f}); }
void EmojiButtons::Emoji1(engine::ui::Text* text) { CrossFade(text, {0.0f, 0.0f, 0.0f, 1.0f}); }
void EmojiButtons::Emoji2(engine::ui::Text* text) { CrossFade(text, {1.0f, 1.0f, 1.0f, 1.0f}); }

void EmojiButtons::Emoji3(ui::TextProQuad* quad) {
    if (quad == nullptr) return;
    // The text is saved before it is replaced, so that Emoji4 can restore it.
    savedText = quad->OriginalText();
    quad->SetTextProText(std::string(str::kEmojiDemoText));
}

void EmojiButtons::Emoji4(ui::TextProQuad* quad) {
    // Nothing is restored before the first Emoji3. The saved text is kept after use, so restoring
    // can be repeated.
    if (quad == nullptr || !savedText) return;
    quad->SetTextProText(*savedText);
}

void EmojiButtons::Emoji5(ui::TextProQuad* quad) {
    if (quad == nullptr || quad->GetTextPro() == nullptr || !quad->GetTextPro()->CurrentClickImage) return;
    const std::string_view name = str::kEmojiSprites[static_cast<std::size_t>(engine::Random::Range(0, 6))];
    const auto it = quad->spriteDict.find(std::string(name));
    // A name missing from the dictionary clears the image's sprite instead of keeping the previous
    // one.
    quad->GetTextPro()->CurrentClickImage->SetSprite(it != quad->spriteDict.end() ? it->second : nullptr);
}

void EventSystemStarter::Start() {
    // Each component is added only if absent, so objects already set up get no duplicates.
    if (GetComponent<engine::ui::GraphicRaycaster>() == nullptr) GetGameObject().AddComponent<engine::ui::GraphicRaycaster>();
    if (GetComponent<engine::ui::EventSystem>() == nullptr) GetGameObject().AddComponent<engine::ui::EventSystem>();
}

void ExceptionTester::Update() {
    if (frameCountdown < 1) {
        // The countdown is reset before the throw, which leaves the method; otherwise every later
        // update would throw too. Start sets it to 0, so update 1 throws, updates 2 to 61 count 60
        // down to 0, and update 62 throws again.
        frameCountdown = 60;
        throw std::runtime_error(std::string(str::kExceptionTesterMessage));
    }
    --frameCountdown;
}

}  // namespace gameplay
