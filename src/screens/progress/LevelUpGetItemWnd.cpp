/*
 * Takes the level-up pop-up from opening to hand-over. The window's OnCreate hides the banner,
 * stops the music and finds the view; the view's Start fills the texts, then runs two tasks side
 * by side: one fills the level list a frame later, the other plays the animation. Confirm claims
 * the last row's prize and starts a delay. The end of that delay and the message that a card
 * window closed both lead to OpenSongsWnd, where handedOver_ lets only the first call through.
 * claimed_ carries the cards from the claim to that hand-over.
 */
#include "src/screens/progress/LevelUpGetItemWnd.h"

#include <string>
#include <utility>

#include "engine/anim/Tween.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/PlayerResources.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/ChestRewardWnd.h"
#include "src/screens/progress/LevelUpGetSongsWnd.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/shop/CardUnlockedWnd.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(LevelUpGetItemWndMono, engine::Component)

namespace {

// Tied to kProgressRows: each claimable row among the last four adds a quarter, so progress_ stays
// between 0 and 4 * 0.25 = 1. Change one and the other has to follow.
constexpr float kProgressStep = 0.25f;
constexpr int kProgressRows = 4;
constexpr float kTitleDrop = 200.0f;
constexpr float kCopyScale = 10.0f;
constexpr float kAnimStep = 0.3f;
constexpr float kTitleFade = 1.0f;
constexpr float kNextStepDelay = 1.5f;

void PlaySound(std::string_view name) {
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(name);
}

}  // namespace

void LevelUpGetItemWndMono::DeclareFields(engine::FieldList<LevelUpGetItemWndMono>& f) {
    f.Add("m_progressSlider", &LevelUpGetItemWndMono::m_progressSlider);
    f.Add("m_confirmBtn", &LevelUpGetItemWndMono::m_confirmBtn);
    f.Add("m_starTxt", &LevelUpGetItemWndMono::m_starTxt);
    f.Add("m_currLvTxt", &LevelUpGetItemWndMono::m_currLvTxt);
    f.Add("m_levelUpEffect", &LevelUpGetItemWndMono::m_levelUpEffect);
    f.Add("m_titleCanvasGroup", &LevelUpGetItemWndMono::m_titleCanvasGroup);
    f.Add("m_titleRts", &LevelUpGetItemWndMono::m_titleRts);
    f.Add("m_currLvTxt_Copy", &LevelUpGetItemWndMono::m_currLvTxt_Copy);
    f.Add("m_currLvTxt_Copy_Rts", &LevelUpGetItemWndMono::m_currLvTxt_Copy_Rts);
    f.Add("m_levelPanel_Go", &LevelUpGetItemWndMono::m_levelPanel_Go);
    f.Add("m_hlg", &LevelUpGetItemWndMono::m_hlg);
    f.Add("m_hlg_copy", &LevelUpGetItemWndMono::m_hlg_copy);
    f.Add("m_scroll", &LevelUpGetItemWndMono::m_scroll);
    f.Add("m_topLimitRts", &LevelUpGetItemWndMono::m_topLimitRts);
    f.Add("m_bottomLimitRts", &LevelUpGetItemWndMono::m_bottomLimitRts);
    f.Add("m_cardSMaterialArr", &LevelUpGetItemWndMono::m_cardSMaterialArr);
}

