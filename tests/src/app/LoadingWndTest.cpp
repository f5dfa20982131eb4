// The loading window: the first-open date and the return events, the guide pages, the progress
// bar and the timing of its hiding.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/app/StartUpWndMono.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/progress/ClosePopWnd.h"
#include "src/screens/shop/SingleItemPopWnd.h"
#include "src/services/AdsManager.h"
#include "src/core/GameConst.h"
#include "src/core/Developer.h"
#include "src/core/GameTuning.h"
#include "src/data/GameState.h"
#include "src/services/AdsManager.h"
#include "src/services/CloudServiceStarter.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"

namespace app {
namespace {

using data::GameState;
using engine::DateTime;

int Count(const core::testing::TestWorld& world, const std::string& name) {
    engine::Platform::FlushEvents();
    std::ifstream in(world.Root() / "persistent/platform/events.jsonl");
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find(R"("service":"event-analytics")") != std::string::npos &&
            line.find("\"name\":\"" + name + "\"") != std::string::npos) {
            ++n;
        }
    }
    return n;
}

TEST(LoadingWndTest, ReturnEventsFireOnceOnTheFirstThirdAndSeventhDayAfterTheFirstOpen) {
    core::testing::TestWorld world;
    services::CloudServiceStarter::Obtain().cloudStatus = services::CloudServiceStatus::READY;
    // A device's first creation saves the date and sends nothing.
    LoadingWnd::RecordOpen(DateTime(2023, 12, 31, 9, 0, 0), true);
    EXPECT_TRUE(GameState::IsFirstPlayTime);
    EXPECT_EQ(engine::Prefs::GetString(str::kKeyFirstOpenDate, ""), DateTime(2023, 12, 31).ToShortDateString());
    LoadingWnd::RecordOpen(DateTime(2023, 12, 31, 18, 0, 0), false);
    EXPECT_TRUE(GameState::IsFirstPlayTime) << "still the first day";
    // Across the year's end, twice on the second day: each event once.
    LoadingWnd::RecordOpen(DateTime(2024, 1, 1, 8, 0, 0), false);
    LoadingWnd::RecordOpen(DateTime(2024, 1, 1, 20, 0, 0), false);
    EXPECT_FALSE(GameState::IsFirstPlayTime);
    EXPECT_EQ(Count(world, "get_open_2nd"), 1);
    EXPECT_EQ(Count(world, std::string(str::kEventReturnDay1)), 1);
    // The third day is skipped: never caught up; the seventh still counts.
    LoadingWnd::RecordOpen(DateTime(2024, 1, 4, 8, 0, 0), false);
    LoadingWnd::RecordOpen(DateTime(2024, 1, 7, 8, 0, 0), false);
    LoadingWnd::RecordOpen(DateTime(2024, 1, 7, 9, 0, 0), false);
    EXPECT_EQ(Count(world, std::string(str::kEventReturnDay3)), 0);
    EXPECT_EQ(Count(world, std::string(str::kEventReturnDay7)), 1);
    EXPECT_EQ(Count(world, std::string(str::kEventReturnDay1)), 1);
}

TEST(LoadingWndTest, ADateNeverSavedReadsAsTheYear2000AndSendsNothing) {
    core::testing::TestWorld world;
    services::CloudServiceStarter::Obtain().cloudStatus = services::CloudServiceStatus::READY;
    LoadingWnd::RecordOpen(DateTime(2000, 1, 2), false);
    EXPECT_FALSE(GameState::IsFirstPlayTime);
    EXPECT_EQ(Count(world, "get_open_2nd"), 1) << "2 January 2000 is the day after the default";
    engine::Prefs::DeleteAll();
    LoadingWnd::RecordOpen(DateTime(2024, 5, 2), false);
    EXPECT_EQ(Count(world, "get_open_2nd"), 1);
}

