#pragma once
// src/screens/ingame/IngameWnd.h — the in-game heads-up display. IngameWnd is the window's logic
// (score, progress and star marks, judgement labels, combo digits, health icons, chest keys,
// pause); IngameWndMono, the view on its template, owns what keeps its own state (combo number,
// fever gauge, shield, key and card counters, fail tip and mask) and holds ReviveTimePanel, the
// count-down after a revive.
//
// Lifetime: the window is made by Gamer::InitUI and closed when the level is left; the next level
// gets a fresh instance. Judgement calls and bus messages arrive on the main thread during the
// sender's call, so a judgement sees the fever state its own increment produced.
//
// Sections: small components · ReviveTimePanel · IngameWndMono · IngameWnd

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/screens/ingame/IngameStrings.h"
#include "src/ui/WindowBase.h"

namespace gameplay {
class GameFailMask;
class GameFailTip;
}

namespace screens {

class ComStar;

// The fever gauge's state, kept by the view; the score keeper doubles scores while it is Full.
enum class FeverState { Empty = 0, Fill = 1, Full = 2 };

// ---- Small components ---------------------------------------------------------------------------

// One health icon: its filled part shows a point still held.
class IngameHpObj : public engine::Component {
    ENGINE_COMPONENT(IngameHpObj)
public:
    engine::Ref<engine::GameObject> m_showObj;
    // Shows or hides the filled part; nothing without one.
    void ShowObj(bool show);
    static void DeclareFields(engine::FieldList<IngameHpObj>& f);
};

// The shield button's look: full, or shrunk and faded when no shield is left.
class IngameShieldBtn : public engine::Component {
    ENGINE_COMPONENT(IngameShieldBtn)
public:
    engine::Ref<engine::ui::Image> m_commonBgImg, m_grayBgImg;
    engine::Ref<engine::GameObject> m_addIconGo;
    engine::Ref<engine::ui::Text> m_numTxt;
    engine::Ref<engine::Transform> m_BgRts, m_BgGrayRts, m_iconRts;
    engine::Ref<engine::ui::CanvasGroup> m_fadeGroup;

    void SetScaleNoShield();
    void SetScaleOri();
    // Offered to the template; no caller in the game.
    void CheckShieldNum() { GetGameObject().SetActive(false); }
    void SetScale(float scale);
    void PlayBgAnim() {}
    engine::Task BgAnimRoutine();

    void Start() override;
    static void DeclareFields(engine::FieldList<IngameShieldBtn>& f);
};

// ---- ReviveTimePanel ----------------------------------------------------------------------------

// The count-down after a revive: 3, 2, 1 at 0.7-second steps, then 0 with the end action.
class ReviveTimePanel : public engine::Component {
    ENGINE_COMPONENT(ReviveTimePanel)
public:
    engine::Ref<engine::ui::Text> m_timeTxt;
    // Run once when the count-down ends, then cleared: a later revive adds its own.
    engine::Event<> OnEndTimingAction;

    void SetActive(bool active) { GetGameObject().SetActive(active); }
    // Shows the in-game window without its pause button and starts counting.
    void StartTiming();
    // The number last written (-1 before any).
    int ShownNumber() const { return shown_; }

    void Start() override;
    static void DeclareFields(engine::FieldList<ReviveTimePanel>& f);

private:
    engine::Task CountDownRoutine();
    void Write(int number);
    engine::TaskHandle routine_;
    int shown_ = -1;
};

// ---- IngameWndMono ------------------------------------------------------------------------------

class IngameWndMono : public engine::Component {
    ENGINE_COMPONENT(IngameWndMono)
public:
    engine::Ref<engine::ParticleSystem> m_perfectEffect, m_comboEffect;
    engine::Ref<engine::GameObject> m_comboTxtGo;
    engine::Ref<engine::ui::Text> m_comboNumTxt;
    engine::Ref<engine::GameObject> m_shieldBtn;
    engine::Ref<IngameShieldBtn> m_ingameShieldBtn;
    engine::Ref<engine::Transform> m_keyBgRts, m_KeyIconRts;
    engine::Ref<engine::ParticleSystem> m_keyEffect;
    engine::Ref<engine::ui::Text> m_cardNumTxt;
    std::vector<engine::Ref<engine::GameObject>> m_gameOverHideGOArr;
    engine::Ref<engine::GameObject> m_cardGo;
    engine::Ref<engine::Transform> m_hpRts;
    engine::Ref<engine::GameObject> m_failTipGo;
    engine::Ref<gameplay::GameFailMask> m_gameFailMask;
    engine::Ref<gameplay::GameFailTip> m_gameFailTip;
    engine::Ref<ReviveTimePanel> m_reviveTimePanel;
    engine::Ref<engine::GameObject> m_feverRoot;
    engine::Ref<engine::ui::Image> m_feverEmptyImg, m_feverFillImg, m_feverFullImg;
    FeverState feverState = FeverState::Empty;
    engine::Ref<engine::Animator> feverAnimator;
    engine::Ref<engine::ParticleSystem> feverStartAni;
    bool m_comboActive = true;
    float m_feverElapsed = 0.0f;

