// The daily free song: which locked song a day offers (by the stored state and the clock), and
// where the placement puts it in lists of several lengths. Works on the window's singleton
// without a window object.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/data/GameState.h"
#include "src/screens/songs/SongListWnd.h"
#include "tests/src/screens/songs/SongsWorld.h"

namespace screens {
namespace {

using data::GameState;
using engine::DateTime;

// Locked songs (advert) 11..14 with daily_free 1, 5, 5, 0 and SortIds 4, 3, 2, 1; 15 unlocked;
// 16 a locked placeholder with the largest daily_free.
const std::vector<std::string> kSongs = {"11\t4\t1\t\t0\t0\t0\t1", "12\t3\t1\t\t0\t0\t0\t5", "13\t2\t1\t\t0\t0\t0\t5",
                                         "14\t1\t1\t\t0\t0\t0\t0", "15\t5\t0\t\t0\t0\t0\t9", "16\t6\t99\t\t0\t0\t0\t9"};

class DailyFreeSongTest : public ::testing::Test {
protected:
    DailyFreeSongTest() : songs(kSongs) {}
    int Chosen() {
        const auto song = SongListWnd::Instance().GetDailyFreeSongData();
        return song ? song->SongId : 0;
    }
    testing::SongsWorld songs;
};

TEST_F(DailyFreeSongTest, TheChoiceByStoredStateAndClock) {
    const DateTime today(2024, 5, 1);
    struct Case {
        const char* name;
        std::vector<int> pushed;  // songs chosen on earlier days
        int storedId;             // today's stored id before the call
        DateTime stamp;           // the stored day of the choice
        int chosen;
        int storedAfter;
        int yesterdayAfter;       // -1: not written
    } cases[] = {
        // The very first call stamps today and takes the first candidate: not pushed, larger
        // daily_free, smaller SortId (13 before 12 on SortId).
        {"first call", {}, -1, DateTime(2000, 1, 1), 13, 13, -1},
        {"same day", {13}, 13, today, 13, 13, -1},
        {"next day", {13}, 13, today.AddDays(-1), 12, 12, 13},
        {"all pushed", {11, 12, 13, 14}, 14, today.AddDays(-1), 13, 13, 14},
        {"a vanished stored id", {}, 999, today, 13, 13, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id : {11, 12, 13, 14}) songs.Song(id)->SetisDailyPushed(0);
        for (int id : c.pushed) songs.Song(id)->SetisDailyPushed(1);
        GameState::SetDailyFreeSongID(c.storedId);
        GameState::SetLastDayDailyFreeSongID(-1);
        GameState::SetDailyFreeSongTime(c.stamp);
        engine::LogCapture log;
        EXPECT_EQ(Chosen(), c.chosen);
        EXPECT_EQ(GameState::GetDailyFreeSongID(), c.storedAfter);
        EXPECT_EQ(GameState::GetLastDayDailyFreeSongID(), c.yesterdayAfter);
        EXPECT_EQ(songs.Song(c.chosen)->isDailyPushed(), 1);
        EXPECT_EQ(GameState::DailyFreeSongTime().Date(), today);
        EXPECT_EQ(log.Count(engine::LogChannel::Error), c.storedId == 999 ? 1 : 0) << "the lookup names a lost id";
    }
}

TEST_F(DailyFreeSongTest, OneLockedSongIsOfferedButNeverStored) {
    for (int id : {11, 12, 13}) songs.Song(id)->SetIsUnLock(1);
    EXPECT_EQ(Chosen(), 14);
    EXPECT_EQ(Chosen(), 14);
    EXPECT_EQ(GameState::GetDailyFreeSongID(), -1);
    EXPECT_EQ(songs.Song(14)->isDailyPushed(), 0);
    songs.Song(14)->SetIsUnLock(1);
    EXPECT_EQ(Chosen(), 0) << "no locked song: none";
}

TEST_F(DailyFreeSongTest, ThePlacementPutsTheLockedDailySongThirdOrLast) {
    ASSERT_EQ(Chosen(), 13);
    struct Case {
        std::vector<int> in;
        std::vector<int> out;
    } cases[] = {
        {{13, 11, 12, 14, 15}, {11, 12, 13, 14, 15}},
        {{11, 12, 14, 13}, {11, 12, 13, 14}},
        {{13, 11, 12}, {11, 12, 13}},
        {{13, 11}, {11, 13}},
        {{13}, {13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in));
        std::vector<std::shared_ptr<data::SongData>> list;
        for (int id : c.in) {
            list.push_back(songs.Song(id));
            songs.Song(id)->SortId = 100 + id;
            songs.Song(id)->SetisDailyFreeSong(id != 13);  // stale marks are cleared
            songs.Song(id)->SetHighScore(7);
        }
        const auto placed = SongListWnd::Instance().SetSongListData(list);
        std::vector<int> ids;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            ids.push_back(placed[i]->SongId);
            EXPECT_EQ(placed[i]->SortId, static_cast<int>(i) + 1);
            EXPECT_EQ(placed[i]->isDailyFreeSong(), placed[i]->SongId == 13);
            // Locked songs other than the daily one lose their results.
            EXPECT_EQ(placed[i]->HighScore(), placed[i]->SongId == 13 || placed[i]->SongId == 15 ? 7 : 0);
        }
        EXPECT_EQ(ids, c.out);
        EXPECT_EQ(songs.Song(13)->OrignSortID, 113) << "the daily song's place is kept to give back";
    }
    // Another placement the same day (a second tab, a refresh), here over a list with a gap,
    // keeps the place from before the first.
    const auto again = SongListWnd::Instance().SetSongListData({nullptr, songs.Song(11), songs.Song(13)});
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[2], songs.Song(13));
    EXPECT_EQ(songs.Song(13)->OrignSortID, 113);
}

TEST_F(DailyFreeSongTest, TodaysSongUnlockedShowsAsAnOrdinarySong) {
    ASSERT_EQ(Chosen(), 13);
    songs.Song(13)->SetIsUnLock(1);
    songs.Song(13)->SetisDailyFreeSong(true);
    const auto placed = SongListWnd::Instance().SetSongListData({songs.Song(13), songs.Song(11), songs.Song(12)});
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0]->SongId, 13);
    EXPECT_FALSE(placed[0]->isDailyFreeSong());
    EXPECT_EQ(Chosen(), 13) << "it stays today's song";
}

}  // namespace
}  // namespace screens
