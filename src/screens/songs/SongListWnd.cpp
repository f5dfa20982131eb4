/*
 * Runs the song list screen: it binds tabs and buttons, fills the list with cards, stages the
 * player figure beside it and turns an audio file of the player's own into a playable song. A tab
 * change arrives through its toggle at SelectTab, which picks the songs, passes most lists through
 * the daily free song step and hands card models to a routine that fills the list a frame later.
 * Creation order matters: the view component is found first, then the controls are bound, and
 * after that the saved tab is selected through those controls. The longer jobs are coroutines on
 * the UI root, not on the window, so they check again after their waits what still exists. The
 * current tab, the daily song and the song to play live in GameState, shared with the rest of the
 * game.
 */
#include "src/screens/songs/SongListWnd.h"

#include "engine/net/WebRequest.h"
#include "src/app/LoadingWnd.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/CachePath.h"
#include "src/data/DataHooks.h"
#include "src/data/DataStrings.h"
#include "src/data/LanguageManager.h"
#include "src/diy/DiyFileName.h"
#include "src/diy/DiySongPrefsRecord.h"
#include "src/diy/DiyStrings.h"
#include "src/diy/NoteWriter.h"
#include "src/services/AnalyticHelper.h"
#include "src/ui/ToastWnd.h"
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Screen.h"
#include "src/app/GameHelper.h"
#include "src/assets/AudioAssetLoader.h"
#include "src/core/CommonUtils.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/OfferPackTable.h"
#include "src/data/SavedValues.h"
#include "src/data/SongManager.h"
#include "src/diy/BasicController.h"
#include "src/gameplay/InGameHelpers.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkateSkinChanger.h"
#include "src/gameplay/skins/SkinUtils.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "src/data/SkinHelper.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/screens/settings/SettingWnd.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/screens/songs/HumanPanels.h"
#include "src/screens/songs/SongSearchWnd.h"
#include "src/screens/songs/SongStrings.h"
#include "src/screens/songs/SongTypeWnd.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/NativeAdManager.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UiStrings.h"
#include "src/ui/internal/WindowSupport.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(SongListWndMono, engine::Component)
ENGINE_DEFINE_COMPONENT(HumanUnlockPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(HumanTabPanel, engine::Component)

using SongPtr = std::shared_ptr<data::SongData>;
using SongVec = std::vector<SongPtr>;
using data::GameState;

namespace {

// The tabs in the order the template lists them (the order their controls are looked up in).
constexpr int kTabLookupOrder[SongListWnd::kTabCount] = {0, 6, 7, 4, 1, 2, 3, 5};
// The tabs with seasonal art and a current-tab mark.
constexpr int kSeasonalTabs[] = {0, 1, 2, 3, 6, 7};

// Also the range guard for m_marks in RefreshTabMark: a saved index outside the table gives false
// and is not used as a subscript.
bool IsSeasonal(int tab) { return std::find(std::begin(kSeasonalTabs), std::end(kSeasonalTabs), tab) != std::end(kSeasonalTabs); }

using gameplay::PlayTap;

// Null while no UI root exists, which is why the callers test the result before use.
ui::UIResourceBar* ResourceBar() {
    ui::UIRoot* root = ui::UIRoot::Existing();
    return root != nullptr ? &root->ResourceBar() : nullptr;
}

// A null object gives a null component, so a control lookup can be passed straight in and the
// field stays empty when nothing was found.
template <typename T>
T* ComponentOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Null also for an object whose transform is not a RectTransform, so one null test covers both
// cases.
engine::ui::RectTransform* RectOf(engine::GameObject* object) {
    return object != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&object->GetTransform()) : nullptr;
}

// The task belongs to the root and can outlive the window that started it; a routine started here
// has to check the window or its references itself. With no root the task is dropped without
// running.
void StartOnRoot(engine::Task task) {
    if (ui::UIRoot* root = ui::UIRoot::Existing()) root->StartTask(std::move(task));
}

}  // namespace

// ---- View -----------------------------------------------------------------------------------

void SongListWndMono::MakePanels() {
    engine::GameObject& self = GetGameObject();
    auto make = [&self](const std::string& path) -> engine::GameObject* {
        // An empty path means no panel is wanted, so the template lookup is skipped and the
        // reference stays empty.
        if (path.empty()) return nullptr;
        std::shared_ptr<engine::Template> prefab = ui::internal::WindowTemplate(path);
        return prefab ? prefab->Instantiate(&self.GetTransform(), false) : nullptr;
    };
    // A panel that is already referenced is kept, so calling this again does not build a second
    // one.
    if (!unlockPanel_) {
        if (engine::GameObject* panel = make(humanUnlockPanelPrefab)) unlockPanel_ = panel->GetComponent<HumanUnlockPanel>();
    }
    if (!tabPanel_) {
        if (engine::GameObject* panel = make(humanTabPanelPrefab)) tabPanel_ = panel->GetComponent<HumanTabPanel>();
    }
}

// ---- Public operations ----------------------------------------------------------------------

void SongListWnd::ShowSongDatas() {
    if (ui::ScrollViewMultiplePrefabs* list = m_songList.Get()) list->Show();
    for (const engine::Ref<engine::GameObject>* object : {&m_headerTop, &m_headerTabs, &m_search}) {
        if (engine::GameObject* o = object->Get()) o->SetActive(true);
    }
}

// OnListDragChangePos passes the same flag it gives the character area, so the stage and the
// figure's area appear and vanish together.
void SongListWndMono::ShowPlayerBase(bool show) {
    if (engine::GameObject* stage = m_stageInHallSceneGo.Get()) stage->SetActive(show);
}

// Gives two opposite x offsets, 420 plus a correction for the aspect ratio. A 1080 by 2400 picture
// off a pad has ratio 2.222, so o = 450 * 0.442 = 199 and the offsets are -619 and 619. On a pad
// of ratio 1.333 the negative factor meets a negative difference: o = -200 * -0.447 = 89, giving
// -509 and 509. A width of zero would divide by zero, so it leaves the plain 420.
SongListWndMono::PictureOffsets SongListWndMono::StagePictureOffsets(float width, float height, bool pad) {
    const float k = pad ? -200.0f : 450.0f;
    const float o = width > 0.0f ? k * (height / width - 1.78f) : 0.0f;
    return {{-420.0f - o, 0.0f}, {o + 420.0f, 0.0f}};
}

