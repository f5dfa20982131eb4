/*
 * Exercises the steering rate pop-up at three depths: the arithmetic of one step alone, the minus
 * and plus controls that write a step to the saved rate and to the text, and a trial level in
 * which the saved rate scales a drag. The two window tests build a SettingsWorld first, step it so
 * the pop-up is ready, then press controls by name. What ties them together is the rate held by
 * GameConst, which the pop-up writes and the rotater turns by.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SettingsWorld.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/SettingGamer.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/ui/internal/FindChild.h"
#include "src/screens/settings/RotateRateWnd.h"
#include "src/screens/settings/SettingWnd.h"
#include "src/screens/settings/SettingsStrings.h"

namespace screens {
namespace {

using testing::SettingsWorld;

TEST(RotateRateWndTest, AStepLandsOnWholeTenthsTiesToEvenAndNeverBelowTheFloor) {
    struct Case {
        float rate;
        float step;
        float expected;
    };
    // Ties show the rounding rule from both sides: 0.15 + 0.1 is 2.5 tenths and goes down to 2,
    // while 2.45 + 0.1 is 25.5 tenths and goes up to 26.
    const Case cases[] = {
        {1.5f, 0.1f, 1.6f},   {1.5f, -0.1f, 1.4f},   // tenths
        {1.537f, 0.1f, 1.6f}, {1.537f, -0.1f, 1.4f}, // a slider value between tenths
        {0.2f, -0.1f, 0.1f},  {0.1f, -0.1f, 0.1f},   // the floor: zero stops the steering
        {0.05f, 0.1f, 0.2f},                         // half to even: 1.5 tenths -> 2
        {0.15f, 0.1f, 0.2f},  {2.45f, 0.1f, 2.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " " + std::to_string(c.step));
        EXPECT_FLOAT_EQ(RotateRateWnd::SteppedRate(c.rate, c.step), c.expected);
    }
}

TEST(RotateRateWndTest, MinusAndPlusSaveTheStepAndShowIt) {
    SettingsWorld w;
    app::GameHelper::OpenWnd<RotateRateWnd>();
    w.world.Step(1);
    RotateRateWnd& wnd = RotateRateWnd::Instance();
    ASSERT_TRUE(wnd.valueText);
    EXPECT_EQ(wnd.valueText->GetText(), "1.5");
    struct Press {
        std::string_view control;
        const char* shown;
    };
    for (const Press p : {Press{str::kRotatePlus, "1.6"}, Press{str::kRotateMinus, "1.5"}, Press{str::kRotateMinus, "1.4"}}) {
        SettingsWorld::Click(SettingsWorld::Child(wnd, std::string(p.control)));
        EXPECT_EQ(wnd.valueText->GetText(), p.shown);
        // The saved number is compared as text because EXPECT_FLOAT_EQ would let a tiny float
        // residue pass, and the player would see that residue in the window.
        EXPECT_EQ(engine::FormatRoundTrip(core::GameConst::RoateRate()), p.shown);
    }
    // A saved value below the floor reads as the floor.
    core::GameConst::SetRoateRate(-2.0f);
    EXPECT_FLOAT_EQ(core::GameConst::RoateRate(), core::GameConst::kMinRoateRate);
}

TEST(RotateRateWndTest, InTheTrialTheNextDragTurnsByTheNewRateAndDoneEndsIt) {
    SettingsWorld w;
    engine::GameObject* obj = engine::GameObject::Create("Trial");
    // Held through a Ref, not a raw pointer, so that the test can ask at the end whether the
    // component was destroyed.
    engine::Ref<gameplay::SettingGamer> trial(obj->AddComponent<gameplay::SettingGamer>());
    trial->notes = {"Level"};
    trial->currentSong = data::GameState::PlaySong;
    trial->InitializeScene();
    w.world.Step(3);
    ASSERT_TRUE(RotateRateWnd::Exist()) << "the trial opens the pop-up";
    data::GameState::IsInGame = true;
    float ended = 0.0f;
    core::MessageDispatcher::AddListener(core::EventNames::GameOver, [&](core::Message& m) { ended = m.DataF; }, true);
    RotateRateWnd& wnd = RotateRateWnd::Instance();
    gameplay::RotateController* rotater = gameplay::skins::PlayerManager::Instance()->playerRotater.Get();
    ASSERT_NE(rotater, nullptr);
    // Five steps of a tenth take the rate from 1.5 to 2.0.
    for (int i = 0; i < 5; ++i) SettingsWorld::Click(SettingsWorld::Child(wnd, std::string(str::kRotatePlus)));
    EXPECT_FLOAT_EQ(core::GameConst::RoateRate(), 2.0f);
    const float before = rotater->GetTransform().LocalEulerAngles().z;
    rotater->Roate(0.01f);  // 3.6 degrees of drag
    float turned = rotater->GetTransform().LocalEulerAngles().z - before;
    // Brings the difference into -180 to 180, since the angle may wrap at 360. From 2 to 354.8 the
    // raw difference is 352.8; adding 540 gives 892.8, the remainder is 172.8, and the result is
    // -7.2.
    turned = std::fmod(turned + 540.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(std::fabs(turned), 7.2f, 1e-3f);
    // The done button item takes its clicks on its frame.
    engine::GameObject* done = SettingsWorld::Child(wnd, std::string(str::kRotateDone));
    ASSERT_NE(done, nullptr);
    SettingsWorld::Click(ui::internal::FindChild(done->GetTransform(), "Frame", true));
    w.world.Step(2);
    // The listener starts from 0, so -1 proves both that the message came and what it carried.
    EXPECT_FLOAT_EQ(ended, -1.0f);
    EXPECT_FALSE(data::GameState::IsInGame);
    EXPECT_FALSE(trial) << "the trial controller is gone";
    EXPECT_TRUE(SettingWnd::Exist());
    EXPECT_FALSE(RotateRateWnd::Exist());
}

}  // namespace
}  // namespace screens
