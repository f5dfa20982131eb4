/*
 * Runs the song manager's queries and look-ups against the shipped song table and checks which
 * songs each of them gives. Most tests work on the shared manager: they change a song through its
 * setters and then ask again, since the answers follow the song's saved state. The language is set
 * before each test because the hot list is configured by language. The last test builds managers
 * of its own, as the choice of song table is made in the constructor.
 */
#include "src/data/SongManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "src/data/GameState.h"
#include "src/data/SongConfigTable.h"

namespace data {
namespace {

using engine::LogCapture;
using engine::LogChannel;

// A set drops order and repeats, so it suits queries where only membership matters. The hot list
// is compared as a vector instead.
std::set<int> Ids(const SongManager::SongList& songs) {
    std::set<int> ids;
    for (const auto& song : songs) ids.insert(song->SongId);
    return ids;
}

class SongManagerTest : public test::DataTest {
protected:
    // The base set-up runs first, and the language is set on top of what it prepares.
    void SetUp() override {
        test::DataTest::SetUp();
        GameState::SetLanguage("English");
    }
    // The reference is bound when the fixture object is constructed, which is before SetUp runs.
    SongManager& songs = SongManager::Instance();
};

TEST_F(SongManagerTest, QueriesByTab) {
    const auto config = SongConfigTable::Instance().GetItem("English");
    ASSERT_NE(config, nullptr);
    const auto hot = songs.GetTabSongs(SongTab::HOT);
    std::vector<int> hotIds;
    for (const auto& song : hot) hotIds.push_back(song->SongId);
    EXPECT_EQ(hotIds, config->GetHotList()) << "the configured order, not the table order";

    EXPECT_TRUE(songs.GetTabSongs(SongTab::FAVORITE).empty());
    // Any of the values 1 and 2 makes a song a favourite, so both songs have to appear in the tab.
    songs.GetSongBySongId(8012)->SetFevorite(1);
    songs.GetSongBySongId(8003)->SetFevorite(2);
    EXPECT_EQ(Ids(songs.GetTabSongs(SongTab::FAVORITE)), (std::set<int>{8003, 8012}));
    EXPECT_TRUE(songs.GetTabSongs(SongTab::NORMAL).empty());

    for (const auto& song : songs.GetAllHotSong()) EXPECT_EQ(song->RightUpTag, 1);
}

TEST_F(SongManagerTest, QueriesByGenreAndHardness) {
    const auto edm = Ids(songs.GetSongDatasByGenres("EDM"));
    const auto pop = Ids(songs.GetSongDatasByGenres("POP"));
    EXPECT_TRUE(edm.contains(8003) && pop.contains(8003)) << "a song of two genres is found by either";
    EXPECT_FALSE(edm.contains(8002));
    // The holiday genre is dropped as a whole cell: a song of it and another genre stays.
    EXPECT_EQ(songs.GetSongByName("Frost Carousel"), nullptr);
    EXPECT_EQ(Ids(songs.GetSongDatasByGenres("XM")), (std::set<int>{8032}));
    EXPECT_TRUE(Ids(songs.GetSongDatasByGenres("POP")).contains(8032));
    EXPECT_TRUE(songs.GetSongDatasByGenres("TEST").empty());

    for (int hard : {0, 1, 2}) {
        for (const auto& song : songs.GetSongsByHard(hard)) EXPECT_EQ(song->Hard, hard);
    }
    // The overload taking a SongDifficulty is narrower than the one taking an int: HARD gives
    // songs of hardness 2 that are also still locked.
    for (const auto& song : songs.GetSongsByHard(SongDifficulty::HARD)) {
        EXPECT_EQ(song->Hard, 2);
        EXPECT_EQ(song->IsUnLock(), 0);
    }
}

TEST_F(SongManagerTest, QueriesByLock) {
    const auto locked = Ids(songs.GetAlllockSong());
    EXPECT_FALSE(locked.empty());
    EXPECT_FALSE(locked.contains(SongManager::HiddenSongId1));
    EXPECT_FALSE(locked.contains(SongManager::HiddenSongId2));
    EXPECT_TRUE(Ids(songs.GetSongsByHard(0)).contains(SongManager::HiddenSongId1)) << "other queries keep them";
    // Songs of each unlock kind in the shipped table: only those bought by advert or diamonds are
    // offered, never the two hidden ones.
    const std::pair<int, bool> offered[] = {
        {8001, false},  // open
        {8006, true},   // advert
        {8007, true},   // diamonds
        {8029, false},  // no action
        {8251, false},  // hidden, though bought by diamonds
        {8252, false},
    };
    for (const auto& [id, isOffered] : offered) {
        // A song absent from the table would be absent from the offer as well and pass as not
        // offered, so its presence is asserted first.
        ASSERT_NE(songs.GetSongBySongId(id), nullptr) << id;
        EXPECT_EQ(locked.contains(id), isOffered) << id;
    }
    EXPECT_TRUE(songs.HaveDailyUnlockSong());

    // Unlocking one takes it out; today's free song is not offered either.
    const int first = *locked.begin();
    songs.GetSongBySongId(first)->SetIsUnLock(1);
    EXPECT_FALSE(Ids(songs.GetAlllockSong()).contains(first));
    EXPECT_TRUE(Ids(songs.GetAllUnlockSongs()).contains(first));
    // The offer is asked for again, so its smallest id is no longer the song just unlocked. Songs
    // 8006 and 8007 were both offered above, so one is left to take.
    const int second = *Ids(songs.GetAlllockSong()).begin();
    songs.GetSongBySongId(second)->SetisDailyFreeSong(true);
    EXPECT_FALSE(Ids(songs.GetAlllockSong()).contains(second));

    EXPECT_EQ(songs.GetSongsByType(3).size(), 2u);
    EXPECT_TRUE(songs.GetSongsByType(42).empty());
    // Type 0 songs are open from the start and count as unlocked without any saved unlock.
    for (const auto& song : songs.GetSongsByType(0)) EXPECT_EQ(song->IsUnLock(), 1);
}

TEST_F(SongManagerTest, LockedSongsLoseTheirResultsAtStart) {
    const auto song = songs.GetSongBySongId(8006);  // unlocked by an advert
    ASSERT_NE(song, nullptr);
    // The song must need unlocking, because the results are cleared only where a song is still
    // locked.
    ASSERT_NE(song->UnlockType, 0);
    song->SetStarNum(3);
    song->SetHighScore(5000);
    songs.RefreshAllSong();
    EXPECT_EQ(song->StarNum(), 0);
    EXPECT_EQ(song->HighScore(), 0);

    // The unlock has to be saved before the refresh, or the new stars would be cleared like the
    // first ones.
    song->SetIsUnLock(1);
    song->SetStarNum(2);
    songs.RefreshAllSong();
    EXPECT_EQ(song->StarNum(), 2) << "an unlocked song keeps its results";
}

TEST_F(SongManagerTest, LookUpsAnswerNoneOutsideTheTable) {
    LogCapture log;
    EXPECT_EQ(songs.GetSongByIndex(-1), nullptr);
    EXPECT_EQ(songs.GetSongByIndex(songs.GetAllCount()), nullptr);
    EXPECT_EQ(songs.GetSongBySongId(1), nullptr);
    EXPECT_EQ(songs.GetSongByName("No Such Song"), nullptr);
    // Four look-ups failed above, but only two of them count as errors.
    EXPECT_EQ(log.Count(LogChannel::Error), 2);
    ASSERT_NE(songs.GetSongByName("Neon Drift"), nullptr);

    const auto song = songs.GetSongBySongId(8001);
    EXPECT_FLOAT_EQ(song->TryStart, 1.0f) << "an empty preview start reads 1";
    EXPECT_FLOAT_EQ(song->TryEnd, 20.0f);
    // The result is -1 or 1, even for a song compared with itself. Sorting code must not wait for
    // a 0 to detect equal songs.
    EXPECT_EQ(song->CompareTo(*songs.GetSongBySongId(8002)), -1);
    EXPECT_EQ(songs.GetSongBySongId(8002)->CompareTo(*song), 1);
    EXPECT_EQ(song->CompareTo(*song), -1) << "never 0";

    // Results by mode: the expert key while UseExpert is set.
    song->SetHighCombo(40);
    GameState::UseExpert = true;
    EXPECT_EQ(song->HighCombo(), 0);
    song->SetHighCombo(12);
    // Back in normal mode the combo of 40 is unchanged: the 12 was stored under the expert key.
    GameState::UseExpert = false;
    EXPECT_EQ(song->HighCombo(), 40);
}

// The developer's saved table is read at start-up; one that gives no songs is reported once and
// the shipped table is read in its place, the choice left saved.
TEST_F(SongManagerTest, SavedTableAtStartUpAndItsFallback) {
    // Counts the captured lines that hold the fallback message. Each comparison adds 0 or 1.
    const auto fallbackLines = [](const LogCapture& log) {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.text.find("saved song table gave no songs") != std::string::npos;
        return n;
    };
    const std::size_t shipped = songs.TableData().size();
    struct Case {
        std::string saved;
        std::size_t count;
        int lines;
    };
    // SongsLite is a readable table of 5 songs. A missing name and a name with a path in it both
    // end in the shipped table, with one report each.
    const Case cases[] = {{"SongsLite", 5, 0}, {"NoSuchSongs", shipped, 1}, {"../Tables/Songs", shipped, 1}};
    for (const Case& c : cases) {
        // The switch and the name are saved before the manager is built, because its constructor
        // reads them.
        GameState::SetUseReloadSongDataTable(true);
        GameState::SetReloadSongDataTableName(c.saved);
        LogCapture log;
        const SongManager fresh;
        EXPECT_EQ(fresh.TableData().size(), c.count) << c.saved;
        EXPECT_EQ(fallbackLines(log), c.lines) << c.saved;
        EXPECT_TRUE(GameState::UseReloadSongDataTable());
    }
    // The switch is turned off again so that managers built later read the shipped table.
    GameState::SetUseReloadSongDataTable(false);
}

}  // namespace
}  // namespace data