// Scales both axes by the same factor, which keeps the strip's proportions: size 500 by 100 with a
// rect width of 500 and a target of 1080 gives factor 2.16, so 1080 by 216. A rect without width
// returns the size unchanged instead of dividing by zero.
engine::Vector2 SongListWndMono::FitStripSize(engine::Vector2 sizeDelta, float rectWidth, float targetWidth) {
    if (rectWidth <= 0.0f) return sizeDelta;
    return sizeDelta * (targetWidth / rectWidth);
}

void SongListWndMono::FitXmasLights() {
    const bool pad = core::GameUtils::IsPad();
    engine::ui::RectTransform* shown = pad ? m_xmasLightMaxRts.Get() : m_xmasLightRts.Get();
    engine::ui::RectTransform* hidden = pad ? m_xmasLightRts.Get() : m_xmasLightMaxRts.Get();
    // Hidden before the early return below, so the strip of the other device kind goes away even
    // when this device's own strip is absent.
    if (hidden != nullptr) hidden->GetGameObject().SetActive(false);
    if (shown == nullptr) return;
    // Pads fit the strip to the real screen width, other devices to a fixed width of 1080.
    const float width = pad ? static_cast<float>(engine::Screen::Width()) : 1080.0f;
    shown->SetSizeDelta(FitStripSize(shown->SizeDelta(), shown->GetRect().width, width));
}

void SongListWndMono::LayoutStage() {
    if (engine::GameObject* bg = m_bgGo.Get()) bg->SetActive(false);
    for (engine::GameObject* shown : {m_hallSceneGo.Get(), m_4GPanelGo.Get()}) {
        if (shown != nullptr) shown->SetActive(true);
    }
    if (engine::ui::RawImage* picture = m_RenderTextureRts.Get()) {
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&picture->GetTransform())) {
            // Measured once, before either offset is written: setting an offset changes the rect,
            // so a second reading between the two calls would give a mismatched pair.
            const engine::Rect r = rect->GetRect();
            const PictureOffsets offsets = StagePictureOffsets(r.width, r.height, core::GameUtils::IsPad());
            rect->SetOffsetMax(offsets.offsetMax);
            rect->SetOffsetMin(offsets.offsetMin);
        }
    }
    engine::ui::RectTransform* bgRoot = RectOf(m_bgRootGo.Get());
    engine::GameObject* top = m_topGo.Get();
    if (bgRoot == nullptr || top == nullptr) return;
    // The offsets below are relative to the parent, so the move under the top panel has to come
    // first; swapped, they would be measured against the old parent.
    bgRoot->SetParent(&top->GetTransform(), false);
    bgRoot->SetOffsetMax({0.0f, 0.0f});
    bgRoot->SetOffsetMin({0.0f, -1261.6f});
    bgRoot->SetAsFirstSibling();
}

// The hall is made before it is framed, and the layout runs before both so that the picture
// already has its final offsets when it is first framed.
void SongListWndMono::Start() {
    FitXmasLights();
    LayoutStage();
    hall_.Make(GetTransform());
    hall_.Frame(m_RenderTextureRts.Get(), hallAnchor_.Get());
}

// Framing is repeated here on later frames, so a moved anchor or a resized picture is followed
// without anyone having to report the change.
void SongListWndMono::LateUpdate() { hall_.Frame(m_RenderTextureRts.Get(), hallAnchor_.Get()); }

void SongListWndMono::OnDestroy() { hall_.Release(m_RenderTextureRts.Get()); }

// The two references are handed over by value, so the routine works on its own copies and can see
// them turn empty if the window is destroyed during its waits.
void SongListWnd::ViewPlayer() { StartOnRoot(ViewPlayerRoutine(m_characterAnchor, m_characterArea)); }

namespace {

// Does nothing unless the manager, its player handle and the handle's run command are all present,
// so it may be called at a moment when no figure is loaded.
void RunCommand() {
    auto* manager = gameplay::skins::PlayerManager::Instance();
    if (manager == nullptr || !manager->playerHandle) return;
    if (gameplay::ICommand* run = manager->playerHandle->runCmd.get()) run->Excute();
}

}  // namespace

// Resets the figure's skates, swords and cloth in three successive frames, which spreads the work,
// then places the figure at the anchor and starts it running. Both the anchor and the area must
// still exist after the waits, or the placing is skipped.
engine::Task SongListWnd::ViewPlayerRoutine(engine::Ref<engine::ui::RectTransform> anchor,
                                            engine::Ref<engine::ui::RectTransform> area) {
    using namespace gameplay::skins;
    co_await engine::NextFrame();
    // Skin effects stay off while the figure is being rebuilt. Both exits below switch them on
    // again, and a further exit added to this routine has to do the same or effects stay off.
    data::SkinHelper::SetCanPlayEffect(false);
    {
        SkateSkinChanger& skates = SkateSkinChanger::Instance();
        // The inner block ends this scope before the next wait, so the bracket around the skate
        // changer is not held open across a frame. The sword block below follows the same pattern.
        const SkinUtilScope bracket(skates);
        skates.ResetSkinInSongList();
    }
    co_await engine::NextFrame();
    {
        SwordSkinChanger& swords = SwordSkinChanger::Instance();
        const SkinUtilScope bracket(swords);
        swords.ResetSkinInSongList();
    }
    co_await engine::NextFrame();
    app::GameHelper::ResetCloth();
    RunCommand();
    // The first run in which this flag is still down waits a little longer before placing the
    // figure. The flag goes up before the wait, so a second run that overlaps the first does not
    // add the delay again.
    if (!GameState::InGameByLoading) {
        GameState::InGameByLoading = true;
        co_await engine::WaitForSeconds(kFirstPlaceDelay);
    }
    // Looked up after the waits rather than before them, since the manager, its player and the
    // window's rects may have changed in the meantime.
    PlayerManager* manager = PlayerManager::Instance();
    if (manager == nullptr || !manager->player || !anchor || !area) {
        data::SkinHelper::SetCanPlayEffect(true);
        co_return;
    }
    const engine::Vector3 p = anchor->Position() + engine::vec3::Up * kCharacterLift;
    manager->ViewPlayer(p, true, false, area.Get());
    manager->player->GetGameObject().SetActive(true);
    RunCommand();
    ui::HallCamera::SizeInHall(manager->player->GetTransform(), kCharacterScale);
    data::SkinHelper::SetCanPlayEffect(true);
}

