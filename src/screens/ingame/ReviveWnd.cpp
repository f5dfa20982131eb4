/*
 * Runs the revive screen that opens when a run fails, in a normal and an expert view built on one
 * shared base. Opening the view starts a five-second count-down, shows progress and diamonds, and
 * may put up an interstitial advert. The player can then spend a ticket, watch a rewarded advert
 * or go back, and the expert view also offers a retry. A revive goes out as a Revive message,
 * while a back click or an expired count-down closes the window and asks the Gamer for game over.
 * Adverts pause the count-down, so the callbacks registered with GameHelper and AdsManager have to
 * restart it when no revive follows.
 */
#include "src/screens/ingame/ReviveWnd.h"

#include <cmath>
#include <fmt/format.h>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/core/UpdateDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/SongData.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/progress/MessageBoxWnd.h"
#include "src/screens/shop/ComStar.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticEvent.h"
#include "src/services/AnalyticHelper.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ReviveWndBaseMono, engine::Component)
ENGINE_DEFINE_COMPONENT(ReviveWndMono, ReviveWndBaseMono)
ENGINE_DEFINE_COMPONENT(ReviveExpertWndMono, ReviveWndBaseMono)

namespace {

constexpr float kCountDownSeconds = 5.0f;
constexpr int kResourceBarFlashGemShield = 14;

void PlaySound(std::string_view name) {
    if (gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance()) music->PlaySound(name);
}

// A missing song and an id below 1 both give the kSongNone text, so an id of 0 is never reported
// as a number here.
std::string SongIdText() {
    const auto& song = data::GameState::PlaySong;
    return song && song->SongId >= 1 ? std::to_string(song->SongId) : std::string(str::kSongNone);
}

// Without a current song the keys are still written, with an empty name and zeros, so the event
// keeps the same set of parameters.
engine::Properties SongProperties() {
    engine::Properties p;
    const auto& song = data::GameState::PlaySong;
    p[std::string(str::kParamSongName)] = song ? song->Name : std::string();
    p[std::string(str::kParamSongId)] = static_cast<std::int32_t>(song ? song->SongId : 0);
    p[std::string(str::kParamSongLv)] = static_cast<std::int32_t>(song ? song->Lv : 0);
    return p;
}

// The handler is assigned, not added, so a second call on the same object replaces its earlier
// action. A null object is skipped, which lets a view leave a button unset.
void Click(const engine::Ref<engine::GameObject>& go, std::function<void()> action) {
    if (!go) return;
    ui::EventTriggerListener::Get(go.Get())->onPointerClick = [action = std::move(action)](engine::ui::PointerEventData&) {
        action();
    };
}

// The view's restart, left with the advert manager: a named type, so that a closing window can
// tell its own action from another window's.
struct ReviveRestartAction {
    // Tested before use, because the advert manager can hold this action longer than the view is
    // there to restart.
    engine::Ref<ReviveWndBaseMono> view;
    void operator()() const {
        if (view) view->RestartCountDown();
    }
};

}  // namespace

// ---- Fields and start ---------------------------------------------------------------------------

void ReviveWndBaseMono::DeclareFields(engine::FieldList<ReviveWndBaseMono>& f) {
    f.Add("m_rts", &ReviveWndBaseMono::m_rts);
    f.Add("m_adIconGo", &ReviveWndBaseMono::m_adIconGo);
    f.Add("m_adTicketIconGo", &ReviveWndBaseMono::m_adTicketIconGo);
    f.Add("m_adBtn", &ReviveWndBaseMono::m_adBtn);
    f.Add("m_backBtn", &ReviveWndBaseMono::m_backBtn);
    f.Add("m_countDownImg", &ReviveWndBaseMono::m_countDownImg);
    f.Add("m_countDownTxt", &ReviveWndBaseMono::m_countDownTxt);
    f.Add("m_progressTxt", &ReviveWndBaseMono::m_progressTxt);
    f.Add("m_diamondTxt", &ReviveWndBaseMono::m_diamondTxt);
    f.Add("m_progressBar", &ReviveWndBaseMono::m_progressBar);
    f.Add("m_progressRts", &ReviveWndBaseMono::m_progressRts);
    f.Add("m_comStars", &ReviveWndBaseMono::m_comStars);
    f.Add("m_comStarsRts", &ReviveWndBaseMono::m_comStarsRts);
}

