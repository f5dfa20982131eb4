// Whole starts of the game on a fresh persistent folder with an injected clock and no resource
// server: the first day enters the first level from the home scene, a later day opens the song
// list; then a level entry from the song list. Frame counts pin the chain (1/60 s frames, frame
// 1 is the first Step after the start-up scene was loaded).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <functional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequests.h"
#include "engine/core/Format.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Prefs.h"
#include "src/GameTypes.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/HomeScene.h"
#include "src/app/LevelScene.h"
#include "src/app/LoadingWnd.h"
#include "src/app/MainScript.h"
#include "src/app/StartUpWndMono.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/assets/ResourceUpdater.h"
#include "src/core/CommonUtils.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/data/SongData.h"
#include "src/data/SongManager.h"
#include "src/gameplay/Gamer.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/songs/SongItem.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/services/AdsManager.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/app/FreshStart.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestHttpServer.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using data::GameState;

class StartTest : public ::testing::Test {
protected:
    StartTest() {
        app::testing::PrepareFreshStart(world);
        world.WriteResource("Prefabs/UI/SongListWnd.json", R"({"name": "SongList"})");
        // The lookups go to a local server that knows nothing.
        EXPECT_TRUE(server.Start());
        engine::Prefs::SetString(str::kKeyCountryLookupUrl1, server.Url("/one"));
        engine::Prefs::SetString(str::kKeyCountryLookupUrl2, server.Url("/two"));
        auto network = std::make_unique<engine::DesktopNetwork>();
        network->SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
        engine::Platform::SetNetwork(std::move(network));
        engine::Platform::Ads().Initialize("test");
    }
    ~StartTest() override {
        ui::WindowRegistry::CloseAll();
        engine::Runtime::Shutdown();
    }
    // As on a day after the first run of all.
    void MakeLaterDay() {
        GameState::SetGameDayofYear(core::CommonUtils::GetDayStamp(data::Now().AddDays(-1)));
    }
    void Boot() { ASSERT_NE(engine::SceneManager::LoadScene(std::string(core::str::kStartUpSceneName)), nullptr); }
    // Frames until `done`, at most `limit`; -1 when it never held.
    // Counts into `frames`; the answer is that running count.
    int StepUntil(const std::function<bool()>& done, int limit = 1200) {
        const int stepped = test_support::StepUntil(world, [&] { ++frames; return done(); }, limit);
        return stepped < 0 ? -1 : frames;
    }
    // Frames until the local server's answers have come and `done` holds; the real-time bound
    // (10 s) only turns a hang into a failure.
    bool StepUntilAnswered(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            world.Step();
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static bool LevelEntered() {
        gameplay::Gamer* gamer = gameplay::Gamer::Instance();
        return gamer != nullptr && gamer->CompleteEnterScene && !LevelScene::IsPreparing();
    }
    static bool Loaded(std::string_view scene) { return engine::SceneManager::IsLoaded(std::string(scene)); }

    core::testing::TestWorld world;
    test_support::TestHttpServer server;
    engine::LogCapture log;
    int frames = 0;
};

TEST_F(StartTest, TheFirstDayEntersTheFirstLevelFromHomeUnderTheStartUpWindow) {
    Boot();
    ASSERT_NE(StartUpWndMono::Instance(), nullptr);
    // The update finds the server's port closed, as soon as the refused connection is reported
    // (its frames depend on the machine); the sequence's frames follow from there.
    ASSERT_TRUE(StepUntilAnswered([] { return MainScript::Instance()->UpdateFinished(); }));
    const int updated = frames;
    EXPECT_EQ(StepUntil([] { return MainScript::Instance()->Ready(); }), updated + 2);
    // The home scene was loaded beside the start-up scene long before; it starts the level at
    // once when it is ready.
    EXPECT_TRUE(Loaded(core::str::kHomeSceneName));
    EXPECT_EQ(StepUntil([] { return Loaded(core::str::kGameSceneName); }), updated + 5);
    EXPECT_TRUE(HomeScene::IsLoadGame);
    EXPECT_FALSE(Loaded(core::str::kHomeSceneName)) << "the level takes the home scene's place";
    const int entered = StepUntil(LevelEntered);
    EXPECT_EQ(entered, updated + 18);
    EXPECT_TRUE(log.Contains(engine::Format(str::kLogLevelEntered, core::GameConst::firstSongId(), entered)));
    // A cold start: no loading window at any point; the song was unlocked and recorded.
    EXPECT_FALSE(LoadingWnd::Exist());
    EXPECT_EQ(GameState::LastPlaySongId(), core::GameConst::firstSongId());
    EXPECT_EQ(GameState::ReplayTime(), 1);
    EXPECT_FALSE(GameState::EnterGameByHomeScene) << "the preparation window's opening spends the home entry";
    EXPECT_FALSE(screens::SongListWnd::Exist()) << "the first day never opens the song list";
    // The preparation window over the level ends the cold start: the start-up scene folds into it.
    if (screens::PrepareWnd::Exist()) {
        StepUntil([] { return StartUpWndMono::Instance() == nullptr; }, 60);
        EXPECT_FALSE(Loaded(core::str::kStartUpSceneName));
        EXPECT_NE(engine::FindObjectOfType<StartUpWndMono>(true), nullptr) << "it lives on in the level scene";
    }
}

TEST_F(StartTest, ALaterDayOpensTheSongListAndALevelEntryFromItShowsTheLoadingWindow) {
    MakeLaterDay();
    Boot();
    ASSERT_TRUE(StepUntilAnswered([] { return MainScript::Instance()->UpdateFinished(); }));
    const int updated = frames;
    EXPECT_EQ(StepUntil([] { return screens::SongListWnd::Exist(); }), updated + 3);
    EXPECT_TRUE(GameState::IsOldUserNextDay());
    EXPECT_EQ(GameState::ReviewPlayerId, GameState::SelectedPlayerId());
    // The song list ends the cold start; no level scene, so nothing is merged, and the start-up
    // visuals are gone.
    EXPECT_EQ(StepUntil([] { return StartUpWndMono::Instance() == nullptr; }), updated + 4);
    EXPECT_TRUE(Loaded(core::str::kStartUpSceneName));
    EXPECT_EQ(engine::GameObject::Find("StartUpVisuals"), nullptr);
    EXPECT_FALSE(LoadingWnd::Exist()) << "the home entry reported during the cold start";
    // The song list routine hides the loading window of its entry 0.1 s after the report.
    const int entries = MainScript::HomeEntries();
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(MainScript::HomeEntries(), entries + 1);
    EXPECT_FALSE(HomeScene::IsLoadGame);

    // A warm entry: the loading window opens, the level replaces every scene, the window goes.
    auto song = data::SongManager::Instance().GetItem(core::GameConst::firstSongId());
    ASSERT_TRUE(song);
    const int start = frames;
    core::GameUtils::EnterGame("list", song);
    EXPECT_TRUE(LoadingWnd::IsVisible());
    const int entered = StepUntil(LevelEntered);
    ASSERT_GT(entered, 0);
    // 0.15 s, the song list's fade, the level's two frames, its set-up's 0.1 s and loads.
    EXPECT_EQ(entered - start, 53);
    EXPECT_FALSE(Loaded(core::str::kHomeSceneName));
    EXPECT_FALSE(Loaded(core::str::kStartUpSceneName));
    const int hidden = StepUntil([] { return !LoadingWnd::Instance().Visible(); });
    // Asked to hide 0.1 s after the report, gone 1 s later: this run's loading window is the
    // cold-open one (no extra second) and the app-open advert was shown at the start.
    EXPECT_EQ(hidden - entered, 66);
}

TEST_F(StartTest, ALaterDayFindsTheShippedSongListFilledAndACardEntersItsLevel) {
    // The shipped window template in place of the fixture's bare one.
    world.RemoveResource("Prefabs/UI/SongListWnd.json");
    std::filesystem::create_symlink(std::filesystem::path(GAME_SOURCE_DIR) / "resources/Prefabs/UI/SongListWnd.json",
                                    world.Root() / "resources/Prefabs/UI/SongListWnd.json");
    MakeLaterDay();
    Boot();
    const auto filled = [] {
        if (!screens::SongListWnd::Exist()) return false;
        ui::ScrollViewMultiplePrefabs* list = screens::SongListWnd::Instance().SongList();
        return list != nullptr && list->Data() != nullptr && list->Data()->Count() > 0;
    };
    ASSERT_GT(StepUntil(filled), 0);
    ui::ScrollViewMultiplePrefabs* list = screens::SongListWnd::Instance().SongList();
    EXPECT_EQ(list->Data()->Count(), data::SongManager::Instance().GetAllCount()) << "tab 0 lists every song";
    // The first song's card: unlocked on a later day, it offers its play button.
    auto song = data::SongManager::Instance().GetItem(core::GameConst::firstSongId());
    ASSERT_TRUE(song);
    song->SetIsUnLock(1);
    screens::SongItem* card = nullptr;
    StepUntil([&] { return (card = app::testing::VisibleCardOf(*list, song.get())) != nullptr; }, 60);
    ASSERT_NE(card, nullptr);
    card->SetData(song);
    ASSERT_TRUE(card->m_playBtn && card->m_playBtn->GetGameObject().ActiveSelf());
    card->m_playBtn->onClick.Invoke();
    EXPECT_TRUE(screens::SongItem::EntryPending());
    ASSERT_GT(StepUntil(LevelEntered), 0);
    EXPECT_EQ(GameState::PlaySong, song);
    EXPECT_FALSE(screens::SongItem::EntryPending()) << "the level's scene ends the pending entry";
}

TEST_F(StartTest, ASlowLevelSetUpIsNotCutShortByTheHomeEntry) {
    // A missing scenery template holds the set-up up 5 s, past the home entry's 5 s wait for a
    // level controller: home must not be loaded over the set-up.
    const std::string missing(str::kSceneryTemplate6);
    world.RemoveResource(std::string(str::kSceneryFolder) + missing + ".json");
    int homeLoads = 0;
    const int token = engine::SceneManager::SceneLoaded.Add([&](engine::Scene*, engine::LoadSceneMode) {
        homeLoads += Loaded(core::str::kHomeSceneName) ? 1 : 0;
    });
    Boot();
    const int entered = StepUntil(LevelEntered);
    ASSERT_GT(entered, 0);
    EXPECT_GE(entered, 300);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "scenery template missing: " + missing));
    world.Step(120);
    engine::SceneManager::SceneLoaded.Remove(token);
    EXPECT_EQ(homeLoads, 1) << "home was loaded over the running set-up";
    EXPECT_FALSE(Loaded(core::str::kHomeSceneName));
    EXPECT_TRUE(Loaded(core::str::kGameSceneName));
}

