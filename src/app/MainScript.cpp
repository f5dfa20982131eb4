/*
 * Takes the app from launch to a usable state and then follows scene entries, day changes and
 * pauses. Init, Start and Initialize run first and begin the resource update; UpdateFinish then
 * starts InitSequence, which preloads the tables, initialises the data and the interface root, and
 * only then sets ready_. Two flags order the rest: isTableInited releases the daily table reset,
 * and ready_ releases WaitForReady. Scenes report through LevelLoadFinish or OnEnterLevel, and
 * their names decide whether the loading window is shown or hidden.
 */
#include "src/app/MainScript.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/HomeScene.h"
#include "src/app/LevelScene.h"
#include "src/app/LoadingWnd.h"
#include "src/app/SceneBase.h"
#include "src/app/StartUpWndMono.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/DataFileLoader.h"
#include "src/assets/ResourceUpdater.h"
#include "src/core/AppConst.h"
#include "src/core/CommonUtils.h"
#include "src/core/GameConst.h"
#include "src/core/Strings.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/OfferPackTable.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/ProductTable.h"
#include "src/data/SavedValues.h"
#include "src/data/SkinHelper.h"
#include "src/data/SongManager.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticHelper.h"
#include "src/ui/UIRoot.h"
#include "src/ui/BackgroundBlurWnd.h"