// OnListDragChangePos starts this before it activates the area and the stage; the one-frame wait
// puts the run command after both.
engine::Task SongListWnd::PlayerRunRoutine() {
    co_await engine::NextFrame();
    RunCommand();
}

void SongListWnd::OnListDragChangePos(bool active) {
    engine::ui::RectTransform* area = m_characterArea.Get();
    // The area's own active flag serves as the remembered state: a drag report that matches it is
    // ignored, so the run routine starts once per change and not on each report.
    if (area == nullptr || active == area->GetGameObject().ActiveSelf()) return;
    if (active) {
        StartOnRoot(PlayerRunRoutine());
        if (ui::UIResourceBar* bar = ResourceBar()) bar->SetBgAlpha(m_barAlphaShown);
    } else if (ui::UIResourceBar* bar = ResourceBar()) {
        bar->SetBgAlpha(m_barAlphaHidden);
    }
    area->GetGameObject().SetActive(active);
    if (SongListWndMono* view = m_view.Get()) view->ShowPlayerBase(active);
}

// The routine takes its path by value, so the caller's string need not live beyond this call.
void SongListWnd::StartDIY(const std::string& filePath) {
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(StartDiyRoutine(filePath));
}

namespace {

// Counts the starts: a routine whose number is no longer the latest was superseded.
std::uint64_t diyStarts = 0;

// Reports how a start ended: 1 after EnterGame was called, 0 for a failure. A start that a newer
// one replaced ends without reporting.
void DiyResult(int result) {
    engine::Properties properties;
    // A 64-bit value goes to the services as a number.
    properties.Assign(std::string(diy::str::kDiyResultKey), static_cast<std::int64_t>(result));
    services::AnalyticHelper::FireEvent(std::string(diy::str::kDiyStartEvent), &properties, true, false, false);
}

// The common end of the failures the routine finds itself: toast, loading window closed, result 0.
// An empty key leaves out the toast but still does the rest.
void DiyFailed(std::string_view textKey) {
    if (!textKey.empty()) ui::ToastWnd::Show(data::TextLookup::Name(textKey), false);
    if (app::LoadingWnd::Exist()) app::LoadingWnd::Instance().Close();
    DiyResult(0);
}

// Looks below the window's object, so there is an importer to be had just while the song list
// window and its object exist.
diy::BasicController* Importer() {
    if (!SongListWnd::Exist()) return nullptr;
    engine::GameObject* object = SongListWnd::Instance().WndObject();
    return object ? object->GetComponentInChildren<diy::BasicController>(true) : nullptr;
}

}  // namespace

// request -> SetAudioClip (the driver's NewSong) -> worker -> ready -> point creation -> table
// written -> record saved -> 0.15 s -> EnterGame. A song whose analysis was stored runs no worker:
// ready and point creation follow within the frame of the request's end.
engine::Task SongListWnd::StartDiyRoutine(std::string path) {
    // Taking a new number outdates the starts before it. If start 3 is still loading when start 4
    // begins, start 3 compares 3 with 4 after its next wait and ends quietly. The number is
    // captured by value, while the counter is read afresh at each check.
    const std::uint64_t start = ++diyStarts;
    const auto superseded = [start] { return start != diyStarts; };
    core::GameLog::Debug(std::string(diy::str::kDiyStartDebug) + std::filesystem::path(path).filename().string());
    // A file URL needs the full path, so a relative one is made absolute first. The same URL is
    // later stored as the record's audio path.
    const std::string url = assets::CachePath::FileUrl(std::filesystem::absolute(path));
    // This one name labels the clip, the song and its notes and yields the song id, so those parts
    // of an import stay matched.
    const std::string name = diy::OwnSongNameFor(path, url);
    auto request = engine::WebRequest::GetAudioClip(url);
    co_await request->Send();
    // Tested before the request's errors, so a replaced start that failed to load does not show a
    // toast or close the loading window over the newer one.
    if (superseded()) co_return;
    if (!request->ErrorText().empty() || !request->AudioClip()) {
        DiyFailed(assets::str::kKeyDIYAudioFailed);
        co_return;
    }
    std::shared_ptr<engine::AudioClip> clip = request->AudioClip();
    clip->SetName(name);
    // Held as a reference that can turn empty, because the importer sits below the window and may
    // be destroyed while the loop further down is waiting.
    engine::Ref<diy::BasicController> importer(Importer());
    if (!importer) {
        core::GameLog::Error(std::string(diy::str::kDiyNoImporter) + diy::SongForLog(name));
        DiyFailed(diy::str::kKeyDiyImportFailed);
        co_return;
    }
    importer->SetAudioClip(clip);
    assets::AudioAssetLoader::Instance().SetDIYAudio(clip, url);

    // Polls the importer once a frame about this very clip. Failed and None end the routine,
    // Written leaves the loop once the note writer is idle too, and other outcomes wait for the
    // next frame.
    for (;;) {
        if (superseded()) co_return;
        if (!importer) {
            DiyFailed(diy::str::kKeyDiyImportFailed);
            co_return;
        }
        const auto outcome = importer->OutcomeOf(clip.get());
        // The controller has told the player already.
        if (outcome == diy::BasicController::Outcome::Failed) {
            DiyResult(0);
            co_return;
        }
        if (outcome == diy::BasicController::Outcome::None) co_return;  // a newer clip took over
        // Both conditions are needed: the outcome can already be Written while the writer's flag
        // is still up, and the song must not be recorded before its notes are finished.
        if (outcome == diy::BasicController::Outcome::Written && !diy::NoteWriter::isWriting) break;
        co_await engine::NextFrame();
    }

    diy::DiySongPrefsRecord record;
    record.songName = name;
    record.noteName = name;
    record.songId = diy::DiySongPrefsRecord::GetDIYSongId(name);
    record.audioPath = url;
    record.speed = 20;
    record.type = 0;
    record.videoId = std::string(data::str::kDiyAuthor);
    diy::NoteWriter::isWriting = true;
    // The song object is built from the record's own fields, so what is played now and what is
    // saved below agree on name, id, audio and notes.
    const auto song = data::SongManager::Instance().CreatOneDIYData(
        data::DiySongFields{record.songName, record.songId, record.audioPath, record.noteName, record.speed});
    record.WriteToPresis();
    // The song is one of the player's own from now on, whether or not the level is reached.
    if (Exist()) Instance().RefreshOwnSongs();
    co_await engine::WaitForSeconds(0.15f);
    // A start replaced during this short wait keeps its saved song but no longer enters the level,
    // leaving that to the newer start.
    if (superseded()) co_return;
    // EnterGame takes no song, so the one to play has to be in GameState before the call.
    data::GameState::PlaySong = song;
    core::GameUtils::EnterGame();
    data::GameState::SetDIYADIsAlreadyPlay(0);
    DiyResult(1);
}