void ReviveWndMono::DeclareFields(engine::FieldList<ReviveWndMono>& f) {
    f.Add("m_adBtnRts", &ReviveWndMono::m_adBtnRts);
    f.Add("m_comStars_Expert", &ReviveWndMono::m_comStars_Expert);
    f.Add("m_comStarsRts_Expert", &ReviveWndMono::m_comStarsRts_Expert);
    f.Add("m_starPanelGo", &ReviveWndMono::m_starPanelGo);
    f.Add("m_starPanel_ExpertGo", &ReviveWndMono::m_starPanel_ExpertGo);
    f.Add("m_adTicketGuideGo", &ReviveWndMono::m_adTicketGuideGo);
}

void ReviveExpertWndMono::DeclareFields(engine::FieldList<ReviveExpertWndMono>& f) {
    f.Add("m_retryBtn", &ReviveExpertWndMono::m_retryBtn);
}

void ReviveWndBaseMono::Start() { OnViewStart(); }

// The order matters. The revive count rises before SetupButtons, whose interstitial pacing reads
// it. The count-down also starts before SetupButtons, because the interstitial stops it; started
// afterwards, it would run on behind the advert.
void ReviveWndBaseMono::OnViewStart() {
    using data::GameState;
    GameState::SetReviveWndShowInterAdTime(GameState::ReviveWndShowInterAdTime() + 1);
    GameState::SetDayOpenReviveWndTimes(GameState::DayOpenReviveWndTimes() + 1);
    GameState::SetReviveWndOpenTimes(GameState::ReviveWndOpenTimes() + 1);
    if (GameState::PlaySong) ++GameState::PlaySong->ReviveTimes;
    dispatcher_ = core::UpdateDispatcher::Attach(&GetGameObject());
    services::AdsManager::Instance().ShowBanner();
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    // The failure is reported as soon as the view opens, before the player chooses, so a run that
    // is revived later has been counted here too. With no song or no Gamer the values sent are 0.
    services::AnalyticDataHelper::SongFail(GameState::PlaySong ? GameState::PlaySong->SortId : 0,
                                           gamer != nullptr ? static_cast<float>(gamer->PassedTime) : 0.0f);
    if (dispatcher_) countDownTask_ = dispatcher_->DoRoutine(CountDown(kCountDownSeconds));
    gameplay::ScoreManager::Instance().HP = 0;
    Click(m_backBtn, [this] { OnClickBack(); });
    SetupButtons();
    ShowProgress();
    ShowDiamonds();
    ShowAdTicketIcon();
    services::AnalyticDataHelper::Track(str::kEvtReviveShow, SongProperties());
    // The flag keeps the three listeners from being registered twice, and tells OnDestroy whether
    // there is anything to remove.
    if (!listening_) {
        using core::MessageDispatcher;
        using core::MessageHandler;
        MessageDispatcher::AddListener(core::EventNames::NotEnoughWndClose,
                                       MessageHandler(this, &ReviveWndBaseMono::OnNotEnoughClosed), true);
        MessageDispatcher::AddListener(core::EventNames::OpenAdiUnlockWnd,
                                       MessageHandler(this, &ReviveWndBaseMono::OnAdUnlockOpened), true);
        MessageDispatcher::AddListener(core::EventNames::CloseAdiUnlockWnd,
                                       MessageHandler(this, &ReviveWndBaseMono::OnAdUnlockClosed), true);
        listening_ = true;
    }
}