namespace app {

ENGINE_DEFINE_COMPONENT(MainScript, engine::Component)

void MainScript::DeclareFields(engine::FieldList<MainScript>& f) {
    f.Add("DebugLevel", &MainScript::DebugLevel);
    f.Add("MaxTaskCount", &MainScript::MaxTaskCount);
    f.Add("CheckUpdate", &MainScript::CheckUpdate);
    f.Add("m_eventSystem", &MainScript::m_eventSystem);
    f.Add("m_trackerGo", &MainScript::m_trackerGo);
}

// ---- The instance -------------------------------------------------------------------------------

MainScript* MainScript::Instance() {
    // The object is made on first use, but only with an engine running. Create can fail, so there
    // may still be no MainScript afterwards.
    if (engine::Engine::Instance() != nullptr && engine::FindObjectOfType<MainScript>(true) == nullptr) Create();
    return BehaviourSingleton<MainScript>::Instance();
}

void MainScript::Create() {
    const std::string path(str::kMainScriptTemplate);
    std::string error;
    auto prefab = std::dynamic_pointer_cast<engine::Template>(
        engine::Resources::TryLoad(path, engine::Template::StaticKind(), error));
    if (!prefab) {
        core::GameLog::Error(str::kErrMainScriptTemplate, path);
        return;
    }
    engine::GameObject* made = prefab->Instantiate(nullptr, false);
    if (made == nullptr) return;
    if (made->GetComponent<MainScript>() == nullptr) {
        engine::Log::Error(std::string(str::kErrMainScriptComponent) + path);
    }
}

// ---- Start-up -----------------------------------------------------------------------------------

void MainScript::Init() {
    BehaviourSingleton<MainScript>::Init();
    // The colour registry and its palette ride on the start-up object, before any tint target
    // is enabled.
    gameplay::skins::ModifyColorManager::EnsureFromTemplate(&GetTransform());
    // Number and date texts follow the engine's one fixed culture; nothing to set here.
    data::GameState::SetDayOpenGameTimes(data::GameState::DayOpenGameTimes() + 1);
    // A saved address wins over the default one. Initialize hands it to the updater, so it has to
    // be set here first.
    RemoteUrl = engine::Prefs::GetString(assets::str::kKeyRemoteUrl, std::string(assets::str::kDefaultRemoteUrl));
    ResGroup = {std::string(core::AppConst::RES_GROUP), std::string(core::AppConst::RES_GROUP1)};
    ready_ = false;
    data::GameState::CloseInterAdTime = data::Now();
    initStartTime_ = resumeTime_ = data::Now();
}

void MainScript::Start() {
    const int saved = data::GameState::DebugLevel();
    // A saved level of 1 or more overrides the one set on the component; 0 or less keeps the
    // component's DebugLevel.
    core::GameLog::SetDebugLevel(saved >= 1 ? static_cast<core::EDebugLevel>(saved) : DebugLevel);
    Initialize();
    engine::Platform::SecondAds().SetApplicationInfo(std::string(str::kStoreUrl));
    data::SkinHelper::SetTimeWhenFirstOpen();
}

void MainScript::Initialize() {
    if (initialized_) return;
    if (!startUpObjectCreated_) {
        // Set before the load, so a template that fails is not tried again.
        startUpObjectCreated_ = true;
        const std::string path(str::kStartUpObjectTemplate);
        std::string error;
        if (auto prefab = std::dynamic_pointer_cast<engine::Template>(
                engine::Resources::TryLoad(path, engine::Template::StaticKind(), error))) {
            if (engine::GameObject* made = prefab->Instantiate(nullptr, false)) made->SetName(path);
        }
    }
    CheckNewDay();
    if (data::GameState::isFirstLoading || data::GameState::IsNeedTutorial()) {
        data::GameState::isFirstLoading = false;
    } else {
        GameHelper::OpenWnd<LoadingWnd>();
    }
    engine::Platform::Screen().SetTargetFrameRate(core::GameConst::Frame_Setting());
    ready_ = false;
    initialized_ = true;
    // The start times are taken again here, so the logged milliseconds and the play time count
    // from this point and not from Init.
    initStartTime_ = resumeTime_ = data::Now();
    foregroundSeconds_ = 0.0f;

    // An update begun by someone else (a tool, a test) that has already handed over is not begun
    // twice: its hand-over started the sequence.
    if (!updateFinished_) {
        core::GameLog::Debug(core::str::kLogStartUpdate, ElapsedMilliseconds());
        // Without a network or with CheckUpdate off, BeginUpdate is still called, just without the
        // check, because the start goes on only through UpdateFinish.
        const bool checkUpdate = CheckUpdate && GameHelper::InternetReachability();
        assets::ResourceUpdater::Instance()->BeginUpdate(RemoteUrl, ResGroup, MaxTaskCount, checkUpdate);
    }
    engine::Platform::Screen().SetSleepTimeout(engine::IScreen::NeverSleep);

    engine::Properties properties;
    properties.Assign(std::string(str::kParamFirstPlay), static_cast<std::int32_t>(data::GameState::IsFirstPlayTime ? 1 : 0));
    services::AnalyticHelper::FireEvent(services::AnalyticEvent::vk_open, &properties, true, false);
}

long long MainScript::ElapsedMilliseconds() const {
    return static_cast<long long>(data::Now().SecondsSince(initStartTime_) * 1000.0);
}

void MainScript::UpdateFinish() {
    // Raised before the sequence starts, since Initialize reads it to decide whether an update
    // must still be begun.
    updateFinished_ = true;
    core::GameLog::Debug(core::str::kLogUpdateFinish, ElapsedMilliseconds());
    StartTask(InitSequence());
}

engine::Task MainScript::InitSequence() {
    // A copy, so the indexes below stay right if SetTableLists or ResetRunState changes the list
    // during the waits.
    const std::vector<std::string> tables = AllTables();
    // Answered tables are marked, so that a loader that never answers can be named. Each table
    // is asked for on its own so that a failure (-1) can be told apart by name.
    auto answered = std::make_shared<std::vector<bool>>(tables.size(), false);
    // Shared with the callbacks, because a loader may answer after the time limit, when this task
    // has moved on or ended.
    auto count = std::make_shared<int>(static_cast<int>(tables.size()));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        assets::DataFileLoader::Instance().Preload({tables[i]}, [answered, count, i, name = tables[i]](int index) {
            // A second answer for the same table must not lower the count again, or the wait could
            // end with another table still out.
            if ((*answered)[i]) return;
            (*answered)[i] = true;
            --*count;
            // A failed table counts as done: the start must not hang on it.
            if (index < 0) core::GameLog::Error(str::kErrTableFailed, name);
            else core::GameLog::Debug(str::kLogTableLoaded, *count);
        });
    }
    float waited = 0.0f;
    // An empty list skips the wait. When the limit passes, the missing tables are logged and the
    // start goes on without them.
    while (*count >= 1 && waited <= kTableWaitSeconds) {
        co_await engine::NextFrame();
        waited += engine::Time::DeltaTime();
    }
    if (*count >= 1) {
        std::string missing;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if ((*answered)[i]) continue;
            if (!missing.empty()) missing += ", ";
            missing += tables[i];
        }
        core::GameLog::Error(str::kErrTablesTimeout, kTableWaitSeconds, missing);
    }
    core::GameLog::Debug(str::kLogTablesDone, ElapsedMilliseconds());
    ui::BackgroundBlurWnd::SetVisible(false);
    services::AdsManager::Instance().CheckAdLoad();
    // Data is initialised after the table wait and before isTableInited is set, so the waiting
    // daily reset writes to the tables only after InitAllData has run.
    co_await DataInitTask();

    isTableInited = true;
    services::AdsManager::Instance().ShowOpenAd();
    co_await RootTask();

    // Set only after the root step has finished, because WaitForReady lets its callers go on once
    // this is true.
    ready_ = true;
    data::GameState::SetIsHitSoundOn(0);
    engine::Log::Info(std::string(str::kLogReady));
    if (m_trackerGo) m_trackerGo->SetActive(true);
    services::AdsManager::Instance().SetReportKeywords(std::string());
    // A saved song that the song list does not have is replaced by 0, so the stale id is not kept.
    if (!data::SongManager::Instance().GetItem(data::GameState::LastPlaySongId())) {
        data::GameState::SetLastPlaySongId(0);
    }
    services::AnalyticDataHelper::SetUserProperty(
        services::UserPropertyType::lv, static_cast<std::int64_t>(data::PlayerLevelTable::Instance().PlayerLevel()));
    services::AnalyticDataHelper::SetUserProperty(
        services::UserPropertyType::ram, static_cast<std::int64_t>(engine::Platform::Device().SystemMemorySizeMb()));
}

