// One song's road as a player meets it, headless from the real start-up: the song list filled
// from the shipped table, a card's play button, the preparation window over the built level, the
// level autoplayed to its end, the result screen with what it shows and saves, and its next
// button starting the recommended song.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "src/app/GameHelper.h"
#include "src/app/LevelScene.h"
#include "src/app/MainScript.h"
#include "src/core/CommonUtils.h"
#include "src/core/GameConst.h"
#include "src/core/GameTuning.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SavedValues.h"
#include "src/data/SongManager.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/ScoreManager.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/songs/SongItem.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/WindowRegistry.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"
#include "tests/src/app/FreshStart.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/StepUntil.h"

namespace screens {
namespace {

using data::GameState;

bool LevelEntered() {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    return gamer != nullptr && gamer->CompleteEnterScene && !app::LevelScene::IsPreparing();
}

// The run state the real start-up leaves (the tables marked read, which turns on the advert price
// comparison in the US) put back for the tests after this one in the same process.
struct StartUpStateReset {
    ~StartUpStateReset() {
        app::MainScript::ResetRunState();
        app::GameHelper::ResetRunState();
    }
};

TEST(JourneyTest, FromStartUpThroughALevelToTheNextSong) {
    core::testing::TestWorld world;
    const StartUpStateReset reset;
    app::testing::PrepareFreshStart(world);
    engine::Platform::Ads().Initialize("test");
    // A later day: the start-up opens the song list.
    GameState::SetGameDayofYear(core::CommonUtils::GetDayStamp(data::Now().AddDays(-1)));
    engine::LogCapture log;
    ASSERT_NE(engine::SceneManager::LoadScene(std::string(core::str::kStartUpSceneName)), nullptr);
    const auto filled = [] {
        if (!SongListWnd::Exist()) return false;
        ui::ScrollViewMultiplePrefabs* list = SongListWnd::Instance().SongList();
        return list != nullptr && list->Data() != nullptr && list->Data()->Count() > 0;
    };
    ASSERT_GT(test_support::StepUntil(world, filled, 1200), 0);

    // The first song's card starts its level.
    auto song = data::SongManager::Instance().GetItem(core::GameConst::firstSongId());
    ASSERT_TRUE(song);
    song->SetIsUnLock(1);
    ui::ScrollViewMultiplePrefabs* list = SongListWnd::Instance().SongList();
    SongItem* card = nullptr;
    test_support::StepUntil(world, [&] { return (card = app::testing::VisibleCardOf(*list, song.get())) != nullptr; }, 60);
    ASSERT_NE(card, nullptr);
    card->SetData(song);
    card->m_playBtn->onClick.Invoke();
    ASSERT_GT(test_support::StepUntil(world, [] { return LevelEntered() && PrepareWnd::Exist(); }, 1200), 0);

    // The preparation window stands over the built level; the display waits hidden.
    EXPECT_TRUE(PrepareWnd::IsVisible());
    ASSERT_TRUE(IngameWnd::Exist());
    EXPECT_FALSE(IngameWnd::IsVisible());
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    EXPECT_FALSE(gamer->isPlaying);

    // A tap plays the level, steered by the cheat, to its end and the result screen.
    core::GameTuning::Instance()->SetCheatForRun(true);
    PrepareWnd::Instance().OnTapToPlay();
    ASSERT_GT(test_support::StepUntil(world, [] { return IngameWnd::IsVisible(); }, 600), 0);
    ASSERT_GT(test_support::StepUntil(world, [] { return SettlementWnd::Exist(); }, 60 * 300), 0);
    core::GameTuning::Instance()->SetCheatForRun(false);
    const gameplay::ScoreManager& score = gameplay::ScoreManager::Instance();
    EXPECT_GT(score.Score, 0);
    EXPECT_EQ(song->HighScore(), score.Score) << "the best score saved";
    EXPECT_EQ(song->StarNum(), 3);
    EXPECT_TRUE(song->Played());

    // The result interstitial (a native advert of 45 s here) holds the reveal back; then the
    // stars, the score and the gems follow, and back is enabled.
    SettlementWnd& result = SettlementWnd::Instance();
    const int gemsBefore = GameState::mAccount->Gem();
    world.Step(60);
    EXPECT_EQ(result.CurrentStage(), SettlementWnd::Stage::SetUp);
    EXPECT_EQ(GameState::mAccount->Gem(), gemsBefore);
    test_support::StepUntil(world, [&] { return result.CurrentStage() == SettlementWnd::Stage::Idle; }, 60 * 60);
    EXPECT_EQ(result.CurrentStage(), SettlementWnd::Stage::Idle);
    EXPECT_FALSE(result.BackDisable());
    EXPECT_EQ(GameState::mAccount->Gem(), gemsBefore + result.InitDiamondNum());
    engine::GameObject* scoreTxt = result.Control("ScoreTxt");
    ASSERT_NE(scoreTxt, nullptr);
    EXPECT_EQ(scoreTxt->GetComponent<engine::ui::Text>()->GetText(), std::to_string(score.Score));
    ASSERT_FALSE(result.RecommendedSongs().empty());

    // Next starts the bar's song at normal difficulty.
    SettlementBottom* bottom = result.Bottom();
    ASSERT_NE(bottom, nullptr);
    auto next = bottom->NextSongData();
    ASSERT_TRUE(next);
    EXPECT_EQ(next, result.RecommendedSongs().front());
    next->SetIsUnLock(1);
    bottom->OnNext();
    ASSERT_GT(test_support::StepUntil(world, [&] { return LevelEntered() && GameState::PlaySong == next && PrepareWnd::Exist(); }, 1200),
              0);
    EXPECT_FALSE(GameState::UseExpert);
    EXPECT_FALSE(SettlementWnd::Exist());
    ui::WindowRegistry::CloseAll();
    engine::Runtime::Shutdown();
}

}  // namespace
}  // namespace screens
