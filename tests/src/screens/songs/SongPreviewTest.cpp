// Song previews through the music player: a song card's toggle asks for its song's preview, plays
// it once the audio is there and turns every other card off; toggled again it stops the preview
// and the background song plays. The song list asks for the chosen song's preview 0.3 s after it
// opens (its card plays it).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/store/Paths.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/SongManager.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/songs/SongItem.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/Wav.h"

namespace screens {
namespace {

// A mono 16-bit WAV of `seconds` of a quiet square wave at 8 kHz.
std::string Wav(int seconds) { return test_support::SquareWav(seconds * 8000, 1000); }

class SongPreviewTest : public ::testing::Test {
protected:
    SongPreviewTest() {
        world.WriteResource("Audio/Music/a.wav", Wav(3));
        world.WriteResource("Audio/Music/c.wav", Wav(3));
        world.WriteResource("Tables/SongsOrder.txt",
                            "x\nSongId\tSortId\tUnlockType\tFile\n1\t10\t0\ta\n3\t30\t0\tc\n");
        data::SongManager::Instance().Reload("SongsOrder");
        data::GameState::SetLastPlaySongId(0);
        player = gameplay::MusicPlayer::Instance();
    }
    ~SongPreviewTest() override {
        ui::WindowRegistry::CloseAll();
        data::GameState::PlaySong.reset();
        engine::Paths::SetResourcesPath({});
        data::SongManager::Instance().Reload();
    }
    SongItem* Card(int songId) {
        auto* card = engine::GameObject::Create("Card" + std::to_string(songId))->AddComponent<SongItem>();
        card->SetData(data::SongManager::Instance().GetItem(songId));
        return card;
    }
    // The clip the song source plays, "" when it plays none.
    std::string Playing() const {
        engine::AudioSource* source = player->SongSource();
        if (source == nullptr || !source->IsPlaying() || !source->Clip()) return {};
        return source->Clip()->Name();
    }
    int Previewed() const { return player->TrySongData() ? player->TrySongData()->SongId : 0; }

    core::testing::TestWorld world;
    gameplay::MusicPlayer* player = nullptr;
};

TEST_F(SongPreviewTest, ACardTogglesItsSongsPreviewThroughTheMusicPlayer) {
    SongItem* first = Card(1);
    SongItem* third = Card(3);
    third->PlayBackgroundMusic();
    EXPECT_EQ(Previewed(), 3);
    EXPECT_TRUE(third->IsPlayingPreview());
    EXPECT_FALSE(first->IsPlayingPreview());
    world.Step(30);  // the running song fades out, then the preview range plays
    EXPECT_EQ(Playing(), "c");

    // The other card takes the preview over.
    first->PlayBackgroundMusic();
    EXPECT_EQ(Previewed(), 1);
    EXPECT_TRUE(first->IsPlayingPreview());
    EXPECT_FALSE(third->IsPlayingPreview());
    world.Step(30);
    EXPECT_EQ(Playing(), "a");

    // Toggled off: no preview, the background song (the first song of the table) plays.
    first->PlayBackgroundMusic();
    EXPECT_EQ(Previewed(), 0);
    EXPECT_FALSE(first->IsPlayingPreview());
    world.Step();
    EXPECT_EQ(Playing(), "a");
    EXPECT_EQ(player->PlayState(), gameplay::MusicPlayState::close);
}

TEST_F(SongPreviewTest, ACardThatGoesTakesItsRunningPreviewWithIt) {
    SongItem* card = Card(3);
    card->PlayBackgroundMusic();
    world.Step(30);
    ASSERT_EQ(Playing(), "c");
    engine::Destroy(&card->GetGameObject());
    world.Step();
    EXPECT_EQ(Previewed(), 0);
    EXPECT_EQ(Playing(), "");
}

TEST_F(SongPreviewTest, TheSongListStartsTheChosenSongsPreviewAfterAThirdOfASecond) {
    world.WriteResource("Prefabs/UI/SongListWnd.json", R"({"name": "SongList"})");
    ui::UIRoot::Instance();
    data::GameState::PlaySong = data::SongManager::Instance().GetItem(3);
    // The list's card of the chosen song plays the preview once its audio is there.
    SongItem* card = Card(3);
    app::GameHelper::OpenWnd<SongListWnd>();
    ASSERT_TRUE(SongListWnd::Exist());
    world.Step(17);
    EXPECT_EQ(Previewed(), 0);
    world.Step(2);
    EXPECT_EQ(Previewed(), 3);
    EXPECT_TRUE(card->IsPlayingPreview());
    world.Step(30);
    EXPECT_EQ(Playing(), "c");
}

TEST_F(SongPreviewTest, WithoutAChosenSongTheSongListPreviewsNothing) {
    world.WriteResource("Prefabs/UI/SongListWnd.json", R"({"name": "SongList"})");
    ui::UIRoot::Instance();
    app::GameHelper::OpenWnd<SongListWnd>();
    world.Step(40);
    EXPECT_EQ(Previewed(), 0);
    EXPECT_EQ(Playing(), "");
}

}  // namespace
}  // namespace screens
