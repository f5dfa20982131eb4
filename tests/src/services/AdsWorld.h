/*
 * Builds the whole advert setup in one constructor, moves it forward frame by frame, and clears
 * shared state again in the destructor. The free functions reach the desktop services behind the
 * platform's advert interfaces, and the constructor uses them to set short delays before it
 * fetches the manager. A test calls Start() when it wants the provider running, then passes time
 * with Seconds().
 */
#pragma once
// A headless world for the advert tests: a fresh persistent folder, the interface root with the
// waiting tip and the toast, the desktop advert services (loads 0.1 s, full-screen adverts up
// 1 s) and the advert manager with its provider, started and with its first loads done.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Ads.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "src/app/GameHelper.h"
#include "src/app/MainScript.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/MediationAdProvider.h"
#include "src/services/NativeAdManager.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/UiTestRoot.h"

namespace services::testing {

// The cast is unchecked, here and in the two functions below, so the platform must be running its
// desktop services.
inline engine::DesktopAdMediation& Mediation() {
    return static_cast<engine::DesktopAdMediation&>(engine::Platform::Ads());
}
inline engine::DesktopNativeAdPlugin& NativePlugin() {
    return static_cast<engine::DesktopNativeAdPlugin&>(engine::Platform::NativeAds());
}
inline engine::DesktopRewardedInterstitial& InterReward() {
    return static_cast<engine::DesktopRewardedInterstitial&>(engine::Platform::RewardedInterstitial());
}
inline std::string R() { return AdSlotIds::Reward_Android(); }
inline std::string I1() { return AdSlotIds::Interstitial_android(); }
inline std::string I2() { return AdSlotIds::Interstitial_android_new(); }
inline std::string O() { return AdSlotIds::OpenID(); }
// n counts from 1: NativeUnit(1) is the first id, and 0 would wrap round to a huge index.
inline std::string NativeUnit(int n) { return NativeAdManager::NativeUnitIds()[static_cast<std::size_t>(n - 1)]; }

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string here,
// not an error.
inline std::string Shipped(const std::string& file) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "resources" / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AdsWorld {
public:
    AdsWorld() {
        ui::testing::WriteRootTemplates(world);
        for (const char* file : {"Prefabs/UI/TipWindow.json", "Prefabs/UI/ToastWnd.json", "Materials/UI/TipLoading.mat.json"}) {
            world.WriteResource(file, Shipped(file));
        }
        // These statics outlive a single world, so values left by an earlier test are set back
        // before the root is made.
        app::MainScript::isTableInited = false;
        app::GameHelper::ResetRunState();
        data::GameState::IsInGame = false;
        data::GameState::IsStartGame = false;
        data::GameState::EcpmRevenue = 0.0;
        data::GameState::StayNativeInvokeTimes = 0;
        AnalyticDataHelper::OpenTrack = true;
        root = ui::testing::MakeRoot();
        Mediation().SetLoadDelay(0.1f);
        Mediation().SetShowDuration(1.0f);
        NativePlugin().loadDelay = 0.1f;
        InterReward().loadDelay = 0.1f;
        ads = &AdsManager::Instance();
        ads->ResetRunState();
    }
    ~AdsWorld() {
        // A destructor's body runs before its members are destroyed, so the windows close while
        // the world still exists.
        ui::WindowRegistry::CloseAll();
        AnalyticDataHelper::ResetRunState();
        app::MainScript::isTableInited = false;
    }
    // The provider started (0.3 s) and the start-up loads done (1 s, then the loads).
    void Start() {
        // At 60 frames a second this is 0.5 s, enough for the provider's 0.3 s start. The 90
        // frames after CheckAdLoad are 1.5 s, covering the 1 s wait and the 0.1 s loads.
        world.Step(30);
        ads->CheckAdLoad();
        world.Step(90);
    }
    MediationAdProvider& Provider() { return static_cast<MediationAdProvider&>(*ads->mAdNetwork); }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.1 s becomes 6.5 and is cut to 6
    // frames.
    void Seconds(float seconds) { world.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    core::testing::TestWorld world;
    ui::UIRoot* root = nullptr;
    AdsManager* ads = nullptr;
};

}  // namespace services::testing
