// The level-up reward and songs windows from their shipped templates over the shipped level
// table: the listed range and progress by claimed pattern, the claim's hand-over of its cards to
// the songs window, the songs window's rows and its queue of card-unlocked windows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/PlayerResources.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SongManager.h"
#include "src/screens/progress/LevelUpGetItemWnd.h"
#include "src/screens/progress/LevelUpGetSongsWnd.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/screens/shop/CardUnlockedWnd.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

using data::PlayerLevelTable;

// Drives the level-up flow from claim to exit: the reward window claims a level and keeps its
// cards, then gives way to the songs window, which adds the cards to the items and, on confirm,
// opens the queued card windows. The tests meet in shared state: the level table's claimed flags,
// the shop items' card numbers, the songs per level and the queue CardUnlockedWndDic. Tests that
// open the reward window therefore set every level's flag first, and changes to songs and card
// numbers are undone by the test that makes them.
class LevelUpWndsTest : public ::testing::Test {
protected:
    LevelUpWndsTest() {
        testing::StartShippedGame(world);
        world.Step();
        data::GameState::mAccount = std::make_shared<data::PlayerResources>();
        // Entries left by an earlier test would otherwise open card windows when the songs window
        // is confirmed.
        data::ShopItemManager::Instance().CardUnlockedWndDic.clear();
    }
    ~LevelUpWndsTest() override {
        ui::WindowRegistry::CloseAll();
        data::GameState::mAccount.reset();
        data::ShopItemManager::Instance().CardUnlockedWndDic.clear();
    }
    // Player level `level` with the levels for which `claimed` is true claimed.
    static void Levels(int level, const std::function<bool(int)>& claimed) {
        PlayerLevelTable& levels = PlayerLevelTable::Instance();
        levels.SetPlayerLevel(level);
        // Writes the flag of every record, above the player's level too, so nothing from an
        // earlier test shows through.
        for (const auto& record : levels.TableData()) record->SetLevelRewardGet(claimed(record->Lv));
    }
    LevelUpGetItemWndMono& OpenReward() {
        LevelUpGetItemWnd::Instance().Open();
        // The list is read only after two frames. The view belongs to this opening, so callers
        // fetch a new one each time they open the window.
        world.Step(2);
        return *LevelUpGetItemWnd::Instance().View();
    }
    // Index 0 is the top row, which holds the highest level.
    static int ListedLevel(LevelUpGetItemWndMono& view, int index) { return view.m_scroll->Data()->Get(index)->LevelData->Lv; }
    static std::shared_ptr<data::ShopItemData> Item(int index) {
        // An index past the end throws from at(), and a record of another type gives null.
        return std::dynamic_pointer_cast<data::ShopItemData>(data::ShopItemManager::Instance().GetAllShopItems().at(index));
    }

    core::testing::TestWorld world;
};

