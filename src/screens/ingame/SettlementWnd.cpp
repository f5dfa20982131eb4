/*
 * Runs the result screen after a song: saves the result, reveals stars and score, credits gems and
 * leads on to the next song, a restart or the main menu. OnCreate looks up the controls, writes
 * the records and poses the player model, then starts the reveal at once or when the interstitial
 * request ends. The reveal and its helpers are coroutines on the UIRoot, so their handles are kept
 * and stopped when the screen goes. Pop-ups are prepared before the stars and the queued ones open
 * after the gems. SettlementBottom acts on the window only while it exists, and Close undoes the
 * pose and pays gems still due.
 */
#include "src/screens/ingame/SettlementWnd.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/core/AppConst.h"
#include "src/core/GameLog.h"
#include "src/data/AchievementTable.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/SkateTable.h"
#include "src/data/SkinHelper.h"
#include "src/data/SongConfigTable.h"
#include "src/data/SongManager.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerBinding.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/progress/ChallengePopWnd.h"
#include "src/screens/progress/ChestRewardWnd.h"
#include "src/screens/progress/LimitTimeFreeSongWnd.h"
#include "src/screens/progress/SongRecommendWnd.h"
#include "src/screens/progress/UnlockExpertSongWnd.h"
#include "src/screens/shop/AdTicketRewardWnd.h"
#include "src/screens/shop/ChestWnd.h"
#include "src/screens/shop/FreeSongUnlockWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticEvent.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/GameReport.h"
#include "src/services/ShareHelper.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/SmallWidgets.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(SettlementWndMono, engine::Component)
ENGINE_DEFINE_COMPONENT(SettlementBottom, engine::Component)

