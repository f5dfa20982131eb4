/*
 * Implements the view side of the in-game display: small health and shield components, the
 * count-down after a revive, and the component that owns combo text, fever gauge, shield time and
 * key and card effects. Start sets the resting look and then listens for card and fever messages;
 * OnDestroy undoes the listening. Fever follows the count in GameState: its message picks the
 * gauge state, and Update sets the count back to 0 when the time is up. A click on the shield
 * button spends one shield and starts a routine that runs frame by frame until the protection
 * ends.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/LanguageManager.h"
#include "src/gameplay/GameFailMask.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(IngameHpObj, engine::Component)
ENGINE_DEFINE_COMPONENT(IngameShieldBtn, engine::Component)
ENGINE_DEFINE_COMPONENT(ReviveTimePanel, engine::Component)
ENGINE_DEFINE_COMPONENT(IngameWndMono, engine::Component)

namespace {

constexpr int kResourceBarFlashGemShield = 14;
constexpr int kFlyKindChestKey = 32;
// Tied to the factor 0.2 in ShieldTimeRoutine, which is 1 / 5: a change here needs the matching
// change there, or the slider no longer runs from 0 to 1.
constexpr float kShieldSeconds = 5.0f;

// Gives null without a manager or a player. Callers ask again at each use instead of keeping the
// pointer.
gameplay::IPlayer* CurrentPlayer() {
    auto* manager = gameplay::skins::PlayerManager::Instance();
    return manager != nullptr ? manager->player.Get() : nullptr;
}

// No account counts as no shields.
int ShieldCount() { return data::GameState::mAccount ? data::GameState::mAccount->Shield() : 0; }

void Play(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

}  // namespace

// ---- IngameHpObj, IngameShieldBtn ---------------------------------------------------------------

void IngameHpObj::DeclareFields(engine::FieldList<IngameHpObj>& f) { f.Add("m_showObj", &IngameHpObj::m_showObj); }

void IngameHpObj::ShowObj(bool show) {
    if (m_showObj) m_showObj->SetActive(show);
}

void IngameShieldBtn::DeclareFields(engine::FieldList<IngameShieldBtn>& f) {
    f.Add("m_commonBgImg", &IngameShieldBtn::m_commonBgImg);
    f.Add("m_grayBgImg", &IngameShieldBtn::m_grayBgImg);
    f.Add("m_addIconGo", &IngameShieldBtn::m_addIconGo);
    f.Add("m_numTxt", &IngameShieldBtn::m_numTxt);
    f.Add("m_BgRts", &IngameShieldBtn::m_BgRts);
    f.Add("m_BgGrayRts", &IngameShieldBtn::m_BgGrayRts);
    f.Add("m_iconRts", &IngameShieldBtn::m_iconRts);
    f.Add("m_fadeGroup", &IngameShieldBtn::m_fadeGroup);
}

void IngameShieldBtn::Start() { GetGameObject().SetActive(false); }

// SetScaleOri resets the same four parts to 1, so a part changed here must be reset there as well.
void IngameShieldBtn::SetScaleNoShield() {
    if (m_BgRts) m_BgRts->SetLocalScale({0.58f, 0.58f, 0.58f});
    if (m_BgGrayRts) m_BgGrayRts->SetLocalScale({0.58f, 0.58f, 0.58f});
    if (m_iconRts) m_iconRts->SetLocalScale({0.46f, 0.46f, 0.46f});
    if (m_fadeGroup) m_fadeGroup->SetAlpha(0.3f);
}

void IngameShieldBtn::SetScaleOri() {
    for (auto* rect : {m_BgRts.Get(), m_BgGrayRts.Get(), m_iconRts.Get()}) {
        if (rect != nullptr) rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (m_fadeGroup) m_fadeGroup->SetAlpha(1.0f);
}

void IngameShieldBtn::SetScale(float scale) { GetTransform().SetLocalScale({scale, scale, scale}); }

// Flashes the gray background twice: on from 0.1 to 0.4 seconds and from 0.6 to 0.9, done at 1.0.
// It ends with the common background on and the gray one off.
engine::Task IngameShieldBtn::BgAnimRoutine() {
    const auto gray = [this](bool on) {
        if (m_grayBgImg) m_grayBgImg->GetGameObject().SetActive(on);
    };
    for (int i = 0; i < 2; ++i) {
        co_await engine::WaitForSeconds(0.1f);
        gray(true);
        co_await engine::WaitForSeconds(0.3f);
        gray(false);
        co_await engine::WaitForSeconds(0.1f);
    }
    if (m_commonBgImg) m_commonBgImg->GetGameObject().SetActive(true);
    gray(false);
}

// ---- ReviveTimePanel ----------------------------------------------------------------------------

void ReviveTimePanel::DeclareFields(engine::FieldList<ReviveTimePanel>& f) { f.Add("m_timeTxt", &ReviveTimePanel::m_timeTxt); }

void ReviveTimePanel::Start() { GetGameObject().SetActive(false); }

// Brings up the in-game window but does not switch on this panel; SetActive does that.
void ReviveTimePanel::StartTiming() {
    if (IngameWnd::Exist()) {
        IngameWnd& wnd = IngameWnd::Instance();
        wnd.Show();
        if (wnd.pauseBtn) wnd.pauseBtn->SetActive(false);
    }
    // An earlier count-down is stopped first, or two routines would write to the same text in
    // turn.
    StopTask(routine_);
    routine_ = StartTask(CountDownRoutine());
}

void ReviveTimePanel::Write(int number) {
    shown_ = number;
    if (m_timeTxt) m_timeTxt->SetText(std::to_string(number));
}

// Writes 3 at once, 2 after 0.7 seconds, 1 after 1.4 and 0 after 2.1. The end actions follow the 0
// without a further wait.
engine::Task ReviveTimePanel::CountDownRoutine() {
    int number = 3;
    while (true) {
        Write(number);
        if (number <= 0) break;
        co_await engine::WaitForSeconds(0.7f);
        --number;
    }
    // Cleared after the run: actions added for this revive never run at the next.
    engine::Event<> actions = std::move(OnEndTimingAction);
    // A moved-from event need not be empty, hence the explicit clear. It comes before the invoke,
    // so an action that adds another one during the run keeps it for the next count-down.
    OnEndTimingAction.Clear();
    actions.Invoke();
    // Checked afresh, as the window may have been closed during the count-down or by one of the
    // actions.
    if (IngameWnd::Exist()) {
        if (IngameWnd& wnd = IngameWnd::Instance(); wnd.pauseBtn) wnd.pauseBtn->SetActive(true);
    }
    GetGameObject().SetActive(false);
}

// ---- IngameWndMono ------------------------------------------------------------------------------

void IngameWndMono::DeclareFields(engine::FieldList<IngameWndMono>& f) {
    f.Add("m_perfectEffect", &IngameWndMono::m_perfectEffect);
    f.Add("m_comboEffect", &IngameWndMono::m_comboEffect);
    f.Add("m_comboTxtGo", &IngameWndMono::m_comboTxtGo);
    f.Add("m_comboNumTxt", &IngameWndMono::m_comboNumTxt);
    f.Add("m_shieldBtn", &IngameWndMono::m_shieldBtn);
    f.Add("m_ingameShieldBtn", &IngameWndMono::m_ingameShieldBtn);
    f.Add("m_keyBgRts", &IngameWndMono::m_keyBgRts);
    f.Add("m_KeyIconRts", &IngameWndMono::m_KeyIconRts);
    f.Add("m_keyEffect", &IngameWndMono::m_keyEffect);
    f.Add("m_cardNumTxt", &IngameWndMono::m_cardNumTxt);
    f.Add("m_gameOverHideGOArr", &IngameWndMono::m_gameOverHideGOArr);
    f.Add("m_cardGo", &IngameWndMono::m_cardGo);
    f.Add("m_hpRts", &IngameWndMono::m_hpRts);
    f.Add("m_failTipGo", &IngameWndMono::m_failTipGo);
    f.Add("m_gameFailMask", &IngameWndMono::m_gameFailMask);
    f.Add("m_gameFailTip", &IngameWndMono::m_gameFailTip);
    f.Add("m_reviveTimePanel", &IngameWndMono::m_reviveTimePanel);
    // The three gauge images are not declared here, because Start finds them as children of
    // m_feverRoot.
    f.Add("m_feverRoot", &IngameWndMono::m_feverRoot);
    f.Add("feverAnimator", &IngameWndMono::feverAnimator);
    f.Add("feverStartAni", &IngameWndMono::feverStartAni);
}

void IngameWndMono::Start() {
    if (m_feverRoot) {
        engine::Transform& root = m_feverRoot->GetTransform();
        // The order of the children matters: 0 is empty, 1 fill, 2 full. A missing child gives
        // null, and that image is then skipped.
        const auto image = [&root](int i) -> engine::ui::Image* {
            return i < root.ChildCount() ? root.GetChild(i)->GetGameObject().GetComponent<engine::ui::Image>() : nullptr;
        };
        m_feverEmptyImg = image(0);
        m_feverFillImg = image(1);
        m_feverFullImg = image(2);
    }
    SetFeverUi();
    if (m_failTipGo) m_failTipGo->SetActive(false);
    // m_comboActive starts as true so that this first call counts as a change and really hides the
    // number.
    SetComboActive(false);
    BindShieldButton();
    if (m_cardGo) m_cardGo->SetActive(false);
    // Listening begins after SetFeverUi, so the reset of the count there is not handled as a fever
    // change by this object.
    if (!listening_) {
        core::MessageDispatcher::AddListener(core::EventNames::GetCardNumIngame,
                                             core::MessageHandler(this, &IngameWndMono::OnGetCardNum), true);
        core::MessageDispatcher::AddListener(data::str::kMsgFeverCountChanged,
                                             core::MessageHandler(this, &IngameWndMono::ChangeFeverState), true);
        listening_ = true;
    }
}

void IngameWndMono::OnDestroy() {
    if (listening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::GetCardNumIngame,
                                                core::MessageHandler(this, &IngameWndMono::OnGetCardNum), true);
        core::MessageDispatcher::RemoveListener(data::str::kMsgFeverCountChanged,
                                                core::MessageHandler(this, &IngameWndMono::ChangeFeverState), true);
        listening_ = false;
    }
    // The blinks loop without end on the player's sprites, not on this view, so they have to be
    // stopped by hand.
    KillBlinks();
}

// ---- Combo and effects ----

void IngameWndMono::SetComboActive(bool active) {
    // Repeated calls with the same value touch nothing. On a change the m_comboTxtGo object is
    // switched off either way; only the number follows the flag.
    if (active == m_comboActive) return;
    m_comboActive = active;
    if (m_comboTxtGo) m_comboTxtGo->SetActive(false);
    if (m_comboNumTxt) m_comboNumTxt->GetGameObject().SetActive(active);
}

void IngameWndMono::UpdateComboNum(int num, int /*max*/) {
    if (m_comboNumTxt) m_comboNumTxt->SetText(std::string(str::kIngComboPrefix) + std::to_string(num));
}