// A view that never started has no listeners, so it returns at once. The removals repeat the
// event, handler and flag of the registrations in OnViewStart; a listener added there needs its
// counterpart here.
void ReviveWndBaseMono::OnDestroy() {
    if (!listening_) return;
    using core::MessageDispatcher;
    using core::MessageHandler;
    MessageDispatcher::RemoveListener(core::EventNames::NotEnoughWndClose,
                                      MessageHandler(this, &ReviveWndBaseMono::OnNotEnoughClosed), true);
    MessageDispatcher::RemoveListener(core::EventNames::OpenAdiUnlockWnd,
                                      MessageHandler(this, &ReviveWndBaseMono::OnAdUnlockOpened), true);
    MessageDispatcher::RemoveListener(core::EventNames::CloseAdiUnlockWnd,
                                      MessageHandler(this, &ReviveWndBaseMono::OnAdUnlockClosed), true);
    listening_ = false;
}

// ---- Count-down ---------------------------------------------------------------------------------

engine::Task ReviveWndBaseMono::CountDown(float time) {
    // The bar drains in a task of its own, because this routine wakes only once a second and the
    // bar has to move on every frame.
    if (dispatcher_) fillTask_ = dispatcher_->DoRoutine(FillRoutine(time));
    float t = time;
    PlaySound(core::GameConst::Revive_Count_Sound);
    if (m_countDownTxt) m_countDownTxt->SetText(fmt::format("{}", t));
    t -= 1.0f;
    co_await engine::WaitForSeconds(1.0f);
    while (t > 0.0f) {
        PlaySound(core::GameConst::Revive_Count_Sound);
        if (m_countDownTxt) m_countDownTxt->SetText(fmt::format("{}", t));
        t -= 1.0f;
        co_await engine::WaitForSeconds(1.0f);
    }
    if (m_countDownTxt) m_countDownTxt->SetText(data::TextLookup::Name(str::kKeyReviveEnd));
    // Yields for one frame after setting the end text, so that FailAtEnd does not close the window
    // in the same step.
    co_await engine::NextFrame();
    FailAtEnd();
}

// Lowers the fill by the frame's share of the total: a frame of 0.1 s out of 5 s takes off 0.02.
// The remaining time is kept separately, so the routine ends even when there is no image to
// update. The total is a divisor and must be above zero.
engine::Task ReviveWndBaseMono::FillRoutine(float total) {
    if (m_countDownImg) m_countDownImg->SetFillAmount(1.0f);
    float remaining = total;
    while (true) {
        co_await engine::NextFrame();
        const float dt = engine::Time::DeltaTime();
        if (m_countDownImg) m_countDownImg->SetFillAmount(m_countDownImg->FillAmount() - dt / total);
        remaining -= dt;
        if (remaining <= 0.0f) co_return;
    }
}

// Both tasks have to stop together. If the fill task were left running, the bar would go on
// draining during an advert, and after a restart two routines would lower it at once.
void ReviveWndBaseMono::StopCountDown() {
    if (!dispatcher_) return;
    countDownTask_.Stop();
    fillTask_.Stop();
}

// Starts again from the full five seconds, not from where it was stopped. Stopping first means a
// call during a running count-down replaces it instead of adding a second one that would also end
// in FailAtEnd.
void ReviveWndBaseMono::RestartCountDown() {
    if (!dispatcher_) return;
    StopCountDown();
    countDownTask_ = dispatcher_->DoRoutine(CountDown(kCountDownSeconds));
}

bool ReviveWndBaseMono::CountingDown() const { return countDownTask_.IsRunning(); }

// Returns a reference, so the case without a text element needs a string that outlives the call;
// the static empty one serves for that.
const std::string& ReviveWndBaseMono::CountDownText() const {
    static const std::string kEmpty;
    return m_countDownTxt ? m_countDownTxt->GetText() : kEmpty;
}

