// The level starts as a person starts it: on the shipped first-day start-up the preparation
// window stands over the built level, and a mouse click on its play area, fed through the
// engine's pointer input in the real window, closes the window and starts play once.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/app/LevelScene.h"
#include "src/app/LoadingWnd.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/Strings.h"
#include "src/gameplay/Gamer.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "tests/src/app/WindowFixture.h"

namespace app {
namespace {

class PrepareClick : public testing::WindowFixture {};

TEST_F(PrepareClick, AClickOnThePreparationWindowStartsTheLevelOnce) {
    ASSERT_NE(engine::SceneManager::LoadScene(std::string(core::str::kStartUpSceneName)), nullptr);
    ASSERT_GT(StepUntil([] {
                  gameplay::Gamer* g = gameplay::Gamer::Instance();
                  return g != nullptr && g->CompleteEnterScene && !LevelScene::IsPreparing() && screens::PrepareWnd::Exist();
              },
                        1200),
              0);
    // The loading window of the entry goes first.
    StepUntil([] { return !(LoadingWnd::Exist() && LoadingWnd::IsVisible()); }, 600);
    Step(30);
    ASSERT_TRUE(screens::PrepareWnd::Exist());
    ASSERT_FALSE(gameplay::Gamer::Instance()->isPlaying) << "the level waits for the click";
    int starts = 0;
    core::MessageHandler counted([&starts](core::Message&) { ++starts; });
    core::MessageDispatcher::AddListener(core::EventNames::StartGame, counted, true);
    engine::GameObject* area = screens::PrepareWnd::Instance().tapToPlayArea.Get();
    ASSERT_NE(area, nullptr);
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&area->GetTransform());
    ASSERT_NE(rect, nullptr);
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Halfway up the screen: above the window's bottom panel, on the play area.
    const engine::Vector2 at((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.6f);
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    events->FeedPointer(-1, at, true);
    Step();
    events->FeedPointer(-1, at, false);
    Step();
    // A second click while the window closes starts nothing more.
    events->FeedPointer(-1, at, true);
    Step();
    events->FeedPointer(-1, at, false);
    ASSERT_GT(StepUntil([] { return gameplay::Gamer::Instance()->isPlaying; }, 600), 0);
    Step(60);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(screens::PrepareWnd::Exist());
    core::MessageDispatcher::RemoveListener(core::EventNames::StartGame, counted, true);
}

}  // namespace
}  // namespace app