// The list and the animation are started as tasks, so both are still under way when this returns.
// Missing view references are skipped one by one, and without an account the star text shows 0.
void LevelUpGetItemWndMono::Start() {
    SetCardClipHeights();
    LoadLevelList();
    const int level = data::PlayerLevelTable::Instance().PlayerLevel();
    const int stars = data::GameState::mAccount ? data::GameState::mAccount->TotalStar() : 0;
    if (engine::ui::Text* t = m_starTxt.Get()) t->SetText(std::to_string(stars));
    for (engine::ui::Text* t : {m_currLvTxt.Get(), m_currLvTxt_Copy.Get()}) {
        if (t != nullptr) t->SetText(std::to_string(level));
    }
    // The negative spacing draws the row's elements together for a one-digit level: level 9 gives
    // -60, level 10 gives 0. The copy gets the same value, so that the enlarged text lines up with
    // the real one when it shrinks onto it.
    const float spacing = level > 9 ? 0.0f : -60.0f;
    for (engine::ui::HorizontalLayoutGroup* row : {m_hlg.Get(), m_hlg_copy.Get()}) {
        if (row != nullptr) row->SetSpacing(spacing);
    }
    if (engine::ui::Button* confirm = m_confirmBtn.Get()) confirm->onClick.AddListener([this] { OnClickConfirm(); }, this);
    // Over a visible settlement window the player and the chest window are put away here. The
    // songs window's view brings them back in its OnDestroy, so the two places must be kept in
    // step.
    if (SettlementWnd::IsVisible()) {
        if (gameplay::skins::PlayerManager* players = gameplay::skins::PlayerManager::Instance(); players != nullptr && players->player) {
            players->player->GetGameObject().SetActive(false);
        }
        if (ChestRewardWnd::IsVisible()) ChestRewardWnd::Instance().Hide();
    }
    StartTask(ShowAnimRoutine());
    services::AnalyticDataHelper::Track(str::kEventLevelUpWnd);
    core::MessageDispatcher::AddListener(core::EventNames::CloseCardUnlockedWnd,
                                         core::MessageHandler(this, &LevelUpGetItemWndMono::OnCardWindowClosed), true);
    // Set only once the listener is in place, so OnDestroy removes nothing if Start never ran.
    listening_ = true;
}

void LevelUpGetItemWndMono::Update() {
    // Keeps the slider moving with the list: at position 0, where the list opens, it shows
    // progress_ itself, and scrolling away lowers it. With progress_ 0.5 and the list at 0.2 it
    // shows 0.3. This runs each frame, so it also replaces the value UpdateProgress sets.
    if (engine::ui::Slider* slider = m_progressSlider.Get(); slider != nullptr && m_scroll) {
        slider->SetValue(progress_ - static_cast<float>(m_scroll->GetNormalizedPosition()));
    }
}

void LevelUpGetItemWndMono::OnDestroy() {
    if (!listening_) return;
    // The handler is built from the same object, method and flag as in Start, so that it names the
    // same registration; a listener left behind would point at a destroyed view.
    core::MessageDispatcher::RemoveListener(core::EventNames::CloseCardUnlockedWnd,
                                            core::MessageHandler(this, &LevelUpGetItemWndMono::OnCardWindowClosed), true);
}

void LevelUpGetItemWndMono::SetCardClipHeights() {
    // The heights are read once, from Start, and written to the shared card materials; limits that
    // move later are not followed. A missing limit counts as height 0, and empty material slots
    // are skipped.
    const float top = m_topLimitRts ? m_topLimitRts->Position().y : 0.0f;
    const float bottom = m_bottomLimitRts ? m_bottomLimitRts->Position().y : 0.0f;
    for (const auto& material : m_cardSMaterialArr) {
        if (!material) continue;
        material->SetFloat(std::string(core::str::kPropTopClip), top);
        material->SetFloat(std::string(core::str::kPropBottomClip), bottom);
    }
}

void LevelUpGetItemWndMono::LoadLevelList() {
    const auto& records = data::PlayerLevelTable::Instance().TableData();
    std::vector<std::shared_ptr<ui::LevelItemModel>> models;
    // Walks the table from its last record back and stops at the first claimed one. With ten
    // levels and level 5 the highest claimed, the rows are 10, 9, 8, 7, 6, so the last row is the
    // lowest level above the claimed ones. If the last record is claimed, the list is empty.
    for (auto it = records.rbegin(); it != records.rend() && !(*it)->LevelRewardGet(); ++it) {
        auto model = std::make_shared<ui::LevelModel>();
        model->LevelData = *it;
        models.push_back(std::move(model));
    }
    StartTask(LoadListRoutine(std::move(models)));
}