// ---- Progress, diamonds, ticket icon -------------------------------------------------------------

void ReviveWndBaseMono::ShowProgress() { ShowProgressOn(m_comStars, m_comStarsRts); }

// Shared by both star panels: the caller passes the marks and the rectangles that belong together
// by index. Without a Gamer the text and bar show zero, and the marks are left as they were.
void ReviveWndBaseMono::ShowProgressOn(const std::vector<engine::Ref<ComStar>>& marks,
                                       const std::vector<engine::Ref<engine::ui::RectTransform>>& rects) {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    const float p = gamer != nullptr ? gamer->GetProgressRate() : 0.0f;
    if (m_progressTxt) {
        // Rounds down, so 0.679 reads as 67 and 100 appears only once the rate has reached 1.
        m_progressTxt->SetText(std::to_string(static_cast<int>(std::floor(p * 100.0f))) + std::string(str::kReviveProgressSuffix));
    }
    if (m_progressBar) m_progressBar->SetValue(p);
    if (gamer == nullptr) return;
    const float width = m_progressRts ? m_progressRts->GetRect().width : 0.0f;
    // Stops at the shorter of the two lists, so surplus marks or surplus star values are ignored.
    for (std::size_t i = 0; i < marks.size() && i < gamer->starValues.size(); ++i) {
        ComStar* mark = marks[i].Get();
        if (mark == nullptr) continue;
        const float t = gamer->starValues[i];
        mark->SetThreshold(t);
        if (auto* rect = mark->GetGameObject().GetComponent<engine::ui::RectTransform>()) {
            // The height comes from the matching rectangle when there is one, otherwise the mark
            // keeps its own. Only the horizontal place follows the threshold: 0.5 on a bar 600
            // wide puts the mark at 300.
            const float y = i < rects.size() && rects[i] ? rects[i]->AnchoredPosition().y : rect->AnchoredPosition().y;
            rect->SetAnchoredPosition({t * width, y});
        }
        // A mark exactly at the progress stays dark.
        mark->ActiveStar(t < p);
    }
}

void ReviveWndBaseMono::ShowDiamonds() {
    // One diamond per full 200 points, by integer division: a score of 1999 gives 9 and one below
    // 200 gives 0. The same number goes to the player's event and to the label.
    int d = gameplay::ScoreManager::Instance().ScoreByCompute() / 200;
    if (auto* manager = gameplay::skins::PlayerManager::Instance(); manager != nullptr && manager->player) {
        if (manager->player->ChangeDiamondsEvent) manager->player->ChangeDiamondsEvent.Invoke(d);
    }
    if (m_diamondTxt) m_diamondTxt->SetText(std::string(str::kReviveDiamondPrefix) + std::to_string(d));
}

// Exactly one of the two icons is switched on. The test agrees with the one in OnClickAdRevive, so
// the ticket icon means that a click will spend a ticket.
void ReviveWndBaseMono::ShowAdTicketIcon() {
    const bool ticket = data::GameState::mAccount && data::GameState::mAccount->AdTicket() >= 1;
    if (m_adIconGo) m_adIconGo->SetActive(!ticket);
    if (m_adTicketIconGo) m_adTicketIconGo->SetActive(ticket);
}

// ---- Interstitial at the opening ----------------------------------------------------------------

