#pragma once
// src/gameplay/PlayerShield.h — the player's shield, shadow order and model holder.
//
// PlayerShield draws the shield and its time bar (a normal bar, a red warning bar and a
// background) over the character while a shield runs; IPlayer::SetHasShield shows and hides it
// and the in-game window's shield timer drives the bar.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace gameplay {

class PlayerShield : public engine::Component {
    ENGINE_COMPONENT(PlayerShield)
public:
    engine::Ref<engine::GameObject> m_shieldGo;
    engine::Ref<engine::GameObject> m_shieldSliderGo;
    engine::Ref<engine::ParticleSystem> m_explodEffect;
    engine::Ref<engine::Transform> m_redTs;
    engine::Ref<engine::Transform> m_normalTs;
    engine::Ref<engine::SpriteRenderer> m_redSR;
    engine::Ref<engine::ui::RectTransform> m_redRts;
    engine::Ref<engine::ui::RectTransform> m_normalRts;
    engine::Ref<engine::SpriteRenderer> m_bgSR;
    engine::Vector3 redBarStartPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 normalBarStartPosition{0.0f, 0.0f, 0.0f};
    float redBarWidth = 0.0f;
    float normalBarWidth = 0.0f;
    engine::Color shieldColor{0.14509805f, 0.76862746f, 1.0f, 1.0f};
    engine::Color blinkColor{0.98039216f, 0.0f, 0.29803923f, 1.0f};

    // The normal look with both bars at their start, and the shield sound.
    void Show();
    // Hidden; the burst plays only while a level is played.
    void Hide();
    // `value`: the used fraction of the shield time (0 full, 1 empty); not clamped.
    void SetSlider(float value);
    // The warning look, once.
    void OnBlink();
    engine::SpriteRenderer* RedSR() const { return m_redSR.Get(); }
    engine::SpriteRenderer* BgSR() const { return m_bgSR.Get(); }

    void Start() override;
    static void DeclareFields(engine::FieldList<PlayerShield>& f);
};

// Puts the player's shadow into its drawing order.
class PlayerShadow : public engine::Component {
    ENGINE_COMPONENT(PlayerShadow)
public:
    engine::Ref<engine::Renderer> m_renderer;
    void Start() override;
    static void DeclareFields(engine::FieldList<PlayerShadow>& f) { f.Add("m_renderer", &PlayerShadow::m_renderer); }
};

// The persistent holder the character manager parks unused actor models under.
class PlayerParent : public engine::Component {
    ENGINE_COMPONENT(PlayerParent)
public:
    static PlayerParent* Instance() { return instance_.Get(); }
    void Awake() override;

private:
    static inline engine::Ref<PlayerParent> instance_;
};

}  // namespace gameplay