engine::Task LevelUpGetItemWndMono::LoadListRoutine(std::vector<std::shared_ptr<ui::LevelItemModel>> models) {
    // The list is looked up after the wait, not before, as it may have gone or may still lack its
    // data. The models are a by-value parameter, so the task owns them across the wait.
    co_await engine::NextFrame();
    ui::ScrollViewLevelPrefabs* list = m_scroll.Get();
    if (list == nullptr || list->Data() == nullptr) co_return;
    list->Data()->ResetItems(std::move(models));
    list->SetNormalizedPosition(0.0);
    // Comes after the reset and the scroll, because the count reads the rows bound at the end of
    // the list.
    UpdateProgress();
}

void LevelUpGetItemWndMono::UpdateProgress() {
    ui::ScrollViewLevelPrefabs* list = m_scroll.Get();
    if (list == nullptr || list->Data() == nullptr) return;
    const int count = list->Data()->Count();
    const int level = data::PlayerLevelTable::Instance().PlayerLevel();
    int claimable = 0;
    // Looks at the last four rows at most; the first bound ends a shorter list early. With rows 10
    // to 6 and a player at level 7, rows 9, 8, 7 and 6 are checked; if 7 and 6 are claimable,
    // progress_ becomes 0.5.
    for (int i = count - 1; i >= 0 && i >= count - kProgressRows; --i) {
        auto* row = dynamic_cast<ui::LevelUpItemViewsHolder*>(list->GetItemViewsHolderIfVisible(i));
        LevelSmallPrizeItem* prize = row != nullptr && row->LevelUpScrollItem() != nullptr ? row->LevelUpScrollItem()->LevelSmallPrizeItem() : nullptr;
        if (prize != nullptr) {
            claimable += prize->HasReward() ? 1 : 0;
            continue;
        }
        // A row not bound counts by its record, with the prize item's own test.
        const auto& record = list->Data()->Get(i)->LevelData;
        if (record && record->Lv <= level && !record->LevelRewardGet()) ++claimable;
    }
    progress_ = static_cast<float>(claimable) * kProgressStep;
    if (engine::ui::Slider* slider = m_progressSlider.Get()) slider->SetValue(progress_);
}

engine::Task LevelUpGetItemWndMono::ShowAnimRoutine() {
    // The resting position and scale are read before anything is changed, since the tweens below
    // need them as their targets. Reading them later would return the lowered title and the
    // tenfold copy.
    const engine::Vector2 titleAt = m_titleRts ? m_titleRts->AnchoredPosition() : engine::Vector2(0.0f);
    const engine::Vector3 copyScale = m_currLvTxt_Copy_Rts ? m_currLvTxt_Copy_Rts->LocalScale() : engine::Vector3(1.0f);
    if (m_titleCanvasGroup) m_titleCanvasGroup->SetAlpha(0.0f);
    if (m_titleRts) m_titleRts->SetAnchoredPosition({0.0f, titleAt.y - kTitleDrop});
    if (m_levelPanel_Go) m_levelPanel_Go->SetActive(false);
    if (m_currLvTxt_Copy_Rts) {
        m_currLvTxt_Copy_Rts->SetLocalScale(copyScale * kCopyScale);
        m_currLvTxt_Copy_Rts->GetGameObject().SetActive(false);
    }
    // Timeline from here: the copy starts shrinking at 0.3 s and takes 0.3 s, the title starts
    // fading in and rising at about 0.6 s and takes 1 s.
    co_await engine::WaitForSeconds(kAnimStep);
    PlaySound(core::GameConst::Levelup_Sound);
    if (engine::ui::RectTransform* copy = m_currLvTxt_Copy_Rts.Get()) {
        copy->GetGameObject().SetActive(true);
        // The callback holds a Ref instead of a bare this, and gives up if the view is gone when
        // the tween ends. The level panel appears as the copy is switched off, so the one takes
        // over from the other.
        engine::Ref<LevelUpGetItemWndMono> self(this);
        engine::Tweens::Scale(*copy, copyScale, kAnimStep)->SetTarget(copy).OnComplete([self] {
            LevelUpGetItemWndMono* view = self.Get();
            if (view == nullptr) return;
            if (view->m_levelUpEffect) view->m_levelUpEffect->Play();
            if (view->m_levelPanel_Go) view->m_levelPanel_Go->SetActive(true);
            if (view->m_currLvTxt_Copy_Rts) view->m_currLvTxt_Copy_Rts->GetGameObject().SetActive(false);
        });
    }
    co_await engine::WaitForSeconds(kAnimStep);
    if (engine::ui::CanvasGroup* group = m_titleCanvasGroup.Get()) {
        engine::Ref<engine::ui::CanvasGroup> ref(group);
        engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 1.0f; }, [ref](const float& a) { if (ref) ref->SetAlpha(a); }, 1.0f,
                                  kTitleFade)
            ->SetTarget(group);
    }
    if (engine::ui::RectTransform* title = m_titleRts.Get()) {
        engine::Ref<engine::ui::RectTransform> ref(title);
        engine::Tweens::To<engine::Vector2>([ref] { return ref ? ref->AnchoredPosition() : engine::Vector2(0.0f); },
                                            [ref](const engine::Vector2& p) { if (ref) ref->SetAnchoredPosition(p); }, titleAt, kTitleFade)
            ->SetTarget(title);
    }
}