TEST(LoadingWndTest, GuidePagesRunInOrderForNewPlayersAndByTheTableForReturningOnes) {
    constexpr int kPages = 6;
    constexpr int kRandom = 3;
    int c = 0;
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) seen.push_back(LoadingGuidPanel::NewPlayerPage(c, kPages, kRandom));
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 3, 4}));
    // A counter saved past the pages counts as the page count: no page, then a random start.
    c = 9;
    EXPECT_EQ(LoadingGuidPanel::NewPlayerPage(c, kPages, kRandom), kPages);
    EXPECT_EQ(c, kRandom);

    int r = 0;
    seen.clear();
    for (int i = 0; i < 8; ++i) seen.push_back(LoadingGuidPanel::ReturningPlayerPage(r, kPages, kRandom));
    EXPECT_EQ(seen, (std::vector<int>{4, 5, kRandom, 2, kRandom, kRandom, kRandom, kRandom}));
    EXPECT_EQ(r, kPages - 1);
}

TEST(LoadingWndTest, ProgressStopsAtAHundredWithTheFullBar) {
    core::testing::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("panel");
    auto* panel = go->AddComponent<LoadingGuidPanel>();
    engine::GameObject* bar = engine::GameObject::Create("bar");
    panel->_barRts = bar->AddComponent<engine::ui::RectTransform>();
    panel->m_progressTxt = engine::GameObject::Create("text")->AddComponent<engine::ui::Text>();
    panel->UpdateProgress(150.0f);
    EXPECT_EQ(panel->_barRts->SizeDelta(), (engine::Vector2{892.0f, 66.0f}));
    EXPECT_NE(panel->m_progressTxt->GetText().find("100%"), std::string::npos) << panel->m_progressTxt->GetText();
    panel->UpdateProgress(50.0f);
    EXPECT_FLOAT_EQ(panel->_barRts->SizeDelta().x, 446.0f);
}

class LoadingHideTest : public ::testing::Test {
protected:
    LoadingHideTest() {
        engine::Runtime::Install(world.Engine());
        world.WriteResource("Prefabs/UI/LoadingWnd.json", R"({"name": "Loading", "components": [{"type": "LoadingWndMono"}]})");
        GameHelper::ShowLoading(false);
    }
    ~LoadingHideTest() override {
        ui::WindowRegistry::CloseAll();
        engine::Runtime::Shutdown();
    }
    // Frames from the hide request made `shownFrames` frames after opening until it is hidden.
    int HideAfter(int shownFrames) {
        GameHelper::ShowLoading(true);
        world.Step(shownFrames);
        GameHelper::ShowLoading(false);
        for (int frame = 1; frame <= 1200; ++frame) {
            world.Step();
            if (!LoadingWnd::Instance().Visible()) return frame;
        }
        return -1;
    }
    core::testing::TestWorld world;
};

TEST_F(LoadingHideTest, AWarmWindowStaysAboutTwoSecondsAndAColdOneWaitsForTheOpenAdvert) {
    engine::Platform::Ads().Initialize("test");
    services::AdsManager& ads = services::AdsManager::Instance();
    struct Case {
        bool cold;
        int shownFrames;
        bool firstInGame;  // no app-open advert ever shown on this installation
        bool loadEnded;    // the app-open advert has finished loading
        int hiddenAfter;
    };
    // Warm, asked at 0.5 s: 1 s, 1 s more. Asked at 1.5 s: 1 s only. Cold: no extra second, but
    // up to 5 s for the app-open advert that never loads here, unless the installation has never
    // shown one or its load has ended.
    for (const Case c : {Case{false, 30, false, false, 120}, Case{false, 90, false, false, 60},
                         Case{true, 30, false, false, 360}, Case{true, 30, true, false, 60},
                         Case{true, 30, false, true, 60}}) {
        GameState::IsColdOpenLoadingWnd = c.cold;
        ads.mAdNetwork->SetOpenAdIsFirstInGame(c.firstInGame);
        ads.OpenAdLoadEnd = c.loadEnded;
        EXPECT_EQ(HideAfter(c.shownFrames), c.hiddenAfter) << c.cold << " " << c.shownFrames << " " << c.firstInGame
                                                            << " " << c.loadEnded;
    }
    ads.OpenAdLoadEnd = false;
    GameState::IsColdOpenLoadingWnd = true;
}

