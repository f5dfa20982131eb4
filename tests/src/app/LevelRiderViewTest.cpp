// The rider in the level's view: a whole first-day start on a fresh folder enters the first
// level through the real flow; during the preparation window and during play the actor's
// renderers must be active, on a layer the main camera draws, in front of the camera (not
// around it) and inside its view.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequests.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Renderer.h"
#include "engine/store/Prefs.h"
#include "src/GameTypes.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/HomeScene.h"
#include "src/app/LevelScene.h"
#include "src/app/MainScript.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/services/AdsManager.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/app/FreshStart.h"
#include "tests/support/StepUntil.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/TestHttpServer.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using data::GameState;

class LevelRiderViewTest : public ::testing::Test {
protected:
    LevelRiderViewTest() {
        app::testing::PrepareFreshStart(world);
        EXPECT_TRUE(server.Start());
        engine::Prefs::SetString(str::kKeyCountryLookupUrl1, server.Url("/one"));
        engine::Prefs::SetString(str::kKeyCountryLookupUrl2, server.Url("/two"));
        auto network = std::make_unique<engine::DesktopNetwork>();
        network->SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
        engine::Platform::SetNetwork(std::move(network));
        engine::Platform::Ads().Initialize("test");
    }
    ~LevelRiderViewTest() override {
        ui::WindowRegistry::CloseAll();
        engine::Runtime::Shutdown();
    }
    int StepUntil(const std::function<bool()>& done, int limit = 1200) {
        return test_support::StepUntil(world, done, limit);
    }
    // Every drawn part of the rider (body, board, sword) is active, and every camera that draws
    // its layer sees it: in front past the near plane (not behind, not around the camera) and
    // inside the view. The level has one main camera, the one its controller took.
    static void ExpectRiderInView(const char* when) {
        SCOPED_TRACE(when);
        auto* manager = gameplay::skins::PlayerManager::Instance();
        ASSERT_TRUE(manager != nullptr && manager->player);
        gameplay::Gamer* gamer = gameplay::Gamer::Instance();
        ASSERT_NE(gamer, nullptr);
        int mains = 0, seeing = 0;
        for (engine::Camera* camera : engine::Camera::AllCameras()) {
            if (camera->CompareTag("MainCamera")) {
                ++mains;
                EXPECT_EQ(camera, gamer->MainCamera.Get()) << "a main camera besides the level's";
            }
            bool drawsRider = false;
            for (const char* part : {"Body", "Deck", "Edge"}) {
                engine::Renderer* found = nullptr;
                for (auto* r : manager->player->GetGameObject().GetComponentsInChildren<engine::Renderer>(true)) {
                    if (r->GetGameObject().Name() == part) found = r;
                }
                ASSERT_NE(found, nullptr) << part;
                EXPECT_TRUE(found->IsActiveAndEnabled()) << part;
                if (!camera->CullingMask().Contains(found->GetGameObject().Layer())) continue;
                drawsRider = true;
                const engine::Vector3 v = camera->WorldToViewportPoint(found->GetBounds().center);
                EXPECT_GT(v.z, camera->NearClipPlane()) << part << " behind or around " << camera->GetGameObject().Name();
                EXPECT_LT(v.z, camera->FarClipPlane()) << part;
                EXPECT_TRUE(v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f)
                    << part << " outside the view at " << v.x << ", " << v.y;
            }
            seeing += drawsRider ? 1 : 0;
        }
        EXPECT_EQ(mains, 1);
        EXPECT_GE(seeing, 1);
    }

    core::testing::TestWorld world;
    test_support::TestHttpServer server;
    engine::LogCapture log;
};

TEST_F(LevelRiderViewTest, TheFirstLevelShowsTheRiderDuringPreparationAndPlay) {
    ASSERT_NE(engine::SceneManager::LoadScene(std::string(core::str::kStartUpSceneName)), nullptr);
    ASSERT_GT(StepUntil([] {
                  gameplay::Gamer* g = gameplay::Gamer::Instance();
                  return g != nullptr && g->CompleteEnterScene && !LevelScene::IsPreparing();
              }),
              0);
    // The start-up scene is still loaded beside the level with its own camera.
    StepUntil([] { return false; }, 10);
    ExpectRiderInView("preparation");
    // Play: the start message the preparation window's button sends.
    core::MessageDispatcher::SendMessage(core::EventNames::StartGame);
    ASSERT_GT(StepUntil([] { return gameplay::Gamer::Instance()->isPlaying; }, 600), 0);
    StepUntil([] { return false; }, 120);
    ASSERT_TRUE(gameplay::Gamer::Instance()->isPlaying);
    ExpectRiderInView("play");
}

}  // namespace
}  // namespace app