namespace {

using data::GameState;
using SongPtr = std::shared_ptr<data::SongData>;

constexpr int kResourceBarFlashGemShield = 14;
constexpr int kFlyKindGem = 4;
// Cuts the sorted list before the untried song and the daily song are put in, so the finished list
// can hold up to 22 songs.
constexpr int kMaxRecommended = 20;

// Passes null through, so a lookup of a missing control leaves an empty field instead of failing;
// users of these fields test them.
template <typename T>
T* ComponentOf(engine::GameObject* go) {
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

// Does nothing while no music player exists, so callers need no test of their own.
void PlaySound(std::string_view name) {
    if (gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance()) music->PlaySound(name);
}

void Play(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

// Assigns the handler rather than adding one, so binding the same object again replaces its
// earlier action. A null object is ignored, which lets callers pass a control that was not found.
void Click(engine::GameObject* go, std::function<void()> action) {
    if (go == nullptr) return;
    ui::EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](engine::ui::PointerEventData&) {
        action();
    };
}

// Null when either the manager or its player is absent. A non-null result therefore also proves
// that the manager exists, which OnCreate relies on.
gameplay::IPlayer* CurrentPlayer() {
    auto* manager = gameplay::skins::PlayerManager::Instance();
    return manager != nullptr ? manager->player.Get() : nullptr;
}

// The ground mesh drawn under the character on the result screen.
engine::MeshRenderer* GroundMesh(const gameplay::IPlayer& player) {
    const gameplay::PlayerBinding* binding = player.PlayerBinding();
    return binding != nullptr ? binding->DiMeshRenderer() : nullptr;
}

// The pointer is borrowed from GameState and can be null, so each use below tests it first.
data::PlayerResources* Account() { return GameState::mAccount.get(); }

// When true, the favourite and challenge buttons are hidden and CheckChallengePop does nothing.
bool RegionalConfig() { return data::SongConfigTable::Instance().IsReadConfigCopy(); }

// A null song and ids below 1 both give the fixed "none" text, so the event parameter is filled
// either way.
std::string SongIdText(const SongPtr& song) {
    return song && song->SongId >= 1 ? std::to_string(song->SongId) : std::string(str::kSongNone);
}

// A null song gives an empty name and zeros, so the event still carries all four parameters.
engine::Properties SongTrackProperties(const SongPtr& song, int stars) {
    engine::Properties p;
    p[std::string(str::kParamSongName)] = song ? song->Name : std::string();
    p[std::string(str::kParamSongId)] = static_cast<std::int32_t>(song ? song->SongId : 0);
    p[std::string(str::kParamStars)] = static_cast<std::int32_t>(stars);
    p[std::string(str::kParamSongLv)] = static_cast<std::int32_t>(song ? song->Lv : 0);
    return p;
}

// The clamp keeps the result within 0 to 3, which the three star objects and the saved star
// numbers rely on. Without a gamer the result counts as 0 stars.
int StarCount() {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    return gamer != nullptr ? std::clamp(gamer->starCount, 0, 3) : 0;
}

// Runs `action` on the result screen only while it still exists.
std::function<void()> WhileOpen(std::function<void(SettlementWnd&)> action) {
    // The window is looked up when the callback fires, not when it is made, so no window pointer
    // is held in between. A new result screen that stands by then receives the call.
    return [action = std::move(action)] {
        if (SettlementWnd::Exist()) action(SettlementWnd::Instance());
    };
}

}  // namespace

// ---- SettlementWndMono --------------------------------------------------------------------------

void SettlementWndMono::DeclareFields(engine::FieldList<SettlementWndMono>& f) {
    f.Add("m_starListExpertGo", &SettlementWndMono::m_starListExpertGo);
    f.Add("m_starListNormalGo", &SettlementWndMono::m_starListNormalGo);
    f.Add("m_adTicketGuideGo", &SettlementWndMono::m_adTicketGuideGo);
    f.Add("m_topBtn", &SettlementWndMono::m_topBtn);
    f.Add("m_challengeIconGo", &SettlementWndMono::m_challengeIconGo);
    f.Add("m_playerPicture", &SettlementWndMono::m_playerPicture);
}

// A missing entry reads as 0, so the guide counts as not yet shown until RefreshAdTicketGuide has
// stored a 1.
bool SettlementWndMono::AdTicketGuideShown() { return engine::Prefs::GetInt(std::string(str::kPrefResultAdTicketGuide), 0) != 0; }

void SettlementWndMono::SetAdTicketGuideShown(bool value) {
    engine::Prefs::SetInt(std::string(str::kPrefResultAdTicketGuide), value ? 1 : 0);
}

void SettlementWndMono::Start() {
    if (m_topBtn) Click(m_topBtn.Get(), [this] { HideAdTicketGuide(); });
    RefreshAdTicketGuide();
    // The flag keeps a second Start from adding the listener twice and tells OnDestroy whether
    // there is one to remove. Both calls build the handler from the same object and method so that
    // the removal matches.
    if (!listening_) {
        core::MessageDispatcher::AddListener(core::EventNames::BeginScrollDrag,
                                             core::MessageHandler(this, &SettlementWndMono::OnListDrag), true);
        listening_ = true;
    }
    // The anchor comes from the window through SetPlayerAnchor and may still be empty here.
    // LateUpdate repeats the framing, so an anchor set later is picked up.
    hall_.Make(GetTransform());
    hall_.Frame(m_playerPicture.Get(), playerAnchor_.Get());
}

// Runs after the frame's updates, so the framing uses the anchor's position as they left it.
void SettlementWndMono::LateUpdate() { hall_.Frame(m_playerPicture.Get(), playerAnchor_.Get()); }

// The hall is released in any case; only the listener's removal depends on Start having added it.
void SettlementWndMono::OnDestroy() {
    hall_.Release(m_playerPicture.Get());
    if (!listening_) return;
    core::MessageDispatcher::RemoveListener(core::EventNames::BeginScrollDrag,
                                            core::MessageHandler(this, &SettlementWndMono::OnListDrag), true);
    listening_ = false;
}

// Shows the guide once: with at least one ticket and no stored flag it stores the flag and
// activates the object. With 2 tickets the first call shows it, and a second call finds the flag
// and hides it.
void SettlementWndMono::RefreshAdTicketGuide() {
    const int tickets = Account() != nullptr ? Account()->AdTicket() : 0;
    core::GameLog::Debug(fmt::format("{} tickets {} guide {}", m_logTag, tickets, AdTicketGuideShown()));
    const bool show = tickets >= 1 && !AdTicketGuideShown();
    if (show) SetAdTicketGuideShown(true);
    if (m_adTicketGuideGo) m_adTicketGuideGo->SetActive(show);
}

// Only hides the object. The stored flag was already written when the guide was shown, so a guide
// that is never tapped does not come back either.
void SettlementWndMono::HideAdTicketGuide() {
    core::GameLog::Debug(m_logTag + " hide guide");
    if (m_adTicketGuideGo) m_adTicketGuideGo->SetActive(false);
}

// ---- SettlementBottom ---------------------------------------------------------------------------

void SettlementBottom::DeclareFields(engine::FieldList<SettlementBottom>& f) {
    f.Add("m_homeBtn", &SettlementBottom::m_homeBtn);
    f.Add("m_nextBtn", &SettlementBottom::m_nextBtn);
    f.Add("m_restartBtn", &SettlementBottom::m_restartBtn);
    f.Add("m_adCornerGo", &SettlementBottom::m_adCornerGo);
    f.Add("m_adEffectGo", &SettlementBottom::m_adEffectGo);
    f.Add("m_nextBtnRts", &SettlementBottom::m_nextBtnRts);
    f.Add("m_adEffectRts", &SettlementBottom::m_adEffectRts);
    f.Add("m_nextBtnMiddle", &SettlementBottom::m_nextBtnMiddle);
}

void SettlementBottom::Start() {
    Click(m_homeBtn.Get(), [this] { OnHome(); });
    Click(m_nextBtn.Get(), [this] { OnNext(); });
    Click(m_restartBtn.Get(), [this] { OnRestart(); });
}

// Null is ignored, so a song set earlier stays. A new song refreshes the advert corner at once.
void SettlementBottom::SetNextSongData(std::shared_ptr<data::SongData> song) {
    if (!song) return;
    nextSong_ = std::move(song);
    GetNextSong();
}

void SettlementBottom::GetNextSong() {
    // The corner marks a song that needs an advert: IsUnLock gives 0 for a locked song, so the
    // corner is on for 0 and off otherwise.
    if (m_adCornerGo && m_adEffectGo && nextSong_) m_adCornerGo->SetActive(nextSong_->IsUnLock() == 0);
    if (m_nextBtnMiddle && m_adEffectRts && m_nextBtnRts) {
        engine::Vector3 s = m_adEffectRts->LocalScale();
        s.x *= m_nextBtnRts->GetRect().width / 513.0f;
        m_adEffectRts->SetLocalScale(s);
    }
}

// After more than one recorded challenge pop-up, going home sets a flag that CheckChallengePop
// reads later to keep the challenge icon hidden. Back may use up the first tap without closing.
void SettlementBottom::OnHome() {
    if (GameState::RecordChallengePopCount() > 1) GameState::SetOldUserClickedHome(true);
    if (SettlementWnd::Exist()) SettlementWnd::Instance().Back();
}

// The run command and the RestartGame message go out before the window closes. Close then puts the
// model's pose back and credits gems the reveal had not paid yet.
void SettlementBottom::OnRestart() {
    GameState::isSettlementRestart = true;
    if (auto* manager = gameplay::skins::PlayerManager::Instance(); manager != nullptr && manager->playerHandle) {
        manager->playerHandle->runCmd->Excute();
    }
    PlaySound(core::GameConst::Tap_MainMenu_Sound);
    core::MessageDispatcher::SendMessage(core::EventNames::RestartGame);
    if (SettlementWnd::Exist()) SettlementWnd::Instance().Close();
}

void SettlementBottom::OnNext() {
    GameState::isSettlementRestart = false;
    // Without a next song nothing starts.
    if (!nextSong_) return;
    // Kept as the game has it: a locked daily song plays without an advert.
    if (nextSong_->IsUnLock() != 0 || GameState::IsLimitTimeDuring() || nextSong_->isDailyFreeSong()) {
        PlayNextSong();
        return;
    }
    engine::Ref<SettlementBottom> self(this);
    // Registered before the advert is requested, so the reward finds its callback in place.
    services::AdsManager::Instance().AddRewardedViewCallback(
        [self] {
            // A reward after the screen closed starts nothing.
            if (self && SettlementWnd::Exist()) self->OnNextAdRewarded();
        },
        str::kAdPosSettlement, str::kAdTypeNextSong, this);
    app::GameHelper::ShowRewardAd(services::AdPlacement::UnlockSong, {}, nullptr, true);
}

void SettlementBottom::PlayNextSong() {
    // Cleared so that the next song runs as a normal one; SaveStars and the score saving choose
    // between normal and expert records by this flag.
    GameState::UseExpert = false;
    PlaySound(core::GameConst::Tap_MainMenu_Sound);
    // Stops the reveal before PlaySong changes, which also credits the gems of the result that is
    // being left.
    if (SettlementWnd::Exist()) SettlementWnd::Instance().StopStarReveal();
    GameState::PlaySong = nextSong_;
    // The song is played, not unlocked: a locked one stays locked and saves no stars.
    core::GameUtils::EnterGameKeepLock(str::kUnlockTypeNext, nextSong_);
}

ui::ScrollViewMultiplePrefabs* SettlementWnd::RecommendList() const { return recommendList_.Get(); }

// ---- Set-up -------------------------------------------------------------------------------------

engine::TaskHandle SettlementWnd::Run(engine::Task task) {
    // Tasks run on the UIRoot, not on the window, so each handle is kept for OnClose to stop.
    // Without a UIRoot the task is dropped and an empty handle comes back.
    ui::UIRoot* root = ui::UIRoot::Existing();
    if (root == nullptr) return {};
    engine::TaskHandle handle = root->StartTask(std::move(task));
    m_tasks.push_back(handle);
    return handle;
}

// The order matters. The view must be found before SetUpResult, which hands it the player anchor,
// and SetUpResult must run before PlacePlayerModel, which reads that anchor. The reveal comes last
// because it needs the old high score and the gem number that SetUpResult works out.
void SettlementWnd::OnCreate() {
    if (GameState::IsLimitTimeDuring()) core::MessageDispatcher::SendMessage(core::EventNames::LimitTimeFreeStart);
    const SongPtr song = GameState::PlaySong;
    if (song) song->SetPlayed(true);
    m_skinPopShown = false;
    m_challengePopShown = false;
    GameState::SetEnterSettlementCount(GameState::EnterSettlementCount() + 1);
    // The stars collect towards the free song that CheckGetFreeSong pays out. The visit was
    // counted just above, so the first visit has a count of 1 and adds nothing, while the second
    // has 2 and adds its stars.
    if (GameState::GetFreeSongSwitch() && GameState::EnterSettlementCount() > 1) GameState::TotalTilesCount += StarCount();
    engine::GameObject* root = WndObject();
    view_ = root != nullptr ? root->GetComponent<SettlementWndMono>() : nullptr;
    m_expertLevelUp = false;
    auto* manager = gameplay::skins::PlayerManager::Instance();
    // A non-null player means the manager is there too, so it is used without a test. Close sets
    // the 1.2 scale back to 1.
    if (gameplay::IPlayer* player = CurrentPlayer()) {
        player->GetGameObject().SetActive(true);
        manager->SetPlayScale(1.2f);
        manager->SetSkateParent(true, false);
        app::GameHelper::SetSkateParentPos(data::SkateTable::Instance().SkateId());
    }
    gameplay::rings::MeshCutter::Instance().ResetParent();
    if (ui::UIRoot* uiRoot = ui::UIRoot::Existing()) uiRoot->ResourceBar().ResetToOriAnchorPos();
    // Must be false before the reveal is started, because StartResultShow returns at once on a
    // closed window.
    m_closed = false;
    if (gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance()) music->ClearDIYClip();
    SetUpResult();
    if (gameplay::IPlayer* player = CurrentPlayer()) player->SetOriginalData();
    PlacePlayerModel();
    if (!m_closed && manager != nullptr && manager->playerHandle) manager->playerHandle->runCmd->Excute();
    // Set only in SetUpResult, so this block has to follow it. With the advert song bar on, the
    // list's upper edge is pulled in by 200 to leave room for the bar; with it off, the list fills
    // its area.
    if (ui::ScrollViewMultiplePrefabs* list = recommendList_.Get()) {
        auto* rect = list->GetGameObject().GetComponent<engine::ui::RectTransform>();
        const bool on = GameState::ADGetFreeSongSwitch();
        if (adSongBar_) adSongBar_->SetActive(on);
        if (on) RefreshAdSongBar();
        if (rect != nullptr) {
            rect->SetOffsetMin({0.0f, 0.0f});
            rect->SetOffsetMax({0.0f, on ? -200.0f : 0.0f});
        }
    }
    if (app::GameHelper::IsShowIntersAd) {
        if (GameState::ADGetFreeSongSwitch()) {
            // Raises the number shown on the bar. CheckAdGetFreeSong sets it back to 0 when it
            // opens the free song window.
            GameState::SetDailyShowAdCount(GameState::DailyShowAdCount() + 1);
            RefreshAdSongBar();
        }
        stage_ = Stage::SetUp;
        // The reveal waits for the request's outcome, and both outcomes lead to the same call.
        // Whichever fires first starts it; m_resultStarted turns a second call away. The tokens
        // let OnClose take the callbacks out again.
        startResultToken_ = app::GameHelper::ShowIntersAdCallback.Add(WhileOpen([](SettlementWnd& w) { w.StartResultShow(); }), this);
        // An interstitial that cannot be shown after all ends the request as failed: the reveal
        // starts then too.
        startResultFailToken_ =
            app::GameHelper::ShowIntersAdFailCallback.Add(WhileOpen([](SettlementWnd& w) { w.StartResultShow(); }), this);
    } else {
        StartResultShow();
    }
}

// Looks up the controls first, so buttons and the recommended list work even without a song, then
// saves the records, the stars and the gem number. The old high score has to be read before the
// new one is written, since the reveal rolls up from it.
void SettlementWnd::SetUpResult() {
    GameState::SetSettlementTimes(GameState::SettlementTimes() + 1);
    GameState::SetDaySettlementOpenTimes(GameState::DaySettlementOpenTimes() + 1);
    gameplay::ScoreManager& score = gameplay::ScoreManager::Instance();
    // Comes before the reads of MaxCombo further down, which save and show it.
    score.ComputeMaxCombo();
    skipBtn_ = Control(std::string(str::kResSkipBtn));
    Click(skipBtn_.Get(), [this] { OnSkip(); });
    recommendList_ = ComponentOf<ui::ScrollViewMultiplePrefabs>(Control(std::string(str::kResRecommendList)));
    if (ui::ScrollViewMultiplePrefabs* list = recommendList_.Get()) {
        if (ui::UIRoot* uiRoot = ui::UIRoot::Existing()) {
            if (engine::GameObject* bar = uiRoot->ResourceBar().SelfObject()) {
                if (auto* rect = bar->GetComponent<engine::ui::RectTransform>()) list->AdditionMoveRtsList.emplace_back(rect);
            }
        }
        list->DragAction = WhileOpen([](SettlementWnd& w) { w.OnListDrag(); });
    }
    WinStyle() = WinStyle() + ui::WindowOptions::ShowResources + ui::WindowOptions::Background;
    playerAnchor_ = ComponentOf<engine::ui::RectTransform>(Control(std::string(str::kResPlayerAnchor)));
    // The view frames the player picture from this anchor, so it gets the same one the model is
    // placed by.
    if (SettlementWndMono* view = view_.Get()) view->SetPlayerAnchor(playerAnchor_.Get());
    m_settlementBottom = ComponentOf<SettlementBottom>(Control(std::string(str::kResBottom)));
    for (std::string_view hidden : {str::kResHidden1, str::kResHidden2}) {
        if (engine::GameObject* go = Control(std::string(hidden))) go->SetActive(false);
    }
    const SongPtr song = GameState::PlaySong;
    shareBtn_ = Control(std::string(str::kResShareBtn));
    Click(shareBtn_.Get(), [this] { OnShare(); });
    favouriteBtn_ = Control(std::string(str::kResFavouriteBtn));
    favouriteToggle_ = ComponentOf<ui::ComToggle>(favouriteBtn_.Get());
    Click(favouriteBtn_.Get(), [this] { OnFavourite(); });
    // The button has no use without a real song: it is hidden under the regional configuration,
    // without a song and for ids below 0.
    if (favouriteBtn_ && (RegionalConfig() || !song || song->SongId < 0)) favouriteBtn_->SetActive(false);
    scoreTxt_ = ComponentOf<engine::ui::Text>(Control(std::string(str::kResScoreTxt)));
    comboTxt_ = ComponentOf<engine::ui::Text>(Control(std::string(str::kResComboTxt)));
    rateTxt_ = ComponentOf<engine::ui::Text>(Control(std::string(str::kResRateTxt)));
    gemTxt_ = ComponentOf<engine::ui::Text>(Control(std::string(str::kResGemTxt), DiamondGo()));
    nameTxt_ = ComponentOf<engine::ui::Text>(Control(std::string(str::kResNameTxt)));
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        particles_[i] = ComponentOf<engine::ParticleSystem>(Control(std::string(str::kResParticles[i])));
    }
    adSongBar_ = Control(std::string(str::kResAdSongBar));
    adSongBarTxt_ = ComponentOf<engine::ui::Text>(Control(std::string(str::kResAdSongBarTxt), adSongBar_.Get()));
    adSongBarFill_ = ComponentOf<engine::ui::RectTransform>(Control(std::string(str::kResAdSongBarFill), adSongBar_.Get()));
    newRecordGo_ = Control(std::string(str::kResNewRecord));
    if (engine::GameObject* fx = Control(std::string(str::kResNewRecordFx))) {
        // The effect sits on the first child, so the count is tested before that child is taken.
        if (fx->GetTransform().ChildCount() > 0) {
            newRecordFx_ = fx->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::ParticleSystem>();
        }
    }
    // This 0 stays on screen when there is no song, because the return below comes before the gems
    // are computed.
    if (gemTxt_) gemTxt_->SetText(std::string(str::kResGemPrefix) + "0");
    // Needs the bottom bar and the list found above: it hands the bar its next song and fills the
    // list.
    CheckRecommandSonglist();
    if (nameTxt_ && song) nameTxt_->SetText(song->Name);
    Run(ResetLayoutRoutine());
    if (!song) return;
    const bool expert = GameState::UseExpert;
    // Kept for the reveal. With an old score of 800 and a new one of 1000, 1000 is saved here
    // while the roll later runs from 800 to 1000. An equal score is no record. A daily free song
    // can show a record, but it is not saved.
    m_oldHighScore = expert ? song->HighScore_Expert() : song->HighScore();
    const bool daily = song->isDailyFreeSong();
    if (m_oldHighScore >= score.Score) {
        if (newRecordGo_) newRecordGo_->SetActive(false);
    } else if (!daily) {
        if (expert) {
            song->SetHighScore_Expert(score.Score);
        } else {
            song->SetHighScore(score.Score);
        }
    }
    // A daily free song leaves the song's records untouched. Combo and perfect hits keep their
    // highest value, while the ring count is replaced by that of this play.
    if (!daily) {
        if (score.MaxCombo > song->HighCombo()) song->SetHighCombo(score.MaxCombo);
        if (score.Perfect > song->HighPerfect()) song->SetHighPerfect(score.Perfect);
        song->SetRingCount(score.RingCount);
    }
    ShowComboAndPerfect();
    SaveStars();
    // Computed once and kept, so the number shown and the number credited later are the same.
    m_initDiamondNum = ComputeGems();
    if (gemTxt_) gemTxt_->SetText(std::string(str::kResGemPrefix) + std::to_string(m_initDiamondNum));
    engine::Properties stars;
    stars[std::string(str::kParamStars)] = static_cast<std::int32_t>(StarCount());
    services::AnalyticHelper::FireEvent(std::string(str::kEvtResultStars), &stars, true, true, false);
    if (favouriteToggle_) favouriteToggle_->SetIsAtive(song->Fevorite() == 1);
    BindSideButtons();
    services::AnalyticDataHelper::Track(str::kEvtResult, SongTrackProperties(song, StarCount()));
    if (expert) services::AnalyticDataHelper::Track(str::kEvtResultExpert, SongTrackProperties(song, StarCount()));
}

