// The fail mask of the shipped in-game window: the fail sequence hides the window that holds it,
// and the player still sees it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "LevelFixture.h"
#include "src/gameplay/GameFailMask.h"
#include "src/screens/ingame/IngameWnd.h"

namespace gameplay {
namespace {

class FailMaskTest : public testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/resources/Prefabs/UI/IngameWnd.json");
        std::stringstream text;
        text << in.rdbuf();
        world->WriteResource("Prefabs/UI/IngameWnd.json", text.str());
    }
};

TEST_F(FailMaskTest, AFailureShowsTheMaskOverTheHiddenWindowAndItGoesHomeAfter) {
    core::GameTuning::Instance()->SetCheatForRun(false);
    Build(testing::Table({{1, 1000, 90.0f}, {1, 5000, 90.0f}}));
    ASSERT_TRUE(screens::IngameWnd::Exist());
    screens::IngameWnd& wnd = screens::IngameWnd::Instance();
    GameFailMask* mask = wnd.GameFailMask();
    ASSERT_NE(mask, nullptr);
    engine::Transform* home = mask->GetTransform().Parent();
    Start();
    ScoreManager::Instance().HP = 1;  // the first miss fails
    world->Step(70);                  // the row at 1 s is missed
    ASSERT_EQ(ScoreManager::Instance().HP, 0);
    EXPECT_FALSE(gamer->isPlaying);
    EXPECT_FALSE(wnd.WndObject()->ActiveInHierarchy());  // the window hides for the sequence
    EXPECT_TRUE(mask->GetGameObject().ActiveInHierarchy());
    world->Step(30);
    EXPECT_TRUE(mask->GetGameObject().ActiveInHierarchy());  // pulsing, still seen
    world->Step(60);                                          // past the 1.5 s
    EXPECT_FALSE(mask->GetGameObject().ActiveSelf());
    EXPECT_EQ(mask->GetTransform().Parent(), home);
}

}  // namespace
}  // namespace gameplay