void ReviveWndBaseMono::TryOpeningInterstitial() {
    using data::GameState;
    // Pacing applies only when CheckUS() holds and a song is set; otherwise the advert is
    // requested on every opening. OnViewStart has already raised ReviveTimes, so the first opening
    // gives 1 - 1 = 0 and asks for an advert. At a count of 2, n is 1: if the last advert
    // succeeded, the method returns and the count-down runs on. If not, the count drops back to 1
    // and the advert is requested again.
    if (core::GameUtils::CheckUS() && GameState::PlaySong) {
        const int n = GameState::PlaySong->ReviveTimes - 1;
        if (n % 3 != 0) {
            if (GameState::LastSuccessShowReviveAdi) return;
            // Kept as the game has it: the pacing lowers the song's revive count.
            --GameState::PlaySong->ReviveTimes;
        }
    }
    StopCountDown();
    const bool expert = IsExpertView();
    // The normal view drops failure callbacks left from before, so only its own will run. The
    // expert view adds its callback to those already there.
    if (!expert) app::GameHelper::ShowIntersAdFailCallback.Clear();
    engine::Ref<ReviveWndBaseMono> self(this);
    // Both this and the success callback restart the count-down that was stopped above. Without
    // them the view would stay open with no time limit once the advert had ended or failed.
    app::GameHelper::ShowIntersAdFailCallback.Add([self, expert] {
        if (!self) return;
        app::GameHelper::IsShowIntersAd = false;
        if (expert) services::AnalyticDataHelper::Track(str::kEvtReviveInterClosed);
        self->RestartCountDown();
        app::GameHelper::ShowIntersAdFailCallback.Clear();
    });
    app::GameHelper::ShowIntersAdCallback.Add([self] {
        if (!self) return;
        services::AnalyticDataHelper::Track(str::kEvtReviveInterClosed);
        self->RestartCountDown();
    });
    app::GameHelper::ShowIntersAd(str::kAdPosRevive, true, str::kAdIdDefault, {});
}

// ---- Revive -------------------------------------------------------------------------------------

void ReviveWndBaseMono::OnClickAdRevive() {
    PlaySound(core::GameConst::Tap_MainMenu_Sound);
    auto& account = data::GameState::mAccount;
    if (account && account->AdTicket() > 0) {
        account->SetAdTicket(account->AdTicket() - 1);
        app::GameHelper::UpdateResourceBar(kResourceBarFlashGemShield);
        ReviveWith(ReviveKind::AdTicket);
        return;
    }
    services::AdsManager& ads = services::AdsManager::Instance();
    engine::Ref<ReviveWndBaseMono> self(this);
    ads.FailLoadInterRewardAds = ReviveRestartAction{self};
    // When the rewarded advert fails to load but an interstitial reward advert is ready, the
    // player is asked through the message box and the count-down stays stopped. With neither
    // available it simply starts over.
    ads.FailLoadRewardAds = [self] {
        if (!self) return;
        if (services::AdsManager::Instance().InterRewardLoaded) {
            self->OpenMessageBox();
        } else {
            self->RestartCountDown();
        }
    };
    engine::Properties fire;
    fire[std::string(str::kParamReviveKey)] = std::string(str::kParamReviveValue);
    fire[std::string(str::kParamSong)] = SongIdText();
    services::AnalyticHelper::FireEvent(services::AnalyticEvent::btn_revive_adrevive, &fire, true, false);
    services::AnalyticDataHelper::Track(str::kEvtReviveAdvert, SongProperties());
    ads.RewardedDidCloseAndNotGiven = ReviveRestartAction{self};
    // Stopped before the advert is requested, so that the time cannot run out and end the game
    // while the player is watching.
    StopCountDown();
    ads.AddRewardedViewCallback(
        [self] {
            if (self) self->ReviveWith(ReviveKind::Advert);
        },
        str::kAdPosRevive, str::kAdTypeRevive, this);
    // The callback passed here restarts the count-down, while the revive itself comes only through
    // the listener added just above.
    app::GameHelper::ShowRewardAd(
        services::AdPlacement::Continue,
        [self](const std::string&) {
            if (self) self->RestartCountDown();
        },
        nullptr, true);
}

