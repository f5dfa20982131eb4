// The own-song card: playing an imported song hands the level a record of its own.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "src/data/GameState.h"
#include "src/diy/DIYSongItem.h"
#include "src/diy/DiySongPrefsRecord.h"
#include "tests/src/core/TestWorld.h"

namespace diy {
namespace {

TEST(DIYSongItemTest, PlayingLeavesTheCardsRecordAsItWas) {
    core::testing::TestWorld world;
    auto* card = engine::GameObject::Create("Own")->AddComponent<DIYSongItem>();
    DIYSongData song("Intro");
    const int id = DiySongPrefsRecord::GetDIYSongId("Intro");
    song.SongId = id;
    card->SetData(&song);
    card->OnPlayClick();
    EXPECT_EQ(song.SongId, id);
    ASSERT_TRUE(data::GameState::PlaySong);
    EXPECT_NE(data::GameState::PlaySong.get(), &song);
    EXPECT_EQ(data::GameState::PlaySong->SongId, -1);
    EXPECT_EQ(data::GameState::PlaySong->Name, "Intro");
}

}  // namespace
}  // namespace diy
