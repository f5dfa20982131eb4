/*
 * Drives the fail veil and the fail tip with tweens. The veil's SetActive and PlayFlash both go
 * through FadeTo, which keeps one running fade at a time; home and away record whether the veil
 * has been moved out of its window.
 */
#include "src/gameplay/GameFailMask.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/data/LanguageManager.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(GameFailMask, engine::Component)
ENGINE_DEFINE_COMPONENT(GameFailTip, engine::Component)

void GameFailMask::Start() { GetGameObject().SetActive(false); }

void GameFailMask::Update() {
    // Out of a window that has gone: nothing will hide it again.
    if (away && !home) engine::Destroy(&GetGameObject());
}

void GameFailMask::FadeTo(float alpha) {
    // The old fade is stopped first, or two tweens would write the same colour.
    if (fadeTween) fadeTween->Kill(false);
    fadeTween.reset();
    if (!m_img) return;
    engine::Ref<engine::ui::Image> img = m_img;
    // The callbacks hold their own reference to the image and check it on each call, as the fade
    // may outlast it.
    fadeTween = engine::Tweens::To<engine::Color>([img] { return img ? img->GetColor() : engine::Color::White(); },
                                                  [img](const engine::Color& c) {
                                                      if (img) img->SetColor(c);
                                                  },
                                                  engine::Color(1.0f, 1.0f, 1.0f, alpha), 0.6f);
}

void GameFailMask::SetActive(bool active) {
    engine::Transform& self = GetTransform();
    if (active && !away) {
        engine::Transform* parent = self.Parent();
        // Steps out only if the parent is hidden and has a parent of its own. This must come
        // before the object is activated below, or the mask would stay invisible under the hidden
        // window.
        if (parent != nullptr && !parent->GetGameObject().ActiveInHierarchy() && parent->Parent() != nullptr) {
            home = parent;
            away = true;
            self.SetParent(parent->Parent(), false);
            self.SetAsLastSibling();
        }
    } else if (!active && away) {
        if (home) self.SetParent(home.Get(), false);
        home = nullptr;
        away = false;
    }
    GetGameObject().SetActive(active);
    if (!active) return;
    // Starts from clear, so showing the mask again replays the fade from 0 to 0.4.
    if (m_img) m_img->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    FadeTo(0.4f);
}

void GameFailMask::PlayFlash() {
    // flashHigh is not reset when the mask shows again: a second failure in one level carries on
    // the strong-weak alternation where the first stopped.
    flashHigh = !flashHigh;
    FadeTo(flashHigh ? 0.8f : 0.4f);
}

void GameFailTip::PlayEffect(std::string_view key) {
    if (m_text) m_text->SetText(data::TextLookup::Name(std::string(key)));
    // Squeezed to zero width at once; the routine later widens it along x.
    if (m_rts) m_rts->SetLocalScale({0.0f, 1.0f, 1.0f});
    if (GetGameObject().ActiveInHierarchy()) StartTask(GameFailTipRoutine());
}

engine::Task GameFailTip::GameFailTipRoutine() {
    co_await engine::WaitForSeconds(0.5f);
    // Checked again because the rect may have gone during the wait.
    if (m_rts) engine::Tweens::Scale(*m_rts, {1.0f, 1.0f, 1.0f}, 0.3f);
}

}  // namespace gameplay