void IngameWndMono::PlayPerfectEffect() { Play(m_perfectEffect); }
void IngameWndMono::PlayComboEffect() { Play(m_comboEffect); }

// ---- Fever ----

bool IngameWndMono::IsFeverState() const { return data::GameState::FeverSwitch() && feverState == FeverState::Full; }

void IngameWndMono::SetFeverUi() {
    if (feverAnimator) feverAnimator->GetGameObject().SetActive(false);
    if (data::GameState::FeverSwitch()) {
        if (m_feverRoot) m_feverRoot->SetActive(true);
        // State and count are reset together, since ChangeFeverState derives one from the other.
        feverState = FeverState::Empty;
        data::GameState::SetcurFeverCount(0);
        if (m_feverEmptyImg) m_feverEmptyImg->GetGameObject().SetActive(true);
        if (m_feverFillImg) m_feverFillImg->GetGameObject().SetActive(false);
        if (m_feverFullImg) m_feverFullImg->GetGameObject().SetActive(false);
    } else if (m_feverRoot) {
        m_feverRoot->SetActive(false);
    }
}

// Derives the gauge state from the count. With a maximum of 10, a count of 0 is Empty, 4 is Fill
// and 10 is Full. The full case is tested first and returns early, so the speed line is switched
// off only for the other two.
void IngameWndMono::ChangeFeverState(core::Message&) {
    const int count = data::GameState::curFeverCount();
    const int max = data::GameState::FeverCount();
    FeverState next = FeverState::Fill;
    if (count == max) {
        // Every judgement during a fever is clamped to the maximum: no second trigger or sound.
        if (feverState == FeverState::Full) return;
        next = FeverState::Full;
    } else if (count < 1) {
        next = FeverState::Empty;
    }
    feverState = next;
    const auto only = [this](engine::ui::Image* shown) {
        for (engine::ui::Image* image : {m_feverEmptyImg.Get(), m_feverFillImg.Get(), m_feverFullImg.Get()}) {
            if (image != nullptr) image->GetGameObject().SetActive(image == shown);
        }
    };
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    if (next == FeverState::Full) {
        only(m_feverFullImg.Get());
        if (gamer != nullptr) gamer->SetFeverSpeedLineActive(true);
        // An elapsed time of 0 means this fever has not started to run down, so the trigger is set
        // at its beginning only.
        if (feverAnimator && feverAnimator->GetGameObject().ActiveSelf() && m_feverElapsed == 0.0f) {
            feverAnimator->SetTrigger(std::string(str::kIngFeverTrigger));
            SetComboActive(false);
        }
        if (feverStartAni) {
            // Play is called only on an object that is already active; otherwise the object is
            // switched on instead.
            if (feverStartAni->GetGameObject().ActiveSelf()) {
                feverStartAni->Play();
            } else {
                feverStartAni->GetGameObject().SetActive(true);
            }
        }
        if (gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::FeverStart);
        return;
    }
    if (next == FeverState::Fill) {
        only(m_feverFillImg.Get());
        // The fill amount is refreshed at each count message while the gauge is filling.
        if (m_feverFillImg) m_feverFillImg->SetFillAmount(data::GameState::FeverProgress());
    } else {
        only(m_feverEmptyImg.Get());
    }
    if (gamer != nullptr) gamer->SetFeverSpeedLineActive(false);
}

