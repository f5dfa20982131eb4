/*
 * Runs the window shown over a built level, from its opening to the start of play or the way back.
 * OnCreate counts the opening, binds the view and puts the selected actor, skate and sword on the
 * rider. A tap goes through OnTapToPlay to StartGame, which reports the start and calls Close.
 * Close hands over to CloseAndStartRoutine, which puts the selected skins back, waits for the
 * rings and sends the StartGame message. Back goes through the same Close and then unloads the
 * scene. startRequested and closing_ together let one start through, while GameState carries the
 * song and the flags shared with the rest of the game.
 */
#include "src/screens/prepare/PrepareWnd.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/app/FacadeStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/data/OfferPackTable.h"
#include "src/data/PlayerResources.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SkinHelper.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/gameplay/PlayerAnimCommands.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkateSkinChanger.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "src/screens/prepare/PrepareStrings.h"
#include "src/screens/settings/SettingWnd.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/NativeAdManager.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UIRoot.h"

namespace screens {

using data::GameState;

namespace {

// The camera tilt back to the rings takes this long.
constexpr float kTiltSeconds = 0.65f;

// Drops the task when no interface root exists, so a caller can't count on its work being done.
// Close looks for the root itself, as its task also has to send the start message.
void StartOnRoot(engine::Task task) {
    if (ui::UIRoot* root = ui::UIRoot::Existing()) root->StartTask(std::move(task));
}

// Null when there is no manager, when it holds no player, or when the player is not a PlayerHuman.
// The skin tasks test the result before they touch a skate or weapon parent.
gameplay::PlayerHuman* LiveHuman() {
    gameplay::skins::PlayerManager* manager = gameplay::skins::PlayerManager::Instance();
    return manager != nullptr ? dynamic_cast<gameplay::PlayerHuman*>(manager->player.Get()) : nullptr;
}

// Exist is asked first, so IsVisible is reached only when there is a loading window.
bool LoadingShown() { return app::LoadingWnd::Exist() && app::LoadingWnd::IsVisible(); }

// The properties both tap events carry.
engine::Properties CommonProperties(const data::SongData* song) {
    engine::Properties p;
    p.Assign(std::string(str::kPrepareTagKey), std::string(str::kPrepareTagValue));
    // A missing song counts as id 0, and ids below 1 go out as the kPrepareSongIdNone text. Song
    // 12 is sent as the text 12 here, whereas SongProperties sends the id as an integer.
    const int id = song != nullptr ? song->SongId : 0;
    p.Assign(std::string(str::kPrepareSongIdKey), id >= 1 ? std::to_string(id) : std::string(str::kPrepareSongIdNone));
    // Without an account the total is sent as 0.
    const int stars = GameState::mAccount ? GameState::mAccount->TotalStar() : 0;
    p.Assign(std::string(str::kPrepareTotalStarKey), static_cast<std::int32_t>(stars));
    return p;
}

engine::Properties SongProperties(const data::SongData& song) {
    engine::Properties p;
    p.Assign(std::string(str::kPrepareSongNameKey), song.Name);
    p.Assign(std::string(str::kPrepareSongIdKey), static_cast<std::int32_t>(song.SongId));
    return p;
}

// Sends 1 for exactly three stars and 0 for any other count, so a song with two stars is reported
// as 0.
void AddThreeStar(engine::Properties& p, const data::SongData& song) {
    p.Assign(std::string(str::kPrepareThreeStarKey), static_cast<std::int32_t>(song.StarNum() == 3 ? 1 : 0));
}

}  // namespace

// ---- Opening ----------------------------------------------------------------------------------

void PrepareWnd::OnCreate() {
    // A count kept per day: a day without a record reads as the default 0, so its first opening
    // stores 1.
    const std::string dayKey(core::GameConst::DailyEnterPrepareWndCount);
    GameState::SetRecordDataForDayInt(dayKey, GameState::GetRecordDataForDayInt(dayKey, 0) + 1);
    // Native adverts are preloaded from the second opening of a run on.
    if (GameState::OpenPrepareTimes > 0) services::NativeAdManager::Instance().CacheNativeVideo();
    // Has to follow the test above: the first opening sees 0 and skips the preload, the second
    // sees 1. Raised earlier, the count would let the first opening preload too.
    ++GameState::OpenPrepareTimes;
    GameState::ReviewPlayerId = GameState::SelectedPlayerId();
    if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->SetPlayScale(1.0f);
    GameState::SetPrepareWndOpenTimes(GameState::PrepareWndOpenTimes() + 1);
    GameState::SetSceneIndex(GameState::SceneIndex() + 1);
    GameState::SetDayPrepareWndOpenTimesXmas(GameState::DayPrepareWndOpenTimesXmas() + 1);
    GameState::ReviveUseFlashTimes = 0;
    data::OfferPackTable::Instance().CheckTimeout();
    // The listeners go in before the view is bound. Their handlers look the view up when a message
    // arrives, so one that came before BindView would find none and do nothing.
    AddListeners();
    BindView();
    OpeningChecks();
    StartOnRoot(WeaponHintRoutine(engine::Ref<engine::GameObject>(WndObject())));
    // The actor comes first, because the task started next hangs the skate and sword on the
    // parents of the rider it finds.
    ShowSelectedActor();
    StartOnRoot(ResetSkinModelsRoutine(true));
    GameState::SetDayPrepareWndOpenTimes(GameState::DayPrepareWndOpenTimes() + 1);
    GameState::DayInGame = true;
    data::SwordTable::Instance().IdInUse = data::SwordTable::Instance().SwordId();
}

// Looks the controls up by name and keeps them in weak handles. A control the prefab lacks leaves
// its handle empty, and the set-up for it here is skipped.
void PrepareWnd::BindView() {
    engine::GameObject* object = WndObject();
    if (object == nullptr) return;
    // Gives null both when the named child is missing and when it has no component of type C. No
    // argument lets the compiler deduce C, so the calls have to name it through template
    // operator().
    auto component = [this]<typename C>(std::string_view name) -> C* {
        engine::GameObject* child = Control(std::string(name));
        return child != nullptr ? child->GetComponent<C>() : nullptr;
    };
    bannerAnimator = component.template operator()<engine::Animator>(str::kPrepareBanner);
    m_prepareWndMono = object->GetComponent<PrepareWndMono>();
    skinSpinner = component.template operator()<ui::LoopSpinnerView>(str::kPrepareSpinner);
    tapToPlayArea = Control(std::string(str::kPrepareTapArea));
    if (engine::GameObject* area = tapToPlayArea.Get()) {
        // Play starts on pointer down, as soon as the area is touched; the buttons below wait for
        // a click.
        ui::EventTriggerListener::Get(area)->onPointerDown = [this](engine::ui::PointerEventData&) { OnTapToPlay(); };
    }
    if (GameState::PlaySong) GameState::PlaySong->ReviveTimes = 0;
    songNameTxt = component.template operator()<engine::ui::Text>(str::kPrepareSongName);
    if (engine::ui::Text* name = songNameTxt.Get(); name != nullptr && GameState::PlaySong) name->SetText(GameState::PlaySong->Name);
    backBtn = Control(std::string(str::kPrepareBackBtn));
    if (engine::GameObject* back = backBtn.Get()) {
        ui::EventTriggerListener::Get(back)->onPointerClick = [this](engine::ui::PointerEventData&) { Back(); };
        // Kept as the game had it: no way back from a challenge, nor before a first result.
        back->SetActive(!GameState::IsChallengeSong && GameState::EnterSettlementCount() != 0);
    }
    if (engine::GameObject* hidden = Control(std::string(str::kPrepareHiddenChild))) hidden->SetActive(false);
    settingBtn = Control(std::string(str::kPrepareSettingBtn));
    if (engine::GameObject* setting = settingBtn.Get()) {
        ui::EventTriggerListener::Get(setting)->onPointerClick = [](engine::ui::PointerEventData&) {
            app::GameHelper::OpenWnd<SettingWnd>();
        };
    }
    propertyPanel = component.template operator()<PreparePropertyPanel>(str::kPreparePropertyPanel);
    if (PreparePropertyPanel* panel = propertyPanel.Get()) {
        panel->Init();
        panel->OnCloseAll();
    }
    toggleParent = component.template operator()<PrepareToggleParent>(str::kPrepareToggleParent);
    // The skin list belongs to the skin variant: without it neither the tabs nor their goods
    // button show.
    if (PrepareToggleParent* tabs = toggleParent.Get()) tabs->GetGameObject().SetActive(GameState::IsPrepareShowEquipeVersion);
    closeListArea = Control(std::string(str::kPrepareCloseListArea));
    if (engine::GameObject* area = closeListArea.Get()) {
        ui::EventTriggerListener::Get(area)->onPointerClick = [this](engine::ui::PointerEventData&) { CloseSkinList(); };
    }
    // Called last, so the spinner, property panel and tab handles are already looked up when it
    // runs.
    BindSkinList();
}

// listening_ keeps a second call from registering the handlers twice. They are stored in members
// because RemoveListeners has to pass the same ones back.
void PrepareWnd::AddListeners() {
    if (listening_) return;
    // Asked at each message rather than once here: the view is not bound yet at this point, and it
    // may be gone by the time a message comes.
    auto view = [this]() { return m_prepareWndMono.Get(); };
    used_ = core::MessageHandler([view](core::Message&) { if (PrepareWndMono* v = view()) v->UseSkinItem(); });
    upgraded_ = core::MessageHandler([view](core::Message&) { if (PrepareWndMono* v = view()) v->UpgradeSkinItem(); });
    unlocked_ = core::MessageHandler([view](core::Message&) { if (PrepareWndMono* v = view()) v->UnlockSkinItem(); });
    core::MessageDispatcher::AddListener(core::EventNames::Skin_ChangeSkin, used_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
    listening_ = true;
}

// Reached from the closing task and again from OnClose; listening_ turns the second call into a
// no-op.
void PrepareWnd::RemoveListeners() {
    if (!listening_) return;
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_ChangeSkin, used_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UpgradeSkinItem, upgraded_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UnlockSkinItem, unlocked_, true);
    listening_ = false;
}

void PrepareWnd::OpeningChecks() {
    // The tutorial-due flag is spent by the first opening: the window always opens as a normal
    // preparation.
    if (GameState::IsNeedTutorial()) GameState::SetNeedTutorial(0);
    // OnTapToPlay ignores taps while this flag is set, so it has to be cleared for the play area
    // to work.
    GameState::IsTutorialGame = false;
    StartOnRoot(ShowBannerNotFirstRoutine());
    GameState::EnterGameByHomeScene = false;
}

// Runs at the opening and again in the closing task, where it replaces a previewed actor with the
// selected one before play starts.
void PrepareWnd::ShowSelectedActor() {
    gameplay::skins::PlayerManager* manager = gameplay::skins::PlayerManager::Instance();
    if (manager == nullptr) return;
    manager->ReviewHumanModel(GameState::SelectedPlayerId(), false, true);
    manager->SetSkateParent(true, false);
}

// ---- Starting and closing ---------------------------------------------------------------------

void PrepareWnd::OnTapToPlay() {
    if (GameState::IsTutorialGame) return;
    // The banner trigger and the click message go out even for a second tap, which StartGame then
    // ignores.
    if (engine::Animator* banner = bannerAnimator.Get()) banner->SetTrigger(std::string(str::kPrepareBannerTrigger));
    core::MessageDispatcher::SendMessage(core::EventNames::PrepareWndAnyObjClick);
    StartGame();
}

// Sends the reports, counts the play, then closes with startRequested set, which is what tells the
// closing task to start the level. The reports come before SetPlayedPrepareWnd because one of them
// depends on its old value.
void PrepareWnd::StartGame() {
    // One start per window: taps, the pop-ups and a start during the close all end here.
    if (startRequested || closing_) return;
    GameState::SetRecordChallengePopCount(GameState::RecordChallengePopCount() + 1);
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance(); gamer != nullptr && gamer->normalVCamMgr) {
        gamer->normalVCamMgr->SetRotationX(0.0f, true);
    }
    // A shared copy keeps the song alive through the reports, even if GameState::PlaySong changes
    // meanwhile. Without a song the two tap events still go out, with the no-song id, and the song
    // events are skipped.
    const std::shared_ptr<data::SongData> song = GameState::PlaySong;
    if (song && GameState::IsChallengeSong) {
        engine::Properties p = SongProperties(*song);
        AddThreeStar(p, *song);
        services::AnalyticDataHelper::Track(str::kEventChallengeStart, p);
    }
    engine::Properties guide = CommonProperties(song.get());
    services::AnalyticHelper::FireEvent(services::AnalyticEvent::btn_gameready_taptoplay_guide, &guide, true, false);
    // The second tap event carries the scene as well, so it gets a set of its own instead of the
    // one already handed to FireEvent.
    engine::Properties tap = CommonProperties(song.get());
    tap.Assign(std::string(str::kPrepareSceneKey), static_cast<std::int32_t>(GameState::SelectedScene()));
    services::AnalyticHelper::FireEvent(services::AnalyticEvent::btn_gameready_taptoplay, &tap, true, true);
    if (song) {
        engine::Properties play = SongProperties(*song);
        play.Assign(std::string(str::kPrepareLevelKey), static_cast<std::int32_t>(song->Lv));
        // A song not yet marked as played from this window sends no three-star mark. The flag is
        // set below, after the events, so the song's next start does send it.
        if (song->PlayedPrepareWnd()) AddThreeStar(play, *song);
        services::AnalyticDataHelper::Track(str::kEventPreparePlay, play);
        // An expert start is reported in addition to the play event, not in its place, and always
        // carries the three-star mark.
        if (GameState::UseExpert) {
            engine::Properties expert = SongProperties(*song);
            expert.Assign(std::string(str::kPrepareLevelKey), static_cast<std::int32_t>(song->Lv));
            AddThreeStar(expert, *song);
            services::AnalyticDataHelper::Track(str::kEventExpertStart, expert);
        }
        song->SetPlayedPrepareWnd(true);
    }
    GameState::SetPlayCountForAd(GameState::PlayCountForAd() + 1);
    // Must be set before Close, which copies it into the closing task. Set later, the window would
    // close without starting the level.
    startRequested = true;
    if (PrepareToggleParent* tabs = toggleParent.Get()) {
        tabs->OnClose();
        CloseSkinList();
        if (PrepareToggle* goods = tabs->GoodsBtn.Get()) goods->SetActive(false);
    } else {
        CloseSkinList();
    }
    Close();
}