engine::Task MainScript::DataInitTask() {
    co_await engine::NextFrame();
    data::GameState::InitAllData();
    services::AnalyticHelper::Initialize();
    co_await engine::NextFrame();
    core::GameLog::Debug(str::kLogDataInit, ElapsedMilliseconds());
}

engine::Task MainScript::RootTask() {
    ui::UIRoot* root = ui::UIRoot::Instance();
    // Made only when absent, so a root that already has it is left alone; with no root the step is
    // passed over. The task itself never waits.
    if (root != nullptr && !root->CommonComponentExists()) root->CreateCommonComponent();
    core::GameLog::Debug(str::kLogRootReady, ElapsedMilliseconds());
    co_return;
}

engine::Task MainScript::WaitForReady() {
    MainScript* script = Instance();
    engine::Ref<MainScript> ref = script;
    while (!ref || !ref->Ready()) co_await engine::NextFrame();
}

// ---- Scenes -------------------------------------------------------------------------------------

void MainScript::LevelLoadFinish(SceneBase* scene) {
    // The scene's name is copied into the task, since the scene itself may be gone after the wait.
    if (scene == nullptr) return;
    // The start-up window is judged as it was when the scene reported: a cold home entry shows
    // no loading window even when the cold start ends during the 0.1 s wait.
    StartTask(EnteredSceneTask(scene->SceneName(), StartUpWndMono::Instance() != nullptr));
}

engine::Task MainScript::EnteredSceneTask(std::string sceneName, bool coldStart) {
    co_await engine::WaitForSeconds(0.1f);
    if (!ready_) co_await engine::NextFrame();
    OnEnterScene(sceneName, coldStart);
    // Only a first level started by the home scene needs the waits below; for other entries the
    // task ends with OnEnterScene.
    if (!HomeScene::IsLoadGame) co_return;

    // The first level was started by the home scene: the loading window goes once the level is
    // in and the character has loaded.
    float waited = 0.0f;
    // The level controller must first appear. The wait for CompleteEnterScene below starts again
    // from 0, so the two together can take twice kLevelWaitSeconds.
    while (gameplay::Gamer::Instance() == nullptr && waited <= kLevelWaitSeconds) {
        co_await engine::NextFrame();
        waited += engine::Time::DeltaTime();
    }
    if (gameplay::Gamer::Instance() != nullptr) {
        waited = 0.0f;
        // The instance is asked for anew each frame, so a controller destroyed meanwhile ends the
        // loop instead of being read through an old pointer.
        while (gameplay::Gamer* gamer = gameplay::Gamer::Instance()) {
            if (gamer->CompleteEnterScene || waited > kLevelWaitSeconds) break;
            co_await engine::NextFrame();
            waited += engine::Time::DeltaTime();
        }
    }
    while (!HomeScene::loadActorComplete) co_await engine::NextFrame();
    GameHelper::ShowLoading(false);
    // A level set-up still running has its own way home when it fails.
    if (gameplay::Gamer::Instance() == nullptr && !LevelScene::IsPreparing()) {
        GameHelper::LoadScene(core::str::kHomeSceneName);
    }
}