// ---- Saving -------------------------------------------------------------------------------------

void SettlementWnd::SaveStars() {
    // Saves stars only when they beat the best of the stage played: the normal stage, or expert
    // stage 1, 2 or 3, each with its own number. For another expert level the gain stays 0 and
    // nothing is saved. CurrentStarNum is set before these tests and so always holds this play's
    // stars.
    const SongPtr song = GameState::PlaySong;
    if (!song) return;
    const int stars = StarCount();
    song->CurrentStarNum = stars;
    const bool expert = GameState::UseExpert;
    const int level = song->UnlockExpertLevel();
    int gain = 0;
    if (!expert) {
        gain = stars - song->StarNum();
    } else if (level == 1) {
        gain = stars - song->StartNum_Expert();
    } else if (level == 2) {
        gain = stars - song->StartNum_Expert_2();
    } else if (level == 3) {
        gain = stars - song->StartNum_Expert_3();
    }
    // A locked song played without unlocking it saves no stars.
    if (gain <= 0 || (song->UnlockType != 0 && song->IsUnLock() == 0)) return;
    if (expert) {
        if (level == 1) song->SetStartNum_Expert(stars);
        if (level == 2) song->SetStartNum_Expert_2(stars);
        if (level == 3) song->SetStartNum_Expert_3(stars);
        // Three stars on expert stage 1 or 2 open the next one; stage 3 has none after it. The
        // level was read before saving, so both tests look at the stage just played. The flag
        // makes CheckUnlockCloth open the expert unlock window.
        if ((song->StartNum_Expert() == 3 && level == 1) || (song->StartNum_Expert_2() == 3 && level == 2)) {
            song->SetUnlockExpertLevel(level + 1);
            m_expertLevelUp = true;
        }
        // Expert stars end here and add nothing to the account's total.
        return;
    }
    // Kept as the game has it: song 1 adds nothing to the total.
    if (song->SongId > 1 && Account() != nullptr) {
        // Adds the gain, not the stars, so a replay counts only its improvement. A best of 1
        // followed by a 3-star play adds 2, and another 3-star play gains 0 and never gets here.
        Account()->SetTotalStar(Account()->TotalStar() + gain);
        engine::Properties p;
        p[std::string(str::kParamTotalStar)] = static_cast<std::int32_t>(Account()->TotalStar());
        services::AnalyticDataHelper::Track(str::kEvtTotalStar, p);
    }
    song->SetStarNum(stars);
    // Opens expert stage 1 only from level 0; without that test a song already at level 2 or 3
    // would fall back to 1.
    if (stars == 3 && song->UnlockExpertLevel() == 0) song->SetUnlockExpertLevel(1);
}

