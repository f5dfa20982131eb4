/*
 * Prepares a level before the scene's base load routine runs: it picks an environment scene, loads
 * the notes and audio, adds the environment, preloads the scenery templates and creates the Gamer
 * that runs the level. LevelInitData carries the results from the loading steps to InitGameScene.
 * The two song routines report through an ok flag and have already sent the player home when it
 * stays false, so their caller just stops. Loader callbacks share small state objects with the
 * waiting routines, which poll them frame by frame.
 */
#include "src/app/LevelScene.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/content/Template.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/assets/AudioAssetLoader.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SceneTable.h"
#include "src/data/SkateTable.h"
#include "src/data/SongData.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "engine/scene3d/Camera.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/DelayTimer.h"
#include "src/ui/ToastWnd.h"

namespace app {

ENGINE_DEFINE_COMPONENT(LevelScene, SceneBase)

using data::GameState;

LevelScene::LevelScene()
    : environmentScenes{std::string(str::kEnvSceneRegular1), std::string(str::kEnvSceneRegular2),
                        std::string(str::kEnvSceneRegular3)} {}

void LevelScene::DeclareFields(engine::FieldList<LevelScene>& f) { f.Add("assetUtility", &LevelScene::assetUtility); }

std::string LevelScene::SceneName() const { return std::string(core::str::kGameSceneName); }

void LevelScene::Initialize() {
    instance_ = this;
    SceneBase::Initialize();
}

engine::Task LevelScene::LoadRoutine() {
    // The base routine starts only after preparation ends, and that includes the paths that failed
    // and asked for the home scene.
    co_await PrepareLevelRoutine();
    co_await SceneBase::LoadRoutine();
}

const std::array<std::string_view, 7>& LevelScene::TemplateNames() {
    static const std::array<std::string_view, 7> names = {str::kSceneryTemplate0, str::kSceneryTemplate1,
                                                          str::kSceneryTemplate2, str::kSceneryTemplate3,
                                                          str::kSceneryTemplate4, str::kSceneryTemplate5,
                                                          str::kSceneryTemplate6};
    return names;
}

// ---- Environment ------------------------------------------------------------------------------

std::string LevelScene::ChooseEnvironmentScene() {
    static const std::array<std::string_view, 3> regular = {str::kEnvSceneRegular1, str::kEnvSceneRegular2,
                                                            str::kEnvSceneRegular3};
    std::string scene(regular[0]);
    // With 0 to 2 openings of the prepare window the first regular scene is used; from the third
    // on, one of the three is drawn at random.
    if (GameState::PrepareWndOpenTimes() > 2) scene = std::string(regular[engine::Random::Range(0, 3)]);
    const int actor = GameState::SelectedPlayerId();
    const int sword = data::SwordTable::Instance().SwordId();
    const int skate = data::SkateTable::Instance().SkateId();
    // One matching item is enough: actor 3031 with an ordinary sword and skate still gives the
    // holiday scene.
    const bool holiday = actor == 3031 || sword == 4130 || sword == 4118 ||
                         data::ActorTable::Instance().UseHalloweenCloth() || skate == 5112 || skate == 5114;
    if (holiday) {
        scene = std::string(str::kEnvSceneHalloween);
        GameState::SetIsXmasScene(false);
        GameState::SetIsHalloweenScene(true);
        if (GameState::UseOldHalloweenScene) scene = std::string(str::kEnvSceneOldHalloween);
        services::AnalyticDataHelper::Track(str::kEventHolidayScene);
    } else {
        GameState::SetIsXmasScene(false);
        // Both flags are cleared explicitly, because they live in GameState and would otherwise
        // keep the value of an earlier level.
        GameState::SetIsHalloweenScene(false);
    }
    // Checked last, so it replaces a holiday scene as well as a regular one.
    if (GameState::UseGreenScene()) scene = std::string(str::kEnvSceneGreen);
    return scene;
}

// ---- Set-up -----------------------------------------------------------------------------------

namespace {
void SetLoadingProgress(int percent) {
    // The window may be absent or already gone when a loader reports progress, so its existence is
    // checked on each call.
    if (LoadingWnd::Exist()) LoadingWnd::Instance().UpdateProgress(percent);
}
}  // namespace

// Common exit for a failed load: the progress bar drops to 0 and the message stays up for the
// given seconds before the home scene is loaded. Callers must return after awaiting it, with ok
// still false.
engine::Task LevelScene::FailHome(std::string_view key, float wait) {
    SetLoadingProgress(0);
    ui::ToastWnd::Show(data::TextLookup::Name(key), false);
    co_await engine::WaitForSeconds(wait);
    GameHelper::LoadScene(core::str::kHomeSceneName);
}

engine::Task LevelScene::PrepareLevelRoutine() {
    // Marks this scene as the one being prepared. Each way out of the routine has to reset it, as
    // the two early returns and the last line do; a new early return must do the same.
    preparing_ = this;
    // A shared pointer of its own keeps the song alive through every wait below, even if
    // GameState::PlaySong is changed meanwhile. PrepareOwnSong and PrepareSong take the song by
    // reference and depend on this.
    std::shared_ptr<data::SongData> song = GameState::PlaySong;
    if (!song) {
        core::GameLog::Error(str::kErrNoPlaySong);
        preparing_.Reset();
        GameHelper::LoadScene(core::str::kHomeSceneName);
        co_return;
    }
    // A negative id marks an own song and selects the loading path, as well as what is saved as
    // last played at the end.
    isDIY = song->SongId < 0;

    const auto sceneRecord = data::SceneTable::Instance().GetItem(GameState::SelectedScene());
    const std::string sceneName = ChooseEnvironmentScene();
    GameHelper::StopBackgroudLoad(str::kStopLoadExclude);
    SetLoadingProgress(0);
    if (!sceneRecord) core::GameLog::Error(str::kErrNoSceneRecord, sceneName);

    std::vector<std::string> notes = {song->Note};
    std::vector<std::string> notes2;
    if (song->Expert >= 1) {
        // A song can have an expert level and still yield no expert note; the list then stays
        // empty and the level loads with the normal note alone.
        if (auto expert = GameHelper::GetExpertNote(*song)) notes2.push_back(*expert);
    }

    bool ok = false;
    if (isDIY) co_await PrepareOwnSong(*song, ok);
    else co_await PrepareSong(*song, notes, notes2, ok);
    if (!ok) {
        preparing_.Reset();
        co_return;
    }

    // Added beside the level scene instead of replacing it, because this routine and its component
    // live in the level scene.
    auto op = GameHelper::LoadScene(sceneName, engine::LoadSceneMode::Additive);
    if (op) co_await op;

    auto data = std::make_shared<LevelInitData>();
    data->sceneName = sceneName;
    data->musicName = song->File;
    data->notes = notes;
    data->notes2 = notes2;
    data->playSong = song;
    data->playerSpeed = static_cast<float>(song->RunSpeed);
    // The ground speed is the run speed less 10: a RunSpeed of 35 gives 35 for the player and 25
    // for the ground.
    data->groundSpeed = static_cast<float>(song->RunSpeed - 10);
    co_await PreloadTemplatesRoutine(data);
    gameplay::Gamer* gamer = InitGameScene(*data);
    engine::Ref<gameplay::Gamer> gamerRef = gamer;
    // The weak handle lets the wait end if the Gamer is destroyed before it has entered; with a
    // raw pointer the predicate would read a dead object.
    const engine::WaitUntil entered([gamerRef] { return !gamerRef || gamerRef->CompleteEnterScene; });
    co_await entered;

    GameState::SetReplayTime(GameState::ReplayTime() + 1);
    GameHelper::SetActiveScene(sceneName);
    DestroyAssetUtility();
    // Ids from 1 to 20000, both included, are remembered as the last song. Own songs are negative
    // and fall outside the range, so they leave that id alone and are remembered by name below.
    if (song->SongId >= 1 && song->SongId <= 20000) GameState::SetLastPlaySongId(song->SongId);
    GameState::SetIsLastPlaySongDIY(isDIY);
    if (isDIY) GameState::SetLastPlaySongDIYName(song->Name);
    engine::Resources::UnloadUnusedAssets();
    engine::Log::Info(engine::Format(str::kLogLevelEntered, song->SongId, engine::Time::FrameCount()));
    preparing_.Reset();
}

engine::Task LevelScene::PrepareOwnSong(const data::SongData& song, bool& ok) {
    ok = false;
    // The note name must be one plain file name and the audio a local file: anything else would
    // reach outside the own-song folder or the device.
    auto noteExists = std::make_shared<bool>(assets::NoteAssetLoader::DIYNotePath(song.Note).has_value());
    if (!*noteExists) {
        core::GameLog::Error(str::kErrOwnSongNoteName, song.Note);
    } else {
        assets::NoteAssetLoader::Instance().PreLoadDIY(song.Note, [noteExists] { *noteExists = false; });
    }
    const bool remote = song.File.find("://") != std::string::npos && song.File.rfind("file://", 0) != 0;
    if (remote) core::GameLog::Error(str::kErrOwnSongAudio, song.File);
    if (*noteExists && !remote) {
        auto finished = std::make_shared<bool>(false);
        // Both callbacks set the same flag, so it says only that loading has ended. Whether it
        // worked is judged from the clip below.
        assets::AudioAssetLoader::Instance().PreLoadDIY(song.File, [finished] { *finished = true; },
                                                         [finished] { *finished = true; });
        float waited = 0.0f;
        while (!*finished && waited <= kDiyAudioLimitSeconds) {
            co_await engine::NextFrame();
            waited += engine::Time::DeltaTime();
        }
        if (!*finished) core::GameLog::Error(str::kErrOwnSongAudioTimeout, kDiyAudioLimitSeconds);
        auto clip = assets::AudioAssetLoader::Instance().LoadDIY();
        // The clip counts only if loading ended in time, it holds samples and the note loader has
        // not cleared its flag in the meantime. Anything less falls through to the message and the
        // return home.
        if (*finished && clip && clip->Samples() != 0 && *noteExists) {
            // The music player takes the own song's clip from the loader when the level plays it.
            ok = true;
            co_return;
        }
    }
    ui::ToastWnd::Show(data::TextLookup::Name(str::kKeyOwnSongFailText), false);
    co_await engine::WaitForSeconds(2.0f);
    GameHelper::LoadScene(core::str::kHomeSceneName);
}

// Loads the normal note, any expert note and the audio side by side, then waits for all of them,
// for the time limit or for the network to drop. The references stay valid because the caller
// awaits this routine and owns what they refer to.
engine::Task LevelScene::PrepareSong(const data::SongData& song, const std::vector<std::string>& notes,
                                     const std::vector<std::string>& notes2, bool& ok) {
    ok = false;
    struct NoteLoadState {
        int loadNoteIdx = -1;
        int noteCnt = 0;
        bool isWaitNoteLoad = true;
        std::vector<std::string> notes2;
    };
    struct AudioLoadState {
        int loadIdx = -1;
        bool isWaitLoad = true;
    };
    auto noteState = std::make_shared<NoteLoadState>();
    noteState->noteCnt = 1 + static_cast<int>(notes2.size());
    noteState->notes2 = notes2;
    // Counts successful notes from -1. With one expert note noteCnt is 2: the normal note brings
    // the index to 0, and 0 + 1 is not 2; the expert note brings it to 1, and 1 + 1 ends the wait.
    // A negative index adds nothing, so after a failed note the wait runs on to the time limit or
    // a lost connection.
    auto count = [](const std::shared_ptr<NoteLoadState>& state, int index) {
        if (index >= 0) ++state->loadNoteIdx;
        if (state->noteCnt == state->loadNoteIdx + 1) state->isWaitNoteLoad = false;
    };
    assets::NoteAssetLoader::Instance().Preload(notes, [noteState, count](int index) {
        count(noteState, index);
        // Expert notes are requested only once the normal note has reported. Their names come from
        // the shared state, because the routine's own parameters may be gone by then.
        assets::NoteAssetLoader::Instance().Preload(noteState->notes2,
                                                    [noteState, count](int expert) { count(noteState, expert); });
    });

    auto audioState = std::make_shared<AudioLoadState>();
    assets::AudioAssetLoader::Instance().Preload(
        {song.File},
        [audioState](int index) {
            // Cleared on failure too: a negative index ends the audio wait at once, and the check
            // after the loop then rejects the load.
            audioState->isWaitLoad = false;
            audioState->loadIdx = index;
        },
        [](float p) { SetLoadingProgress(static_cast<int>(p * 100.0f)); });

    // Cancelling has to come before the new timer is started, or it would remove that timer as
    // well.
    services::DelayTimer::CancelAll();
    services::DelayTimer::In(5.0f, [] {
        // After five seconds the way back is offered only to a player who has reached a settlement
        // or opened the song list today. The window is looked up again because loading may have
        // finished by then.
        if (LoadingWnd::Exist() && (GameState::SettlementTimes() > 0 || GameState::DaySongListWndOpenTimes() > 0)) {
            LoadingWnd::Instance().ShowReturn(true);
        }
    });

    bool keepWaiting = true;
    float elapsed = 0.0f;
    // All four conditions must hold for the early refusal. Offline on another channel, on a
    // restart from the settlement or with song 9001, the load is still tried.
    if (!GameHelper::InternetReachability() && GameState::OtherChannel() == str::kOfflineCheckChannel &&
        !GameState::isSettlementRestart && song.SongId != 9001) {
        co_await FailHome(str::kKeyLoadFailText, 1.0f);
        co_return;
    }
    co_await engine::WaitForSeconds(0.1f);
    while (keepWaiting && (noteState->isWaitNoteLoad || audioState->isWaitLoad)) {
        elapsed += engine::Time::DeltaTime();
        if (elapsed > kLoadLimitSeconds || !GameHelper::InternetReachability()) {
            keepWaiting = false;
            GameState::IsChallengeSong = false;
            // The challenge play used for this attempt is given back when the wait is cut short.
            // The test for at least 1 keeps the count from going below zero.
            if (GameState::ChallengeSongPlayTimes() >= 1) {
                GameState::SetChallengeSongPlayTimes(GameState::ChallengeSongPlayTimes() - 1);
            }
        }
        co_await engine::NextFrame();
    }
    // Judged by results and not by how the loop ended, so files that arrived before the connection
    // dropped still start the level.
    if (audioState->loadIdx >= 0 && noteState->loadNoteIdx + 1 == noteState->noteCnt) {
        assets::AudioAssetLoader::Instance().Load(song.File);
        ok = true;
        co_return;
    }
    co_await FailHome(str::kKeyLoadFailText, 1.0f);
}

// ---- Templates --------------------------------------------------------------------------------

engine::Task LevelScene::PreloadTemplatesRoutine(std::shared_ptr<LevelInitData> data) {
    data->prefabDic.clear();
    auto cnt = std::make_shared<int>(0);
    const int expected = static_cast<int>(TemplateNames().size());
    for (const std::string_view name : TemplateNames()) {
        // The seven loads run side by side. Each gets its own copy of the name and a share of the
        // data and the counter, since it runs as a task apart from this one.
        StartTask(LoadTemplateRoutine(std::string(name), data, [cnt] { ++*cnt; }));
    }
    const engine::WaitUntil all([cnt, expected] { return *cnt >= expected; });
    co_await all;
}

engine::Task LevelScene::LoadTemplateRoutine(std::string prefabName, std::shared_ptr<LevelInitData> data,
                                             std::function<void()> completeCallback) {
    auto request = engine::Resources::LoadAsync<engine::Template>(std::string(str::kSceneryFolder) + prefabName);
    co_await request;
    auto templ = request->AssetAs<engine::Template>();
    // A missing template delays the level by kMissingTemplateWait and is logged, but the callback
    // below still runs. Without that the counter would stop at 6 of 7 and the wait for all
    // templates would not end.
    if (!templ || templ->Root() == nullptr) {
        float waited = 0.0f;
        while (waited < kMissingTemplateWait) {
            co_await engine::NextFrame();
            waited += engine::Time::DeltaTime();
        }
        engine::Log::Error(std::string(str::kErrMissingSceneryTemplate) + prefabName);
    } else {
        // The scene keeps the template itself, so the root stored in the dictionary does not hang
        // on this routine's local pointer.
        loadedTemplates_.push_back(templ);
        data->prefabDic[prefabName] = templ->Root();
    }
    if (completeCallback) completeCallback();
}

// ---- The level controller ---------------------------------------------------------------------

void LevelScene::UseOwnCamera() {
    // A scene still loaded beside the level (the start-up scene of a cold start, which later
    // merges into it) may bring a main camera of its own: left on, it would be the main camera
    // the rider is placed at and the view rig drives, while the level's camera shows the tunnel
    // from in front of the rider.
    engine::Scene* own = GetGameObject().GetScene();
    bool ownHasMain = false;
    for (engine::Camera* camera : engine::Camera::AllCameras()) {
        ownHasMain |= camera->GetGameObject().GetScene() == own && camera->CompareTag("MainCamera");
    }
    // The search comes first because turning the others off is right only when the level has a
    // main camera of its own; otherwise the cameras stay as they are.
    if (!ownHasMain) return;
    for (engine::Camera* camera : engine::Camera::AllCameras()) {
        if (camera->GetGameObject().GetScene() != own && camera->CompareTag("MainCamera")) camera->SetEnabled(false);
    }
}

gameplay::Gamer* LevelScene::InitGameScene(const LevelInitData& data) {
    if (gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance()) music->StopMusic();
    // The cutter's pieces live for the whole run; a repeated Init keeps them.
    gameplay::rings::MeshCutter::Instance().Init();

    // The settings trial rides from the start: the character goes onto its skate first.
    const bool trial = core::GameConst::isSettingScene;
    if (trial) {
        if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->SetSkateParent(true, false);
    }
    // The flag is used up here, so the next level is an ordinary one unless it is set again. The
    // local copy still selects the template path below.
    core::GameConst::isSettingScene = false;
    UseOwnCamera();
    const std::string path(trial ? core::str::kSettingGamerTemplatePath : core::str::kGamerTemplatePath);
    gameplay::Gamer* gamer = nullptr;
    if (auto templ = engine::Resources::Load<engine::Template>(path)) {
        if (engine::GameObject* made = templ->Instantiate(nullptr, false)) gamer = made->GetComponent<gameplay::Gamer>();
    }
    if (gamer == nullptr) {
        core::GameLog::Error(std::string(core::str::kLogLevelTemplateMissing) + path);
        // Covers a template that is missing, does not instantiate or has no Gamer on it. A bare
        // Gamer keeps the result non-null, which the lines below and the caller rely on.
        gamer = engine::GameObject::Create("Gamer")->AddComponent<gameplay::Gamer>();
    }
    gamer->speedOrDis = data.playerSpeed;
    gamer->mSceneName = data.sceneName;
    gamer->notes = data.notes;
    gamer->notes2 = data.notes2;
    gamer->currentSong = data.playSong;
    // The song, notes and speed are set before this call and InitializeScene, so the Gamer has its
    // data before its own set-up starts.
    gamer->PreLoadObject(data.prefabDic);
    gamer->InitializeScene();
    return gamer;
}

void LevelScene::DestroyAssetUtility() {
    // The reference is reset after the destroy, so a second call returns here and does nothing.
    if (!assetUtility) return;
    engine::Destroy(&assetUtility->GetGameObject());
    assetUtility.Reset();
}

}  // namespace app