// Lets one call through, and only while there is a window object. With a root the object stays
// until the task calls CloseWindowObject; until then closing_ makes StartGame and further calls of
// Close return at once.
void PrepareWnd::Close() {
    if (closing_ || !WndObject()) return;
    closing_ = true;
    ui::UIRoot* root = ui::UIRoot::Existing();
    if (root == nullptr) {
        // Without an interface root there is nothing to wait on: the window goes at once.
        const bool start = startRequested;
        // The request was copied first because this call takes the window down; no member is read
        // after it.
        CloseWindowObject();
        if (start) core::MessageDispatcher::SendMessage(core::EventNames::StartGame);
        return;
    }
    // Skin effects stay off while the task puts the selected models back; the task allows them
    // again once that is done.
    data::SkinHelper::SetCanPlayEffect(false);
    // The task takes the start as it stands now: it runs on after the window began to close.
    root->StartTask(CloseAndStartRoutine(engine::Ref<engine::GameObject>(WndObject()), startRequested));
}

void PrepareWnd::OnClose() {
    GameState::IsRetryToPrepareWnd = false;
    // Also when the window goes without its closing task (the registry closing every window).
    RemoveListeners();
}

// Names the base class to get past the override. A plain Close() would come back to the closing_
// test, return there and leave the object in place.
void PrepareWnd::CloseWindowObject() { ui::WindowBase<PrepareWnd>::Close(); }