// The unlock panel is switched off within this call and does not wait for fadeOverFunc.
void SongListWnd::FadeClose(bool needClose, std::function<void()> fadeOverFunc) {
    SongWindowBase<SongListWnd>::FadeClose(needClose, std::move(fadeOverFunc));
    if (SongListWndMono* view = m_view.Get()) {
        if (HumanUnlockPanel* panel = view->UnlockPanel()) panel->GetGameObject().SetActive(false);
    }
}

void SongListWnd::LeaveMenus(std::function<void()> then) {
    // Without a window there is nothing to fade, so the continuation runs at once and the caller
    // proceeds either way. An empty continuation is allowed.
    if (!Exist() || Instance().WndObject() == nullptr) {
        if (then) then();
        return;
    }
    // Passes false for needClose and fades the resource bar and main menu alongside the window;
    // the continuation hangs on the window's fade alone, as the two bars get empty callbacks.
    Instance().FadeClose(false, std::move(then));
    if (ui::UIRoot* root = ui::UIRoot::Existing()) {
        root->ResourceBar().Fade({});
        root->MainMenu().Fade({});
    }
}

void SongListWnd::Close() {
    // Unregistered first, so a refresh message sent during the rest of the closing cannot make
    // this window select a tab and fill its list.
    RemoveListeners();
    ui::WindowRegistry::ReadyPopWndToNormal(ui::PopListType::songlistWnd);
    if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->UnViewPlayer();
    SongWindowBase<SongListWnd>::Close();
}

void SongListWnd::Hide() {
    // Takes back what ViewPlayer set up. Close and OnDeactive do the same, and OnShow and OnActive
    // place the figure again.
    if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->UnViewPlayer();
    SongWindowBase<SongListWnd>::Hide();
}

// The caller's properties are not passed on: the base receives a local set that holds just whether
// this is a first or a returning player.
void SongListWnd::EventSubmit(engine::Properties* /*data*/) {
    engine::Properties own;
    own.Assign(std::string(ui::str::kEventKeyPlayer),
               std::string(GameState::IsFirstPlayTime ? ui::str::kEventFirstPlayer : ui::str::kEventReturningPlayer));
    SongWindowBase<SongListWnd>::EventSubmit(&own);
}

// ---- Life cycle -----------------------------------------------------------------------------

void SongListWnd::OnCreate() {
    GameState::isSettlementRestart = false;
    // Found before BindView, which builds the side panels on this view and gives it the hall
    // anchor.
    m_view = ComponentOf<SongListWndMono>(WndObject());
    if (auto* manager = gameplay::skins::PlayerManager::Instance()) {
        manager->SetPlayScale(1.2f);
        manager->SetSkateParent(true, false);
    }
    services::AnalyticDataHelper::Track(str::kEventSongListPage);
    GameState::IsChallengeSong = false;
    gameplay::rings::MeshCutter::Instance().ResetParent();
    if (ui::UIResourceBar* bar = ResourceBar()) {
        bar->ResetToOriAnchorPos();
        bar->OnDragVertical(0.0f);
    }
    data::OfferPackTable::Instance().CheckTimeout();
    AddListeners();
    // Has to precede SelectSavedTab, which works through the toggles and their change handlers;
    // with nothing bound, no tab would be selected and the list would stay unfilled.
    BindView();
    StartPreview();
    SelectSavedTab();
    ViewPlayer();
    ui::WindowRegistry::GetPopWnd(ui::PopListType::songlistWnd);
    // Adds one to the day's count of openings; it runs on creation, so showing a hidden window
    // again does not count.
    GameState::SetDaySongListWndOpenTimes(GameState::DaySongListWndOpenTimes() + 1);
    SongWindowBase<SongListWnd>::OnCreate();
}

void SongListWnd::OnActive() {
    SongWindowBase<SongListWnd>::OnActive();
    if (auto* manager = gameplay::skins::PlayerManager::Instance()) {
        manager->SetSkateParent(true, false);
        manager->ReviewHumanModel(GameState::SelectedPlayerId(), false, true);
    }
    ViewPlayer();
    const gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance();
    // Music that is already playing is left alone; the preview restarts just when the player
    // object exists, is silent and a song is chosen.
    if (player != nullptr && !player->GetIsPlaying() && GameState::PlaySong) StartPreview();
    if (ui::UIResourceBar* bar = ResourceBar()) {
        const engine::ui::RectTransform* area = m_characterArea.Get();
        // OnDeactive put the bar at its shown alpha, so the right value is worked out again here
        // from whether the character area is really visible, parents included.
        bar->SetBgAlpha(area != nullptr && area->GetGameObject().ActiveInHierarchy() ? m_barAlphaShown : m_barAlphaHidden);
    }
}

void SongListWnd::OnShow() {
    ViewPlayer();
    SongWindowBase<SongListWnd>::OnShow();
}