LevelSmallPrizeItem* LevelUpGetItemWndMono::LastRowPrize() const {
    ui::ScrollViewLevelPrefabs* list = m_scroll.Get();
    if (list == nullptr || list->Data() == nullptr || list->Data()->Count() == 0) return nullptr;
    // Only a row currently on screen has a holder. That is why OnClickConfirm scrolls to the end
    // before asking; for a list scrolled away, this would return null and no prize would be
    // claimed.
    auto* row = dynamic_cast<ui::LevelUpItemViewsHolder*>(list->GetItemViewsHolderIfVisible(list->Data()->Count() - 1));
    return row != nullptr && row->LevelUpScrollItem() != nullptr ? row->LevelUpScrollItem()->LevelSmallPrizeItem() : nullptr;
}

void LevelUpGetItemWndMono::OnClickConfirm() {
    if (ui::ScrollViewLevelPrefabs* list = m_scroll.Get()) list->SetNormalizedPosition(0.0);
    PlaySound(core::GameConst::Tap_MainMenu_Sound);
    // Hidden before the claim, so a second press cannot claim another prize during the delay.
    if (m_confirmBtn) m_confirmBtn->GetGameObject().SetActive(false);
    if (LevelSmallPrizeItem* prize = LastRowPrize()) {
        prize->GetReward();
        // Read after GetReward, as the claim is what picks the cards.
        claimed_ = prize->ShopItemDataDic();
        StartTask(NextStepRoutine());
        return;
    }
    // No prize to claim: go on at once, unless a card window is open; its closing message then
    // opens the songs window.
    if (!CardUnlockedWnd::Exist()) OpenSongsWnd();
}

engine::Task LevelUpGetItemWndMono::NextStepRoutine() {
    co_await engine::WaitForSeconds(kNextStepDelay);
    // If a card window is still open after the delay, the hand-over is left to OnCardWindowClosed.
    if (!CardUnlockedWnd::Exist()) OpenSongsWnd();
}

void LevelUpGetItemWndMono::OnCardWindowClosed(core::Message& /*message*/) { OpenSongsWnd(); }

void LevelUpGetItemWndMono::OpenSongsWnd() {
    // Both routes can fire in one opening: a card window closed after 1 s hands over at once, and
    // the delay ending at 1.5 s then finds the flag set and does nothing.
    if (handedOver_) return;
    handedOver_ = true;
    // A local copy for the callback, which therefore needs nothing from this view, closed just
    // below. Without a claim it is empty and the songs window gets no SetData call.
    std::optional<ShopItemCards> cards = claimed_;
    app::GameHelper::OpenWnd<LevelUpGetSongsWnd>([cards] {
        if (cards) LevelUpGetSongsWnd::Instance().SetData(*cards);
    });
    LevelUpGetItemWnd::Instance().Close();
}

void LevelUpGetItemWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::Background + ui::WindowOptions::HideResources;
    services::AdsManager::Instance().HideBanner();
    app::GameHelper::StopBackMusic();
    services::AnalyticDataHelper::Track(str::kEventLevelUpPop);
    engine::GameObject* object = WndObject();
    view_ = object != nullptr ? object->GetComponent<LevelUpGetItemWndMono>() : nullptr;
    WindowBase::OnCreate();
}

}  // namespace screens
