#include <gtest/gtest.h>

#include <string>

#include "SettingsWorld.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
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
        EXPECT_EQ(engine::FormatRoundTrip(core::GameConst::RoateRate()), p.shown);
    }
    // A saved value below the floor reads as the floor.
    core::GameConst::SetRoateRate(-2.0f);
    EXPECT_FLOAT_EQ(core::GameConst::RoateRate(), core::GameConst::kMinRoateRate);
}

TEST(RotateRateWndTest, DoneEndsTheTrialAndOpensTheSettingsWindowAnew) {
    SettingsWorld w;
    data::GameState::IsInGame = true;
    float ended = 0.0f;
    core::MessageDispatcher::AddListener(core::EventNames::GameOver, [&](core::Message& m) { ended = m.DataF; }, true);
    app::GameHelper::OpenWnd<RotateRateWnd>();
    w.world.Step(1);
    RotateRateWnd& wnd = RotateRateWnd::Instance();
    ASSERT_TRUE(wnd.doneBtn);
    EXPECT_FALSE(SettingWnd::Exist());
    ui::PayButtonData data;
    wnd.OnClickDone(data);
    w.world.Step(1);
    EXPECT_TRUE(SettingWnd::Exist());
    EXPECT_FALSE(RotateRateWnd::Exist());
    EXPECT_FALSE(data::GameState::IsInGame);
    EXPECT_FLOAT_EQ(ended, -1.0f);
}

}  // namespace
}  // namespace screens
