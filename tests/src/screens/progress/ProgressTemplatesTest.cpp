// Every template of the progression windows and their items loads over the shipped game and lives
// a few frames without an error line about an interface template (a bad field, a missing
// reference or template). The songs window's player model comes from elsewhere and is not checked.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

TEST(ProgressTemplatesTest, EachTemplateLoadsWithoutAnErrorLineAboutATemplate) {
    core::testing::TestWorld world;
    testing::StartShippedGame(world);
    world.Step();
    data::GameState::mAccount = std::make_shared<data::PlayerResources>();
    for (const char* path : {"Prefabs/UI/ChallengePopWnd", "Prefabs/UI/ChallengeWnd", "Prefabs/UI/LevelUpGetItemWnd",
                             "Prefabs/UI/LevelUpGetSongsWnd", "Prefabs/UI/Items/ChallengeSongCard", "Prefabs/UI/Items/ChallengeBottom",
                             "Prefabs/UI/Items/LevelUpScrollItem", "Prefabs/UI/Items/LevelUpCellGroupCard",
                             "Prefabs/UI/Items/LevelUpCellGroupSong"}) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        auto prefab = engine::Resources::Load<engine::Template>(path);
        ASSERT_TRUE(prefab);
        engine::GameObject* made = prefab->Instantiate(nullptr, false);
        ASSERT_NE(made, nullptr);
        world.Step(3);
        for (const auto& line : log.Lines()) {
            if (line.channel == engine::LogChannel::Error && line.text.find("Prefabs/UI/") != std::string::npos) {
                ADD_FAILURE() << line.text;
            }
        }
        engine::Destroy(made);
        world.Step();
    }
    ui::WindowRegistry::CloseAll();
    data::GameState::mAccount.reset();
}

}  // namespace
}  // namespace screens