// The rate is the share of perfect rings in percent: 45 perfect out of 60 rings gives 75.
void SettlementWnd::ShowComboAndPerfect() {
    const gameplay::ScoreManager& score = gameplay::ScoreManager::Instance();
    if (comboTxt_) comboTxt_->SetText(std::to_string(score.MaxCombo));
    // No rings: a rate of 0, never a division by zero in a saved value.
    const float rate =
        score.RingCount > 0 ? static_cast<float>(score.Perfect) / static_cast<float>(score.RingCount) * 100.0f : 0.0f;
    if (rateTxt_) rateTxt_->SetText(fmt::format(fmt::runtime(std::string(str::kResRateFormat)), rate));
    const SongPtr song = GameState::PlaySong;
    if (song && !song->isDailyFreeSong()) {
        // Each record keeps its largest value, and that includes misses and health losses, so
        // these hold the highest numbers of any saved play.
        if (rate > song->PerfectRate()) song->SetPerfectRate(rate);
        if (score.MissNum > song->MissNum()) song->SetMissNum(score.MissNum);
        if (score.ReduceHpNum > song->ReduceHpNum()) song->SetReduceHpNum(score.ReduceHpNum);
    }
    // Kept as the game has it: a running sum over all results.
    GameState::SetPerfectRate(GameState::PerfectRate() + rate);
}

int SettlementWnd::ComputeGems() const {
    // Integer division gives one gem per full 200 points: 1999 points give 9 gems, and 199 give
    // none. SetUpResult calls this once, so the player's event also fires once per screen.
    int gems = gameplay::ScoreManager::Instance().Score / 200;
    if (gameplay::IPlayer* player = CurrentPlayer(); player != nullptr && player->ChangeDiamondsEvent) {
        player->ChangeDiamondsEvent.Invoke(gems);
    }
    return gems;
}

void SettlementWnd::BindSideButtons() {
    challengeBtn_ = Control(std::string(str::kResChallengeBtn));
    if (challengeBtn_) {
        if (RegionalConfig()) challengeBtn_->SetActive(false);
        Click(challengeBtn_.Get(), [this] { OnChallenge(); });
    }
    // Hands the song to the achievement check, so this must run after SetUpResult has saved the
    // song's records and stars.
    CheckSongAchievements();
}

void SettlementWnd::CheckSongAchievements() {
    const SongPtr song = GameState::PlaySong;
    if (!song || song->AchievementID.empty()) return;
    std::string_view ids = song->AchievementID;
    // Walks ids separated by bars. A part counts only if the whole of it is a number: "3|7a|9"
    // checks 3 and 9 and skips "7a". Empty parts fail to parse and are skipped as well.
    while (!ids.empty()) {
        const std::size_t bar = ids.find('|');
        const std::string_view part = ids.substr(0, bar);
        int id = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
        if (ec == std::errc() && ptr == part.data() + part.size()) data::AchievementTable::Instance().CheckAchievementReach(id, *song);
        if (bar == std::string_view::npos) break;
        ids.remove_prefix(bar + 1);
    }
}

// Poses the character for this screen and remembers what Close must put back. Without a current
// player it asks the manager to load the selected one and returns without posing it.
void SettlementWnd::PlacePlayerModel() {
    auto* manager = gameplay::skins::PlayerManager::Instance();
    gameplay::IPlayer* player = CurrentPlayer();
    if (manager == nullptr) return;
    if (player == nullptr) {
        engine::Log::Error(std::string(str::kLogResultNoPlayer));
        if (auto actor = data::ActorTable::Instance().GetItem(GameState::SelectedPlayerId())) {
            manager->LoadPlayer(actor->Model, *actor, true, true);
        }
        return;
    }
    if (playerAnchor_) {
        const engine::Vector2 p = playerAnchor_->AnchoredPosition();
        // The anchor is moved first because the model's position is read from it on the next line.
        // The 1.37 lift must match the one in OnListDrag, or the model would jump at the first
        // drag.
        playerAnchor_->SetAnchoredPosition({p.x, core::GameUtils::IsPad() ? 500.0f : 540.0f});
        player->GetTransform().SetPosition(playerAnchor_->Position() + engine::Vector3{0.0f, 1.37f, 0.0f});
    }
    engine::Vector3 local = player->GetTransform().LocalPosition();
    // Replaces the depth that came with the anchor's position, so it has to follow SetPosition.
    local.z = -3.56f;
    player->GetTransform().SetLocalPosition(local);
    player->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    if (player->ModelTs) {
        // The position is stored before the pose overwrites it. The model itself is stored too, so
        // Close restores the one that was moved even if the player holds another by then.
        placedModel_ = player->ModelTs;
        modelHome_ = player->ModelTs->LocalPosition();
        player->ModelTs->SetLocalEulerAngles({180.0f, 0.0f, 90.0f});
        player->ModelTs->SetLocalPosition({1.477f, 0.14f, 3.965f});
    }
    // The skate holder, ground mesh and weapon holder belong to human models alone.
    auto* human = dynamic_cast<gameplay::PlayerHuman*>(player);
    if (human == nullptr) return;
    // Id 3033 gets its own skate angle and ground position below; all other human models share one
    // set.
    const bool tala = human->Id == 3033;
    if (human->SkateParent) {
        placedSkate_ = human->SkateParent;
        // Only the rotation is kept because only the rotation is changed.
        skateHome_ = human->SkateParent->LocalRotation();
        human->SkateParent->SetLocalEulerAngles(tala ? engine::Vector3{-82.0f, -37.0f, -36.0f} : engine::Vector3{0.0f, 0.0f, 20.0f});
    }
    if (engine::MeshRenderer* ground = GroundMesh(*human)) {
        ground->GetTransform().SetLocalPosition(tala ? engine::Vector3{1.545f, 0.105f, 4.0f} : engine::Vector3{1.44f, 0.02f, 4.0f});
        ground->GetGameObject().SetActive(true);
    }
    // Ids up to 3020 hide the weapon here. Close switches the holder on again for a human model
    // whatever its id.
    if (GameState::SelectedPlayerId() <= 3020 && human->WeaponParent) human->WeaponParent->GetGameObject().SetActive(false);
}