void SongListWnd::OnDeactive() {
    SongWindowBase<SongListWnd>::OnDeactive();
    // Leaves the bar at its shown alpha for whatever comes next, even if the list had been dragged
    // to where the bar was at its hidden alpha.
    if (ui::UIResourceBar* bar = ResourceBar()) bar->SetBgAlpha(m_barAlphaShown);
    if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->UnViewPlayer();
}

void SongListWnd::AddListeners() {
    // The handler is made once and kept, so RemoveListeners can hand back the same one that was
    // registered.
    if (!refresh_) refresh_ = core::MessageHandler(this, &SongListWnd::OnRefreshMessage);
    core::MessageDispatcher::AddListener(core::EventNames::RefreshSongList, refresh_);
}

void SongListWnd::RemoveListeners() {
    if (refresh_) core::MessageDispatcher::RemoveListener(core::EventNames::RefreshSongList, refresh_);
}

// The saved tab's toggle is normally on already, so this refills the current tab in place, with
// the tab advert held back by m_restoringTab.
void SongListWnd::OnRefreshMessage(core::Message& /*message*/) { SelectSavedTab(); }

void SongListWnd::StartPreview() { StartOnRoot(PreviewMusicRoutine()); }

engine::Task SongListWnd::PreviewMusicRoutine() {
    co_await engine::WaitForSeconds(kPreviewDelay);
    services::AdsManager::Instance().HideBanner();
    // Read after the delay, so a song chosen during the wait is the one previewed. With no song
    // the routine ends, though the banner has been hidden by then.
    const SongPtr song = GameState::PlaySong;
    if (!song) co_return;
    // The progress callback holds the song weakly: it does not keep the record alive, and progress
    // that arrives after the record is gone is ignored.
    std::weak_ptr<data::SongData> loading = song;
    app::GameHelper::TryMusicStart(song, true, song->TryStart, song->TryEnd, [loading](float p) {
        // Stores the part still to load, not the part done: a progress of 0.25 is kept as 0.75,
        // and a finished load as 0.
        if (const auto s = loading.lock()) s->downLoadProgress = 1.0f - p;
    });
}

// ---- Binding --------------------------------------------------------------------------------

void SongListWnd::BindView() {
    mWinStyle = mWinStyle + ui::WindowOptions::ShowResources + ui::WindowOptions::MainMenu;
    m_ownSongs = app::GameHelper::GetDIYSongsPermission();

    m_headerTop = Control(std::string(str::kSongListHeaderTop));
    engine::GameObject* top = Control(std::string(str::kSongListTopPanel));
    m_songList = ComponentOf<ui::ScrollViewMultiplePrefabs>(Control(std::string(str::kSongListScroll)));
    m_headerTabs = Control(std::string(str::kSongListHeaderTabs));
    using Handler = void (SongListWnd::*)(bool);
    // Indexed by tab number, not by the lookup order above: slot 4 must be the CAT handler
    // although CAT is looked up fourth. A new tab needs its entry at its own number.
    static constexpr Handler kHandlers[kTabCount] = {
        &SongListWnd::OnAllTab, &SongListWnd::OnEasyTab,    &SongListWnd::OnNormalTab,   &SongListWnd::OnHardTab,
        &SongListWnd::OnCatTab, &SongListWnd::OnOwnSongsTab, &SongListWnd::OnUnlockedTab, &SongListWnd::OnHotTab};
    for (int tab : kTabLookupOrder) {
        engine::GameObject* label = Control(std::string(str::kSongListTabLabels[tab]));
        m_tabLabels[tab] = ComponentOf<engine::ui::Text>(label);
        engine::ui::Toggle* toggle = ComponentOf<engine::ui::Toggle>(Control(std::string(str::kSongListTabToggle), label));
        m_tabToggles[tab] = toggle;
        if (tab == Cat) m_catIcon = ComponentOf<engine::ui::Image>(Control(std::string(str::kSongListTabCatIcon), label));
        // A tab without a toggle stays unbound, and SelectSavedTab then does nothing if that tab
        // is the saved one.
        if (toggle == nullptr) continue;
        toggle->onValueChanged.AddListener([this, handler = kHandlers[tab]](bool on) { (this->*handler)(on); });
    }
    for (int tab : kSeasonalTabs) {
        engine::ui::Toggle* toggle = m_tabToggles[tab].Get();
        // Both pictures of a tab are looked up below the toggle's parent, so a toggle without a
        // parent leaves the tab's art and mark empty.
        engine::Transform* parent = toggle != nullptr ? toggle->GetTransform().Parent() : nullptr;
        if (parent == nullptr) continue;
        m_artNormal[tab] = ComponentOf<engine::ui::Image>(Control(std::string(str::kSongListTabArtNormal), &parent->GetGameObject()));
        engine::ui::Image* halloween =
            ComponentOf<engine::ui::Image>(Control(std::string(str::kSongListTabArtHalloween), &parent->GetGameObject()));
        m_artHalloween[tab] = halloween;
        // The current-tab mark is the first child of the Halloween picture. It is therefore
        // visible just while that picture is, whatever its own active flag says.
        if (halloween != nullptr && halloween->GetTransform().ChildCount() > 0) {
            m_marks[tab] = &halloween->GetTransform().GetChild(0)->GetGameObject();
        }
    }
    ApplyTabArt();

    m_settingsBtn = ComponentOf<engine::ui::Button>(Control(std::string(str::kSongListSettings)));
    if (engine::ui::Button* settings = m_settingsBtn.Get()) {
        // Earlier listeners are dropped first, so one click opens the settings once.
        settings->onClick.RemoveAllListeners();
        settings->onClick.AddListener([this] { OnSettingsClick(); });
    }
    m_analysisDriver = ComponentOf<diy::BasicController>(Control(std::string(str::kSongListAnalysis)));
    m_search = Control(std::string(str::kSongListSearch));
    if (engine::GameObject* search = m_search.Get()) {
        ui::EventTriggerListener::Get(search)->onPointerClick = [this](engine::ui::PointerEventData&) { OnSearchClick(); };
    }
    m_characterAnchor = RectOf(Control(std::string(str::kSongListCharacterAnchor)));
    TopRts = RectOf(top);
    m_characterArea = RectOf(Control(std::string(str::kSongListCharacterArea), top));
    // The character stage follows the list's drag over the top panel.
    if (ui::ScrollViewMultiplePrefabs* list = m_songList.Get()) {
        list->DragChangePosAction = [this](bool active) { OnListDragChangePos(active); };
    }
    // Comes after TopRts has been set above; before that it would return without sizing the panel.
    PlaceTopPanel();
    if (SongListWndMono* view = m_view.Get()) {
        view->MakePanels();
        // The view frames the hall against this anchor in Start and LateUpdate, and this is where
        // it receives it.
        view->SetHallAnchor(m_characterAnchor.Get());
    }
}

