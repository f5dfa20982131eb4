// The start-up component on a running engine: made from its template, the frame chain of a
// start (first and later day, no server), the daily reset, tables that fail or never answer,
// play time across pauses, the pause override and the list of local files.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/content/SceneManager.h"
#include "src/app/InstallHooks.h"
#include "src/app/MainScript.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/assets/AssetHooks.h"
#include "src/assets/AssetStrings.h"
#include "src/core/AppConst.h"
#include "src/core/CommonUtils.h"
#include "src/core/GameLog.h"
#include "src/data/GameState.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using data::GameState;

const engine::DateTime kToday(2024, 5, 1, 12, 0, 0);
constexpr float kFrame = 1.0f / 60.0f;

class ReadyWaiter : public engine::Component {
    ENGINE_COMPONENT(ReadyWaiter)
public:
    int endedAt = -1;
    engine::Task Wait() {
        co_await MainScript::WaitForReady();
        endedAt = engine::Time::FrameCount();
    }
};
ENGINE_DEFINE_COMPONENT(ReadyWaiter, engine::Component)

class MainScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetDefaultSinkMuted(true);
        root_ = fs::temp_directory_path() / ("game-app-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        engine::Paths::SetPersistentDataPath(root_ / "persistent");
        engine::Prefs::Open(root_ / "persistent/prefs.sqlite");
        engine::Prefs::DeleteAll();
        MainScript::ResetRunState();
        GameState::isFirstLoading = true;
        StartEngine(kToday);
    }
    void TearDown() override {
        StopEngine();
        engine::Prefs::Close();
        engine::Paths::SetPersistentDataPath({});
        std::error_code ec;
        fs::remove_all(root_, ec);
        engine::Log::SetDefaultSinkMuted(false);
    }
    void StartEngine(const engine::DateTime& now) {
        engine::EngineConfig config;
        auto clock = std::make_unique<engine::SteppedClock>(now.ToTimePoint());
        clock_ = clock.get();
        config.clock = std::move(clock);
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::Runtime::Install(*engine_);
        auto network = std::make_unique<engine::DesktopNetwork>();
        network->SetReachability(engine::NetworkReachability::NotReachable);
        engine::Platform::SetNetwork(std::move(network));
    }
    void StopEngine() {
        engine_.reset();
        engine::Runtime::Shutdown();
        engine::Platform::Reset();
    }
    // A new process on `day`: same saved settings, fresh run state.
    void Restart(const engine::DateTime& day) {
        StopEngine();
        MainScript::ResetRunState();
        GameState::isFirstLoading = true;
        StartEngine(day);
    }
    // Steps frames until Ready; the frame (1 = first Step) it turned, or -1 within `limit`.
    int FramesToReady(int limit = 1200) {
        MainScript::Instance();

        for (int frame = 1; frame <= limit; ++frame) {
            engine_->Step(kFrame);
            if (MainScript::Instance()->Ready()) return frame;
        }
        return -1;
    }

    fs::path root_;
    engine::SteppedClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(MainScriptTest, StartsFromItsTemplateAndIsReadyOnTheSeventhFrame) {
    MainScript* script = MainScript::Instance();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(MainScript::Instance(), script);
    // Made from its template (the engine names instances of a template so).
    EXPECT_EQ(script->GetGameObject().Name(), "MainScript(Clone)");
    EXPECT_EQ(GameState::DayOpenGameTimes(), 1);
    EXPECT_EQ(script->RemoteUrl, assets::str::kDefaultRemoteUrl);
    EXPECT_EQ(script->ResGroup, (std::vector<std::string>{std::string(core::AppConst::RES_GROUP),
                                                          std::string(core::AppConst::RES_GROUP1)}));
    EXPECT_FALSE(script->Ready());
    EXPECT_FALSE(MainScript::FileExistLocal("Config/DefaultRates.txt"));

    // Frames 1-5 are the update reading the shipped version files; frame 5 hands over and the
    // built-in tables answer in the call; frames 6-7 end the data initialisation's two waits.
    EXPECT_EQ(FramesToReady(), 7);
    EXPECT_TRUE(MainScript::isTableInited);
    EXPECT_FALSE(MainScript::AllTables().empty());
    EXPECT_TRUE(MainScript::FileExistLocal("Config/DefaultRates.txt"));
    EXPECT_FALSE(MainScript::FileExistLocal("Config/Nothing.txt"));
    // First run of all: the daily reset ran (dropping the opening just counted), no returning
    // player, the install date is today, and the run's loading flag is cleared without a window.
    EXPECT_EQ(GameState::GameDayofYear(), core::CommonUtils::GetDayStamp(kToday));
    EXPECT_EQ(GameState::DayOpenGameTimes(), 0);
    EXPECT_FALSE(GameState::IsOldUserNextDay());
    EXPECT_EQ(GameState::InstallAppDateTime(), kToday.ToShortDateString());
    EXPECT_FALSE(GameState::isFirstLoading);
    EXPECT_FALSE(MainScript::IsNoFirstGame());
    EXPECT_EQ(GameState::IsHitSoundOn(), 0);
    EXPECT_EQ(engine::Platform::Screen().SleepTimeout(), engine::IScreen::NeverSleep);

    // The next day's start: reset again, now as a returning player; the same frame count.
    Restart(kToday.AddDays(1));
    EXPECT_EQ(FramesToReady(), 7);
    EXPECT_EQ(GameState::DayOpenGameTimes(), 0);
    EXPECT_TRUE(GameState::IsOldUserNextDay());
    EXPECT_TRUE(MainScript::IsNoFirstGame());
    EXPECT_EQ(GameState::InstallAppDateTime(), kToday.ToShortDateString());

    // A second start on that day keeps its count.
    Restart(kToday.AddDays(1).AddSeconds(60));
    EXPECT_EQ(FramesToReady(), 7);
    EXPECT_EQ(GameState::DayOpenGameTimes(), 1);
}

