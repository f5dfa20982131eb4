#include "src/screens/ingame/IngameWnd.h"

#include <any>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/core/EventNames.h"
#include "src/data/GameState.h"
#include "src/gameplay/GameFailMask.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/ScoreManager.h"
#include "src/screens/ingame/ComboDigits.h"
#include "src/gameplay/skins/PlayerManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ReviveTimePanel, engine::Component)
ENGINE_DEFINE_COMPONENT(IngameWndMono, engine::Component)

void IngameWndMono::DeclareFields(engine::FieldList<IngameWndMono>& f) {
    f.Add("HpRts", &IngameWndMono::HpRts);
    f.Add("KeyIcon", &IngameWndMono::KeyIcon);
    f.Add("GameFailMask", &IngameWndMono::GameFailMask);
    f.Add("GameFailTip", &IngameWndMono::GameFailTip);
    f.Add("ReviveTimePanel", &IngameWndMono::ReviveTimePanelRef);
    f.Add("PauseBtn", &IngameWndMono::PauseBtn);
    f.Add("feverAnimator", &IngameWndMono::feverAnimator);
}

void ReviveTimePanel::StartTiming() {
    if (IngameWnd::Exist()) {
        IngameWnd::Instance().Show();
        if (auto* mono = IngameWnd::Instance().Mono(); mono != nullptr && mono->PauseBtn) {
            mono->PauseBtn->SetActive(false);
        }
    }
    if (!GetGameObject().ActiveInHierarchy()) GetGameObject().SetActive(true);
    StopAllTasks();
    StartTask(Timing());
}

engine::Task ReviveTimePanel::Timing() {
    for (int n = 3; n >= 0; --n) {
        shownNumber = n;
        co_await engine::WaitForSeconds(0.7f);
    }
    shownNumber = -1;
    if (IngameWnd::Exist()) {
        if (auto* mono = IngameWnd::Instance().Mono(); mono != nullptr && mono->PauseBtn) mono->PauseBtn->SetActive(true);
    }
    OnEndTimingAction.Invoke();
    OnEndTimingAction.Clear();
    GetGameObject().SetActive(false);
}

bool IngameWndMono::IsFeverState() const { return data::GameState::FeverSwitch() && feverFull; }

void IngameWndMono::SetFailTip(bool active, std::string_view key) {
    if (!GameFailTip) return;
    GameFailTip->GetGameObject().SetActive(active);
    if (active) GameFailTip->PlayEffect(key);
}

void IngameWndMono::Update() {
    if (IngameWnd::Exist()) IngameWnd::Instance().TickShield(engine::Time::DeltaTime());
}

IngameWndMono* IngameWnd::Mono() const {
    return WndObject() ? WndObject()->GetComponent<IngameWndMono>() : nullptr;
}

void IngameWnd::OnCreate() {
    comboDigitImages.clear();
    comboLayout = nullptr;
    if (engine::GameObject* root = WndObject()) {
        for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true)) {
            if (t->GetGameObject().Name() != kIngameComboNode) continue;
            for (auto* image : t->GetGameObject().GetComponentsInChildren<engine::ui::Image>(true)) {
                comboDigitImages.emplace_back(image);
            }
            comboLayout = t->GetGameObject().GetComponent<engine::ui::HorizontalLayoutGroup>();
            break;
        }
    }
    if (listening_) return;
    core::MessageDispatcher::AddListener(core::EventNames::PlayerMiss, core::MessageHandler(this, &IngameWnd::OnPlayerMiss), true);
    core::MessageDispatcher::AddListener(core::EventNames::PlayerWrongColor,
                                         core::MessageHandler(this, &IngameWnd::OnPlayerMiss), true);
    core::MessageDispatcher::AddListener(core::EventNames::RefreshHP, core::MessageHandler(this, &IngameWnd::OnRefreshHp), true);
    core::MessageDispatcher::AddListener(core::EventNames::GetCardNumIngame,
                                         core::MessageHandler(this, &IngameWnd::OnCardNum), true);
    listening_ = true;
}

void IngameWnd::OnClose() {
    if (!listening_) return;
    core::MessageDispatcher::RemoveListener(core::EventNames::PlayerMiss,
                                            core::MessageHandler(this, &IngameWnd::OnPlayerMiss), true);
    core::MessageDispatcher::RemoveListener(core::EventNames::PlayerWrongColor,
                                            core::MessageHandler(this, &IngameWnd::OnPlayerMiss), true);
    core::MessageDispatcher::RemoveListener(core::EventNames::RefreshHP,
                                            core::MessageHandler(this, &IngameWnd::OnRefreshHp), true);
    core::MessageDispatcher::RemoveListener(core::EventNames::GetCardNumIngame,
                                            core::MessageHandler(this, &IngameWnd::OnCardNum), true);
    listening_ = false;
}

void IngameWnd::Show() {
    if (WndObject()) WndObject()->SetActive(true);
}

void IngameWnd::Hide() {
    if (WndObject()) WndObject()->SetActive(false);
}