TEST_F(StartTest, OwnSongNoteNamesOutsideTheirFolderTakeTheFailurePath) {
    MakeLaterDay();
    Boot();
    ASSERT_GT(StepUntil([] { return StartUpWndMono::Instance() == nullptr; }), 0);
    for (const char* note : {"../a", "/a", "a/b"}) {
        auto song = std::make_shared<data::SongData>();
        song->SongId = -7;
        song->Name = "mine";
        song->Note = note;
        song->File = "mine.wav";
        GameState::PlaySong = song;
        GameHelper::LoadScene(core::str::kGameSceneName);
        ASSERT_GT(StepUntil([] { return Loaded(core::str::kGameSceneName); }), 0) << note;
        // The toast, 2 s, then home.
        ASSERT_GT(StepUntil([] { return Loaded(core::str::kHomeSceneName); }, 300), 0) << note;
        EXPECT_TRUE(log.Contains(engine::LogChannel::Error, std::string("not a plain file name: ") + note)) << note;
        EXPECT_EQ(gameplay::Gamer::Instance(), nullptr) << note;
    }
}

// An own song whose audio is remote or never decodes: the toast, 2 s, then home, with the
// reason logged; a remote address is refused without being asked for.
TEST_F(StartTest, OwnSongAudioThatIsRemoteOrNeverDecodedTakesTheFailurePath) {
    MakeLaterDay();
    Boot();
    ASSERT_GT(StepUntil([] { return StartUpWndMono::Instance() == nullptr; }), 0);
    auto play = [this](const std::string& file) {
        auto song = std::make_shared<data::SongData>();
        song->SongId = -7;
        song->Name = "mine";
        song->Note = "mine";
        song->File = file;
        GameState::PlaySong = song;
        GameHelper::LoadScene(core::str::kGameSceneName);
        EXPECT_GT(StepUntil([] { return Loaded(core::str::kGameSceneName); }), 0) << file;
        return frames;
    };
    const std::string remote = "https://example.com/mine.wav";
    play(remote);
    EXPECT_GT(StepUntil([] { return Loaded(core::str::kHomeSceneName); }, 300), 0);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, engine::Format(str::kErrOwnSongAudio, remote)));
    EXPECT_EQ(gameplay::Gamer::Instance(), nullptr);

    // A decoder that never answers: its host takes no tasks, so the wait runs out after 30 s of
    // frames.
    assets::ResourceUpdater* updater = assets::ResourceUpdater::Instance();
    ASSERT_NE(updater, nullptr);
    ASSERT_EQ(updater->GetGameObject().GetComponent<MainScript>(), nullptr);
    updater->GetGameObject().SetActive(false);
    const auto note = assets::NoteAssetLoader::DIYNotePath("mine");
    ASSERT_TRUE(note);
    fs::create_directories(note->parent_path());
    std::ofstream(*note) << "notes";
    const int loaded = play("mine.wav");
    const std::string timeout = engine::Format(str::kErrOwnSongAudioTimeout, LevelScene::kDiyAudioLimitSeconds);
    const int timedOut = StepUntil([&] { return log.Contains(engine::LogChannel::Error, timeout); }, 2400);
    ASSERT_GT(timedOut, 0);
    // 30 s of 1/60 s frames from the frame the level scene is in, and the frame that passes 30.
    EXPECT_EQ(timedOut - loaded, 1801);
    EXPECT_GT(StepUntil([] { return Loaded(core::str::kHomeSceneName); }, 300), 0);
    EXPECT_EQ(gameplay::Gamer::Instance(), nullptr);
    updater->GetGameObject().SetActive(true);
}