void SongListWnd::PlaceTopPanel() {
    engine::ui::RectTransform* top = TopRts.Get();
    engine::GameObject* object = WndObject();
    if (top == nullptr || object == nullptr) return;
    engine::Transform* parent = object->GetTransform().Parent();
    // The layer is the grandparent of the window's object. If either level is absent, or the layer
    // has no RectTransform, the panel keeps the height it has.
    engine::Transform* layer = parent != nullptr ? parent->Parent() : nullptr;
    auto* layerRect = dynamic_cast<engine::ui::RectTransform*>(layer);
    if (layerRect == nullptr) return;
    const float w = layerRect->GetRect().width;
    const float h = layerRect->GetRect().height;
    if (w <= 0.0f) return;
    // Off a pad the panel grows with the layer's aspect ratio: 1080 by 2400 gives 700 + (2.222 -
    // 1.78) * 113.6 = 750, while 1080 by 1920 stays just under 700. Pads use one fixed height.
    const float height = core::GameUtils::IsPad() ? kPadTopHeight : 700.0f + (h / w - 1.78f) * 113.6f;
    top->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, height);
}

// ---- Tabs -----------------------------------------------------------------------------------

// The Halloween art and its marks stand until the season's fixed end date (3 November 2025),
// not every autumn: a later season needs a new date, not a new rule.
void SongListWnd::ApplyTabArt() {
    const bool normal = GameState::HalloweenIsEnd();
    for (int tab : kSeasonalTabs) {
        engine::ui::Image* plain = m_artNormal[tab].Get();
        engine::ui::Image* halloween = m_artHalloween[tab].Get();
        // The toggle's graphic is switched together with the pictures, so the toggle drives the
        // picture that is visible and not the hidden one.
        if (engine::ui::Toggle* toggle = m_tabToggles[tab].Get()) toggle->SetGraphic(normal ? plain : halloween);
        if (plain != nullptr) plain->GetGameObject().SetActive(normal);
        if (halloween != nullptr) halloween->GetGameObject().SetActive(!normal);
    }
}

void SongListWnd::RefreshTabMark(bool hideAll) {
    // After the season the marks sit under hidden pictures, so there is nothing to update.
    if (GameState::HalloweenIsEnd()) return;
    // The marks are cleared before one is set, so at most one stays on. If the saved tab has no
    // mark, or hideAll is given, none does.
    for (int tab : kSeasonalTabs) {
        if (engine::GameObject* mark = m_marks[tab].Get()) mark->SetActive(false);
    }
    if (hideAll) return;
    const int current = GameState::lastSonglistTabIndex;
    if (!IsSeasonal(current)) return;
    if (engine::GameObject* mark = m_marks[current].Get()) mark->SetActive(true);
}

void SongListWnd::ShowTabNativeAd() {
    core::GameLog::Debug(std::string(str::kLogTabNativeAd) + (m_restoringTab ? "true" : "false"));
    // The flag is up while SelectSavedTab puts a tab back, so the advert follows a tab change made
    // by the player and not an opening or a refresh.
    if (!m_restoringTab) {
        services::NativeAdManager::Instance().ShowNativeIfExistWidthTimeExpand(std::string(str::kNativePlacementSongList));
    }
}

void SongListWnd::SetTabLabelAlpha(int tab, float alpha) {
    // Checked before the subscript, as the tab number is used directly as an index into the
    // labels.
    if (!InRange(tab)) return;
    if (engine::ui::Text* label = m_tabLabels[static_cast<std::size_t>(tab)].Get()) gameplay::GraphicColorUtil::SetAlpha(*label, alpha);
}

// Called with off for the tab being left and with on for the one chosen. Off just dims the label
// and, for CAT, its icon; on fills the list, stores the tab and highlights it.
void SongListWnd::SelectTab(int tab, bool on) {
    if (!on) {
        SetTabLabelAlpha(tab, tab == Cat ? kCatLabelAlphaOff : kLabelAlphaOff);
        if (tab == Cat) {
            if (engine::ui::Image* icon = m_catIcon.Get()) gameplay::GraphicColorUtil::SetAlpha(*icon, kLabelAlphaOff);
        }
        return;
    }
    ShowTabNativeAd();
    switch (tab) {
        case All: ShowAllSongs(); break;
        case Easy: ShowFilteredSongs(SongFilter::EASY); break;
        case Normal: ShowFilteredSongs(SongFilter::NORMAL); break;
        case Hard: ShowFilteredSongs(SongFilter::HARD); break;
        case Cat: ShowCatSongs(); break;
        case OwnSongs: ShowOwnSongs(); break;
        case Unlocked: ShowFilteredSongs(SongFilter::UNLOCK); break;
        case Hot: ShowFilteredSongs(SongFilter::HOT); break;
        default: break;
    }
    // Must be stored before RefreshTabMark below, which reads the current tab from here; later,
    // the mark would go to the previous tab.
    GameState::lastSonglistTabIndex = tab;
    SetTabLabelAlpha(tab, 1.0f);
    if (tab == Cat) {
        if (engine::ui::Image* icon = m_catIcon.Get()) gameplay::GraphicColorUtil::SetAlpha(*icon, 1.0f);
    }
    // Tab 0 can be silenced for a single selection: with the flag down the tap sound is skipped
    // and the flag goes up again, so the next tap on tab 0 is heard.
    if (tab != All || m_allTabSound) PlayTap();
    else m_allTabSound = true;
    // The CAT and own-songs tabs leave the marks as they were.
    if (tab != Cat && tab != OwnSongs) RefreshTabMark(false);
}

