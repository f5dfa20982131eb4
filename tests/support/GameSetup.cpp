// Linked into every test of the game: registers the game's component types before the first test,
// as the game's start does, so templates of a test can name any of them.
#include <gtest/gtest.h>

#include "src/GameTypes.h"

namespace {

class GameSetup : public ::testing::Environment {
public:
    void SetUp() override { game::RegisterComponentTypes(); }
};

[[maybe_unused]] ::testing::Environment* const g_gameSetup = ::testing::AddGlobalTestEnvironment(new GameSetup);

}  // namespace