TEST_F(LoadingHideTest, AnAdvertProviderThatNeverStartsHoldsTheWindowFiveSecondsAtMost) {
    GameState::IsColdOpenLoadingWnd = false;
    auto network = std::make_unique<engine::DesktopNetwork>();
    network->SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
    engine::Platform::SetNetwork(std::move(network));
    // A provider that never reports its service started.
    services::AdsManager& ads = services::AdsManager::Instance();
    ads.mAdNetwork = ads.GetGameObject().AddComponent<services::AdProviderBase>();
    EXPECT_EQ(HideAfter(30), 120 + 300);
    GameState::IsColdOpenLoadingWnd = true;
}

TEST_F(LoadingHideTest, ThePreparationWindowClosesTheTransitionWindowAfterAMoment) {
    world.WriteResource("Prefabs/UI/TransitionWnd.json", R"({"name": "Transition"})");
    // The preparation window's view hands over from the transition window.
    world.WriteResource("Prefabs/UI/PrepareWnd.json", R"({"name": "Prepare", "components": [{"type": "PrepareWndMono"}]})");
    TransitionWnd::Instance().Open();
    ASSERT_TRUE(TransitionWnd::Exist());
    screens::PrepareWnd::Instance().Open();
    int frames = 0;
    while (TransitionWnd::Exist() && frames < 120) world.Step(), ++frames;
    EXPECT_EQ(frames, 19);  // the view starts on the next frame, then 0.3 s
}

TEST_F(LoadingHideTest, HidingLeavesTheBannerUpWhileAWindowThatKeepsItExists) {
    for (const char* name : {"PrepareWnd", "ClosePopWnd", "SingleItemPopWnd"}) {
        world.WriteResource(std::string("Prefabs/UI/") + name + ".json", std::string(R"({"name": ")") + name + "\"}");
    }
    services::AdsManager::Instance().ResetRunState();
    auto& ads = static_cast<engine::DesktopAdMediation&>(engine::Platform::Ads());
    const std::string unit = core::GameConst::bannerId();
    struct Case {
        const char* keeper;
        std::function<void()> open, close;
    };
    const Case cases[] = {
        {"none", [] {}, [] {}},
        {"PrepareWnd", [] { screens::PrepareWnd::Instance().Open(); }, [] { screens::PrepareWnd::Instance().Close(); }},
        {"ClosePopWnd", [] { screens::ClosePopWnd::Instance().Open(); }, [] { screens::ClosePopWnd::Instance().Close(); }},
        {"SingleItemPopWnd", [] { screens::SingleItemPopWnd::Instance().Open(); },
         [] { screens::SingleItemPopWnd::Instance().Close(); }},
    };
    for (const Case& c : cases) {
        LoadingWnd::Instance().Open();
        services::AdsManager::Instance().ShowBanner();
        ASSERT_TRUE(ads.BannerVisible(unit));
        c.open();
        LoadingWnd::Instance().Hide();
        EXPECT_FALSE(LoadingWnd::Instance().Visible()) << c.keeper;
        EXPECT_EQ(ads.BannerVisible(unit), std::string(c.keeper) != "none") << c.keeper;
        c.close();
        world.Step();
    }
}

TEST(GameTuningTest, RewardsWithoutAdvertsOnlyInDeveloperMode) {
    core::testing::TestWorld world;
    core::GameTuning* tuning = core::GameTuning::Instance();
    tuning->SetremoveAD(true);
    EXPECT_EQ(tuning->removeAD(), core::kDeveloperBuild && core::DeveloperMode());
    core::SetDeveloperMode(false);
    EXPECT_FALSE(tuning->removeAD());
    if (core::kDeveloperBuild) {
        core::SetDeveloperMode(true);
        EXPECT_TRUE(tuning->removeAD());
        tuning->SetremoveAD(false);
        EXPECT_FALSE(tuning->removeAD());
        core::SetDeveloperMode(false);
    }
}

}  // namespace
}  // namespace app