// This and the handlers after it just add the tab number, because a toggle reports nothing but its
// new on or off state.
void SongListWnd::OnAllTab(bool on) { SelectTab(All, on); }
void SongListWnd::OnEasyTab(bool on) { SelectTab(Easy, on); }
void SongListWnd::OnNormalTab(bool on) { SelectTab(Normal, on); }
void SongListWnd::OnHardTab(bool on) { SelectTab(Hard, on); }
void SongListWnd::OnCatTab(bool on) { SelectTab(Cat, on); }
void SongListWnd::OnOwnSongsTab(bool on) { SelectTab(OwnSongs, on); }
void SongListWnd::OnUnlockedTab(bool on) { SelectTab(Unlocked, on); }
void SongListWnd::OnHotTab(bool on) { SelectTab(Hot, on); }

// Selects the tab kept in GameState, both when the window is created and on a refresh. An index
// out of range or a tab without a toggle selects nothing and leaves the list as it is.
void SongListWnd::SelectSavedTab() {
    m_restoringTab = true;
    const int tab = GameState::lastSonglistTabIndex;
    if (engine::ui::Toggle* toggle = InRange(tab) ? m_tabToggles[tab].Get() : nullptr) {
        // A toggle that is already on would report no change, so SelectTab is called directly to
        // refill the list. One that is off is switched on, and its change handler leads to
        // SelectTab.
        if (toggle->IsOn()) {
            // Tab 0 put back while it is on stays silent.
            if (tab == All) m_allTabSound = false;
            SelectTab(tab, true);
        } else {
            toggle->SetIsOn(true);
        }
    }
    m_restoringTab = false;
}

// The step takes its list by value, so moving the daily song reorders a copy and not the table.
// The song records are shared pointers, though, and flags or sort numbers written to them show
// everywhere.
void SongListWnd::ShowAllSongs() { FillNormalCards(DailyFreeStep(data::SongManager::Instance().TableData())); }

void SongListWnd::ShowFilteredSongs(SongFilter filter) {
    data::SongManager& songs = data::SongManager::Instance();
    SongVec list;
    switch (filter) {
        case SongFilter::HOT: list = songs.GetAllHotSong(); break;
        case SongFilter::UNLOCK: list = songs.GetAllUnlockSongs(); break;
        // The filter's numeric value goes straight in as the difficulty, so EASY, NORMAL and HARD
        // have to keep the numbers GetSongsByHard expects.
        default: list = songs.GetSongsByHard(static_cast<int>(filter)); break;
    }
    FillNormalCards(DailyFreeStep(std::move(list)));
}

// Skips the daily free song step: this list keeps its own order, and no record's daily flag or
// sort number changes.
void SongListWnd::ShowCatSongs() { FillNormalCards(data::SongManager::Instance().SongDataCatList); }

void SongListWnd::ShowOwnSongs() {
    std::vector<std::shared_ptr<ui::SongListItemModel>> models;
    models.reserve(m_ownSongs.size() + 1);
    // The import's start entry heads the player's own songs.
    models.push_back(ui::DiyStartCardModel::Make());
    for (const SongPtr& song : m_ownSongs) {
        auto model = ui::DiySongCardModel::Make();
        model->SongData = song;
        models.push_back(std::move(model));
    }
    // Marks the last song as the end of the group. With no songs the start entry stands alone and
    // is not marked.
    if (models.size() > 1) models.back()->IsEndOfOneDiff = true;
    FillList(std::move(models));
}

// The own songs are cached when the window is bound, so an import calls this to make its new song
// appear. The list is refilled just when the own-songs tab is the current one; otherwise the next
// visit to that tab shows it.
void SongListWnd::RefreshOwnSongs() {
    m_ownSongs = app::GameHelper::GetDIYSongsPermission();
    if (GameState::lastSonglistTabIndex == OwnSongs) ShowOwnSongs();
}

// Cards follow the order of the given list, so any reordering has to be done before this call.
void SongListWnd::FillNormalCards(const SongVec& songs) {
    std::vector<std::shared_ptr<ui::SongListItemModel>> models;
    models.reserve(songs.size());
    for (const SongPtr& song : songs) {
        auto model = ui::NormalSongCardModel::Make();
        model->SongData = song;
        model->Level = 1;
        models.push_back(std::move(model));
    }
    FillList(std::move(models));
}

// Passes the list as a reference and moves the models in, so the routine needs nothing from the
// window while it waits.
void SongListWnd::FillList(std::vector<std::shared_ptr<ui::SongListItemModel>> models) {
    StartOnRoot(FillListRoutine(m_songList, std::move(models)));
}

engine::Task SongListWnd::FillListRoutine(engine::Ref<ui::ScrollViewMultiplePrefabs> list,
                                          std::vector<std::shared_ptr<ui::SongListItemModel>> models) {
    co_await engine::NextFrame();
    // A window closed meanwhile took its list with it: the fill is dropped.
    ui::ScrollViewMultiplePrefabs* view = list.Get();
    // The scroll view, the window and the view's data are tested separately, since each can be
    // absent after the wait on its own.
    if (view == nullptr || !Exist() || view->Data() == nullptr) co_return;
    view->Data()->ResetItems(std::move(models));
}

// ---- Daily free song ------------------------------------------------------------------------

int SongListWnd::CompareDailyCandidates(const data::SongData& a, const data::SongData& b) {
    // A negative result puts a first. Songs not yet pushed come before pushed ones, then the
    // higher daily_free wins, then the lower SortId. A pushed song with daily_free 9 therefore
    // still loses to an unpushed one with 0.
    const bool pushedA = a.isDailyPushed() != 0;
    const bool pushedB = b.isDailyPushed() != 0;
    if (pushedA != pushedB) return pushedA ? 1 : -1;
    if (a.daily_free != b.daily_free) return a.daily_free > b.daily_free ? -1 : 1;
    if (a.SortId != b.SortId) return a.SortId < b.SortId ? -1 : 1;
    return 0;
}

