// What a whole run tells the analytics services, read back from the events file: the start-up,
// the cloud services' start, the first level, a pause past the session gap, the return and the
// quit. The (service, kind, name) sequence is pinned, so a renamed, added, dropped or reordered
// event fails here.

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Prefs.h"
#include "src/app/AppStrings.h"
#include "src/app/LevelScene.h"
#include "src/app/MainScript.h"
#include "src/core/Strings.h"
#include "src/gameplay/Gamer.h"
#include "src/services/CloudServiceStarter.h"
#include "src/services/ServiceStrings.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/app/FreshStart.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/services/EventsFile.h"

namespace app {
namespace {

using services::testing::EventKey;

class RunEventsTest : public ::testing::Test {
protected:
    RunEventsTest() {
        app::testing::PrepareFreshStart(world);
        world.WriteResource("Prefabs/UI/SongListWnd.json", R"({"name": "SongList"})");
        auto network = std::make_unique<engine::DesktopNetwork>();
        network->SetReachability(engine::NetworkReachability::NotReachable);
        engine::Platform::SetNetwork(std::move(network));
        // The country lookups find a closed port on this machine.
        engine::Prefs::SetString(str::kKeyCountryLookupUrl1, "http://127.0.0.1:9/one");
        engine::Prefs::SetString(str::kKeyCountryLookupUrl2, "http://127.0.0.1:9/two");
    }
    ~RunEventsTest() override {
        ui::WindowRegistry::CloseAll();
        engine::Runtime::Shutdown();
    }
    bool StepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }
    void Run() {
        ASSERT_NE(engine::SceneManager::LoadScene(std::string(core::str::kStartUpSceneName)), nullptr);
        ASSERT_TRUE(StepUntil([] {
            gameplay::Gamer* gamer = gameplay::Gamer::Instance();
            return gamer != nullptr && gamer->CompleteEnterScene && !LevelScene::IsPreparing();
        }));
        ASSERT_TRUE(StepUntil([] {
            auto* starter = services::CloudServiceStarter::Instance();
            return starter != nullptr && starter->cloudStatus == services::CloudServiceStatus::READY;
        }));
        world.Step(60);
        world.Engine().SetPaused(true);
        world.Clock().Advance(31 * 60);
        world.Engine().SetPaused(false);
        world.Step(10);
        world.Engine().Quit();
        world.Step();
    }

    core::testing::TestWorld world;
};

// The advert layer's own reports (requests, loads, prices of the advert sources): they come as the
// desktop services answer, so the run's list is compared without them.
bool AdvertEvent(const EventKey& key) {
    const std::string& name = std::get<2>(key);
    for (const char* prefix : {"native_", "ad_", "adi_", "adv_", "price_result"}) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return std::get<1>(key) == "ad_revenue";
}

TEST_F(RunEventsTest, ARunReportsItsEventsInOrder) {
    Run();
    std::vector<EventKey> keys = services::testing::EventKeys();
    const auto adverts = std::remove_if(keys.begin(), keys.end(), AdvertEvent);
    EXPECT_NE(adverts, keys.end()) << "the start-up asks for adverts";
    keys.erase(adverts, keys.end());
    const std::string behaviour = "behaviour-analytics";
    const std::string analytics = "event-analytics";
    const std::string attribution = "attribution";
    // The game-open event, the prompt's start and the level's start come before the cloud
    // services are READY: event analytics never hears them, and they do not ask for attribution.
    const std::vector<EventKey> expected = {
        // The start-up is ready: the tracker is switched on, then the last song and the user
        // properties of the ready step.
        {behaviour, "user_set", ""},  // last_Song_id
        {behaviour, "user_set", ""},  // lv
        {behaviour, "user_set", ""},  // ram
        // The tracker's start sequence.
        {behaviour, "super_properties", ""},
        {behaviour, "track_first", "device_active"},
        {behaviour, "user_set_once", ""},  // first-open date
        {behaviour, "user_set", ""},       // last login
        {attribution, "additional_data", ""},
        {attribution, "start", ""},
        {behaviour, "track", "game_start"},
        {behaviour, "track", "app_return"},
        // The platform's return report when the tracker starts.
        {behaviour, "track", "app_return"},
        // The first level's windows, once the cloud services are READY.
        {analytics, "event", "wnd_PrepareWnd_first_show"},
        {analytics, "event", "wnd_PrepareWnd"},
        {analytics, "event", "wnd_IngameWnd_first_show"},
        {analytics, "event", "wnd_IngameWnd"},
        {behaviour, "user_set", ""},  // the level's song becomes the last one
        // The desktop prompt answers.
        {analytics, "event", "att_authorized"},
        // The pause past the session gap, the return, the quit.
        {behaviour, "track", "game_time"},
        {behaviour, "track", "app_return"},
        {behaviour, "track", "game_time"},
    };
    EXPECT_EQ(keys, expected) << ::testing::PrintToString(keys);
}

TEST_F(RunEventsTest, TrackingSavedOffKeepsBehaviourAnalyticsSilent) {
    engine::Prefs::SetInt(services::str::kKeyTrackState, 0);
    Run();
    EXPECT_TRUE(services::testing::EventLines("behaviour-analytics").empty());
    EXPECT_FALSE(services::testing::EventLines("event-analytics").empty());
}

}  // namespace
}  // namespace app
