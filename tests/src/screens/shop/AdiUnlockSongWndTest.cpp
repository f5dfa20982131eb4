// The advert song-unlock window from its shipped template: its cover piece shows the song offered,
// and its opening and closing are announced to the revive count-down.

#include <gtest/gtest.h>

#include <memory>

#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/SpriteManager.h"
#include "src/screens/shop/AdiUnlockSongWndMono.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Takes one window through opening, a change of song and closing in a started game, and counts its
// two announcements with listeners held by the fixture. The constructor waits for the cover atlas
// before it listens, because the test compares real sprites. The handlers write to the fixture's
// counters, so the destructor removes them before those members go.
class AdiUnlockSongWndTest : public ::testing::Test {
protected:
    AdiUnlockSongWndTest() {
        testing::StartShippedGame(world);
        sprites = data::SpriteManager::Instance();
        // Stops after ten frames or as soon as the atlas is there. A null manager skips the wait;
        // the test's first two assertions report either failure.
        for (int i = 0; i < 10 && sprites != nullptr && !sprites->m_coverSpriteAtlas; ++i) world.Step();
        core::MessageDispatcher::AddListener(core::EventNames::OpenAdiUnlockWnd, opened, true);
        core::MessageDispatcher::AddListener(core::EventNames::CloseAdiUnlockWnd, closed, true);
    }
    ~AdiUnlockSongWndTest() override {
        core::MessageDispatcher::RemoveListener(core::EventNames::OpenAdiUnlockWnd, opened, true);
        core::MessageDispatcher::RemoveListener(core::EventNames::CloseAdiUnlockWnd, closed, true);
        // Runs after the listeners are gone, so a window closed here no longer adds to closings.
        ui::WindowRegistry::CloseAll();
    }

    core::testing::TestWorld world;
    data::SpriteManager* sprites = nullptr;
    int openings = 0;
    int closings = 0;
    // Kept as members because the same handler object goes to both AddListener and RemoveListener.
    core::MessageHandler opened = core::MessageHandler([this](core::Message&) { ++openings; });
    core::MessageHandler closed = core::MessageHandler([this](core::Message&) { ++closings; });
};

TEST_F(AdiUnlockSongWndTest, TheCoverPieceShowsTheSongAndTheWindowAnnouncesItsOpeningAndClosing) {
    ASSERT_NE(sprites, nullptr);
    ASSERT_TRUE(sprites->m_coverSpriteAtlas) << "the shipped covers load";
    auto song = std::make_shared<data::SongData>();
    song->Name = "Neon Drift";
    song->Author = "Kiro Vale";
    song->Cover = "10001";
    app::GameHelper::OpenWnd<AdiUnlockSongWnd>([song] { AdiUnlockSongWnd::Instance().SetSongData(song); });
    world.Step();
    ASSERT_TRUE(AdiUnlockSongWnd::Exist());
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(closings, 0);

    AdiUnlockSongWndMono* view = AdiUnlockSongWnd::Instance().View();
    ASSERT_NE(view, nullptr);
    SongCD* cd = view->m_songCD.Get();
    ASSERT_NE(cd, nullptr) << "the template carries its cover piece";
    // Shared pointers compare by address, so the piece must hold this very song and not an equal
    // copy.
    EXPECT_EQ(cd->SongData(), song);
    EXPECT_EQ(cd->m_songNameTxt->GetText(), "Neon Drift");
    EXPECT_EQ(cd->m_AuthorTxt->GetText(), "Kiro Vale");
    ASSERT_NE(cd->m_songImg->GetSprite(), nullptr);
    EXPECT_EQ(cd->m_songImg->GetSprite()->Name(), "10001");

    // Another song replaces all three; no song is stored and leaves the last one shown.
    auto other = std::make_shared<data::SongData>();
    other->Name = "Paper Lanterns";
    other->Author = "Mossy Signal";
    other->Cover = "20000";
    cd->SetSongData(other);
    EXPECT_EQ(cd->m_songNameTxt->GetText(), "Paper Lanterns");
    EXPECT_EQ(cd->m_AuthorTxt->GetText(), "Mossy Signal");
    // Cover 20000 ends in the default sprite, while 10001 above gave a sprite of its own name.
    EXPECT_EQ(cd->m_songImg->GetSprite(), sprites->m_defaultCoverSprite);
    cd->SetSongData(nullptr);
    EXPECT_EQ(cd->SongData(), nullptr);
    EXPECT_EQ(cd->m_songNameTxt->GetText(), "Paper Lanterns");

    // The close goes through the button, and one frame passes before the window is expected to be
    // gone.
    view->m_closeBtn->onClick.Invoke();
    world.Step();
    EXPECT_FALSE(AdiUnlockSongWnd::Exist());
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace screens
