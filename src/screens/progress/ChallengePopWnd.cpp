/*
 * Shows the first challenge award and the first challenge song in a pop-up, and starts that song
 * or closes. The window finds the view on its object; the view's Start binds the buttons and then
 * fills both parts from the challenge tables. The song found while filling is kept in m_songData,
 * which the go button depends on. Closing hands control to a callback stored statically on the
 * window class.
 */
#include "src/screens/progress/ChallengePopWnd.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/SpriteManager.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/ProgressStrings.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ChallengePopItem, engine::Component)
ENGINE_DEFINE_COMPONENT(ChallengePopWndMono, engine::Component)

namespace {

// The award kinds the pop-up has an icon for.
constexpr int kKindFlash = 1;
constexpr int kKindDiamond = 2;
constexpr int kKindShield = 3;
constexpr int kKindAdTicket = 10;
// The frame of the cover background the pop-up shows.
constexpr int kCoverFrame = 2;

// Skips the call when the object is already in the wanted state, and accepts null for references
// that are not set.
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void ChallengePopItem::DeclareFields(engine::FieldList<ChallengePopItem>& f) {
    f.Add("m_numTxt", &ChallengePopItem::m_numTxt);
    f.Add("m_flashImgGo", &ChallengePopItem::m_flashImgGo);
    f.Add("m_diamondImgGo", &ChallengePopItem::m_diamondImgGo);
    f.Add("m_shieldImgGo", &ChallengePopItem::m_shieldImgGo);
    f.Add("m_adTicketImgGo", &ChallengePopItem::m_adTicketImgGo);
}

// An amount below 1 shows the fixed no-amount text instead of a number. For example kind 3 with
// amount 5 shows the prefix followed by 5 and the shield icon, with the other three icons off.
void ChallengePopItem::SetData(int kind, int amount) {
    if (engine::ui::Text* text = m_numTxt.Get()) {
        text->SetText(amount < 1 ? std::string(str::kChallengePopNoAmount)
                                 : std::string(str::kChallengePopAmountPrefix) + std::to_string(amount));
    }
    Show(m_flashImgGo.Get(), kind == kKindFlash);
    Show(m_diamondImgGo.Get(), kind == kKindDiamond);
    Show(m_shieldImgGo.Get(), kind == kKindShield);
    Show(m_adTicketImgGo.Get(), kind == kKindAdTicket);
}

void ChallengePopWndMono::DeclareFields(engine::FieldList<ChallengePopWndMono>& f) {
    f.Add("m_ChallengePopItem", &ChallengePopWndMono::m_ChallengePopItem);
    f.Add("m_closeBtn", &ChallengePopWndMono::m_closeBtn);
    f.Add("m_goBtn", &ChallengePopWndMono::m_goBtn);
    f.Add("_songCover", &ChallengePopWndMono::_songCover);
    f.Add("_coverBg", &ChallengePopWndMono::_coverBg);
}

void ChallengePopWndMono::Start() {
    if (engine::ui::Button* close = m_closeBtn.Get()) close->onClick.AddListener([this] { OnClickClose(); }, this);
    if (engine::ui::Button* go = m_goBtn.Get()) go->onClick.AddListener([this] { OnClickGo(); }, this);
    ShowFirstReward();
    ShowFirstSong();
}

void ChallengePopWndMono::OnDestroy() {
    if (engine::ui::Button* close = m_closeBtn.Get()) close->onClick.RemoveListeners(this);
    if (engine::ui::Button* go = m_goBtn.Get()) go->onClick.RemoveListeners(this);
}

void ChallengePopWndMono::ShowFirstReward() {
    const auto& rewards = data::ChallengeRewardTable::Instance().TableData();
    // An empty table also clears a record kept from before. The item then keeps whatever it
    // showed.
    m_rewardData = rewards.empty() ? nullptr : rewards.front();
    if (!m_rewardData) {
        engine::Log::Warning(str::kLogChallengePopNoReward);
        return;
    }
    if (ChallengePopItem* item = m_ChallengePopItem.Get()) item->SetData(m_rewardData->RewardType, m_rewardData->RewardNum);
}

void ChallengePopWndMono::ShowFirstSong() {
    // Returning here leaves m_songData unset, so a later click on the go button logs a warning and
    // starts nothing.
    if (!data::GameState::PlaySong) return;
    m_songData = data::ChallengeSongTable::Instance().FirstSongDataChallenge();
    if (engine::GameObject* frames = _coverBg.Get()) {
        engine::Transform& parent = frames->GetTransform();
        // The frames are told apart by child index alone, so reordering the children changes which
        // one shows. With four children, index 2 is on and 0, 1 and 3 are off; with two, none
        // shows.
        for (int i = 0; i < parent.ChildCount(); ++i) {
            Show(&parent.GetChild(i)->GetGameObject(), i == kCoverFrame);
        }
    }
    engine::ui::Image* cover = _songCover.Get();
    data::SpriteManager* sprites = data::SpriteManager::Instance();
    if (m_songData && cover != nullptr && sprites != nullptr) sprites->SetCoverImage(m_songData->Cover, *cover);
}

void ChallengePopWndMono::OnClickGo() {
    if (!m_songData) {
        engine::Log::Warning(str::kLogChallengePopNoSong);
        return;
    }
    // The game state is set before EnterGame, so the level starts with these values.
    // ChallengeSongCard::OnClickPlay takes the same steps; keep the two alike.
    data::GameState::UseExpert = false;
    m_songData->SetHasPlayed(true);
    data::GameState::IsChallengeSong = true;
    data::GameState::SetChallengeSongPlayTimes(data::GameState::ChallengeSongPlayTimes() + 1);
    core::GameUtils::EnterGame({}, m_songData);
}

void ChallengePopWndMono::OnClickClose() {
    // What follows Close uses statics alone, not members of this view, so it does not depend on
    // the view outliving the window.
    ChallengePopWnd::Instance().Close();
    if (SettlementWnd::Exist() && ChallengePopWnd::ResultFreeSongCheck) {
        // Runs a copy, so the function stays alive for the whole call even if the check replaces
        // or clears the static one.
        std::function<void()> check = ChallengePopWnd::ResultFreeSongCheck;
        check();
    }
}

void ChallengePopWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::HideResources;
    engine::GameObject* object = WndObject();
    m_view = object != nullptr ? object->GetComponent<ChallengePopWndMono>() : nullptr;
    WindowBase::OnCreate();
}

}  // namespace screens