// Works in small steps with frames between them: the rider's run command, the selected actor, the
// skate and sword, then the listeners and the banner. Without a start it ends by removing the
// window. With one it first waits for the rings and the camera, then sends StartGame.
engine::Task PrepareWnd::CloseAndStartRoutine(engine::Ref<engine::GameObject> window, bool start) {
    // The window of this task, while its object lives; another opening's window is not ours.
    auto self = [&window]() -> PrepareWnd* {
        // The lambda may hold window by reference, because a coroutine's parameters live in its
        // frame as long as the task does.
        PrepareWnd* wnd = InstanceNoWndObj();
        return wnd != nullptr && window && wnd->WndObject() == window.Get() ? wnd : nullptr;
    };
    co_await engine::NextFrame();
    if (gameplay::skins::PlayerManager* manager = gameplay::skins::PlayerManager::Instance();
        manager != nullptr && manager->playerHandle && manager->playerHandle->runCmd) {
        manager->playerHandle->runCmd->Excute();
    }
    co_await engine::NextFrame();
    // self() is asked anew after the waits instead of being kept, since the window can go during
    // any of them and a stored pointer would then be left dangling.
    if (PrepareWnd* wnd = self()) wnd->ShowSelectedActor();
    // Awaited instead of started on the root, so the skate and sword are dealt with before the
    // listeners go and effects are allowed again.
    co_await ResetSkinModelsRoutine(false);
    co_await engine::NextFrame();
    if (PrepareWnd* wnd = self()) wnd->RemoveListeners();
    StartOnRoot(HideBannerRoutine());
    co_await engine::WaitForSeconds(0.1f);
    // Lifts the ban set in Close. It stands ahead of the branch below, so that a close without a
    // start lifts it too.
    data::SkinHelper::SetCanPlayEffect(true);
    // A close without a start request ends here: the object goes, and this task neither sets
    // IsStartGame nor sends StartGame.
    if (!start) {
        if (PrepareWnd* wnd = self()) wnd->CloseWindowObject();
        co_return;
    }
    // The task goes by its own copy, start, so the member can be cleared. closing_ still keeps
    // StartGame from running again on this window.
    if (PrepareWnd* wnd = self()) wnd->startRequested = false;
    // A missing gamer or rings parent also ends the wait; otherwise a scene that has been unloaded
    // would hold the task here for good.
    co_await engine::WaitUntil([] {
        gameplay::Gamer* gamer = gameplay::Gamer::Instance();
        return gamer == nullptr || !gamer->ringsParent || gamer->ringsParent->GetGameObject().ActiveInHierarchy();
    });
    GameState::IsStartGame = true;
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    // EndShowRings is called only when there is a gamer with a camera manager. If it returns true
    // the task goes straight on; in the other cases it waits the 0.65 seconds of kTiltSeconds.
    if (gamer == nullptr || !gamer->normalVCamMgr || !gamer->normalVCamMgr->EndShowRings()) {
        co_await engine::WaitForSeconds(kTiltSeconds);
    }
    // Sent before the object is removed, so a listener can still find the window unless something
    // else closed it meanwhile.
    core::MessageDispatcher::SendMessage(core::EventNames::StartGame);
    if (PrepareWnd* wnd = self()) wnd->CloseWindowObject();
}

