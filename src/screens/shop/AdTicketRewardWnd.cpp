/*
 * Gives one ad ticket when the view starts, then waits for the player to go on to the next song or
 * just close. The reward does not depend on either button. The window object finds the view and
 * shows the banner, while the view handles the clicks.
 */
#include "src/screens/shop/AdTicketRewardWnd.h"

#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/services/AdsManager.h"
#include "src/ui/UIResourceBar.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(AdTicketRewardWndMono, engine::Component)

namespace {

constexpr float kCloseButtonDelay = 3.0f;
constexpr int kRefreshedCounters =
    ui::ResourceBarFlags::Flash | ui::ResourceBarFlags::Gem | ui::ResourceBarFlags::Shield;

// The result screen's step to the next song.
void PlayNextSong(SettlementWnd& screen) { screen.NextGame(); }

}  // namespace

void AdTicketRewardWndMono::DeclareFields(engine::FieldList<AdTicketRewardWndMono>& f) {
    f.Add("m_closeBtn", &AdTicketRewardWndMono::m_closeBtn);
    f.Add("m_getBtn", &AdTicketRewardWndMono::m_getBtn);
}

void AdTicketRewardWndMono::Start() {
    // Adds one to the current count, so 4 becomes 5; without an account nothing is given.
    if (auto& account = data::GameState::mAccount) account->SetAdTicket(account->AdTicket() + 1);
    app::GameHelper::UpdateResourceBar(kRefreshedCounters);
    if (m_getBtn) {
        // Clears earlier listeners so that one click runs OnClickGet once.
        m_getBtn->onClick.RemoveAllListeners();
        m_getBtn->onClick.AddListener([this] { OnClickGet(); });
    }
    // The routine waits before it touches the button, so the hiding below still comes first.
    StartTask(CloseButtonRoutine());
    if (m_closeBtn) m_closeBtn->GetGameObject().SetActive(false);
}

engine::Task AdTicketRewardWndMono::CloseButtonRoutine() {
    co_await engine::WaitForSeconds(kCloseButtonDelay);
    // Tested again because the button may have gone during the wait.
    if (!m_closeBtn) co_return;
    m_closeBtn->GetGameObject().SetActive(true);
    m_closeBtn->onClick.AddListener([this] { OnClickClose(); });
}

void AdTicketRewardWndMono::OnClickGet() {
    if (SettlementWnd::Exist()) PlayNextSong(SettlementWnd::Instance());
    AdTicketRewardWnd::Instance().Close();
    // Existence is asked again, since NextGame may already have closed the result screen.
    if (SettlementWnd::Exist()) SettlementWnd::Instance().Close();
}

void AdTicketRewardWndMono::OnClickClose() { AdTicketRewardWnd::Instance().Close(); }

void AdTicketRewardWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::KeepOriginal;
    if (engine::GameObject* wnd = WndObject()) view_ = wnd->GetComponentInChildren<AdTicketRewardWndMono>(true);
    services::AdsManager::Instance().ShowBanner();
    WindowBase::OnCreate();
}

}  // namespace screens