TEST_F(StartTest, ALevelSceneWithoutASongGoesHome) {
    MakeLaterDay();
    Boot();
    ASSERT_GT(StepUntil([] { return StartUpWndMono::Instance() == nullptr; }), 0);
    GameState::PlaySong.reset();
    GameHelper::LoadScene(core::str::kGameSceneName);
    ASSERT_GT(StepUntil([] { return Loaded(core::str::kGameSceneName); }), 0);
    EXPECT_GT(StepUntil([] { return Loaded(core::str::kHomeSceneName); }, 60), 0);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "no song to play"));
}

// A long session goes to a level and back home again and again: whatever one round makes must
// be gone when the next begins, or the game grows until the device ends it.
TEST_F(StartTest, RoundsOfHomeAndLevelLeaveNoObjectOrResourceBehind) {
    MakeLaterDay();
    Boot();
    ASSERT_GT(StepUntil([] { return StartUpWndMono::Instance() == nullptr; }), 0);
    StepUntil([] { return false; }, 30);
    auto song = data::SongManager::Instance().GetItem(core::GameConst::firstSongId());
    ASSERT_TRUE(song);
    const auto round = [&] {
        core::GameUtils::EnterGame("list", song);
        if (StepUntil(LevelEntered) < 0) return false;
        const int entries = MainScript::HomeEntries();
        GameHelper::LoadScene(core::str::kHomeSceneName);
        if (StepUntil([&] { return MainScript::HomeEntries() > entries && gameplay::Gamer::Instance() == nullptr; }) < 0)
            return false;
        // The loading window's hide and the list's fade run out.
        StepUntil([] { return false; }, 90);
        log.Clear();
        return true;
    };
    const auto liveObjects = [] {
        const auto& slots = engine::detail::ObjectSlots();
        return std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s.object != nullptr; });
    };
    // The first rounds fill the pools and caches that are meant to last.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(round()) << "round " << i;
    const auto objects = liveObjects();
    const std::size_t slots = engine::detail::ObjectSlots().size();
    const int cached = engine::Resources::CachedCount();
    // Each round loads three scenes: the ones it leaves keep no record and no settings.
    const int scenes = engine::Scene::RecordCount();
    const int settings = engine::SceneManager::SettingsCount();
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(round()) << "round " << i;
    EXPECT_EQ(liveObjects(), objects);
    EXPECT_EQ(engine::detail::ObjectSlots().size(), slots) << "slots are reused";
    EXPECT_EQ(engine::Resources::CachedCount(), cached);
    EXPECT_EQ(engine::Scene::RecordCount(), scenes);
    EXPECT_EQ(engine::SceneManager::SettingsCount(), settings);
}