// The colour registry and its palette are one template: the start-up scene's script and the
// script made from its own template both carry a copy of it, and there is one registry a run.
TEST_F(MainScriptTest, TheStartUpScriptCarriesTheOneColourRegistryWithItsPalette) {
    using gameplay::skins::ModifyColorManager;
    auto expectOneRegistryOn = [](MainScript* script) {
        ASSERT_NE(script, nullptr);
        const auto registries = engine::FindObjectsOfType<ModifyColorManager>(true);
        ASSERT_EQ(registries.size(), 1u);
        EXPECT_EQ(registries[0]->GetTransform().Parent(), &script->GetTransform());
        ASSERT_NE(registries[0]->ModifyColor(), nullptr);
        EXPECT_EQ(registries[0]->ModifyColor()->gradient.ColorKeys().size(), 4u);
        EXPECT_EQ(ModifyColorManager::Instance(), registries[0]);
    };
    expectOneRegistryOn(MainScript::Instance());

    Restart(kToday);
    engine::SceneManager::LoadScene("StartUp");
    const auto scripts = engine::FindObjectsOfType<MainScript>(true);
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0]->GetGameObject().Name(), "MainScript") << "the scene's own object";
    expectOneRegistryOn(scripts[0]);
}

TEST_F(MainScriptTest, WaitForReadyEndsInTheFrameReadyTurns) {
    engine::GameObject* go = engine::GameObject::Create("waiter");
    auto* waiter = go->AddComponent<ReadyWaiter>();
    waiter->StartTask(waiter->Wait());
    const int readyFrame = FramesToReady();
    ASSERT_GT(readyFrame, 0);
    const int readyFrameCount = engine::Time::FrameCount();
    engine_->Step(kFrame);
    // The waiter resumes in the frame after the one in which Ready turned.
    EXPECT_EQ(waiter->endedAt, readyFrameCount + 1);
}

TEST_F(MainScriptTest, AFailedTableCountsAsDoneAndIsNamed) {
    std::vector<std::string> errors;
    const int token = engine::Log::AddListener([&](engine::LogChannel channel, std::string_view line) {
        if (channel == engine::LogChannel::Error) errors.emplace_back(line);
    });
    // A table that is nowhere fails at once; an empty name is answered in the call.
    MainScript::SetTableLists({"Songs", "", "NoSuchTable"}, {});
    const int frames = FramesToReady();
    ASSERT_GT(frames, 0);
    EXPECT_LE(frames, 10 * 60 + 4);
    bool named = false;
    for (const auto& line : errors) named |= line.find("NoSuchTable") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_TRUE(MainScript::isTableInited);
    engine::Log::RemoveListener(token);
}

// "ResourceNews" is no built-in table: the main group lists it, so it is read through the
// resource loader, which is held still from the hand-over on. That table never answers; after ten
// seconds of engine time the start goes on without it and names it.
TEST_F(MainScriptTest, ATableThatNeverAnswersIsGivenUpAfterTenSecondsOfEngineTime) {
    struct HeldLoader {
        HeldLoader() {
            assets::hooks::LoaderStandsStill.Install([] {
                const MainScript* script = MainScript::Instance();
                return script != nullptr && script->UpdateFinished();
            });
        }
        ~HeldLoader() { InstallHooks(); }
    } held;
    std::vector<std::string> errors;
    const int token = engine::Log::AddListener([&](engine::LogChannel channel, std::string_view line) {
        if (channel == engine::LogChannel::Error) errors.emplace_back(line);
    });
    MainScript::SetTableLists({"Songs", "ResourceNews"}, {});
    MainScript* script = MainScript::Instance();
    int handOver = 0;
    while (!script->UpdateFinished() && handOver < 60) {
        engine_->Step(kFrame);
        ++handOver;
    }
    ASSERT_TRUE(script->UpdateFinished());
    // The wait sums frame times and ends on the first frame past ten seconds; two more frames
    // end the data initialisation.
    int frames = 0;
    while (!script->Ready() && frames < 1200) {
        engine_->Step(kFrame);
        ++frames;
        if (frames == 600) {
            EXPECT_FALSE(MainScript::isTableInited) << "given up before ten seconds";
        }
    }
    EXPECT_TRUE(script->Ready());
    EXPECT_GE(frames, 601);
    EXPECT_LE(frames, 605);
    EXPECT_TRUE(MainScript::isTableInited);
    int timeouts = 0;
    for (const auto& line : errors) {
        if (line.find("tables not answered after 10 s") == std::string::npos) continue;
        ++timeouts;
        EXPECT_NE(line.find("ResourceNews"), std::string::npos) << line;
        EXPECT_EQ(line.find("Songs"), std::string::npos) << "an answered table is not named: " << line;
    }
    EXPECT_EQ(timeouts, 1);
    engine::Log::RemoveListener(token);
}

