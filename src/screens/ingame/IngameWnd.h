#pragma once
// src/screens/ingame/IngameWnd.h — the in-game heads-up display: score, hit
// feedback, progress and stars, health, fever, the revive count-down, the shield timer, the card
// count and the pause button. The view component IngameWndMono sits on the window's template.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "src/core/MessageDispatcher.h"
#include "src/ui/WindowBase.h"

namespace gameplay {
class GameFailMask;
class GameFailTip;
}

namespace screens {

inline constexpr std::string_view kPrefabIngameWnd = "Prefabs/UI/IngameWnd";
// The object under the window whose images show the combo in digit sprites.
inline constexpr std::string_view kIngameComboNode = "ComboNode";

// The revive count-down: 3, 2, 1, 0 at 0.7-second steps, then the end action.
class ReviveTimePanel : public engine::Component {
    ENGINE_COMPONENT(ReviveTimePanel)
public:
    engine::Event<> OnEndTimingAction;
    int shownNumber = -1;

    void SetActive(bool active) { GetGameObject().SetActive(active); }
    // Shows the in-game window without its pause button and counts down.
    void StartTiming();

private:
    engine::Task Timing();
};

class IngameWndMono : public engine::Component {
    ENGINE_COMPONENT(IngameWndMono)
public:
    engine::Ref<engine::Transform> HpRts;     // the health bar
    engine::Ref<engine::Transform> KeyIcon;   // the card key icon
    engine::Ref<gameplay::GameFailMask> GameFailMask;
    engine::Ref<gameplay::GameFailTip> GameFailTip;
    engine::Ref<ReviveTimePanel> ReviveTimePanelRef;
    engine::Ref<engine::GameObject> PauseBtn;
    engine::Ref<engine::Animator> feverAnimator;  // the fever animation; its end hides its object
    bool comboActive = false;
    bool feverFull = false;   // the fever gauge is full

    bool IsFeverState() const;
    void SetComboActive(bool active) { comboActive = active; }
    void SetFailTip(bool active, std::string_view key);

    void Update() override;
    static void DeclareFields(engine::FieldList<IngameWndMono>& f);
};

class IngameWnd : public ui::WindowBase<IngameWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabIngameWnd;

    int shownScore = 0;
    int normalCount = 0;
    int perfectCount = 0;
    int feverCount = 0;
    static constexpr int kFeverFull = 20;  // perfects that fill the fever gauge
    float progress = 0.0f;
    int shownCards = 0;
    int keyIconPlays = 0;
    int missShown = 0;
    std::string hpText;
    float shieldRemaining = 0.0f;  // seconds of shield left; 0: no shield running
    // The combo node's images in hierarchy order (its own first) and the layout spacing them.
    std::vector<engine::Ref<engine::ui::Image>> comboDigitImages;
    engine::Ref<engine::ui::HorizontalLayoutGroup> comboLayout;

    IngameWndMono* Mono() const;
    void Show() override;
    void Hide() override;
    void NormalEvent();
    void PerfectEvent();
    void RefreshScore(int score) { shownScore = score; }
    void PlayShieldBtnAnim() {}
    // Moves the progress slider; each star value passed lights that star.
    void RefreshProgress(float fraction);
    engine::Transform* HpRts() const;
    engine::Transform* KeyIcon() const;
    gameplay::GameFailMask* GameFailMask() const;
    ReviveTimePanel* GetReviveTimePanel() const;
    bool IsFeverState() const;
    void SetComboActive(bool active);
    // Writes the score keeper's combo into the combo node's digit sprites.
    void ShowComboDigits();
    // The pause button.
    void OnPauseClick();
    // Starts the 5-second shield.
    void StartShield();
    void TickShield(float dt);

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    void OnPlayerMiss(core::Message& m);
    void OnRefreshHp(core::Message& m);
    void OnCardNum(core::Message& m);
    bool listening_ = false;
    bool blinking_ = false;
};

}  // namespace screens
