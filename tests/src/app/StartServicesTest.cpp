// The platform services the home scene starts: the portrait lock, the leaderboard sign-in and the
// cloud services' start with its statuses.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Ads.h"
#include "engine/platform/Application.h"
#include "engine/platform/CloudServices.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Platform.h"
#include "src/services/CloudServiceStarter.h"
#include "src/services/LeaderboardManager.h"
#include "src/services/RotationController.h"
#include "tests/src/core/TestWorld.h"

namespace services {
namespace {

// The screen starts out free to rotate and already held in landscape, so the lock has to change a
// live state rather than confirm a portrait default.
TEST(StartServicesTest, TurningThePhoneKeepsTheGameInPortrait) {
    core::testing::TestWorld world;
    // This downcast is unchecked: it relies on the platform's screen being the desktop one, which
    // is what offers the simulated turns used below.
    auto& screen = static_cast<engine::DesktopScreen&>(engine::Platform::Screen());
    screen.SetOrientation(engine::ScreenOrientation::AutoRotation);
    screen.SimulateDeviceOrientation(engine::ScreenOrientation::LandscapeLeft);
    RotationController::Initialize();
    EXPECT_EQ(screen.Orientation(), engine::ScreenOrientation::Portrait);
    // The turns come after the lock, and both the drawn picture and the autorotate permission are
    // checked, because the set orientation alone would not show how the screen reacts to a turn.
    for (auto turned : {engine::ScreenOrientation::LandscapeLeft, engine::ScreenOrientation::LandscapeRight,
                        engine::ScreenOrientation::PortraitUpsideDown}) {
        screen.SimulateDeviceOrientation(turned);
        EXPECT_EQ(screen.DrawnOrientation(), engine::ScreenOrientation::Portrait);
        EXPECT_FALSE(screen.AutorotateAllowed(turned));
    }
    // Portrait itself stays permitted, so the lock does not work by refusing every orientation.
    EXPECT_TRUE(screen.AutorotateAllowed(engine::ScreenOrientation::Portrait));
}

TEST(StartServicesTest, TheLeaderboardSignsInWhenMadeOnlyWithTheNetwork) {
    for (const bool online : {true, false}) {
        core::testing::TestWorld world;
        LeaderboardManager::ForgetInit();
        // The network has to be in place before the first Instance() call: making the manager is
        // what begins the sign-in, and nothing here calls Authenticate.
        auto network = std::make_unique<engine::DesktopNetwork>();
        network->SetReachability(online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
        engine::Platform::SetNetwork(std::move(network));
        LeaderboardManager* board = LeaderboardManager::Instance();
        ASSERT_NE(board, nullptr);
        // Even online the login is still false at this point, since the answer needs frames to
        // arrive; after 60 steps it equals the network state of the pass.
        EXPECT_FALSE(board->IsLogin()) << "the service answers later";
        world.Step(60);
        EXPECT_EQ(board->IsLogin(), online);
        EXPECT_EQ(LeaderboardManager::Instance(), board) << "one for the run";
    }
}

TEST(StartServicesTest, TheLeaderboardSignInRunsTheCallbackThatFitsTheAnswer) {
    struct Case {
        engine::SignInStatus answer;
        int succeeded;
        int failed;
    };
    // Other runs neither callback, so a caller cannot count on one of the two always arriving.
    for (const Case c : {Case{engine::SignInStatus::Success, 1, 0}, Case{engine::SignInStatus::InternalError, 0, 1},
                         Case{engine::SignInStatus::Canceled, 0, 1}, Case{engine::SignInStatus::Other, 0, 0}}) {
        core::testing::TestWorld world;
        LeaderboardManager::ForgetInit();
        auto network = std::make_unique<engine::DesktopNetwork>();
        // Offline, the manager does not sign in on being made, so the counts and the login state
        // below come from the explicit Authenticate call alone.
        network->SetReachability(engine::NetworkReachability::NotReachable);
        engine::Platform::SetNetwork(std::move(network));
        static_cast<engine::DesktopGameServices&>(engine::Platform::GameServices()).SetSignInAnswer(c.answer);
        int succeeded = 0;
        int failed = 0;
        // Both callbacks capture the counters by reference and run during the steps below, so the
        // counters must outlive those steps.
        LeaderboardManager::Instance()->Authenticate([&](bool) { ++succeeded; }, [&] { ++failed; });
        world.Step(60);
        EXPECT_EQ(succeeded, c.succeeded) << static_cast<int>(c.answer);
        EXPECT_EQ(failed, c.failed) << static_cast<int>(c.answer);
        EXPECT_EQ(LeaderboardManager::Instance()->IsLogin(), c.succeeded == 1);
    }
}

TEST(StartServicesTest, TheCloudServicesStartReadyAfterAFixOrFail) {
    struct Case {
        engine::DependencyStatus first;
        engine::DependencyStatus afterFix;
        CloudServiceStatus expected;
    };
    const auto ok = engine::DependencyStatus::Available;
    const auto off = engine::DependencyStatus::UnavailableUpdateRequired;
    // The middle case starts unavailable and turns available after the fix, ending READY; the last
    // is still unavailable after the fix and ends FAILED.
    for (const Case c : {Case{ok, ok, CloudServiceStatus::READY}, Case{off, ok, CloudServiceStatus::READY},
                         Case{off, off, CloudServiceStatus::FAILED}}) {
        core::testing::TestWorld world;
        auto cloud = std::make_unique<engine::DesktopCloudServices>();
        cloud->SetStatus(c.first);
        cloud->SetStatusAfterFix(c.afterFix);
        // Both statuses are set before this move, which leaves the local pointer empty, and the
        // provider is installed before the starter is obtained.
        engine::Platform::SetCloud(std::move(cloud));
        CloudServiceStarter& starter = CloudServiceStarter::Obtain();
        // Obtaining the starter does not start anything: the status leaves INIT only once the
        // InitStart task runs.
        EXPECT_EQ(starter.cloudStatus, CloudServiceStatus::INIT);
        starter.StartTask(CloudServiceStarter::InitStart());
        world.Step(120);
        EXPECT_EQ(starter.cloudStatus, c.expected) << static_cast<int>(c.first) << " " << static_cast<int>(c.afterFix);
        // Storage exists only after a READY start and stays null after a failed one.
        EXPECT_EQ(starter.storage != nullptr, c.expected == CloudServiceStatus::READY);
        const auto& ads = static_cast<engine::DesktopAdMediation&>(engine::Platform::Ads());
        // The analytics instance id becomes the mediation's user id once the services are there.
        EXPECT_EQ(ads.UserId().empty(), c.expected != CloudServiceStatus::READY);
        EXPECT_EQ(CloudServiceStarter::Instance(), &starter);
    }
}

}  // namespace
}  // namespace services