void ReviveWndBaseMono::OpenMessageBox() {
    engine::Ref<ReviveWndBaseMono> self(this);
    app::GameHelper::OpenWnd<MessageBoxWnd>([self] {
        // Runs once the box has been opened, so it checks again that both the view and the box
        // exist before wiring them together.
        if (!self || !MessageBoxWnd::Exist()) return;
        MessageBoxWnd& box = MessageBoxWnd::Instance();
        // OnClickAdRevive stopped the count-down, so closing the box has to start it again or the
        // view would wait forever.
        box.ClickCloseAction += [self] {
            if (self) self->RestartCountDown();
        };
        // Kept as the game has it: health 1 without a revive; a revive still comes from the
        // reward listener.
        box.ConfirmAction += [] { gameplay::ScoreManager::Instance().HP = 1; };
        const auto write = [](engine::ui::Text* text, std::string_view key) {
            if (text != nullptr) text->SetText(data::TextLookup::Name(key));
        };
        write(box.TitleTxt(), str::kKeyReviveBoxTitle);
        write(box.InfoTxt(), str::kKeyReviveBoxInfo);
        write(box.CloseTxt(), str::kKeyReviveBoxClose);
        write(box.ShowTxt(), str::kKeyReviveBoxShow);
    });
}

// Both ways of reviving, by ticket and by advert, meet here, so the event and the message are the
// same apart from the kind reported.
void ReviveWndBaseMono::ReviveWith(ReviveKind kind) {
    engine::Properties p;
    p[std::string(str::kParamReviveKind)] =
        std::string(kind == ReviveKind::AdTicket ? str::kReviveKindTicket : str::kReviveKindAdvert);
    services::AnalyticDataHelper::Track(str::kEvtRevive, p);
    engine::Log::Info(std::string(str::kLogRevived));
    SendReviveMessage();
}

// The normal view brings the in-game window back before the message goes out, so listeners to
// Revive find it shown. The own window closes last, after the listeners have been told.
void ReviveWndBaseMono::SendReviveMessage() {
    if (!IsExpertView() && IngameWnd::Exist()) IngameWnd::Instance().Show();
    core::MessageDispatcher::SendMessage(core::EventNames::Revive);
    CloseOwnWindow();
}

void ReviveWndBaseMono::OnClickBack() {
    CloseOwnWindow();
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) gamer->ShowGameOver(true);
}

// ---- The normal view ----------------------------------------------------------------------------

void ReviveWndMono::SetupButtons() {
    if (m_adBtnRts) {
        // Centres the button horizontally but keeps the height set in the layout.
        m_adBtnRts->SetAnchoredPosition({0.0f, m_adBtnRts->AnchoredPosition().y});
        m_adBtnRts->SetSizeDelta({675.0f, 188.0f});
    }
    Click(m_adBtn, [this] { OnClickAdRevive(); });
    TryOpeningInterstitial();
}

// The normal view carries two star panels and picks one by UseExpert. This is a separate matter
// from IsExpertView, which tells the two view classes apart.
void ReviveWndMono::ShowProgress() {
    const bool expert = data::GameState::UseExpert;
    if (m_starPanel_ExpertGo) m_starPanel_ExpertGo->SetActive(expert);
    if (m_starPanelGo) m_starPanelGo->SetActive(!expert);
    if (expert) {
        ShowProgressOn(m_comStars_Expert, m_comStarsRts_Expert);
    } else {
        ShowProgressOn(m_comStars, m_comStarsRts);
    }
}

// The ticket guide appears once: the preference is written as soon as it is shown, so later
// openings hide it. Without a ticket nothing is written, so the guide waits for the first opening
// at which the player has one.
void ReviveWndMono::ShowAdTicketIcon() {
    ReviveWndBaseMono::ShowAdTicketIcon();
    const bool ticket = data::GameState::mAccount && data::GameState::mAccount->AdTicket() >= 1;
    const std::string key(str::kPrefReviveAdTicketGuideShown);
    const bool show = ticket && engine::Prefs::GetInt(key, 0) != 1;
    if (show) engine::Prefs::SetInt(key, 1);
    if (m_adTicketGuideGo) m_adTicketGuideGo->SetActive(show);
}

