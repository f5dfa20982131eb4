// The character tab and the unlock panel: the toggles follow the actor on show, the man's advert
// by each answer of the advert stand-in, the head's blink from an enable, and rewards that land
// after their panel has gone.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Screen.h"
#include "src/app/GameHelper.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/screens/shop/RewardPopWnd.h"
#include "src/screens/songs/HumanPanels.h"
#include "src/screens/songs/SongStrings.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AdsManager.h"
#include "src/services/NativeAdManager.h"
#include "src/ui/UIRoot.h"
#include "src/ui/internal/WindowSupport.h"
#include "tests/src/screens/songs/SongsWorld.h"

namespace screens {
namespace {

using data::GameState;

engine::DesktopAdMediation& Mediation() { return static_cast<engine::DesktopAdMediation&>(engine::Platform::Ads()); }
std::string RewardUnit() { return services::AdSlotIds::Reward_Android(); }
// The id must exist in the actor table, as the item is used without a null check.
void SetUnlocked(int actor, bool unlocked) { data::ActorTable::Instance().GetItem(actor)->SetIsUnlock(unlocked); }
bool Unlocked(int actor) { return data::ActorTable::Instance().GetItem(actor)->IsUnlock(); }

// A songs world with the advert stand-in answering, both locked actors locked, the woman on show.
class PanelWorld {
public:
    // The actor table and the reviewed player outlive a test, so they are set here rather than
    // assumed. Adverts load in 0.1 seconds and run for one second, which the frame counts in the
    // tests rely on.
    PanelWorld() : songs({"1\t1\t0\t\t0\t1\t0\t0"}) {
        Mediation().SetLoadDelay(0.1f);
        Mediation().SetShowDuration(1.0f);
        Mediation().Initialize("");
        SetUnlocked(HumanTabPanel::kManId, false);
        SetUnlocked(HumanUnlockPanel::kActorId, false);
        GameState::ReviewPlayerId = HumanTabPanel::kWomanId;
    }
    // Tests unlock actors in the shared table. Locking both again keeps that from reaching the
    // next world, which matters where several worlds are built within one test.
    ~PanelWorld() {
        SetUnlocked(HumanTabPanel::kManId, false);
        SetUnlocked(HumanUnlockPanel::kActorId, false);
    }
    // Returns null if the template, the instance or the component is missing. No frame is stepped
    // here, so Start has not run yet and the caller must step before relying on what it sets.
    template <typename T>
    T* Make(const char* path) {
        std::shared_ptr<engine::Template> prefab = ui::internal::WindowTemplate(path);
        if (!prefab) return nullptr;
        engine::GameObject* object = prefab->Instantiate(&ui::UIRoot::Instance()->GetTransform(), false);
        if (object == nullptr) return nullptr;
        object->SetActive(true);
        return object->GetComponent<T>();
    }
    HumanTabPanel* MakeTab() { return Make<HumanTabPanel>("Prefabs/UI/Items/HumanTabPanel"); }
    // The prepare function runs first because its orders apply to the next load or show; given
    // after CheckAdLoad they would miss the loads made here. 90 frames are 1.5 seconds, enough for
    // the start and the load delay.
    void LoadAdverts(void (*prepare)()) {
        prepare();
        services::AdsManager::Instance().CheckAdLoad();
        songs.world.Step(90);  // the first loads a second after the start
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    testing::SongsWorld songs;
    engine::LogCapture log;
};

// Joins the gtest fixture to PanelWorld. The advert test builds PanelWorld itself instead, to get
// a fresh world for each case.
class HumanPanelsTest : public ::testing::Test, public PanelWorld {};

TEST_F(HumanPanelsTest, TheTogglesFollowTheActorOnShowAFrameAfterEnable) {
    // With the man unlocked his toggle needs no advert, so the advert mark must stay hidden in
    // each case.
    SetUnlocked(HumanTabPanel::kManId, true);
    struct Case {
        int onShow;
        // The last case gives an id for which the woman's toggle is expected to be on.
        bool womanOn, manOn;
    } cases[] = {{HumanTabPanel::kManId, false, true}, {HumanTabPanel::kWomanId, true, false}, {3025, true, false}};
    HumanTabPanel* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(log.Contains(engine::LogChannel::Error, "Prefabs/")) << "the template loads cleanly";
    songs.world.Step(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onShow);
        tab->GetGameObject().SetActive(false);
        // The actor changes while the tab is disabled, so the toggles can only pick it up from the
        // enable and the one frame after it.
        GameState::ReviewPlayerId = c.onShow;
        tab->GetGameObject().SetActive(true);
        songs.world.Step();
        EXPECT_EQ(tab->HumanWomanToggle->IsOn(), c.womanOn);
        EXPECT_EQ(tab->HumanManToggle->IsOn(), c.manOn);
        EXPECT_EQ(Shown(tab->m_manSelectGo), c.manOn);
        EXPECT_EQ(Shown(tab->m_womanSelectGo), c.womanOn);
        EXPECT_FALSE(Shown(tab->m_humanManAdGo));
    }
    EXPECT_TRUE(services::AdsManager::Instance().m_onRewardAdDidClose.Empty()) << "an unlocked man asks for no advert";
}

TEST_F(HumanPanelsTest, WideScreensMoveTheTogglesRight) {
    struct Case {
        int width;
        bool songList;
        // At a height of 1000, a width of 600 moves nothing and 610 moves both toggles by 130. The
        // open song list raises that to 195. It comes last because the loop does not close the
        // window again.
        float shift;
    } cases[] = {{600, false, 0.0f}, {610, false, 130.0f}, {610, true, 195.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << (c.songList ? " beside the song list" : ""));
        engine::Screen::SetResolution(c.width, 1000);
        if (c.songList) app::GameHelper::OpenWnd<SongListWnd>();
        HumanTabPanel* tab = MakeTab();
        ASSERT_NE(tab, nullptr);
        // The positions are read before the first frame, since the shift is applied during it.
        // Reading them after the step would give a difference of 0.
        const float before = tab->m_HumanManToggleRts->AnchoredPosition().x;
        const float womanBefore = tab->m_HumanWomanToggleRts->AnchoredPosition().x;
        songs.world.Step();
        EXPECT_FLOAT_EQ(tab->m_HumanManToggleRts->AnchoredPosition().x - before, c.shift);
        EXPECT_FLOAT_EQ(tab->m_HumanWomanToggleRts->AnchoredPosition().x - womanBefore, c.shift);
        // Removes the tab before the next case makes its own.
        engine::DestroyImmediate(&tab->GetGameObject());
    }
    // The resolution is global, so it is given back for later tests.
    engine::Screen::Reset();
}

TEST(HumanTabAdvert, TheLockedMansAdvertByEachAnswer) {
    struct Case {
        const char* name;
        void (*prepare)();
        bool unlocked;
    } cases[] = {
        {"granted", [] {}, true},
        {"closed without reward", [] { Mediation().CloseNextShowEarly(RewardUnit(), 0.2f); }, false},
        {"no advert",
         [] {
             // The reward load hangs, both interstitial loads fail and every listed native unit
             // hangs, so none of these can step in for another and the request ends without a
             // reward.
             Mediation().HangNextLoad(RewardUnit());
             Mediation().FailNextLoad(services::AdSlotIds::Interstitial_android());
             Mediation().FailNextLoad(services::AdSlotIds::Interstitial_android_new());
             auto& natives = static_cast<engine::DesktopNativeAdPlugin&>(engine::Platform::NativeAds());
             for (const std::string& unit : services::NativeAdManager::NativeUnitIds()) natives.HangNextLoad(unit);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world for each case locks the man again and resets the reviewed player, so a granted
        // case cannot leak into the next.
        PanelWorld w;
        w.LoadAdverts(c.prepare);
        HumanTabPanel* tab = w.MakeTab();
        ASSERT_NE(tab, nullptr);
        w.songs.world.Step(2);
        const auto Shown = PanelWorld::Shown;
        EXPECT_TRUE(Shown(tab->m_humanManAdGo));
        // Turning the toggle on starts the advert. The look must not change yet, because the actor
        // is still locked until the reward arrives.
        tab->HumanManToggle->SetIsOn(true);
        EXPECT_TRUE(Shown(tab->m_womanSelectGo)) << "the woman's look stays while the advert runs";
        // 240 frames are four seconds, well over the one second an advert runs.
        w.songs.world.Step(240);
        EXPECT_EQ(Unlocked(HumanTabPanel::kManId), c.unlocked);
        EXPECT_EQ(GameState::ReviewPlayerId, c.unlocked ? HumanTabPanel::kManId : HumanTabPanel::kWomanId);
        EXPECT_EQ(Shown(tab->m_manSelectGo), c.unlocked);
        EXPECT_EQ(Shown(tab->m_humanManAdGo), !c.unlocked);
        EXPECT_TRUE(tab->HumanManToggle->IsOn()) << "the toggle stays on after a failed advert";
    }
}

TEST_F(HumanPanelsTest, ARewardLandingAfterItsPanelHasGoneDoesNothing) {
    LoadAdverts([] {});
    HumanTabPanel* tab = MakeTab();
    ASSERT_NE(tab, nullptr);
    songs.world.Step(2);
    tab->HumanManToggle->SetIsOn(true);
    // Destroyed while the advert is still running, so the reward comes back to a panel that no
    // longer exists. It must be dropped without unlocking the man.
    engine::Destroy(&tab->GetGameObject());
    songs.world.Step(240);
    EXPECT_FALSE(Unlocked(HumanTabPanel::kManId));

    auto* unlock = Make<HumanUnlockPanel>("Prefabs/UI/Items/HumanUnlockPanel");
    ASSERT_NE(unlock, nullptr);
    songs.world.Step();
    // The panel hides itself when it starts, so it has to be enabled again after the first frame.
    unlock->GetGameObject().SetActive(true);
    songs.world.Step();
    unlock->OnClickHumanMan();
    engine::Destroy(&unlock->GetGameObject());
    songs.world.Step(240);
    EXPECT_FALSE(Unlocked(HumanUnlockPanel::kActorId));
    EXPECT_FALSE(RewardPopWnd::Exist());
}

TEST_F(HumanPanelsTest, TheHeadBlinksFromAnEnableAndTheRewardEndsIt) {
    auto* panel = Make<HumanUnlockPanel>("Prefabs/UI/Items/HumanUnlockPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->m_headMeshRender.Get(), nullptr);
    // The shared material is the one the panel writes to, so its values can be read here directly.
    const std::shared_ptr<engine::Material> head = panel->m_headMeshRender->GetSharedMaterial();
    ASSERT_TRUE(head) << "the head's material comes with the template";
    songs.world.Step();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "the panel hides itself when it starts";
    EXPECT_FALSE(panel->HumanManBtn->GetGameObject().ActiveSelf());

    const std::string probe(str::kHeadProperties[3]);
    // 5 is neither the neutral 0 nor the preset 8.47, so the first sample of 0 proves that
    // enabling writes the neutral look.
    head->SetFloat(probe, 5.0f);
    panel->GetGameObject().SetActive(true);
    const float dt = 1.0f / 60.0f;
    // The look is neutral for two seconds and preset for one, then repeats: 5.1 is 2.1 plus one
    // period of 3. Samples sit just before and just after the switches at 2, 3 and 5 seconds.
    struct Sample {
        float at;
        float value;
    } samples[] = {{0.5f, 0.0f}, {1.95f, 0.0f}, {2.1f, 8.47f}, {2.95f, 8.47f}, {3.1f, 0.0f}, {4.95f, 0.0f}, {5.1f, 8.47f}};
    float now = 0.0f;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Time only moves forward across samples, so they must be listed in rising order.
        while (now < s.at) {
            songs.world.Step();
            now += dt;
        }
        EXPECT_FLOAT_EQ(head->GetFloat(probe), s.value);
    }
    EXPECT_FALSE(panel->HumanManBtn->GetGameObject().ActiveSelf()) << "only SetHumanBtnActive shows the button";

    // Disabled in the preset look, it stays there; the next enable starts neutral.
    panel->GetGameObject().SetActive(false);
    // 200 frames are over three seconds, longer than the rest of the preset phase, so a blink that
    // still ran while disabled would have changed the value.
    songs.world.Step(200);
    EXPECT_FLOAT_EQ(head->GetFloat(probe), 8.47f);

    panel->GetGameObject().SetActive(true);
    songs.world.Step(2);
    EXPECT_FLOAT_EQ(head->GetFloat(probe), 0.0f);
    // The reward is delivered directly, without an advert, to test its effects alone: the actor is
    // unlocked and put on show, and the reward window opens.
    panel->OnHumanManRewarded();
    EXPECT_TRUE(Unlocked(HumanUnlockPanel::kActorId));
    EXPECT_EQ(GameState::ReviewPlayerId, HumanUnlockPanel::kActorId);
    EXPECT_TRUE(RewardPopWnd::Exist());
    panel->GetGameObject().SetActive(false);
    panel->GetGameObject().SetActive(true);
    songs.world.Step(400);
    EXPECT_FLOAT_EQ(head->GetFloat(probe), 0.0f) << "no blink once the actor is unlocked";
    EXPECT_FALSE(panel->HumanManBtn->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace screens