void MainScript::OnEnterLevel(const SceneBase& scene) {
    // Enters at once, without the 0.1 s wait or the first-level steps that follow LevelLoadFinish.
    OnEnterScene(scene.SceneName(), StartUpWndMono::Instance() != nullptr);
}

void MainScript::OnEnterScene(const std::string& name, bool coldStart) {
    if (name == core::str::kHomeSceneName) {
        // Counted on a cold start too, though only a warm entry shows the loading window. Entering
        // the game scene hides it; other scenes leave it as it is.
        ++homeEntries_;
        if (!coldStart) GameHelper::ShowLoading(true);
    } else if (name == core::str::kGameSceneName) {
        GameHelper::ShowLoading(false);
    }
}

// ---- Days ---------------------------------------------------------------------------------------

void MainScript::CheckNewDay() {
    const engine::DateTime today = data::Now();
    const int stamp = core::CommonUtils::GetDayStamp(today);
    if (stamp != data::GameState::GameDayofYear()) {
        // Must come before the new stamp is stored, because the reset reads the old one. An old
        // stamp of 0 leaves IsOldUserNextDay alone; any other sets it, and LoadingGuidPanel then
        // turns to its returning-player pages.
        ResetDailyData();
        data::GameState::SetGameDayofYear(stamp);
    }
    engine::DateTime installed;
    // A readable date other than the minimum is kept for good; only a missing or unreadable one
    // becomes today.
    if (!engine::DateTime::TryParse(data::GameState::InstallAppDateTime(), installed) ||
        installed == engine::DateTime::MinValue()) {
        data::GameState::SetInstallAppDateTime(today.ToShortDateString());
    }
}

void MainScript::ResetDailyData() {
    data::GameState::ResetDailyValues();
    // Static callers (tools, tests) may run the reset with no component to host the task.
    if (engine::Engine::Instance() != nullptr) {
        if (auto* script = engine::FindObjectOfType<MainScript>(true)) script->StartTask(DailyTableResetTask());
    }
    if (data::GameState::GameDayofYear() != 0) data::GameState::SetIsOldUserNextDay(true);
}

engine::Task MainScript::DailyTableResetTask() {
    // The reset can come before the tables are in; their daily counts wait for them.
    while (!isTableInited) co_await engine::NextFrame();
    data::ProductTable& products = data::ProductTable::Instance();
    products.SetDayFreeFlashGetTimes(0);
    products.SetDayFreeDiamondGetTimes(0);
    products.SetDayFreeShieldGetTimes(0);
    data::OfferPackTable& offers = data::OfferPackTable::Instance();
    offers.SetSingleItemRemindTomorrow(0);
    offers.SetCurrSingleItemPopIndex(0);
}

bool MainScript::IsNoFirstGame() {
    // The answer is taken before today's number is written and kept for the run. With nothing
    // saved, 0 is read and the answer is false, then for example 45 is saved; later calls stay
    // false, and the next run reads 45 and answers true. Day numbers start at 1, so a saved one is
    // above 0.
    if (!noFirstGameRead_) {
        noFirstGameRead_ = true;
        noFirstGame_ = engine::Prefs::GetInt(data::str::kKeyFirstGameDay, 0) > 0;
        engine::Prefs::SetInt(data::str::kKeyFirstGameDay, data::Now().DayOfYear());
    }
    return noFirstGame_;
}

// ---- Tables and local files -----------------------------------------------------------------------