TEST(CountryLookup, OnlyTwoAsciiLettersAreTakenAndTheBodyIsNeverLogged) {
    struct Case {
        const char* body;
        std::optional<std::string> code;
    };
    for (const Case& c : {Case{R"({"ip": "203.0.113.9", "country_code": "de"})", "DE"},
                          Case{R"({"country_code": "DEU"})", std::nullopt}, Case{R"({"country_code": "1A"})", std::nullopt},
                          Case{R"({"country_code": "\u00e9s"})", std::nullopt}, Case{R"({"country_code": 12})", std::nullopt},
                          Case{R"(["de"])", std::nullopt}, Case{"not json", std::nullopt}, Case{"{}", std::nullopt}}) {
        EXPECT_EQ(HomeScene::ParseCountryCode(c.body, "country_code"), c.code) << c.body;
    }
}

TEST_F(StartTest, TheCountryLookupFallsBackAndLogsOnlyTheCode) {
    server.AddStatus("/one", 500);
    server.AddFile("/two", R"({"ip": "203.0.113.9", "country": "us"})", "application/json");
    GameState::CountryCodeByIp.reset();
    HomeScene* home = engine::GameObject::Create("home")->AddComponent<HomeScene>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(StepUntilAnswered([] { return GameState::CountryCodeByIp.has_value(); }));
    EXPECT_EQ(*GameState::CountryCodeByIp, "US");
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("203.0.113.9"), std::string::npos) << line.text;

    // A body without a code leaves the code as it was.
    server.AddFile("/one", R"({"ip": "203.0.113.9", "country_code": "xyz"})", "application/json");
    home->StartTask(home->CountryByIpRoutine());
    ASSERT_TRUE(StepUntilAnswered([&] { return log.Contains(engine::LogChannel::Error, "no two-letter code"); }));
    EXPECT_EQ(*GameState::CountryCodeByIp, "US");
}

}  // namespace
}  // namespace app