void IngameWndMono::Update() {
    if (!data::GameState::FeverSwitch() || feverState != FeverState::Full) return;
    // The frame that reaches the limit only adds its time; the fever ends on the following frame.
    if (m_feverElapsed < data::GameState::FeverTime()) {
        m_feverElapsed += engine::Time::DeltaTime();
        return;
    }
    // Zeroed before the count is reset, so the next fever starts its time from the beginning.
    // feverState is not changed here: it follows when the count message reaches ChangeFeverState.
    m_feverElapsed = 0.0f;
    // With a FeverCount of 0 the count 0 equals the maximum and the fever never ends (kept).
    data::GameState::SetcurFeverCount(0);
}

// ---- Shield ----

void IngameWndMono::BindShieldButton() {
    if (!m_shieldBtn) return;
    // With no openings counted, the button is hidden and gets no click handler.
    if (data::GameState::DaySettlementOpenTimes() == 0) {
        m_shieldBtn->SetActive(false);
        return;
    }
    ui::EventTriggerListener::Get(m_shieldBtn.Get())->onPointerClick = [this](engine::ui::PointerEventData&) {
        OnClickShield();
    };
}

void IngameWndMono::CheckShieldNum() {
    if (!m_ingameShieldBtn) return;
    if (ShieldCount() < 1) {
        m_ingameShieldBtn->SetScaleNoShield();
    } else {
        m_ingameShieldBtn->SetScaleOri();
    }
}

