// The start-up component on a running engine: made once, counts the day's start, hands over from
// the resource update to the initialisation, and resets the daily values once a day.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/app/MainScript.h"
#include "src/assets/AssetStrings.h"
#include "src/core/AppConst.h"
#include "src/core/CommonUtils.h"
#include "src/data/GameState.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using data::GameState;

const engine::DateTime kToday(2024, 5, 1, 12, 0, 0);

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
        engine::EngineConfig config;
        config.clock = std::make_unique<engine::SteppedClock>(kToday.ToTimePoint());
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::Runtime::Install(*engine_);
        auto network = std::make_unique<engine::DesktopNetwork>();
        network->SetReachability(engine::NetworkReachability::NotReachable);
        engine::Platform::SetNetwork(std::move(network));
    }
    void TearDown() override {
        engine_.reset();
        engine::Runtime::Shutdown();
        engine::Platform::Reset();
        engine::Prefs::Close();
        engine::Paths::SetPersistentDataPath({});
        std::error_code ec;
        fs::remove_all(root_, ec);
        engine::Log::SetDefaultSinkMuted(false);
    }

    fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(MainScriptTest, StartsOnceAndHandsOverWithoutNetwork) {
    MainScript* script = MainScript::Instance();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(MainScript::Instance(), script);
    EXPECT_EQ(GameState::DayOpenGameTimes(), 1);
    EXPECT_EQ(script->RemoteUrl, assets::str::kDefaultRemoteUrl);
    EXPECT_EQ(script->ResGroup, (std::vector<std::string>{std::string(core::AppConst::RES_GROUP),
                                                          std::string(core::AppConst::RES_GROUP1)}));
    EXPECT_EQ(script->MaxTaskCount, 5);
    EXPECT_TRUE(script->CheckUpdate);

    MainScript::isTableInited = false;
    script->StartUpdateBackground();
    for (int frame = 0; frame < 600 && !MainScript::isTableInited; ++frame) engine_->Step(1.0f / 60.0f);
    ASSERT_TRUE(MainScript::isTableInited);
    // Without a network nothing is awaited: the hand-over comes long before the 5 s limit.
    EXPECT_LT(engine::Time::FrameCount(), 60);
    // The initialisation began with the first start's daily reset.
    EXPECT_EQ(GameState::GameDayofYear(), core::CommonUtils::GetDayStamp(kToday));
    EXPECT_EQ(GameState::DayOpenGameTimes(), 0);
    EXPECT_FALSE(GameState::IsOldUserNextDay());
    EXPECT_EQ(GameState::InstallAppDateTime(), kToday.ToShortDateString());
}

TEST_F(MainScriptTest, CheckNewDayResetsOncePerDayStamp) {
    const int stamp = core::CommonUtils::GetDayStamp(kToday);
    struct Case {
        int savedStamp;
        bool resets;
    };
    for (const Case c : {Case{stamp, false}, Case{stamp - 1, true}, Case{stamp + 1000, true}}) {
        GameState::SetGameDayofYear(c.savedStamp);
        GameState::SetIsOldUserNextDay(false);
        GameState::SetDayOpenGameTimes(5);
        MainScript::CheckNewDay();
        EXPECT_EQ(GameState::DayOpenGameTimes(), c.resets ? 0 : 5) << c.savedStamp;
        EXPECT_EQ(GameState::IsOldUserNextDay(), c.resets) << c.savedStamp;
        EXPECT_EQ(GameState::GameDayofYear(), stamp);
        // A second check on the same day leaves the values alone.
        GameState::SetDayOpenGameTimes(7);
        MainScript::CheckNewDay();
        EXPECT_EQ(GameState::DayOpenGameTimes(), 7);
    }
    // An install date that is no date is replaced by today's.
    GameState::SetInstallAppDateTime("not a date");
    MainScript::CheckNewDay();
    EXPECT_EQ(GameState::InstallAppDateTime(), kToday.ToShortDateString());
}

}  // namespace
}  // namespace app