// Chooses the day's song among the locked ones and stores its id, so later calls on the same day
// return the same song. Returns null when no song is locked or the stored id finds no song.
SongPtr SongListWnd::GetDailyFreeSongData() {
    const engine::DateTime now = data::Now();
    // 1 January 2000 stands for a date that was not set yet; it becomes today, so the first use
    // does not count as a change of day.
    if (GameState::DailyFreeSongTime().Date() == engine::DateTime(2000, 1, 1)) GameState::SetDailyFreeSongTime(now);
    data::SongManager& manager = data::SongManager::Instance();
    SongVec candidates;
    for (const SongPtr& song : manager.TableData()) {
        // Placeholder records are never offered.
        if (song && song->IsUnLock() == 0 && song->UnlockType != kPlaceholderUnlockType) candidates.push_back(song);
    }
    if (candidates.empty()) return nullptr;
    // A single candidate is returned at once, leaving the stored day and id untouched.
    if (candidates.size() == 1) return candidates.front();
    // A stable sort, so candidates that compare equal keep their table order and the choice does
    // not vary between calls.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SongPtr& a, const SongPtr& b) { return CompareDailyCandidates(*a, *b) < 0; });
    // On a new day yesterday's id moves to the last-day slot before today's is reset to -1. The
    // reversed order would store -1 as yesterday's song.
    if (core::CommonUtils::IsNewerDay(now, GameState::DailyFreeSongTime())) {
        GameState::SetDailyFreeSongTime(now);
        GameState::SetLastDayDailyFreeSongID(GameState::GetDailyFreeSongID());
        GameState::SetDailyFreeSongID(-1);
    }
    const int today = GameState::GetDailyFreeSongID();
    // The stored song is returned even if it has been unlocked since, which is why the callers
    // test IsUnLock themselves. An id that finds no song falls through to a new choice.
    if (today > 0) {
        if (SongPtr song = manager.GetSongBySongId(today)) return song;
    }
    GameState::SetDailyFreeSongID(candidates.front()->SongId);
    const int stored = GameState::GetDailyFreeSongID();
    return stored > 0 ? manager.GetSongBySongId(stored) : nullptr;
}

// Leaves the list as it came when the switch is off, when there is no daily song or when this list
// does not contain it, so a difficulty tab does not gain a song of another difficulty.
SongVec SongListWnd::DailyFreeStep(SongVec songs) {
    if (!GameState::DailySongSwitch()) return songs;
    const SongPtr daily = GetDailyFreeSongData();
    if (!daily) return songs;
    auto same = [&daily](const SongPtr& s) { return s && s->SongId == daily->SongId; };
    auto it = std::find_if(songs.begin(), songs.end(), same);
    if (it == songs.end()) return songs;
    // Once unlocked, the song loses its daily flag and keeps its normal place, and the list is not
    // renumbered.
    if (daily->IsUnLock() == 1) {
        (*it)->SetisDailyFreeSong(false);
        return songs;
    }
    return SetSongListData(std::move(songs));
}

// Moves the daily song to third place, flags it and renumbers the list. With E as the daily song,
// A B C D E becomes A B E C D with SortId 1 to 5. A daily song that is not in the list is inserted
// as an extra entry.
SongVec SongListWnd::SetSongListData(SongVec songs) {
    // Locked songs never show results in the list: what one scored while it was the daily song
    // is cleared once it is no longer.
    auto clearLocked = [](data::SongData& song) {
        if (song.IsUnLock() != 1) song.ClearResults();
    };
    const SongPtr daily = GetDailyFreeSongData();
    // With nothing to place, the daily flag is cleared throughout and locked songs lose their
    // results, but order and sort numbers stay.
    if (!daily || daily->IsUnLock() == 1) {
        for (const SongPtr& song : songs) {
            if (!song) continue;
            song->SetisDailyFreeSong(false);
            clearLocked(*song);
        }
        return SongVec(songs.begin(), songs.end());
    }
    auto it = std::find_if(songs.begin(), songs.end(), [&daily](const SongPtr& s) { return s && s->SongId == daily->SongId; });
    SongPtr placed = daily;
    // The entry is taken out before the position is worked out, so the size used below no longer
    // counts it. A list holding just the daily song is then empty, and the song goes back in at 0.
    if (it != songs.end()) {
        placed = *it;
        songs.erase(it);
    }
    // A list too short for a third place takes the daily song at its end.
    const std::size_t at = std::min<std::size_t>(2, songs.size());
    songs.insert(songs.begin() + static_cast<std::ptrdiff_t>(at), placed);
    for (std::size_t i = 0; i < songs.size(); ++i) {
        // An empty entry is skipped but still uses up its number, so the songs after it keep
        // SortId equal to position plus one.
        if (!songs[i]) continue;
        data::SongData& song = *songs[i];
        if (i == at) {
            song.SetisDailyFreeSong(true);
            // Only the first placement of the day holds the song's own place: later placements
            // (another tab, a refresh) see the number an earlier one gave it.
            if (song.OrignSortID == 0) song.OrignSortID = song.SortId;
        } else {
            song.SetisDailyFreeSong(false);
            clearLocked(song);
        }
        // Written to the shared record, after the branch above has saved the daily song's own
        // number; the other way round, the saved number would be the new place.
        song.SortId = static_cast<int>(i) + 1;
    }
    return SongVec(songs.begin(), songs.end());
}

// ---- Buttons --------------------------------------------------------------------------------

void SongListWnd::OnSettingsClick() {
    PlayTap();
    Hide();
    if (ShopWnd::Exist()) ShopWnd::Instance().Hide();
    if (ChallengeWnd::Exist()) ChallengeWnd::Instance().Hide();
    if (SongSearchWnd::Exist()) SongSearchWnd::Instance().Close();
    else if (SongTypeWnd::Exist()) SongTypeWnd::Instance().Close();
    app::GameHelper::OpenWnd<SettingWnd>();
}

// Opens the search over the list, which is not hidden here.
void SongListWnd::OnSearchClick() {
    PlayTap();
    app::GameHelper::OpenWnd<SongSearchWnd>();
}

}  // namespace screens