void IngameWndMono::OnClickShield() {
    if (ShieldCount() < 1 || !data::GameState::mAccount) return;
    // Spent before StartShield runs, because that method reads the count again: using the last
    // shield takes it from 1 to 0, and the button then gets its shrunken look.
    data::GameState::mAccount->SetShield(ShieldCount() - 1);
    if (ui::FlyEffectManager* fly = ui::FlyEffectManager::Instance()) {
        // The pop-up text appears at the button, or at this view if the template has no button.
        const engine::Vector3 at = m_shieldBtn ? m_shieldBtn->GetTransform().Position() : GetTransform().Position();
        fly->CreatePopStrTxt(data::TextLookup::Name(str::kIngShieldPopKey), at);
    }
    app::GameHelper::UpdateResourceBar(kResourceBarFlashGemShield);
    StartShield();
}

void IngameWndMono::KillBlinks() {
    for (engine::TweenPtr* blink : {&m_shieldRedBlink, &m_shieldBgBlink}) {
        // Stopped where they are, without jumping to the end value. The reset makes a second call
        // harmless.
        if (*blink) (*blink)->Kill(false);
        blink->reset();
    }
}

void IngameWndMono::StartShield() {
    services::AnalyticDataHelper::Track(str::kEvtShieldUse);
    if (gameplay::IPlayer* player = CurrentPlayer()) player->SetHasShield(true);
    if (m_ingameShieldBtn) m_ingameShieldBtn->GetGameObject().SetActive(false);
    app::GameHelper::UpdateResourceBar(kResourceBarFlashGemShield);
    // The old routine and its blinks end before the new one starts; otherwise two routines would
    // take time off the same counter and the first to finish would remove the shield.
    StopTask(m_shieldRoutine);
    KillBlinks();
    m_shieldRoutine = StartTask(ShieldTimeRoutine());
    if (ShieldCount() < 1 && m_ingameShieldBtn) m_ingameShieldBtn->SetScaleNoShield();
}