    void SetComboActive(bool active);
    void UpdateComboNum(int num, int max);
    void PlayPerfectEffect();
    void PlayComboEffect();
    bool IsFeverState() const;
    void CheckShieldNum();
    void OnClickShield();
    void PlayKeyBgAnim();
    void SetFailTip(bool active, std::string_view lanKey);
    void HideWhileGameOver();
    void HideCardGO();
    void ChangeFeverState(core::Message& message);
    void SetFeverUi();
    gameplay::GameFailMask* GameFailMask() const;
    engine::Transform* KeyIconRts() const { return m_KeyIconRts.Get(); }
    engine::Transform* HpRts() const { return m_hpRts.Get(); }
    ReviveTimePanel* GetReviveTimePanel() const { return m_reviveTimePanel.Get(); }
    // Seconds of shield left (0 when none runs).
    float ShieldRemaining() const { return shieldRemaining_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<IngameWndMono>& f);

private:
    void BindShieldButton();
    void StartShield();
    void PlayKeyArrive();
    void OnGetCardNum(core::Message& message);
    void KillBlinks();
    engine::Task ShieldTimeRoutine();
    engine::TaskHandle m_shieldRoutine;
    engine::TweenPtr m_shieldRedBlink, m_shieldBgBlink;
    float shieldRemaining_ = 0.0f;
    bool listening_ = false;
};

// ---- IngameWnd ----------------------------------------------------------------------------------

class IngameWnd : public ui::WindowBase<IngameWnd> {
public:
    static constexpr std::string_view PrefabeName = str::kPrefabIngameWnd;

    engine::Ref<IngameWndMono> m_ingameWndMono;
    engine::Ref<engine::GameObject> pauseBtn;
    engine::Ref<engine::ui::Text> scoreTxt, hitColorTxt, comboPopTxt;
    std::vector<engine::Ref<IngameHpObj>> hpIconList;
    float startSize = 0.8f, endSize = 0.8f, maxSize = 1.0f;
    float zoomInTime = 0.1f, zoomOutTime = 0.2f, delayTime = 0.5f, fadeDuration = 0.5f;
    engine::Ref<engine::GameObject> hpIconTemplate;
    engine::Ref<engine::Transform> hpIconParent;
    engine::Ref<engine::ui::RectTransform> hpBarBg;
    engine::Ref<engine::ui::Slider> progressSlider;
    std::array<engine::Ref<ComStar>, 3> starMarks;
    engine::Ref<engine::ui::Text> keyCountTxt;
    engine::Vector2 comboShowPos{177.0f, -323.0f}, labelShowPos{0.0f, -244.0f}, hiddenPos{0.0f, 1000.0f};
    engine::Ref<engine::ui::RectTransform> feverPerfectLabel, perfectLabel, missLabel, goodLabel;
    engine::Ref<engine::ui::CanvasGroup> feverPerfectGroup, perfectGroup, missGroup, goodGroup;
    std::shared_ptr<engine::Sequence> feverPerfectSeq, perfectSeq, missSeq, goodSeq, comboSeq;
    engine::Ref<engine::Transform> feverPerfectInner, perfectInner;
    engine::Ref<engine::ui::CanvasGroup> comboGroup;
    engine::Ref<engine::ui::RectTransform> comboNode;
    engine::Ref<engine::ui::HorizontalLayoutGroup> comboLayout;
    std::vector<engine::Ref<engine::ui::Image>> comboDigitImages;
    int litStarCount = 0;

    IngameWndMono* Mono() const { return m_ingameWndMono.Get(); }
    void RefreshProgress(float rate);
    void RefreshScore(int score);
    void PerfectEvent();
    void NormalEvent();
    void PlayShieldBtnAnim();
    gameplay::GameFailMask* GameFailMask() const;
    engine::Transform* HpRts() const;
    engine::Transform* KeyIcon() const;
    ReviveTimePanel* GetReviveTimePanel() const;
    bool IsFeverState() const;
    void SetComboActive(bool active);
    void HideWhileGameOver();
    void SetFailTip(bool active, std::string_view lanKey);
    void HideCardGO();
    void UpdateCombo(int /*currentValue*/, int /*maxValue*/) {}
    void RefreshHpIcons(int now, int total);
    void SetKeyCount(int n);
    void OnClickPause();
    void Close() override;
    void EventSubmit(engine::Properties* data = nullptr) override;

protected:
    void OnCreate() override;

private:
    void AddListeners();
    void RemoveListeners();
    void BindControls();
    void PickStarPanel();
    void PlaceStars();
    void BuildLabelSequences();
    void JudgeStart();
    void NewPlayTextAnimation(int state);
    void ShowComboDigits();
    void HideJudgeLabels();
    void HideMissLabel();
    void HideComboDigits();
    void OnRefreshHp(core::Message& m);
    void OnJudgeMiss(core::Message& m);
    void OnGetChestKey(core::Message& m);
    void OnDifficultyChanged(core::Message& m);
    bool listening_ = false;
};

}  // namespace screens