void PrepareWnd::Back() {
    // With a root this only starts the closing task, and the steps below run while the window is
    // still there. Without one the object goes at once, which works as well because nothing below
    // reads a member.
    Close();
    data::ShopItemManager::Instance().NewUnlockItemInGameList.clear();
    if (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) {
        // Switched off before the scene is unloaded, so the camera draws nothing of the scene
        // being taken down.
        if (engine::Camera* camera = gamer->MainCamera.Get()) camera->SetEnabled(false);
        gamer->CompleteEnterScene = false;
    }
    GameState::IsInGame = false;
    GameState::IsStartGame = false;
    app::GameHelper::UnloadActiveScene();
    // The advert is passed as a callback, so the moment it is asked for is up to BackToMainWnd.
    app::GameHelper::BackToMainWnd(false, [] {
        app::GameHelper::ShowIntersAd(app::str::kAdiPosBackFromPrepare, true, str::kPrepareBackAdUnit, {});
    });
}

// ---- Skins on the live character ----------------------------------------------------------------

void PrepareWnd::ChangeSkinInCache() { StartOnRoot(ShowSkinModelsRoutine()); }

// Puts the selected skate and sword back on the rider, with a frame before each, and ends an actor
// preview by resetting ReviewPlayerId. useDefault chooses how the sword goes on: through
// ChangeSword at the opening, through the sword changer's RresetSkin at the close.
engine::Task PrepareWnd::ResetSkinModelsRoutine(bool useDefault) {
    GameState::ReviewPlayerId = GameState::SelectedPlayerId();
    // A weak handle, because the rider may be destroyed during the waits; the steps below are then
    // skipped.
    engine::Ref<gameplay::PlayerHuman> human(LiveHuman());
    app::GameHelper::ResetCloth();
    co_await engine::NextFrame();
    const data::SkateTable& skates = data::SkateTable::Instance();
    if (gameplay::PlayerHuman* h = human.Get(); h != nullptr && h->SkateParent) {
        auto& changer = gameplay::skins::SkateSkinChanger::Instance();
        // Lives to the end of this block, so the scope around the changer closes right after the
        // reset and is not held across the next wait.
        const gameplay::skins::SkinUtilScope bracket(changer);
        changer.RresetSkin(skates.SkateId(), std::string(core::GameConst::SkateFolderName), skates.Model(), h->SkateParent.Get());
    }
    co_await engine::NextFrame();
    const data::SwordTable& swords = data::SwordTable::Instance();
    if (gameplay::PlayerHuman* h = human.Get(); h != nullptr && h->WeaponParent) {
        if (useDefault) {
            app::GameHelper::ChangeSword(swords.SwordId(), swords.Model(), h->WeaponParent.Get(), true, false);
        } else {
            auto& changer = gameplay::skins::SwordSkinChanger::Instance();
            const gameplay::skins::SkinUtilScope bracket(changer);
            changer.RresetSkin(swords.SwordId(), std::string(core::GameConst::SwordFolderName), swords.Model(), h->WeaponParent.Get());
        }
    }
}