// Counts down the shield one frame at a time, moves the player's slider, starts the blink for the
// last two seconds, and finally takes the shield away and brings the button back.
engine::Task IngameWndMono::ShieldTimeRoutine() {
    if (m_shieldBtn) m_shieldBtn->SetActive(false);
    shieldRemaining_ = kShieldSeconds;
    bool blinking = false;
    bool first = true;
    while (true) {
        if (!first && shieldRemaining_ <= 0.0f) break;
        first = false;
        gameplay::Gamer* gamer = gameplay::Gamer::Instance();
        // Time passes only while the level is playing, so a pause does not use up the shield,
        // though the loop itself goes on each frame.
        if (gamer != nullptr && gamer->isPlaying) shieldRemaining_ -= engine::Time::DeltaTime();
        gameplay::IPlayer* player = CurrentPlayer();
        gameplay::PlayerShield* shield = player != nullptr ? player->PlayerShield() : nullptr;
        // The slider fills as time runs out: 0 with 5 seconds left, 0.6 with 2 left and 1 at the
        // end.
        if (shield != nullptr) shield->SetSlider(1.0f - shieldRemaining_ * 0.2f);
        // The flag lets the blink start once; without it a new pair of endless tweens would be
        // made on each frame below two seconds.
        if (shieldRemaining_ <= 2.0f && !blinking) {
            blinking = true;
            if (shield != nullptr) {
                shield->OnBlink();
                const auto blink = [](engine::SpriteRenderer* sr) -> engine::TweenPtr {
                    if (sr == nullptr) return nullptr;
                    auto tween = engine::Tweens::SpriteFade(*sr, 0.2f, 0.2f);
                    // Minus one loop with Yoyo fades back and forth until KillBlinks ends it.
                    tween->SetTarget(sr).SetLoops(-1, engine::LoopType::Yoyo);
                    return tween;
                };
                m_shieldRedBlink = blink(shield->RedSR());
                m_shieldBgBlink = blink(shield->BgSR());
            }
        }
        co_await engine::NextFrame();
    }
    // The last frame usually overshoots to a small negative value, so it is set to exactly 0 for
    // ShieldRemaining.
    shieldRemaining_ = 0.0f;
    if (m_shieldBtn) m_shieldBtn->SetActive(true);
    if (gameplay::IPlayer* player = CurrentPlayer()) player->SetHasShield(false);
}

// ---- Keys, cards, fail tip ----

void IngameWndMono::PlayKeyBgAnim() {
    ui::UIRoot* root = ui::UIRoot::Existing();
    if (root == nullptr) return;
    // The task runs on the UI root and can outlast this view, so the callback holds a reference it
    // can test instead of using this directly.
    engine::Ref<IngameWndMono> self(this);
    root->StartTask(core::GameUtils::DelayGetChestView(kFlyKindChestKey, GetTransform().Position(), 1,
                                                       [self] {
                                                           if (self) self->PlayKeyArrive();
                                                       },
                                                       true));
}

void IngameWndMono::PlayKeyArrive() {
    // The particle effect plays even if the template has no key background to scale.
    Play(m_keyEffect);
    if (!m_keyBgRts) return;
    engine::Ref<engine::Transform> bg = m_keyBgRts;
    // Grows to 1.5 and then returns to 1, half a second in all. The second tween starts from the
    // callback, which tests the transform again in case it is gone by then.
    engine::Tweens::Scale(*m_keyBgRts, 1.5f, 0.25f)->SetTarget(m_keyBgRts.Get()).OnComplete([bg] {
        if (bg) engine::Tweens::Scale(*bg, 1.0f, 0.25f)->SetTarget(bg.Get());
    });
}

void IngameWndMono::OnGetCardNum(core::Message&) {
    if (m_cardNumTxt) {
        // The number is read from GameState, so it must be raised before the message is sent.
        m_cardNumTxt->SetText(std::string(str::kIngCardPrefix) + std::to_string(data::GameState::CurrentGameGetCardNum));
    }
    PlayKeyBgAnim();
}

void IngameWndMono::SetFailTip(bool active, std::string_view lanKey) {
    // The tip's object is switched on before its effect starts. The key matters only when showing;
    // hiding ignores it.
    if (m_failTipGo) m_failTipGo->SetActive(active);
    if (active && m_gameFailTip) m_gameFailTip->PlayEffect(lanKey);
}

// Nothing in this class switches these objects back on.
void IngameWndMono::HideWhileGameOver() {
    for (auto& go : m_gameOverHideGOArr) {
        if (go) go->SetActive(false);
    }
}

gameplay::GameFailMask* IngameWndMono::GameFailMask() const { return m_gameFailMask.Get(); }

void IngameWndMono::HideCardGO() {
    if (m_cardGo) m_cardGo->SetActive(false);
}

}  // namespace screens