void ReviveWndMono::CloseOwnWindow() {
    if (ReviveWnd::Exist()) ReviveWnd::Instance().Close();
}

// Game over has to follow even if the window is already gone, so the second branch calls the Gamer
// directly. Otherwise the window's own method does both steps.
void ReviveWndMono::FailAtEnd() {
    if (ReviveWnd::Exist()) {
        ReviveWnd::Instance().CloseReviveWndAndFail();
    } else if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) {
        gamer->ShowGameOver(true);
    }
}

// ---- The expert view ----------------------------------------------------------------------------

void ReviveExpertWndMono::SetupButtons() {
    if (m_retryBtn) m_retryBtn->SetActive(true);
    Click(m_retryBtn, [this] { OnClickRetry(); });
    if (m_adBtn) m_adBtn->SetActive(true);
    Click(m_adBtn, [this] { OnClickAdRevive(); });
    TryOpeningInterstitial();
}

// The retry flag is set and the old game data cleared before RestartGame is sent, so its listeners
// see the new state. The window closes last, and no game over is requested on this path.
void ReviveExpertWndMono::OnClickRetry() {
    gameplay::rings::MeshCutter::Instance().ResetParent();
    data::GameState::IsRetryToPrepareWnd = true;
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) gamer->ClearGameDataAndCloseInGameWnd();
    core::MessageDispatcher::SendMessage(core::EventNames::RestartGame);
    CloseOwnWindow();
}

void ReviveExpertWndMono::CloseOwnWindow() {
    if (ReviveExpertWnd::Exist()) ReviveExpertWnd::Instance().Close();
}

void ReviveExpertWndMono::FailAtEnd() {
    CloseOwnWindow();
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) gamer->ShowGameOver(true);
}

// ---- The windows --------------------------------------------------------------------------------

void SubmitReviveGuideEvent() {
    if (!data::GameState::IsTutorialGame) return;
    engine::Properties p;
    p[std::string(str::kParamFirstPlay)] = static_cast<std::int32_t>(data::GameState::IsFirstPlayTime ? 1 : 0);
    p[std::string(str::kParamSong)] = SongIdText();
    services::AnalyticHelper::FireEvent(services::AnalyticEvent::show_revive_guide, &p, true, false);
}

// Undoes what a revive view leaves in shared services: the banner from OnViewStart and the
// callbacks set for adverts. The load-failure actions are cleared whoever set them. The target
// test yields a pointer only if the stored callable is a ReviveRestartAction, so a plain lambda
// put there by another window stays.
void ClearReviveAdCallbacks() {
    services::AdsManager& ads = services::AdsManager::Instance();
    ads.HideBanner();
    ads.FailLoadRewardAds = nullptr;
    ads.FailLoadInterRewardAds = nullptr;
    // The not-given action only while it is a revive view's own.
    if (ads.RewardedDidCloseAndNotGiven.target<ReviveRestartAction>() != nullptr) ads.RewardedDidCloseAndNotGiven = nullptr;
    app::GameHelper::ShowIntersAdCallback.Clear();
    app::GameHelper::ShowIntersAdFailCallback.Clear();
}

void ReviveWnd::OnCreate() {
    // Raised before the base class creates the window, so code that runs during creation already
    // reads the new count.
    data::GameState::SetEnterReviveWndCount(data::GameState::EnterReviveWndCount() + 1);
    ReviveWndBase<ReviveWnd, ReviveWndMono>::OnCreate();
}

// Closes first and then asks for game over, the same order as a click on the back button. With no
// Gamer the window still closes.
void ReviveWnd::CloseReviveWndAndFail() {
    Close();
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) gamer->ShowGameOver(true);
}

void ReviveExpertWnd::CloseReviveWndAndFail() {
    Close();
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) gamer->ShowGameOver(true);
}

}  // namespace screens