void IngameWnd::NormalEvent() {
    ++normalCount;
    // A normal hit empties the fever gauge.
    feverCount = 0;
    if (auto* mono = Mono()) mono->feverFull = false;
}

void IngameWnd::ShowComboDigits() {
    screens::ShowComboDigits(gameplay::ScoreManager::Instance().Combo(), comboDigitImages, comboLayout.Get());
}

void IngameWnd::PerfectEvent() {
    ++perfectCount;
    ShowComboDigits();
    SetComboActive(true);
    if (data::GameState::FeverSwitch()) {
        ++feverCount;
        if (feverCount >= kFeverFull) {
            if (auto* mono = Mono(); mono != nullptr && !mono->feverFull) {
                mono->feverFull = true;
                if (auto* gamer = gameplay::Gamer::Instance()) gamer->SetFeverSpeedLineActive(true);
            }
        }
    }
}

void IngameWnd::RefreshProgress(float fraction) {
    progress = fraction;
    auto* gamer = gameplay::Gamer::Instance();
    if (gamer == nullptr) return;
    int lit = 0;
    for (const float star : gamer->starValues) {
        if (fraction >= star) ++lit;
    }
    if (lit > gamer->starCount) gamer->starCount = lit;
}

engine::Transform* IngameWnd::HpRts() const {
    auto* mono = Mono();
    return mono ? mono->HpRts.Get() : nullptr;
}

engine::Transform* IngameWnd::KeyIcon() const {
    auto* mono = Mono();
    return mono ? mono->KeyIcon.Get() : nullptr;
}

gameplay::GameFailMask* IngameWnd::GameFailMask() const {
    auto* mono = Mono();
    return mono ? mono->GameFailMask.Get() : nullptr;
}

ReviveTimePanel* IngameWnd::GetReviveTimePanel() const {
    auto* mono = Mono();
    return mono ? mono->ReviveTimePanelRef.Get() : nullptr;
}

bool IngameWnd::IsFeverState() const {
    auto* mono = Mono();
    return mono != nullptr && mono->IsFeverState();
}

void IngameWnd::SetComboActive(bool active) {
    if (auto* mono = Mono()) mono->SetComboActive(active);
}

void IngameWnd::OnPauseClick() {
    if (auto* gamer = gameplay::Gamer::Instance()) gamer->GamePause();
}

void IngameWnd::OnPlayerMiss(core::Message&) {
    ++missShown;
    feverCount = 0;
    if (auto* mono = Mono()) mono->feverFull = false;
}

void IngameWnd::OnRefreshHp(core::Message& m) {
    if (const auto* text = std::any_cast<std::string>(&m.Data)) hpText = *text;
}

void IngameWnd::OnCardNum(core::Message&) {
    shownCards = data::GameState::CurrentGameGetCardNum;
    ++keyIconPlays;
}

void IngameWnd::StartShield() {
    shieldRemaining = 5.0f;
    blinking_ = false;
    auto* manager = gameplay::skins::PlayerManager::Instance();
    if (manager == nullptr || !manager->player) return;
    // The pulses of an earlier shield stop before the bar shows again.
    if (gameplay::PlayerShield* shield = manager->player->PlayerShield()) {
        for (engine::SpriteRenderer* sr : {shield->RedSR(), shield->BgSR()}) {
            if (sr != nullptr) engine::Tweens::Kill(sr);
        }
    }
    manager->player->SetHasShield(true);
}

void IngameWnd::TickShield(float dt) {
    if (shieldRemaining <= 0.0f) return;
    auto* gamer = gameplay::Gamer::Instance();
    if (gamer == nullptr || !gamer->isPlaying) return;
    shieldRemaining -= dt;
    auto* manager = gameplay::skins::PlayerManager::Instance();
    gameplay::IPlayer* player = manager ? manager->player.Get() : nullptr;
    gameplay::PlayerShield* shield = player ? player->PlayerShield() : nullptr;
    if (shield != nullptr) shield->SetSlider(1.0f - shieldRemaining * 0.2f);
    if (!blinking_ && shieldRemaining <= 2.0f) {
        blinking_ = true;
        if (shield != nullptr) {
            shield->OnBlink();
            // Endless 0.2-second fades of the two bars' alpha to 0.2 and back.
            for (engine::SpriteRenderer* sr : {shield->RedSR(), shield->BgSR()}) {
                if (sr == nullptr) continue;
                engine::Tweens::SpriteFade(*sr, 0.2f, 0.2f)->SetTarget(sr).SetLoops(-1, engine::LoopType::Yoyo);
            }
        }
    }
    if (shieldRemaining <= 0.0f) {
        shieldRemaining = 0.0f;
        if (shield != nullptr) {
            for (engine::SpriteRenderer* sr : {shield->RedSR(), shield->BgSR()}) {
                if (sr != nullptr) engine::Tweens::Kill(sr);
            }
        }
        if (player != nullptr) player->SetHasShield(false);
    }
}

}  // namespace screens