namespace {
// The JSON array of texts in the built-in text resource `path`; empty, logged, when unreadable.
std::vector<std::string> ReadTextList(std::string_view path, std::string_view logPattern) {
    std::vector<std::string> out;
    std::string error;
    auto asset = std::dynamic_pointer_cast<engine::TextAsset>(
        engine::Resources::TryLoad(std::string(path), engine::TextAsset::StaticKind(), error));
    if (!asset) {
        core::GameLog::Error(str::kErrListResource, path, error);
        return out;
    }
    // The head of the list only: a broken or hostile file could be of any size.
    const std::string head = engine::Excerpt(asset->Text(), 200);
    core::GameLog::Debug(logPattern, head);
    // Text that does not parse becomes a null value, which is not an array, so one test covers bad
    // JSON and JSON of another shape.
    const nlohmann::json list = engine::ParseJson(asset->Text()).value_or(nlohmann::json());
    if (!list.is_array()) {
        core::GameLog::Error(str::kErrListResource, path, "not a JSON array");
        return out;
    }
    // A bad entry is logged and left out while the rest are kept: ["a", 5, "b"] gives a and b.
    for (const auto& item : list) {
        if (item.is_string()) out.push_back(item.get<std::string>());
        else core::GameLog::Error(str::kErrListResource, path, "an entry is not a text");
    }
    return out;
}
}  // namespace

void MainScript::LoadLists() {
    if (listsLoaded_) return;
    // Set before reading, so lists that fail stay empty and are not read again at each call.
    listsLoaded_ = true;
    allTables_ = ReadTextList(str::kAllTablesResource, str::kLogTablesList);
    localFiles_ = ReadTextList(str::kLocalFilesResource, str::kLogLocalFiles);
}

const std::vector<std::string>& MainScript::AllTables() {
    LoadLists();
    return allTables_;
}

void MainScript::SetTableLists(std::vector<std::string> tables, std::vector<std::string> localFiles) {
    // Marks the lists as loaded so that LoadLists does not replace them from the resources. Call
    // it before InitSequence starts, which copies the table list.
    listsLoaded_ = true;
    allTables_ = std::move(tables);
    localFiles_ = std::move(localFiles);
}

void MainScript::ResetRunState() {
    ForgetInit();
    HomeScene::ResetRunState();
    isTableInited = false;
    startUpObjectCreated_ = false;
    listsLoaded_ = false;
    allTables_.clear();
    localFiles_.clear();
    // Lets the next IsNoFirstGame read the saved day again, as a new run would.
    noFirstGameRead_ = false;
    noFirstGame_ = false;
    homeEntries_ = 0;
    services::AnalyticHelper::ResetRunState();
    services::AnalyticDataHelper::ResetRunState();
}

bool MainScript::FileExistLocal(const std::string& file) {
    // False also while the lists are not loaded: this lookup does not load them, so AllTables or
    // SetTableLists has to come first.
    if (!listsLoaded_) return false;
    return std::find(localFiles_.begin(), localFiles_.end(), file) != localFiles_.end();
}

// ---- Play time, audio and input -------------------------------------------------------------------

float MainScript::PlayDuration() const {
    // Finished foreground spans plus the current one. After 60 s of play, 300 s in the background
    // and 20 s back, it gives 60 + 20 = 80.
    return foregroundSeconds_ + static_cast<float>(data::Now().SecondsSince(resumeTime_));
}

void MainScript::PauseOverride(bool pause) {
    core::GameLog::Debug(pause ? str::kLogPausing : str::kLogResuming);
    if (pause == pauseOverride_) return;
    engine::AudioMixer::Instance().SetMasterVolume(pause ? 0.0f : 1.0f);
    pauseOverride_ = pause;
}

void MainScript::StartEventSystem() {
    if (m_eventSystem) m_eventSystem->SetEnabled(true);
}

void MainScript::StopEventSystem() {
    if (m_eventSystem) m_eventSystem->SetEnabled(false);
}

void MainScript::OnApplicationPause(bool paused) {
    engine::AudioMixer::Instance().SetMasterVolume(paused ? 0.0f : 1.0f);
    if (paused) {
        foregroundSeconds_ += static_cast<float>(data::Now().SecondsSince(resumeTime_));
    } else {
        // The app can stay in the background past midnight, so the day is checked at each return.
        CheckNewDay();
        // Starts a new span here, so the time away is not counted as play.
        resumeTime_ = data::Now();
    }
}

}  // namespace app