TEST_F(LevelUpWndsTest, TheListRunsFromTheTopDownToAboveTheHighestClaimedAndCountsTheLastFourRows) {
    struct Case {
        const char* what;
        int level;
        std::function<bool(int)> claimed;
        int rows, lowest;
        float progress;
    };
    // Only the highest claimed level sets the range: with 3 and 5 claimed the list still ends at
    // 6, giving 40 - 5 = 35 rows, and the unclaimed 4 is not listed. Progress is the reached share
    // of the last four rows: at player level 7 the rows 6 to 9 have two reached, so 2 / 4 = 0.5.
    // With only rows 39 and 40 left and both reached it is still 0.5, so the divisor stays 4.
    const Case cases[] = {
        {"nothing claimed", 2, [](int) { return false; }, 40, 1, 0.5f},
        {"1 to 5 claimed", 7, [](int lv) { return lv <= 5; }, 35, 6, 0.5f},
        {"a gap under a claimed level", 7, [](int lv) { return lv == 3 || lv == 5; }, 35, 6, 0.5f},
        {"fewer than four rows", 40, [](int lv) { return lv <= 38; }, 2, 39, 0.5f},
        {"all claimed", 40, [](int) { return true; }, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Levels(c.level, c.claimed);
        LevelUpGetItemWndMono& view = OpenReward();
        // Stops the test here on a mismatch, because the count is used as an index below.
        ASSERT_EQ(view.m_scroll->Data()->Count(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(ListedLevel(view, 0), 40);
            EXPECT_EQ(ListedLevel(view, c.rows - 1), c.lowest);
            // At the end; a list shorter than its viewport reads as its start.
            if (c.rows >= 4) {
                // Position 0 is the end of the list, so the window opens on the lowest unclaimed
                // level.
                EXPECT_NEAR(view.m_scroll->GetNormalizedPosition(), 0.0, 0.01);
            }
        }
        EXPECT_FLOAT_EQ(view.Progress(), c.progress);
        LevelUpGetItemWnd::Instance().Close();
        world.Step();
    }
}

TEST_F(LevelUpWndsTest, ConfirmClaimsTheLowestLevelAndHandsItsCardsOverWhateverTheRowAndWindowDo) {
    // Levels 6 and 7 can both be claimed; the checks below show that one confirm takes 6 alone.
    Levels(7, [](int lv) { return lv <= 5; });
    PlayerLevelTable::Instance().GetItem(6)->SetLevelRewardGet(false);
    LevelUpGetItemWndMono& view = OpenReward();
    view.m_confirmBtn->onClick.Invoke();
    EXPECT_TRUE(PlayerLevelTable::Instance().GetItem(6)->LevelRewardGet());
    EXPECT_FALSE(PlayerLevelTable::Instance().GetItem(7)->LevelRewardGet());
    // With the button hidden, a second touch cannot claim level 7 during the wait.
    EXPECT_FALSE(view.m_confirmBtn->GetGameObject().ActiveSelf());
    ASSERT_TRUE(view.ClaimedCards().has_value());
    // A copy, since the view goes away with its window at the hand-over.
    const ShopItemCards cards = *view.ClaimedCards();  // level 6 grants one grade-B card
    // The claimed row scrolls off before the hand-over.
    view.m_scroll->SetNormalizedPosition(1.0);
    // At 60 frames a second the 1.5 s delay is 90 frames: the window is still there after 89 and
    // gone after 91.
    world.Step(89);
    EXPECT_TRUE(LevelUpGetItemWnd::Exist());
    world.Step(2);  // 1.5 s
    EXPECT_FALSE(LevelUpGetItemWnd::Exist());
    ASSERT_TRUE(LevelUpGetSongsWnd::Exist());
    world.Step();
    LevelUpGetSongsWndMono& songs = *LevelUpGetSongsWnd::Instance().View();
    // Rounds up to full rows of four: 1 card gives 1 row, 5 cards give 2.
    const std::size_t cardRows = (cards.Size() + 3) / 4;
    // Not an exact count, because songs unlocked at the player's level add rows of their own.
    EXPECT_GE(songs.Rows().size(), cardRows);
    for (const auto& [item, count] : cards) EXPECT_EQ(item->GetCardNum, count);
}

TEST_F(LevelUpWndsTest, AnOpenCardWindowHoldsTheHandOverUntilItCloses) {
    Levels(7, [](int lv) { return lv <= 5; });
    LevelUpGetItemWndMono& view = OpenReward();
    app::GameHelper::OpenWnd<CardUnlockedWnd>([] { CardUnlockedWnd::Instance().SetData(Item(0)); });
    view.m_confirmBtn->onClick.Invoke();
    // 120 frames are well past the 90-frame delay, so only the open card window can be holding the
    // hand-over back.
    world.Step(120);
    EXPECT_TRUE(LevelUpGetItemWnd::Exist());
    EXPECT_FALSE(LevelUpGetSongsWnd::Exist());
    CardUnlockedWnd::Instance().View()->Close();
    // One frame after the close is enough, as the delay has already run out.
    world.Step();
    EXPECT_FALSE(LevelUpGetItemWnd::Exist());
    EXPECT_TRUE(LevelUpGetSongsWnd::Exist());
}

TEST_F(LevelUpWndsTest, SongsWindowMakesRowsOfFourAndAddsTheCards) {
    // The player's level has to match the key 9 under which each case puts its songs below.
    PlayerLevelTable::Instance().SetPlayerLevel(9);
    const auto& all = data::SongManager::Instance().TableData();
    // A copy of the whole table; each case starts from it and the test puts it back at the end.
    auto saved = data::SongManager::Instance().LevelSongDataDic();
    struct Case {
        int cards, songs;
        std::size_t rows;
    };
    // Cards and songs fill separate rows of four: 5 cards and 9 songs need 2 + 3 = 5 rows, 8 and 4
    // need 2 + 1 = 3.
    for (const Case c : {Case{4, 0, 1}, Case{5, 9, 5}, Case{8, 4, 3}, Case{0, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.cards << " cards, " << c.songs << " songs");
        auto levels = saved;
        // The song table must hold at least nine songs for the largest case.
        levels[9] = data::SongManager::SongList(all.begin(), all.begin() + c.songs);
        data::SongManager::Instance().SetLevelSongDataDic(levels);
        ShopItemCards cards;
        std::vector<int> before;
        for (int i = 0; i < c.cards; ++i) {
            cards.Insert(Item(i), 2);
            // Noted before the window opens, since SetData adds the cards to the items.
            before.push_back(Item(i)->CurrentCardNum());
        }
        app::GameHelper::OpenWnd<LevelUpGetSongsWnd>([&] { LevelUpGetSongsWnd::Instance().SetData(cards); });
        LevelUpGetSongsWndMono& view = *LevelUpGetSongsWnd::Instance().View();
        ASSERT_EQ(view.Rows().size(), c.rows);
        for (int i = 0; i < c.cards; ++i) EXPECT_EQ(Item(i)->CurrentCardNum(), before[static_cast<std::size_t>(i)] + 2);
        // Titles on the first row of each kind only.
        const std::size_t cardRows = static_cast<std::size_t>((c.cards + 3) / 4);
        for (std::size_t k = 0; k < view.Rows().size(); ++k) {
            auto* row = view.Rows()[k]->GetGameObject().GetComponent<ILevelUpCellGroup>();
            ASSERT_NE(row, nullptr);
            // With 5 cards and 9 songs the card rows are 0 and 1, so the titles stand on rows 0
            // and 2. With 4 cards and no songs, cardRows is 1 and only row 0 exists to carry one.
            EXPECT_EQ(row->m_titleRts->GetGameObject().ActiveSelf(), k == 0 || k == cardRows) << k;
        }
        if (!view.Rows().empty()) {
            // Each row slides in from 390 to the left at 1900 a second.
            engine::ui::RectTransform& first = *view.Rows()[0];
            // After this frame the row is still at its start, 390 short of its place. At 60 frames
            // a second it moves about 31.7 a frame: 12 frames cover 380, and the 13th would
            // overshoot and must stop exactly at rest.
            world.Step();
            const float rest = first.AnchoredPosition().x + 390.0f;
            world.Step(12);
            EXPECT_LT(first.AnchoredPosition().x, rest);
            world.Step();
            EXPECT_FLOAT_EQ(first.AnchoredPosition().x, rest);
            world.Step();
            // Four cards or songs fit their row side by side.
            for (const auto& row : view.Rows()) {
                engine::Vector3 rowCorners[4];
                row->GetWorldCorners(rowCorners);
                for (int e = 0; e < row->ChildCount(); ++e) {
                    auto* entry = dynamic_cast<engine::ui::RectTransform*>(row->GetChild(e));
                    // Children without a rectangle and hidden ones take no room in the row.
                    if (entry == nullptr || !entry->GetGameObject().ActiveSelf()) continue;
                    engine::Vector3 corners[4];
                    entry->GetWorldCorners(corners);
                    // Corner 0 gives the left edge, 2 the right and 1 the top; 0.01 allows for
                    // rounding.
                    EXPECT_GE(corners[0].x, rowCorners[0].x - 0.01f) << e;
                    EXPECT_LE(corners[2].x, rowCorners[2].x + 0.01f) << e;
                    EXPECT_LE(corners[1].y, rowCorners[1].y + 0.01f) << e;
                }
            }
        }
        // The items are shared with the other tests, so the two cards added to each are taken
        // back.
        for (int i = 0; i < c.cards; ++i) Item(i)->SetCurrentCardNum(before[static_cast<std::size_t>(i)]);
        LevelUpGetSongsWnd::Instance().Close();
        world.Step();
    }
    data::SongManager::Instance().SetLevelSongDataDic(saved);
}

TEST_F(LevelUpWndsTest, ConfirmOpensQueuedCardWindowsBestGradeAndLastQueuedFirstThenLeaves) {
    // A reference to the live queue, so its emptying can be seen at the end.
    auto& queue = data::ShopItemManager::Instance().CardUnlockedWndDic;
    const auto a1 = Item(0), a2 = Item(1), s1 = Item(2);
    // Grade S goes before A, and within a grade the last entry goes first, so the windows come as
    // s1, a2, a1.
    queue["A"] = {a1, a2};
    queue["S"] = {s1};
    // Must exist before the window opens to catch what the opening logs.
    engine::LogCapture log;
    app::GameHelper::OpenWnd<LevelUpGetSongsWnd>();
    world.Step(2);
    EXPECT_TRUE(log.Contains("no player model"));
    LevelUpGetSongsWndMono& view = *LevelUpGetSongsWnd::Instance().View();
    // While cards are queued, confirm opens the first of them and does not leave.
    view.OnClickConfirm();
    ASSERT_TRUE(CardUnlockedWnd::Exist());
    EXPECT_EQ(CardUnlockedWnd::Instance().View()->Record(), s1);
    // Closing one card window brings up the next within a frame, with no further confirm.
    for (const auto& next : {a2, a1}) {
        CardUnlockedWnd::Instance().View()->Close();
        world.Step();
        ASSERT_TRUE(CardUnlockedWnd::Exist());
        EXPECT_EQ(CardUnlockedWnd::Instance().View()->Record(), next);
    }
    CardUnlockedWnd::Instance().View()->Close();
    world.Step();
    EXPECT_TRUE(queue.empty());
    // The last card window does not take the songs window with it; leaving needs another confirm,
    // now that the queue is empty.
    EXPECT_TRUE(LevelUpGetSongsWnd::Exist());
    view.OnClickConfirm();
    world.Step();
    EXPECT_FALSE(LevelUpGetSongsWnd::Exist());
    EXPECT_TRUE(data::GameState::IsUnlockNewSongBackToSongListWnd);
    // The flag is static and would carry over into later tests.
    data::GameState::IsUnlockNewSongBackToSongListWnd = false;
}

}  // namespace
}  // namespace screens
