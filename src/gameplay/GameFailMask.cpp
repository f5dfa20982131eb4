#include "src/gameplay/GameFailMask.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/data/LanguageManager.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(GameFailMask, engine::Component)
ENGINE_DEFINE_COMPONENT(GameFailTip, engine::Component)

void GameFailMask::Start() { GetGameObject().SetActive(false); }

void GameFailMask::FadeTo(float alpha) {
    if (fadeTween) fadeTween->Kill(false);
    fadeTween.reset();
    if (!m_img) return;
    engine::Ref<engine::ui::Image> img = m_img;
    fadeTween = engine::Tweens::To<engine::Color>([img] { return img ? img->GetColor() : engine::Color::White(); },
                                                  [img](const engine::Color& c) {
                                                      if (img) img->SetColor(c);
                                                  },
                                                  engine::Color(1.0f, 1.0f, 1.0f, alpha), 0.6f);
}

void GameFailMask::SetActive(bool active) {
    GetGameObject().SetActive(active);
    if (!active) return;
    if (m_img) m_img->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    FadeTo(0.4f);
}

void GameFailMask::PlayFlash() {
    // Pinned: flashHigh is not reset when the mask shows again.
    flashHigh = !flashHigh;
    FadeTo(flashHigh ? 0.8f : 0.4f);
}

void GameFailTip::PlayEffect(std::string_view key) {
    if (m_text) m_text->SetText(data::TextLookup::Name(std::string(key)));
    if (m_rts) m_rts->SetLocalScale({0.0f, 1.0f, 1.0f});
    if (GetGameObject().ActiveInHierarchy()) StartTask(GameFailTipRoutine());
}

engine::Task GameFailTip::GameFailTipRoutine() {
    co_await engine::WaitForSeconds(0.5f);
    if (m_rts) engine::Tweens::Scale(*m_rts, {1.0f, 1.0f, 1.0f}, 0.3f);
}

}  // namespace gameplay
