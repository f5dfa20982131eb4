// The self-contained in-game panel from its template: health icons with the flying lost point and
// the endless miss flash at 0, the fever tip stopped once when the percentage drops, and the
// three-step count-down.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/screens/ingame/InGamePanel.h"
#include "tests/src/screens/ingame/IngameWorld.h"

namespace screens {
namespace {

TEST(InGamePanelTest, HealthFeverAndCountDown) {
    testing::IngameWorld w;
    engine::LogCapture log;
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/InGamePanel");
    ASSERT_TRUE(prefab);
    engine::GameObject* go = prefab->Instantiate(nullptr, false);
    ASSERT_NE(go, nullptr);
    w.world.Step(1);
    InGamePanel* panel = go->GetComponent<InGamePanel>();
    ASSERT_NE(panel, nullptr);
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;

    panel->RefreshHp("1/3");
    panel->RefreshHp("0/3");
    ASSERT_EQ(panel->hpObjs.size(), 3u);
    for (auto& icon : panel->hpObjs) EXPECT_EQ(icon->GetColor(), panel->hpEmptyColor);
    ASSERT_EQ(panel->flyTexts.size(), 1u) << "the point just lost flies";
    EXPECT_EQ(panel->flyTexts.front()->GetComponent<engine::ui::Text>()->GetText(), "-1");
    EXPECT_TRUE(panel->missScreenTween && panel->missScreenTween->IsActive());
    EXPECT_EQ(panel->hpTxt->GetText(), "0/3");
    panel->RefreshHp("bad");
    EXPECT_EQ(panel->hpTxt->GetText(), "0/3") << "a text that does not parse is ignored";
    w.world.Step(60);
    EXPECT_TRUE(panel->flyTexts.empty()) << "back to the pool after its rise";

    panel->UpdateFever(100);
    EXPECT_TRUE(panel->isFeverOn);
    panel->UpdateFever(99);
    EXPECT_FALSE(panel->isFeverOn);
    EXPECT_EQ(panel->ferverText->GetText(), "99%");

    panel->ShowCountDown();
    EXPECT_TRUE(panel->countDownPanel->ActiveSelf());
    EXPECT_EQ(panel->countDownText->GetText(), "3");
    w.world.Step(61);
    EXPECT_EQ(panel->countDownText->GetText(), "2");
    w.world.Step(120);
    EXPECT_FALSE(panel->countDownPanel->ActiveSelf());
    engine::DestroyImmediate(go);
}

}  // namespace
}  // namespace screens
