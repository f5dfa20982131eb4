#pragma once
// src/gameplay/GameFailMask.h — the in-game window's fail feedback: the white veil that fades in
// when the player fails and pulses while the fail sequence runs, and the one-line fail tip.

#include <string_view>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gameplay {

class GameFailMask : public engine::Component {
    ENGINE_COMPONENT(GameFailMask)
public:
    engine::Ref<engine::ui::Image> m_img;

    // Shown: fades in to alpha 0.4; hidden: off. The fail sequence hides the in-game window that
    // holds the mask, so a mask shown under a hidden parent steps out to the window's own parent
    // (drawn above it) until it is hidden again, when it goes back home.
    void SetActive(bool active);
    // The next pulse: 0.8, 0.4, 0.8, ... (the alternation carries on over a second failure).
    void PlayFlash();
    bool FlashHigh() const { return flashHigh; }

    void Start() override;
    void Update() override;
    static void DeclareFields(engine::FieldList<GameFailMask>& f) { f.Add("m_img", &GameFailMask::m_img); }

private:
    // The window the mask belongs to, while the mask is out of it.
    engine::Ref<engine::Transform> home;
    bool away = false;
    void FadeTo(float alpha);
    bool flashHigh = false;
    engine::TweenPtr fadeTween;
};

class GameFailTip : public engine::Component {
    ENGINE_COMPONENT(GameFailTip)
public:
    engine::Ref<engine::ui::RectTransform> m_rts;
    engine::Ref<engine::ui::Text> m_text;

    // Shows the localised text of `key` and grows it in after 0.5 s.
    void PlayEffect(std::string_view key);
    static void DeclareFields(engine::FieldList<GameFailTip>& f) {
        f.Add("m_rts", &GameFailTip::m_rts);
        f.Add("m_text", &GameFailTip::m_text);
    }

private:
    engine::Task GameFailTipRoutine();
};

}  // namespace gameplay
