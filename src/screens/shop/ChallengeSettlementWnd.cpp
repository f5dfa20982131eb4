/*
 * Connects the challenge result window to its view and carries out ways of leaving it. The view
 * holds the references and two waiting tasks, one for the cheer effects and one for a profile
 * picture; the window finds the view and handles revive and restart. Both window handlers close
 * first and then send their message, while the advert continue sends Revive first and closes last.
 */
#include "src/screens/shop/ChallengeSettlementWnd.h"

#include <utility>

#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ChallengeSongTable.h"
#include "src/gameplay/Gamer.h"
#include "src/services/AdsManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ChallengeSettlement, engine::Component)

namespace {

constexpr float kCheerDownDelay = 0.8f;

void Play(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

}  // namespace

void ChallengeSettlement::DeclareFields(engine::FieldList<ChallengeSettlement>& f) {
    f.Add("m_bgRts", &ChallengeSettlement::m_bgRts);
    f.Add("m_successImgGo", &ChallengeSettlement::m_successImgGo);
    f.Add("m_failImgGo", &ChallengeSettlement::m_failImgGo);
    f.Add("m_newTxtGo", &ChallengeSettlement::m_newTxtGo);
    f.Add("m_weeklyTxt", &ChallengeSettlement::m_weeklyTxt);
    f.Add("m_currentScoreTxt", &ChallengeSettlement::m_currentScoreTxt);
    f.Add("m_weekBestScoreTxt", &ChallengeSettlement::m_weekBestScoreTxt);
    f.Add("m_currPerScoreTxt", &ChallengeSettlement::m_currPerScoreTxt);
    f.Add("m_bestPerScoreTxt", &ChallengeSettlement::m_bestPerScoreTxt);
    f.Add("m_currGoodScoreTxt", &ChallengeSettlement::m_currGoodScoreTxt);
    f.Add("m_bestGoodScoreTxt", &ChallengeSettlement::m_bestGoodScoreTxt);
    f.Add("m_rankBtn", &ChallengeSettlement::m_rankBtn);
    f.Add("m_shareBtn", &ChallengeSettlement::m_shareBtn);
    f.Add("m_retryBtn", &ChallengeSettlement::m_retryBtn);
    f.Add("m_continueBtn", &ChallengeSettlement::m_continueBtn);
    f.Add("m_adIcon", &ChallengeSettlement::m_adIcon);
    f.Add("m_adTicketGo", &ChallengeSettlement::m_adTicketGo);
    f.Add("m_iconPanelGo", &ChallengeSettlement::m_iconPanelGo);
    f.Add("m_backBtn", &ChallengeSettlement::m_backBtn);
    f.Add("m_friendBestScoreTxt", &ChallengeSettlement::m_friendBestScoreTxt);
    f.Add("m_friendHeadImg", &ChallengeSettlement::m_friendHeadImg);
    f.Add("m_noNetworkPanel", &ChallengeSettlement::m_noNetworkPanel);
    f.Add("CheerEffectDown", &ChallengeSettlement::CheerEffectDown);
    f.Add("CheerEffect1", &ChallengeSettlement::CheerEffect1);
    f.Add("CheerEffect2", &ChallengeSettlement::CheerEffect2);
    f.Add("_getFreeSongPanel", &ChallengeSettlement::_getFreeSongPanel);
    f.Add("_getFreeSongProgressBar", &ChallengeSettlement::_getFreeSongProgressBar);
    f.Add("_getFreeSongStarCountTxt", &ChallengeSettlement::_getFreeSongStarCountTxt);
}

engine::Task ChallengeSettlement::CheerRoutine() {
    Play(CheerEffect1);
    Play(CheerEffect2);
    co_await engine::WaitForSeconds(kCheerDownDelay);
    Play(CheerEffectDown);
}

// The shared pointer is taken by value, which keeps the profile alive across the waits. A null
// profile ends the task at once; a picture that never arrives keeps it waiting for as long as the
// view runs it.
engine::Task ChallengeSettlement::FriendHeadRoutine(std::shared_ptr<engine::PlayerProfile> profile) {
    if (!profile) co_return;
    while (!profile->picture) co_await engine::NextFrame();
    // Checked after the wait because the image may have been destroyed meanwhile. The texture is
    // set before the object is activated, so it does not appear with an earlier or empty picture.
    if (!m_friendHeadImg) co_return;
    m_friendHeadImg->SetTexture(profile->picture);
    m_friendHeadImg->GetGameObject().SetActive(true);
}

void ChallengeSettlement::ContinueAfterAdvert() {
    core::MessageDispatcher::SendMessage(core::EventNames::Revive, 0.0f);
    services::AdsManager::Instance().HideBanner();
    // Exist is asked first because the window may already be closed when the advert finishes;
    // Revive has been sent by then either way.
    if (ChallengeSettlementWnd::Exist()) ChallengeSettlementWnd::Instance().Close();
}

void ChallengeSettlementWnd::OnCreate() {
    if (engine::GameObject* wnd = WndObject()) view_ = wnd->GetComponentInChildren<ChallengeSettlement>(true);
    WindowBase::OnCreate();
}

void ChallengeSettlementWnd::OnReviveClick() {
    Close();
    core::MessageDispatcher::SendMessage(core::EventNames::Revive);
}

void ChallengeSettlementWnd::OnRestartClick() {
    Close();
    // The old run is cleared before RestartGame goes out, so its receivers act after the clearing.
    // Without a Gamer the message is still sent.
    if (auto* gamer = gameplay::Gamer::Instance()) gamer->ClearGameDataAndCloseInGameWnd();
    core::MessageDispatcher::SendMessage(core::EventNames::RestartGame);
}

}  // namespace screens
