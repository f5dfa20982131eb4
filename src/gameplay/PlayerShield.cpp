/*
 * Drives the shield's look through a cycle: Start hides everything and records the bars' positions
 * and widths, Show restores that state, SetSlider moves the bars as time runs out, OnBlink swaps
 * the normal bar for the red one, and Hide ends it with an optional burst. Start has to run before
 * the others, because they rely on what it measures. The file also sets the shadow's drawing order
 * and keeps the model holder alive across scenes.
 */
#include "src/gameplay/PlayerShield.h"

#include "engine/core/GameObject.h"
#include "src/core/GameConst.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/skins/PlayerManager.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(PlayerShield, engine::Component)
ENGINE_DEFINE_COMPONENT(PlayerShadow, engine::Component)
ENGINE_DEFINE_COMPONENT(PlayerParent, engine::Component)

void PlayerShield::DeclareFields(engine::FieldList<PlayerShield>& f) {
    f.Add("m_shieldGo", &PlayerShield::m_shieldGo);
    f.Add("m_shieldSliderGo", &PlayerShield::m_shieldSliderGo);
    f.Add("m_explodEffect", &PlayerShield::m_explodEffect);
    f.Add("m_redTs", &PlayerShield::m_redTs);
    f.Add("m_normalTs", &PlayerShield::m_normalTs);
    f.Add("m_redSR", &PlayerShield::m_redSR);
    f.Add("m_redRts", &PlayerShield::m_redRts);
    f.Add("m_normalRts", &PlayerShield::m_normalRts);
    f.Add("m_bgSR", &PlayerShield::m_bgSR);
}

namespace {
// Both overloads skip an empty reference, so a template that lacks a part of the shield still
// works with the rest.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
void SetActive(const engine::Ref<engine::Transform>& t, bool active) {
    if (t) t->GetGameObject().SetActive(active);
}
}  // namespace

void PlayerShield::Start() {
    SetActive(m_shieldGo, false);
    SetActive(m_shieldSliderGo, false);
    if (m_redTs) redBarStartPosition = m_redTs->LocalPosition();
    if (m_normalTs) normalBarStartPosition = m_normalTs->LocalPosition();
    // Until these are read the widths are 0, and SetSlider would leave both bars at the origin
    // whatever its value.
    if (m_redRts) redBarWidth = m_redRts->GetRect().width;
    if (m_normalRts) normalBarWidth = m_normalRts->GetRect().width;
    if (m_explodEffect) m_explodEffect->GetGameObject().SetActive(false);
}

void PlayerShield::Show() {
    if (m_redSR) m_redSR->SetColor(engine::Color::White());
    if (m_bgSR) {
        m_bgSR->SetColor(engine::Color::White());
        m_bgSR->SetColor(shieldColor);
    }
    SetActive(m_shieldSliderGo, true);
    if (m_redTs) m_redTs->SetLocalPosition(redBarStartPosition);
    if (m_normalTs) m_normalTs->SetLocalPosition(normalBarStartPosition);
    // Undoes the swap made by OnBlink, so a shield that ended in its warning look starts again
    // with the normal bar.
    SetActive(m_normalTs, true);
    SetActive(m_redTs, false);
    MusicPlayer::Instance()->PlaySound(core::GameConst::shield);
    SetActive(m_shieldGo, true);
}

void PlayerShield::Hide() {
    if (m_redSR) m_redSR->SetColor(engine::Color::White());
    if (m_bgSR) m_bgSR->SetColor(engine::Color::White());
    SetActive(m_shieldSliderGo, false);
    SetActive(m_shieldGo, false);
    auto* manager = skins::PlayerManager::Instance();
    if (manager != nullptr && manager->isPlayGame && m_explodEffect) {
        // Start switched this object off, so it has to be active again before Play.
        m_explodEffect->GetGameObject().SetActive(true);
        m_explodEffect->Play();
    }
}

// The bar slides left by the used share of its width: width 2 and value 0.25 give x = -0.5, and
// value 1 moves it a full width. Both bars move, the hidden one too, so the red bar is already in
// place when OnBlink shows it.
void PlayerShield::SetSlider(float value) {
    if (m_normalTs) m_normalTs->SetLocalPosition({-normalBarWidth * value, 0.0f, 0.0f});
    if (m_redTs) m_redTs->SetLocalPosition({-redBarWidth * value, 0.0f, 0.0f});
}

void PlayerShield::OnBlink() {
    if (m_bgSR) m_bgSR->SetColor(blinkColor);
    SetActive(m_normalTs, false);
    SetActive(m_redTs, true);
}

void PlayerShadow::Start() {
    if (m_renderer) m_renderer->SetSortingOrder(25);
}

void PlayerParent::Awake() {
    // The latest holder to awake replaces the previous one as the instance.
    instance_ = this;
    engine::DontDestroyOnLoad(&GetGameObject());
}

}  // namespace gameplay