// Shows the skate and sword in use on a newly arrived model. The rider is looked up after the
// first wait, so the handle takes the one in place by then. Unlike the reset, this leaves
// ReviewPlayerId alone, so an actor preview goes on.
engine::Task PrepareWnd::ShowSkinModelsRoutine() {
    co_await engine::NextFrame();
    engine::Ref<gameplay::PlayerHuman> human(LiveHuman());
    const data::SkateTable& skates = data::SkateTable::Instance();
    if (gameplay::PlayerHuman* h = human.Get(); h != nullptr && h->SkateParent) {
        auto& changer = gameplay::skins::SkateSkinChanger::Instance();
        const gameplay::skins::SkinUtilScope bracket(changer);
        changer.ShowSkin(skates.SkateId(), std::string(core::GameConst::SkateFolderName), skates.Model(), h->SkateParent.Get(), true, true);
    }
    co_await engine::NextFrame();
    const data::SwordTable& swords = data::SwordTable::Instance();
    if (gameplay::PlayerHuman* h = human.Get(); h != nullptr && h->WeaponParent) {
        app::GameHelper::ShowSword(swords.SwordId(), swords.Model(), h->WeaponParent.Get(), true, true);
    }
    co_await engine::NextFrame();
}

// The condition is asked again until it is false, which keeps the banner back while the loading
// window is visible. With no loading window there is nothing to wait for.
engine::Task PrepareWnd::ShowBannerNotFirstRoutine() {
    co_await engine::WaitWhile([] { return LoadingShown(); });
    services::AdsManager::Instance().ShowBannerNotFirst();
}

// A task of its own, so the closing task goes on without waiting for the extra frame.
engine::Task PrepareWnd::HideBannerRoutine() {
    co_await engine::NextFrame();
    services::AdsManager::Instance().HideBanner();
}

// ---- Difficulty -------------------------------------------------------------------------------

void PrepareWnd::SetNormalNoteDataList() {
    // Set even without a gamer, since StartGame reads this flag to decide whether to report an
    // expert start.
    GameState::UseExpert = false;
    if (auto* gamer = gameplay::Gamer::Instance()) gamer->SetNormalNoteDataList();
}

// The flag and the gamer's note list belong together: with the flag alone, StartGame would report
// an expert start for normal notes.
void PrepareWnd::SetExpertNoteDataList() {
    GameState::UseExpert = true;
    if (auto* gamer = gameplay::Gamer::Instance()) gamer->SetExpertNoteDataList();
}

}  // namespace screens