TEST_F(MainScriptTest, CheckNewDayResetsOncePerDayStamp) {
    const int stamp = core::CommonUtils::GetDayStamp(kToday);
    struct Case {
        int savedStamp;
        bool resets;
        bool oldUser;
    };
    // Saved 0 is the first run of all: a reset, but no returning player.
    for (const Case c : {Case{stamp, false, false}, Case{stamp - 1, true, true}, Case{stamp + 1000, true, true},
                         Case{0, true, false}}) {
        GameState::SetGameDayofYear(c.savedStamp);
        GameState::SetIsOldUserNextDay(false);
        GameState::SetDayOpenGameTimes(5);
        MainScript::CheckNewDay();
        EXPECT_EQ(GameState::DayOpenGameTimes(), c.resets ? 0 : 5) << c.savedStamp;
        EXPECT_EQ(GameState::IsOldUserNextDay(), c.oldUser) << c.savedStamp;
        EXPECT_EQ(GameState::GameDayofYear(), stamp);
        GameState::SetDayOpenGameTimes(7);
        MainScript::CheckNewDay();
        EXPECT_EQ(GameState::DayOpenGameTimes(), 7);
    }
    // 31 December to 1 January is a new day.
    EXPECT_NE(core::CommonUtils::GetDayStamp(engine::DateTime(2023, 12, 31, 23, 0, 0)),
              core::CommonUtils::GetDayStamp(engine::DateTime(2024, 1, 1, 1, 0, 0)));
    GameState::SetInstallAppDateTime("not a date");
    MainScript::CheckNewDay();
    EXPECT_EQ(GameState::InstallAppDateTime(), kToday.ToShortDateString());
}

TEST_F(MainScriptTest, ResumeAfterMidnightResetsAndPlayTimeSkipsThePause) {
    MainScript* script = MainScript::Instance();
    ASSERT_GT(FramesToReady(), 0);
    const float before = script->PlayDuration();
    EXPECT_GT(before, 0.0f);

    engine_->SetPaused(true);
    EXPECT_FLOAT_EQ(engine::AudioMixer::Instance().MasterVolume(), 0.0f);
    GameState::SetDayOpenGameTimes(3);
    clock_->Advance(12.0 * 3600.0);  // from noon past midnight
    engine_->SetPaused(false);
    EXPECT_FLOAT_EQ(engine::AudioMixer::Instance().MasterVolume(), 1.0f);
    EXPECT_EQ(GameState::DayOpenGameTimes(), 0);
    EXPECT_EQ(GameState::GameDayofYear(), core::CommonUtils::GetDayStamp(kToday.AddDays(1)));
    EXPECT_NEAR(script->PlayDuration(), before, 0.01f);

    // The same day again: a short pause resets nothing and is not counted.
    GameState::SetDayOpenGameTimes(3);
    engine_->SetPaused(true);
    clock_->Advance(60.0);
    engine_->SetPaused(false);
    EXPECT_EQ(GameState::DayOpenGameTimes(), 3);
    EXPECT_NEAR(script->PlayDuration(), before, 0.01f);
}

TEST_F(MainScriptTest, PauseOverrideChangesTheVolumeOnlyOnAChange) {
    MainScript* script = MainScript::Instance();
    engine::AudioMixer& mixer = engine::AudioMixer::Instance();
    script->PauseOverride(true);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.0f);
    mixer.SetMasterVolume(0.5f);
    script->PauseOverride(true);  // a repeat leaves the volume alone
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.5f);
    script->PauseOverride(false);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);
}

TEST_F(MainScriptTest, SavedDebugLevelOverridesTheComponentsFromOne) {
    for (const auto& [saved, expected] : {std::pair{0, core::EDebugLevel::Debug}, std::pair{3, core::EDebugLevel::Warn}}) {
        Restart(kToday);
        GameState::SetDebugLevel(saved);
        MainScript::Instance();
        engine_->Step(kFrame);
        EXPECT_EQ(core::GameLog::DebugLevel(), expected) << saved;
    }
}

}  // namespace
}  // namespace app