// The model is a scene object and does not scroll with the list, so each drag moves it back to the
// anchor.
void SettlementWnd::OnListDrag() {
    auto* manager = gameplay::skins::PlayerManager::Instance();
    if (manager == nullptr || !playerAnchor_) return;
    manager->MovePlayer(playerAnchor_->Position() + engine::Vector3{0.0f, 1.37f, 0.0f});
}

engine::Task SettlementWnd::ResetLayoutRoutine() {
    // The task holds its own handle of the text, so after the wait it reads no member of the
    // window, and a text that is gone is skipped.
    engine::Ref<engine::ui::Text> name = nameTxt_;
    co_await engine::WaitForSeconds(0.1f);
    if (name) {
        if (auto* rect = name->GetGameObject().GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

// ---- Reveal -------------------------------------------------------------------------------------

void SettlementWnd::StartResultShow() {
    // Can be reached directly, from a shown interstitial or from a failed one. The first call on
    // an open window wins; a callback that comes after Close starts nothing.
    if (m_resultStarted || m_closed) return;
    m_resultStarted = true;
    stage_ = Stage::Revealing;
    // Runs before the stars so that the pop-ups it queues are waiting when the reveal ends and
    // opens the queue.
    StartAfterResult();
    // Held apart from the other tasks so that StopStarReveal can stop it alone.
    if (ui::UIRoot* root = ui::UIRoot::Existing()) m_starRevealTask = root->StartTask(StarRevealRoutine());
    const int score = gameplay::ScoreManager::Instance().Score;
    if (m_oldHighScore >= score) {
        if (scoreTxt_) scoreTxt_->SetText(std::to_string(score));
    } else {
        if (newRecordGo_) {
            // The badge starts out invisible and is faded in by ScoreRollRoutine once the number
            // has rolled up.
            if (auto* group = newRecordGo_->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(0.0f);
        }
        if (scoreTxt_) scoreTxt_->SetText(std::to_string(m_oldHighScore));
        if (ui::UIRoot* root = ui::UIRoot::Existing()) m_scoreRollTask = root->StartTask(ScoreRollRoutine());
    }
    if (StarCount() == 3) {
        ++GameState::AchieveThreeStarTimesDuringThisRunning;
        // The counter covers this run of the game, so the rating question is considered from the
        // second three-star result on.
        if (GameState::AchieveThreeStarTimesDuringThisRunning >= 2) app::GameHelper::JudgePopRateUs();
        if (GameState::PlaySong) {
            if (services::GameReport* report = services::GameReport::Instance()) report->FinishSong(*GameState::PlaySong);
        }
    }
    Run(ScrollListRoutine());
}

engine::Task SettlementWnd::ScoreRollRoutine() {
    const int score = gameplay::ScoreManager::Instance().Score;
    const int fps = engine::Time::TargetFrameRate() > 0 ? engine::Time::TargetFrameRate() : 60;
    // Spreads the gain over about 2.5 s. From 400 to 1000 at 60 frames a second the step is 600 /
    // 2.5 / 60 = 4, which takes 150 frames. Small gains would round down to 0 and never finish,
    // hence the minimum of 1: a gain of 100 takes 100 frames.
    const int step = std::max(1, static_cast<int>(static_cast<float>(score - m_oldHighScore) / 2.5f / static_cast<float>(fps)));
    int shown = m_oldHighScore;
    while (shown < score) {
        shown += step;
        if (shown <= score) {
            if (scoreTxt_) scoreTxt_->SetText(std::to_string(shown));
            co_await engine::NextFrame();
        } else {
            // The last step may pass the target, so the exact score is written. From 0 to 10 in
            // steps of 4 the text shows 4, 8 and then 10.
            if (scoreTxt_) scoreTxt_->SetText(std::to_string(score));
            break;
        }
    }
    if (scoreTxt_) {
        engine::Transform& t = scoreTxt_->GetTransform();
        const engine::Vector3 s = t.LocalScale();
        // The second tween starts after the first has ended, when the text may be gone, so it goes
        // through the handle. The scale kept in s brings the text back to its own size rather than
        // to 1.
        engine::Ref<engine::Transform> ref(&t);
        engine::Tweens::Scale(t, s * 1.8f, 0.35f)->SetTarget(&t).OnComplete([ref, s] {
            if (ref) engine::Tweens::Scale(*ref, s, 0.35f)->SetTarget(ref.Get());
        });
    }
    // Waits out the two 0.35 s tweens above before the badge appears.
    co_await engine::WaitForSeconds(0.7f);
    if (engine::GameObject* hidden = Control(std::string(str::kResRecordHide))) hidden->SetActive(false);
    if (newRecordGo_) {
        newRecordGo_->SetActive(true);
        Play(newRecordFx_);
        if (auto* group = newRecordGo_->GetComponent<engine::ui::CanvasGroup>()) {
            // The fade goes on after this coroutine has ended. With the group gone the getter
            // gives 0 and the setter does nothing.
            engine::Ref<engine::ui::CanvasGroup> g(group);
            engine::Tweens::To<float>([g] { return g ? g->Alpha() : 0.0f; },
                                      [g](const float& a) {
                                          if (g) g->SetAlpha(a);
                                      },
                                      1.0f, 1.4f)
                ->SetTarget(group);
        }
        engine::Transform& t = newRecordGo_->GetTransform();
        engine::Ref<engine::Transform> ref(&t);
        engine::Tweens::Scale(t, 2.3f, 0.26f)->SetTarget(&t).OnComplete([ref] {
            if (ref) engine::Tweens::Scale(*ref, 1.0f, 0.41f)->SetTarget(ref.Get());
        });
    }
}

engine::Task SettlementWnd::StarRevealRoutine() {
    // Shows the earned stars one by one, plays the ending for the result, then pays the gems and
    // opens the queued pop-ups. StopStarReveal can end it at any of its waits, so nothing after a
    // wait may be taken as certain to happen.
    SettlementWndMono* view = View();
    const bool expert = GameState::UseExpert;
    engine::GameObject* parent = nullptr;
    if (view != nullptr) {
        if (view->m_starListExpertGo) view->m_starListExpertGo->SetActive(expert);
        if (view->m_starListNormalGo) view->m_starListNormalGo->SetActive(!expert);
        parent = expert ? view->StarListExpertGo() : view->StarListNormalGo();
    }
    engine::Ref<engine::GameObject> parentRef(parent);
    const int stars = StarCount();
    for (int i = 0; i < 3; ++i) {
        if (i >= stars) continue;
        PlaySound(core::GameConst::Settlement_Star_Sound);
        if (engine::GameObject* star = Control(std::string(str::kResStarPrefix) + std::to_string(i), parentRef.Get())) {
            star->SetActive(true);
            if (auto* animator = star->GetComponent<engine::Animator>()) animator->Play(std::string(str::kResStarShowState));
        }
        // The interval is read anew for each star, so OnSkip shortens the waits still to start;
        // the one already running goes on to its end.
        co_await engine::WaitForSeconds(m_starInterval);
    }
    if (skipBtn_) skipBtn_->SetActive(false);
    co_await engine::WaitForSeconds(0.2f);
    stage_ = Stage::Granting;
    if (Account() != nullptr) Account()->CheckPopLevel();
    if (stars == 3) {
        Play(particles_[1]);
        Play(particles_[2]);
        PlaySound(core::GameConst::cheer);
        co_await engine::WaitForSeconds(0.8f);
        Play(particles_[0]);
    } else {
        PlaySound(core::GameConst::SettlementFailed);
    }
    // From here on Back closes the screen at its first call.
    m_backDisable = false;
    // The flight starts before the credit, which AddGemRoutine makes 0.75 s later.
    PlayGemFly();
    co_await AddGemRoutine();
    stage_ = Stage::Idle;
    // Comes last, so the queued pop-ups do not cover the stars or the gem flight.
    OpenQueuedPopups();
}

engine::Task SettlementWnd::AddGemRoutine() {
    co_await engine::WaitForSeconds(0.75f);
    CreditGems();
}

// Reached from the reveal, from StopStarReveal and from OnClose, in whatever order the screen
// ends. The flag is set before the sum, so the gems are added once: 50 gems and 9 earned give 59
// however many calls follow.
void SettlementWnd::CreditGems() {
    if (gemsCredited_) return;
    gemsCredited_ = true;
    if (Account() != nullptr) Account()->SetGem(Account()->Gem() + m_initDiamondNum);
    app::GameHelper::UpdateResourceBar(kResourceBarFlashGemShield);
}

// Only the picture of the gems flying. Leaving early here has no effect on the credit.
void SettlementWnd::PlayGemFly() {
    if (m_initDiamondNum < 1) return;
    ui::FlyEffectManager* fly = ui::FlyEffectManager::Instance();
    engine::GameObject* gem = DiamondGo();
    if (fly == nullptr || gem == nullptr) return;
    fly->CreateAnim(kFlyKindGem, gem->GetTransform().Position(), [] {}, {}, 0.5f);
}

// Called when leaving for another song and from Close. A stopped reveal also never reaches its
// end, so its queued pop-ups are not opened by it.
void SettlementWnd::StopStarReveal() {
    if (m_starRevealTask) {
        m_starRevealTask.Stop();
        m_starRevealTask = {};
    }
    // A reveal cut short before its gems credits them now.
    CreditGems();
}

void SettlementWnd::OnSkip() {
    if (skipBtn_) skipBtn_->SetActive(false);
    // Keeps the reveal running with almost no pause between stars, so the gems and pop-ups still
    // follow in their normal order.
    m_starInterval = 0.01f;
}

// ---- Analytics of the opening -------------------------------------------------------------------

void SettlementWnd::EventSubmit(engine::Properties* /*data*/) {
    engine::Properties p;
    p[std::string(str::kParamFirstPlay)] = std::string(GameState::IsFirstPlayTime ? str::kFirstPlayYes : str::kFirstPlayNo);
    p[std::string(str::kParamSong)] = SongIdText(GameState::PlaySong);
    p[std::string(str::kParamScene)] = static_cast<std::int32_t>(GameState::SelectedScene());
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    const float rate = gamer != nullptr ? gamer->GetProgressRate() : 0.0f;
    // Whole percent, rounded down and capped: 0.478 gives 47 and 1.02 gives 100.
    p[std::string(str::kParamProgress)] = static_cast<std::int32_t>(std::min(100, static_cast<int>(rate * 100.0f)));
    p[std::string(str::kParamTotalStar)] = static_cast<std::int32_t>(Account() != nullptr ? Account()->TotalStar() : 0);
    ui::WindowBase<SettlementWnd>::EventSubmit(&p);
    if (GameState::IsTutorialGame) services::AnalyticHelper::FireEvent(services::AnalyticEvent::show_settlement_guide, &p, true, false);
    FireStarMilestones();
    const int times = GameState::SettlementTimes();
    if (times == 3 || times == 6 || times == 11 || times == 15 || times == 20) {
        services::AnalyticHelper::FireEvent(std::string(str::kEvtResultCountPrefix) + std::to_string(times), nullptr, true, false,
                                            false);
    }
}

// StarUpEventNum holds the highest milestone already sent, so one result can send several and none
// is sent twice. With a total of 12 and nothing sent, 5 and 10 go out and 10 is stored; a later
// total of 16 sends only 15. The list must stay in rising order for this to work.
void SettlementWnd::FireStarMilestones() {
    const int total = Account() != nullptr ? Account()->TotalStar() : 0;
    for (int n : {5, 10, 15, 20, 30, 40, 50}) {
        if (total < n || GameState::StarUpEventNum() >= n) continue;
        services::AnalyticHelper::FireEvent(std::string(str::kEvtStarPrefix) + std::to_string(n), nullptr, true, true, false);
        GameState::SetStarUpEventNum(n);
        if (n == 50) services::AnalyticHelper::FireEvent(services::AnalyticEvent::star50, nullptr, true, false);
    }
}

// ---- After-result chain -------------------------------------------------------------------------

void SettlementWnd::StartAfterResult() {
    // With three keys the chest comes first, and the rest of the chain hangs on its closing. That
    // path returns before the limited-time song window is considered.
    if (Account() != nullptr && Account()->ChestKeyNum() == 3) {
        ChestWnd& chest = ChestWnd::EnsureInstance();
        ui::WindowRegistry::AddPopWnd(&chest, ui::PopListType::settlementWnd, {});
        chestTokenA_ = chest.closeCallback.Add(WhileOpen([](SettlementWnd& w) { w.OnChestClosed(); }));
        chestTokenB_ = chest.closeCallback.Add(WhileOpen([](SettlementWnd& w) { w.CheckUnlockCloth(); }));
        return;
    }
    Run(PlayCountBannerRoutine());
    CheckUnlockCloth();
    if (StarCount() >= 1 && GameState::CanShowDailyLimitTimeBanner()) {
        ui::WindowRegistry::AddPopWnd(&LimitTimeFreeSongWnd::EnsureInstance(), ui::PopListType::settlementWnd, {});
    }
}

// Takes both callbacks off the chest window, so that closing a later chest does not run this chain
// again.
void SettlementWnd::OnChestClosed() {
    if (ChestWnd* chest = ChestWnd::InstanceNoWndObj()) {
        chest->closeCallback.Remove(chestTokenA_);
        chest->closeCallback.Remove(chestTokenB_);
    }
    Run(PlayCountBannerRoutine());
}

engine::Task SettlementWnd::PlayCountBannerRoutine() {
    // Reached either directly or after the chest, so a result counts as one game. The count is
    // raised after the banner call, which therefore still sees the number of earlier games.
    co_await engine::NextFrame();
    services::AdsManager::Instance().ShowBannerNotFirst();
    GameState::SetPlayGameTimes(GameState::PlayGameTimes() + 1);
}

// A free song earned through adverts takes the whole turn and skips the other checks. Otherwise
// the star-paid free song must come last, because the skin and challenge checks before it set the
// flags that hold it back, and the player does not get those windows together.
void SettlementWnd::CheckUnlockCloth() {
    if (GameState::ADGetFreeSongSwitch() && GameState::CanShowAdGetSongWnd()) {
        CheckAdGetFreeSong();
        return;
    }
    CheckClearanceUnlocks();
    if (m_expertLevelUp) app::GameHelper::OpenWnd<UnlockExpertSongWnd>();
    CheckAdTicketReward();
    CheckChallengePop();
    if (GameState::GetFreeSongSwitch() && !m_challengePopShown && !m_skinPopShown) CheckGetFreeSong();
}

void SettlementWnd::CheckAdGetFreeSong() {
    if (!GameState::ADGetFreeSongSwitch() || !GameState::CanShowAdGetSongWnd()) return;
    GameState::SetADGetFreeSongCount(GameState::ADGetFreeSongCount() + 1);
    // Collecting starts again from 0, and the bar is redrawn before the window opens over it.
    GameState::SetDailyShowAdCount(0);
    RefreshAdSongBar();
    app::GameHelper::OpenWnd<FreeSongUnlockWnd>();
}

void SettlementWnd::RefreshAdSongBar() { SetBar(GameState::DailyShowAdCount(), GameState::DailyAdOnceCount); }

// Writes to the same text and fill as the advert version, so whichever ran last is what the bar
// shows.
void SettlementWnd::RefreshStarSongBar() { SetBar(GameState::TotalTilesCount, GameState::RequireStarCount()); }

void SettlementWnd::SetBar(int now, int full) {
    if (adSongBarTxt_) adSongBarTxt_->SetText(std::to_string(now) + std::string(str::kResBarSeparator) + std::to_string(full));
    if (adSongBarFill_) {
        // The fill is capped while the text shows the true numbers: 2 of 5 gives 0.4 and a width
        // of 224, and 7 of 5 stays at 560. A target of 0 or less leaves the bar empty and avoids
        // the division.
        const float rate = full > 0 ? std::clamp(static_cast<float>(now) / static_cast<float>(full), 0.0f, 1.0f) : 0.0f;
        adSongBarFill_->SetSizeDelta({560.0f * rate, 27.6f});
    }
}

void SettlementWnd::CheckClearanceUnlocks() {
    // The table is copied into a list of the base type so that one function serves both tables.
    // The copies share the records, so changes reach the tables themselves.
    std::vector<std::shared_ptr<data::ShopItemData>> skates(data::SkateTable::Instance().TableData().begin(),
                                                            data::SkateTable::Instance().TableData().end());
    CheckClearanceTable(skates);
    std::vector<std::shared_ptr<data::ShopItemData>> swords(data::SwordTable::Instance().TableData().begin(),
                                                            data::SwordTable::Instance().TableData().end());
    CheckClearanceTable(swords);
}

// Raises the play count of each locked item that unlocks by playing, and unlocks it on reaching
// its target. With a target of 3, a count of 2 becomes 3 and unlocks now, while 1 becomes 2 and
// waits. Several items can unlock in one pass, each with its own pop-up.
void SettlementWnd::CheckClearanceTable(const std::vector<std::shared_ptr<data::ShopItemData>>& records) {
    for (const auto& record : records) {
        if (!record || record->IsUnlock() || !record->ClearanceUnlock()) continue;
        // Kept as the game has it: every result counts, whatever its stars.
        bool unlock = record->PassNum() >= record->ClearanceNum();
        if (!unlock) {
            record->SetPassNum(record->PassNum() + 1);
            unlock = record->PassNum() >= record->ClearanceNum();
        }
        if (!unlock) continue;
        // Set before the pop-up, so a repeated check skips this item.
        record->SetIsUnlock(true);
        m_skinPopShown = true;
        PopSkinUnlock(record);
    }
}

void SettlementWnd::PopSkinUnlock(const std::shared_ptr<data::ShopItemData>& record) {
    // Copied into a string of its own because the callback below runs later; a null record gives
    // an empty key.
    std::string key = record ? std::to_string(record->Id) : std::string();
    data::SkinHelper::PopGrWnd(
        record, ui::PopListType::settlementWnd, std::string(str::kAdPosSettlement), std::string(str::kAdTypeDefault),
        ui::PayButtonKind::Normal, std::string(str::kKeySkinPopButton), WhileOpen([](SettlementWnd& w) { w.NextGame(); }),
        WhileOpen([](SettlementWnd& w) { w.Run(w.ShowBannerRoutine()); }),
        [key](ChestRewardWnd& pop) {
            // This callback takes the pop-up as its argument and so cannot go through WhileOpen;
            // it tests for the window itself.
            if (!SettlementWnd::Exist()) return;
            const int times = GameState::SettlementTimes();
            if (times != 1 && times != 2) return;
            engine::Properties p;
            p[std::string(str::kParamSkinKey)] = key;
            services::AnalyticDataHelper::Track(str::kEvtSkinPop, p);
            if (pop.noTxtGo) pop.noTxtGo->SetActive(false);
            if (pop.closeImgGo) pop.closeImgGo->SetActive(false);
            SettlementWnd& w = SettlementWnd::Instance();
            // On the first two results the close image is hidden above and comes back after 3 s.
            w.Run(w.RewardCloseDelayRoutine(pop.closeImgGo));
        },
        {});
}

engine::Task SettlementWnd::ShowBannerRoutine() {
    co_await engine::NextFrame();
    services::AdsManager::Instance().ShowBanner();
}

engine::Task SettlementWnd::RewardCloseDelayRoutine(engine::Ref<engine::GameObject> closeImage) {
    // The handle is a parameter by value, so the coroutine owns a copy that lasts through the
    // wait.
    co_await engine::WaitForSeconds(3.0f);
    if (Exist() && closeImage) closeImage->SetActive(true);
}

void SettlementWnd::CheckAdTicketReward() {
    if (!GameState::IsFirstStore && !GameState::IsSecondStore && GameState::IsAdTicketVersion &&
        GameState::SettlementTimes() == 2) {
        app::GameHelper::OpenWnd<AdTicketRewardWnd>();
    }
}

void SettlementWnd::CheckChallengePop() {
    // Splits players in two. A returning player gets only the icon on this screen, switched on or
    // off each time. A new player gets the pop-up once, from the fifth result on.
    if (RegionalConfig()) return;
    if (GameState::IsOldUserNextDay()) {
        const bool show = GameState::RecordChallengePopCount() >= 2 && !GameState::OldUserClickedHome() &&
                          GameState::RecordChallengeWndCount() == 0;
        if (SettlementWndMono* view = View(); view != nullptr && view->m_challengeIconGo) view->m_challengeIconGo->SetActive(show);
        return;
    }
    if (GameState::SettlementTimes() > 4 && !GameState::NewUserShowedChallengeWnd()) {
        GameState::SetNewUserShowedChallengeWnd(true);
        // Keeps CheckUnlockCloth from opening the free song window in the same pass.
        m_challengePopShown = true;
        app::GameHelper::OpenWnd<ChallengePopWnd>();
    }
}

void SettlementWnd::CheckGetFreeSong() {
    if (!GameState::GetFreeSongSwitch() || GameState::TotalTilesCount < GameState::RequireStarCount()) return;
    // Subtracts the price instead of clearing the count, so a surplus carries over: 25 collected
    // at a price of 20 leaves 5.
    GameState::TotalTilesCount -= GameState::RequireStarCount();
    if (!GameState::IsOldUserNextDay()) GameState::SetNewUserMusicNoteCount(GameState::NewUserMusicNoteCount() + 1);
    RefreshStarSongBar();
    app::GameHelper::OpenWnd<SongRecommendWnd>();
}

void SettlementWnd::ShowLimitWndCallBack() { CheckUnlockCloth(); }

void SettlementWnd::OpenQueuedPopups() { ui::WindowRegistry::GetAllPopWnd(ui::PopListType::settlementWnd); }

// ---- Recommended songs --------------------------------------------------------------------------

int SettlementWnd::CompareRecommended(const data::SongData& a, const data::SongData& b) {
    // Negative puts a first. Higher is_local wins, then higher recommend, then lower SortId. Full
    // ties give 0, and the stable sort then keeps the manager's order.
    if (a.is_local != b.is_local) return a.is_local > b.is_local ? -1 : 1;
    if (a.recommend != b.recommend) return a.recommend > b.recommend ? -1 : 1;
    if (a.SortId != b.SortId) return a.SortId < b.SortId ? -1 : 1;
    return 0;
}

void SettlementWnd::CheckRecommandSonglist() {
    // Builds the list in steps: the easy songs sorted and cut to 20, the untried song at the
    // front, the daily free song behind it, then songs from the table if there are still fewer
    // than 20. The insertions must follow the cut, or it could drop songs at the end for them.
    data::SongManager& manager = data::SongManager::Instance();
    std::vector<SongPtr> list;
    list.reserve(30);
    for (const SongPtr& song : manager.GetSongsByHard(data::SongDifficulty::EASY)) list.push_back(song);
    std::stable_sort(list.begin(), list.end(), [](const SongPtr& a, const SongPtr& b) { return CompareRecommended(*a, *b) < 0; });
    if (list.size() > kMaxRecommended) list.resize(kMaxRecommended);
    const SongPtr first = manager.GetUnlockedNoPlayPrepare();
    // Without an untried song nothing goes first and the next button keeps its song.
    if (first) list.insert(list.begin(), first);
    if (GameState::DailySongSwitch() && SongListWnd::Exist()) {
        SongPtr daily = SongListWnd::Instance().GetDailyFreeSongData();
        if (daily && daily->IsUnLock() == 0 && !daily->PlayedPrepareWnd()) {
            // Removed first, so the daily song stands in the list only at its new place.
            std::erase(list, daily);
            // The mark also lets OnNext start the song without an advert and keeps SetUpResult
            // from saving its records.
            daily->SetisDailyFreeSong(true);
            // Second place, or first when the list is empty; the minimum keeps the insert position
            // within the list.
            list.insert(list.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(list.size())), daily);
        }
    }
    if (list.size() < kMaxRecommended) {
        const int played = GameState::PlaySong ? GameState::PlaySong->SongId : 0;
        const int firstId = first ? first->SongId : 0;
        for (const SongPtr& song : manager.TableData()) {
            // Tested for each song, so filling up stops at exactly 20.
            if (list.size() >= kMaxRecommended) break;
            // Kept as the game has it: no other repetition test.
            if (song && song->SongId != firstId && song->SongId != played) list.push_back(song);
        }
    }
    if (SettlementBottom* bottom = Bottom(); bottom != nullptr && first) bottom->SetNextSongData(first);
    recommended_ = list;
    std::vector<std::shared_ptr<ui::SongListItemModel>> models;
    models.reserve(list.size());
    for (const SongPtr& song : list) {
        auto card = ui::NormalSongCardModel::Make();
        card->SongData = song;
        models.push_back(std::move(card));
    }
    // The models are moved into the coroutine's own parameter, because this function's vector is
    // gone when the task resumes.
    Run(PreviewMusicRoutine(std::move(models)));
}

engine::Task SettlementWnd::PreviewMusicRoutine(std::vector<std::shared_ptr<ui::SongListItemModel>> models) {
    engine::Ref<ui::ScrollViewMultiplePrefabs> list = recommendList_;
    co_await engine::NextFrame();
    if (list) {
        // Dragging stays off while the items are replaced; ScrollListRoutine turns it on again.
        list->SetInteractable(false);
        if (list->Data() != nullptr) list->Data()->ResetItems(models);
    }
    // A rebuilt list once the reveal runs is made interactable again.
    if (m_resultStarted && list) Run(ScrollListRoutine());
    // Gives the list time to settle, then checks every 0.8 s until neither of the two song windows
    // stands, so the preview does not start underneath them.
    co_await engine::WaitForSeconds(0.8f);
    while (UnlockExpertSongWnd::Exist() || SongRecommendWnd::Exist()) co_await engine::WaitForSeconds(0.8f);
    if (models.empty() || !models.front()->SongData) co_return;
    SongPtr song = models.front()->SongData;
    // Plays the preview of the first card. The lambda shares ownership of the song, since progress
    // reports come later. The stored value is what is left to load: a progress of 0.25 stores
    // 0.75.
    app::GameHelper::TryMusicStart(song, true, song->TryStart, song->TryEnd,
                                   [song](float progress) { song->downLoadProgress = 1.0f - progress; });
}

engine::Task SettlementWnd::ScrollListRoutine() {
    engine::Ref<ui::ScrollViewMultiplePrefabs> list = recommendList_;
    // Waits a frame, so the list is freed one frame after the caller's changes to it.
    co_await engine::NextFrame();
    if (list) list->SetInteractable(true);
}

// ---- Buttons ------------------------------------------------------------------------------------

void SettlementWnd::NextGame() {
    // Stopped first, so the gems of this result are credited before another song is entered.
    // Unlike PlayNextSong, this takes its song from GameHelper.
    StopStarReveal();
    GameState::PlaySong = app::GameHelper::GetNextSong(GameState::PlaySong);
    // Kept as the game has it: the fallback starts (and so unlocks) a locked song.
    core::GameUtils::EnterGame(str::kUnlockTypeNext, GameState::PlaySong);
}

void SettlementWnd::RestartGame() {
    // The same steps as the bottom bar's restart, but isSettlementRestart is left as it is.
    if (auto* manager = gameplay::skins::PlayerManager::Instance(); manager != nullptr && manager->playerHandle) {
        manager->playerHandle->runCmd->Excute();
    }
    PlaySound(core::GameConst::Tap_MainMenu_Sound);
    core::MessageDispatcher::SendMessage(core::EventNames::RestartGame);
    Close();
}

void SettlementWnd::Back() {
    // While the flag is set, the first call only clears it and the screen stays; the next one
    // closes. StarRevealRoutine clears it too once the stars are done.
    if (m_backDisable) {
        m_backDisable = false;
        return;
    }
    Close();
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance(); gamer != nullptr && gamer->MainCamera) {
        gamer->MainCamera->SetEnabled(false);
    }
    app::GameHelper::BackToMainWnd(false, {});
}

void SettlementWnd::OnShare() {
    PlaySound(core::GameConst::Tap_MainMenu_Sound);
    services::AnalyticDataHelper::Track(str::kEvtShareTap);
    std::string text;
    for (std::string_view key : str::kResShareKeys) {
        if (!text.empty()) text += str::kResShareSeparator;
        text += data::TextLookup::Name(key);
    }
    if (services::ShareHelper* share = services::ShareHelper::Instance()) share->Share(text);
}

void SettlementWnd::OnFavourite() {
    const SongPtr song = GameState::PlaySong;
    if (!song) return;
    // The toggle's state decides when there is one, otherwise the stored value does. A stored 1
    // without a toggle becomes 0.
    const bool on = !(favouriteToggle_ ? favouriteToggle_->IsAtive() : song->Fevorite() == 1);
    if (favouriteToggle_) favouriteToggle_->SetIsAtive(on);
    song->SetFevorite(on ? 1 : 0);
    // Sent after the song is changed, so listeners that read it find the new state.
    app::GameHelper::SendMessage({}, core::MessageRecipient{}, core::EventNames::ModifySongLikeState, song);
}

void SettlementWnd::OnChallenge() {
    PlaySound(core::GameConst::Tap_MainMenu_Sound);
    services::AnalyticDataHelper::Track(str::kEvtChallengeTap);
    // Closes at once, without the m_backDisable test that Back makes.
    Close();
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance(); gamer != nullptr && gamer->MainCamera) {
        gamer->MainCamera->SetEnabled(false);
    }
    // Set before the main window opens, so that it can find the tab already chosen.
    GameState::lastSonglistTabIndex = 0;
    app::GameHelper::BackToMainWnd(true, {});
}

// ---- Close --------------------------------------------------------------------------------------

void SettlementWnd::Close() {
    // Set first, so an interstitial callback that still arrives cannot start the reveal on a
    // closing screen.
    m_closed = true;
    // The banner is left alone while the loading window is visible.
    if (!app::LoadingWnd::Exist() || !app::LoadingWnd::IsVisible()) services::AdsManager::Instance().HideBanner();
    if (gameplay::IPlayer* player = CurrentPlayer()) {
        if (player->ModelTs) player->ModelTs->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->SetPlayScale(1.0f);
        // Comes before the stored positions are put back below, so those are the values that
        // remain.
        player->ResetPosition();
        if (auto* human = dynamic_cast<gameplay::PlayerHuman*>(player)) {
            if (human->WeaponParent) human->WeaponParent->GetGameObject().SetActive(true);
            if (engine::MeshRenderer* ground = GroundMesh(*human)) ground->GetGameObject().SetActive(false);
        }
    }
    // The placement's positions too: without them a restarted level keeps the result pose.
    if (placedModel_) placedModel_->SetLocalPosition(modelHome_);
    if (placedSkate_) placedSkate_->SetLocalRotation(skateHome_);
    // Emptied so that a second Close does not move the model again, perhaps in the middle of a
    // level.
    placedModel_ = {};
    placedSkate_ = {};
    StopStarReveal();
    ui::WindowBase<SettlementWnd>::Close();
}

void SettlementWnd::OnClose() {
    // The score roll is not in the task list, so it is stopped on its own. All of these run on the
    // UIRoot and would otherwise go on without the window.
    if (m_scoreRollTask) m_scoreRollTask.Stop();
    for (engine::TaskHandle& task : m_tasks) task.Stop();
    m_tasks.clear();
    // A token of 0 means nothing was registered, as when the reveal started without an
    // interstitial.
    if (startResultToken_ != 0) app::GameHelper::ShowIntersAdCallback.Remove(startResultToken_);
    startResultToken_ = 0;
    if (startResultFailToken_ != 0) app::GameHelper::ShowIntersAdFailCallback.Remove(startResultFailToken_);
    startResultFailToken_ = 0;
    // Empties the whole list, including entries others have added; the failure list loses only
    // this window's entry.
    app::GameHelper::ShowIntersAdCallback.Clear();
    // Gems are credited once however the screen ends.
    CreditGems();
}

}  // namespace screens
