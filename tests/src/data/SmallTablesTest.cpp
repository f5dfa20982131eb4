// Rules of the smaller managers and helpers: levels, advert switches, challenge songs,
// achievements, holidays, channels, sign-in order, CSV grids and text tests.

#include <gtest/gtest.h>

#include <memory>

#include "DataTestSupport.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "src/data/AchievementTable.h"
#include "src/data/AdConfigTable.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/ChannelTable.h"
#include "src/data/CsvGridReader.h"
#include "src/data/CyrillicText.h"
#include "src/data/GameState.h"
#include "src/data/HolidayTable.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/PlayerResources.h"
#include "src/data/SceneTable.h"
#include "src/data/SignRewardTable.h"
#include "src/data/SkinHelper.h"
#include "src/data/SongData.h"

namespace data {
namespace {

using engine::DateTime;
using engine::LogCapture;
using engine::LogChannel;
using test::MakeEngine;

// The UTC wall clock of `utc` as a local date-time, for a stepped clock.
DateTime LocalOf(const DateTime& utc) { return DateTime::FromUnixSeconds(utc.ToUnixSecondsUtc()); }

// Adds nothing to DataTest and serves to give these tests a suite name of their own.
class SmallTablesTest : public test::DataTest {};

TEST_F(SmallTablesTest, LevelsRiseWithStarsUpTo39) {
    PlayerLevelTable& levels = PlayerLevelTable::Instance();
    EXPECT_EQ(levels.PlayerLevel(), 1);
    // The thresholds are read from the loaded records, so the checks follow the table's data and
    // need no star counts written here.
    const int need3 = levels.GetItem(3)->LvUpNum;
    levels.SetLevelByStar(need3);
    EXPECT_EQ(levels.PlayerLevel(), 3);
    levels.SetLevelByStar(need3 - 1);
    EXPECT_EQ(levels.PlayerLevel(), 3) << "the level never goes down";
    EXPECT_EQ(levels.NextLevelNeedStar(), levels.GetItem(4)->LvUpNum);

    levels.SetPlayerLevel(39);
    levels.SetLevelByStar(1000000);
    EXPECT_EQ(levels.PlayerLevel(), 39) << "levels beyond 39 are never counted";
    // At the highest level there is no next record to take a threshold from, and the answer is 0.
    levels.SetPlayerLevel(levels.MaxLevel());
    EXPECT_EQ(levels.NextLevelNeedStar(), 0);

    // Reward pairs: kinds and amounts by position; a pair with a bad part is skipped.
    struct Case {
        // Kinds and amounts are matched by position: kind 1 is Flash and kind 2 is Diamond. In
        // "1|2|3" with "10|50" the third kind has no amount, so two pairs remain.
        const char* kinds;
        const char* amounts;
        std::vector<std::pair<LevelRewardType, int>> expected;  // in the record's order
    } cases[] = {
        {"1|2", "10|50", {{LevelRewardType::Flash, 10}, {LevelRewardType::Diamond, 50}}},
        {"2|1", "50|10", {{LevelRewardType::Diamond, 50}, {LevelRewardType::Flash, 10}}},
        {"1|x", "10|50", {{LevelRewardType::Flash, 10}}},
        {"1|2|3", "10|50", {{LevelRewardType::Flash, 10}, {LevelRewardType::Diamond, 50}}},
    };
    const auto root = UseFixtureResources();
    for (const Case& c : cases) {
        // The file is rewritten for each case and a new table is built after it, because the
        // constructor does the reading.
        test::WriteFile(root / "Tables/PlayerLevels.txt",
                        std::string("x\nLv\tLvUpNum\tLvRewardType\tLvRewardNum\n2\t5\t") + c.kinds + "\t" + c.amounts + "\n");
        const PlayerLevelTable table;
        ASSERT_EQ(table.GetAllCount(), 1);
        const auto& rewards = table.GetItem(2)->LvRewardDic;
        // Copying the rewards into a vector makes order part of the comparison: "2|1" has to list
        // Diamond before Flash.
        const std::vector<std::pair<LevelRewardType, int>> listed(rewards.begin(), rewards.end());
        EXPECT_EQ(listed, c.expected) << c.kinds;
    }
    LogCapture log;
    // A repeated kind is treated more strictly than an unreadable part. The bad part costs only
    // its own pair, while "1|1" leaves the whole table without records.
    test::WriteFile(root / "Tables/PlayerLevels.txt", "x\nLv\tLvUpNum\tLvRewardType\tLvRewardNum\n2\t5\t1|1\t10|20\n");
    EXPECT_EQ(PlayerLevelTable().GetAllCount(), 0);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "level reward kind given twice: level 2 (kind 1)"));
}

TEST_F(SmallTablesTest, DefaultSceneIsUnlockedOnTheWay) {
    // No scene has been saved by this test yet, so this reads the default.
    const int scene = GameState::SelectedScene();
    const auto record = SceneTable::Instance().GetItem(scene);
    ASSERT_NE(record, nullptr) << "the default scene is a scene of the table";
    EXPECT_TRUE(record->IsUnlock());
    // The preference is written directly, which shows that SelectedScene reads the saved value at
    // each call and holds no earlier answer.
    engine::Prefs::SetInt(str::kGsSelectedScene, 4);
    EXPECT_EQ(GameState::SelectedScene(), 4);
}

TEST_F(SmallTablesTest, AdvertSwitchesReadTheirRecords) {
    AdConfigTable& adverts = AdConfigTable::Instance();
    const auto root = UseFixtureResources();
    // Fever (7020) on, shown 8 s, full at 4; perfect area (7021) 35 %; settlement advert (7003) every 45 s.
    test::WriteFile(root / "Tables/AdConfigChosen.txt",
                    "x\nId\tCanOpenAd\tcd\tShowTime\n7020\t1\t4\t8\n7021\t0\t0\t35\n7003\t1\t45\t0\n");
    adverts.Reload("AdConfigChosen");
    EXPECT_TRUE(GameState::FeverSwitch());
    EXPECT_FLOAT_EQ(GameState::FeverTime(), 8.0f);
    // ShowTime is a percentage in this record, so 35 becomes 0.35. The value is read although
    // CanOpenAd of 7021 is 0.
    EXPECT_FLOAT_EQ(GameState::PerfectAreaRatio(), 0.35f);
    EXPECT_FALSE(GameState::UseRingSwitch());
    EXPECT_EQ(adverts.AdiCDSettlement(), 45);
    // Progress is the count over the cd of record 7020: 3 of 4 gives 0.75.
    GameState::SetcurFeverCount(3);
    EXPECT_FLOAT_EQ(GameState::FeverProgress(), 0.75f);

    // A table without a positive fever count gives no fever progress rather than a division by 0.
    test::WriteFile(root / "Tables/AdConfigNoFever.txt", "x\nId\tCanOpenAd\tcd\tShowTime\n7020\t1\t0\t8\n");
    adverts.Reload("AdConfigNoFever");
    GameState::SetcurFeverCount(5);
    EXPECT_FLOAT_EQ(GameState::FeverProgress(), 0.0f);
    // The table is the shared instance and would keep the fixture's records. The last fixture has
    // no 7003, so finding that id shows that the reload without a name replaced them.
    engine::Paths::SetResourcesPath({});
    adverts.Reload();
    ASSERT_TRUE(adverts.ContainsItem(7003));

    LogCapture log;
    // Slot answers an unknown id with a record of zeros and not with null, so callers can read the
    // fields without a check. The second look-up of 7999 must leave the error count at 1.
    const AdSlotData& missing = adverts.Slot(7999);
    EXPECT_EQ(missing.CanOpenAd, 0);
    EXPECT_EQ(missing.cd, 0);
    adverts.Slot(7999);
    EXPECT_EQ(log.Count(LogChannel::Error), 1) << "logged once";
}

TEST_F(SmallTablesTest, ChallengeSongsUnlockByStarsAndRotateWeekly) {
    ChallengeSongTable challenges;
    const auto first = challenges.FirstSongDataChallenge();
    ASSERT_NE(first, nullptr);
    // The records form a chain through plain pointers to one another, so they may be followed only
    // while the table that holds the records exists. The last record has neither a successor nor a
    // reward.
    EXPECT_EQ(first->NextSongDataChallenge, challenges.GetItem(20002).get());
    ASSERT_NE(first->CurrentChallengeRewardData, nullptr);
    const auto last = challenges.GetAllItem().back();
    EXPECT_EQ(last->NextSongDataChallenge, nullptr);
    EXPECT_EQ(last->CurrentChallengeRewardData, nullptr);
    // This list runs from the highest SortId to the lowest. Only its two ends are compared here.
    EXPECT_GE(challenges.SongDataBySortRevList.front()->SortId, challenges.SongDataBySortRevList.back()->SortId);

    GameState::InitAllData();
    // The total is set to exactly what the first song needs, so reaching the number is enough to
    // unlock it, and 20002 must stay locked.
    GameState::mAccount->SetTotalStar(first->Stars);
    challenges.CheckUnlockNewChallengeSong();
    EXPECT_TRUE(first->IsChallengeSongUnLock());
    EXPECT_FALSE(challenges.GetItem(20002)->IsChallengeSongUnLock());
    EXPECT_TRUE(challenges.UnlockNewChallengeSong());
    EXPECT_TRUE(first->IsChallengeStarsAttach());

    {
        // The clock stands one minute before the Sunday refresh at 07:00 UTC, and the time left
        // still counts as 1. Each engine has a block of its own, so it is destroyed before the
        // next one is made.
        auto engine = MakeEngine(LocalOf(DateTime(2025, 6, 8, 6, 59, 0)));  // a Sunday, UTC
        EXPECT_EQ(challenges.LeftRefreshTime(), 1);
    }
    {
        auto engine = MakeEngine(LocalOf(DateTime(2025, 6, 10, 12, 0, 0)));  // Tuesday
        // The saved date is removed so that the answer depends on the weekday alone. With Sunday
        // as 0, Tuesday is 2, which leaves 5 days.
        engine::Prefs::DeleteKey(str::kKeyChallengeRefreshDate);
        EXPECT_EQ(challenges.LeftRefreshTime(), 7 - 2);
    }
    // Sunday from 07:00 UTC, with the week begun on the Sunday before: each refresh clears the
    // weekly bests and moves the current song on, round the chain.
    auto engine = MakeEngine(LocalOf(DateTime(2025, 6, 8, 8, 0, 0)));
    // A weekly best is stored beforehand so that the check after the loop can see it cleared.
    challenges.GetItem(20003)->SetHighScore_Weekly(900);
    std::vector<int> order;
    for (int i = 0; i < 7; ++i) {
        // A refresh uses up the week, so the date is set back before each round. Without this only
        // the first of the seven calls would move the song, as the last check of this test shows.
        engine::Prefs::SetString(str::kKeyChallengeRefreshDate, "06/01/2025");
        challenges.RefreshSongId();
        order.push_back(challenges.CurrentChallengeSongId());
    }
    // The start is 20001. Five refreshes lead to 20006, the sixth wraps round to 20001 and the
    // seventh gives 20002 again.
    EXPECT_EQ(order, (std::vector<int>{20002, 20003, 20004, 20005, 20006, 20001, 20002}));
    EXPECT_EQ(challenges.GetItem(20003)->HighScore_Weekly(), 0);
    challenges.RefreshSongId();
    EXPECT_EQ(challenges.CurrentChallengeSongId(), 20002) << "no refresh within the week";
}

TEST_F(SmallTablesTest, ChallengeWeekBegunInDecemberEndsInJanuary) {
    ChallengeSongTable challenges;
    auto engine = MakeEngine(LocalOf(DateTime(2024, 1, 7, 8, 0, 0)));  // a Sunday, UTC
    // Both dates are Sundays one week apart, with the new year between them. Comparing days of the
    // year would go wrong here, since 365 is greater than 7.
    engine::Prefs::SetString(str::kKeyChallengeRefreshDate, "12/31/2023");
    const int before = challenges.CurrentChallengeSongId();
    // This query has a side effect: when the week is over it answers 0 and saves the new week's
    // date, so the same call then answers 7.
    EXPECT_EQ(challenges.LeftRefreshTime(), 0);
    EXPECT_EQ(engine::Prefs::GetString(str::kKeyChallengeRefreshDate, ""), "01/07/2024");
    EXPECT_EQ(challenges.LeftRefreshTime(), 7) << "refreshed for this week";
    // The query above has already used up this week's refresh, so the old date has to be put back
    // before RefreshSongId can act.
    engine::Prefs::SetString(str::kKeyChallengeRefreshDate, "12/31/2023");
    challenges.RefreshSongId();
    EXPECT_NE(challenges.CurrentChallengeSongId(), before);
}

TEST_F(SmallTablesTest, AchievementsAreReachedOncePerSongAndMode) {
    const auto root = UseFixtureResources();
    test::WriteFile(root / "Tables/Achievements.txt",
                    "x\nId\tAwardId\tAwardNum\tNameKey\tNeedNum\n1001\t2\t50\tk\t0.9\n1002\t2\t30\tk\t2\n");
    AchievementTable achievements;
    SongData song;
    song.SongId = 8100;
    song.SetRingCount(100);
    // With 100 rings and a need of 0.9, a combo of 89 gives 0.89 and falls short. A combo of 90
    // gives exactly 0.9, which is enough.
    song.SetHighCombo(89);
    achievements.CheckAchievementReach(1001, song);
    EXPECT_FALSE(achievements.GetItem(1001)->GetReach(song));
    song.SetHighCombo(90);
    achievements.CheckAchievementReach(1001, song);
    EXPECT_TRUE(achievements.GetItem(1001)->GetReach(song));
    GameState::UseExpert = true;
    EXPECT_FALSE(achievements.GetItem(1001)->GetReach(song)) << "expert mode has its own flag";
    // UseExpert is global state. Left on, it would make the checks below work with the expert
    // flags.
    GameState::UseExpert = false;

    song.SetStarNum(2);
    // The need of 1002 is 2, so the check is made twice with a two-star result. The counter is
    // read after that, and a third call must not raise it.
    achievements.CheckAchievementReach(1002, song);
    achievements.CheckAchievementReach(1002, song);
    EXPECT_TRUE(achievements.GetItem(1002)->GetReach(song));
    const int counted = engine::Prefs::GetInt(str::kKeyTwoStarPlays, 0);
    achievements.CheckAchievementReach(1002, song);
    EXPECT_EQ(engine::Prefs::GetInt(str::kKeyTwoStarPlays, 0), counted) << "a reached achievement counts no more";

    // An id not in the table changes nothing and is no error.
    LogCapture log;
    achievements.CheckAchievementReach(4242, song);
    EXPECT_EQ(achievements.GetItem(4242), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(str::kKeyTwoStarPlays, 0), counted);
    EXPECT_EQ(log.Count(LogChannel::Error), 0);
}

TEST_F(SmallTablesTest, HolidaysOpenFromTheirTime) {
    const auto root = UseFixtureResources();
    // Holiday 1 is switched on and has no close time, holiday 2 is long past its open time but
    // switched off, and holiday 3 has an open time that is no date.
    test::WriteFile(root / "Tables/Holidays.txt",
                    "x\nId\tOpen\tOpenTime\tCloseTime\n1\t1\t12/01/2025 00:00:00\t\n2\t0\t01/01/2000 00:00:00\t\n"
                    "3\t1\tsoon\t\n");
    HolidayTable holidays;
    // The clock starts one minute before holiday 1 opens. The step of 120 seconds takes it to
    // 00:01 on 1 December.
    auto engine = MakeEngine(DateTime(2025, 11, 30, 23, 59, 0));
    EXPECT_FALSE(holidays.IsExceedHolidayDate(1));
    engine->Step(120.0f);
    EXPECT_TRUE(holidays.IsExceedHolidayDate(1));
    EXPECT_FALSE(holidays.IsExceedHolidayDate(2)) << "a holiday switched off is never reached";
    // An id that is not in the table counts as not reached.
    EXPECT_FALSE(holidays.IsExceedHolidayDate(9));
    LogCapture log;
    EXPECT_FALSE(holidays.IsExceedHolidayDate(3));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "holiday open time unreadable: holiday 3"));
    // Being past the open time is not enough for IsHolidayOpen: holiday 1 has been reached by now,
    // and the answer is still false.
    EXPECT_FALSE(holidays.IsHolidayOpen(1));
}

TEST_F(SmallTablesTest, ChannelIsDrawnOnceARun) {
    const auto root = UseFixtureResources();
    test::WriteFile(root / "Tables/Channels.txt", "x\nId\tName\tPercent\tPercentOldUser\n1\ta\t0.2\t0\n2\tb\t0.3\t1\n");
    // The shares add up to 0.2 and then 0.5, so a draw of 1 passes both records and the fallback
    // has to choose.
    engine::Random::SetGenerator([] { return 0xFFFFFFFFu; });  // draws 1: above every running sum
    ChannelTable channels;
    EXPECT_EQ(channels.GetChannel(), "a") << "shares that never reach the draw give the first record";
    engine::Random::SetGenerator([] { return 0u; });
    EXPECT_EQ(channels.GetChannel(), "a") << "no second draw in one run";
    // The generator is set through a static call and outlives this test, so the fixed one is taken
    // out again.
    engine::Random::SetGenerator(nullptr);
}

TEST_F(SmallTablesTest, SmallHelpers) {
    // A part that is no number, or is empty, reads as 0 and is not dropped, so the later values
    // keep their positions.
    EXPECT_EQ(SkinHelper::IntArray("12|x|7"), (std::vector<int>{12, 0, 7}));
    EXPECT_EQ(SkinHelper::IntArray("3||4"), (std::vector<int>{3, 0, 4}));
    SceneData scene;
    scene.ObstacleNames = "a|b||";
    // Empty names are kept too: the two trailing separators give two empty entries.
    EXPECT_EQ(scene.Obstacles(), (std::vector<std::string>{"a", "b", "", ""}));

    const auto sorted = SignRewardTable::Instance().GetSortItems();
    // Equal neighbours are allowed, so the order is by day but two records may share one.
    for (std::size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(sorted[i - 1]->Day, sorted[i]->Day);

    // The values come from the column headed Time, wherever it stands: third in this
    // comma-separated text, first in the tab-separated one below.
    const auto values = CsvGridReader::NoteConfig("Index,Name,Time\n1,a,250\n2,b,500\n");
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(*values, (std::vector<int>{250, 500, 0})) << "the empty last line reads 0";
    const auto byName = CsvGridReader::NoteConfig("Time\tName\n100\tx\n");
    ASSERT_TRUE(byName.has_value());
    EXPECT_EQ(*byName, (std::vector<int>{100, 0}));
    LogCapture log;
    // A Time cell with text that is no number fails the whole grid, unlike the empty last line,
    // which reads 0.
    EXPECT_FALSE(CsvGridReader::NoteConfig("a,b,Time\n1,2,late\n").has_value());
    // The cells keep their quotes, and doubled quotes stay doubled. A comma splits unless a closed
    // pair of quotes surrounds it, so the unclosed "open,b is cut in two. Text between a closing
    // quote and the next comma is dropped, and an empty line is one empty cell.
    struct CsvCase {
        const char* line;
        std::vector<std::string> cells;
    } csv[] = {
        {"a,\"b,c\",,d", {"a", "\"b,c\"", "", "d"}},
        {"", {""}},
        {"a,", {"a", ""}},
        {"\"say \"\"hi\"\"\",x", {"\"say \"\"hi\"\"\"", "x"}},
        {"\"open,b", {"\"open", "b"}},
        {"\"ab\"\"", {"\"ab\""}},
        {"\"q\"tail,z", {"\"q\"", "z"}},
    };
    for (const CsvCase& c : csv) EXPECT_EQ(CsvGridReader::SplitCsvLine(c.line, true), c.cells) << c.line;

    EXPECT_TRUE(CyrillicText::ContainsCyrillic("Hello Мир"));
    EXPECT_FALSE(CyrillicText::ContainsCyrillic("Hello"));
    // The share is taken over letters alone: 6 of 11 is about 0.55 and passes 0.5. Counted over
    // all 14 characters it would be about 0.43 and fail.
    EXPECT_TRUE(CyrillicText::IsMostlyCyrillic("Привет, world!", 0.5f));
    EXPECT_FALSE(CyrillicText::IsMostlyCyrillic("12, 34!", 0.0f)) << "no letters at all";
    // U+A640 opens a later Cyrillic block far from the main one, and U+0530 lies just past the end
    // of the Cyrillic Supplement, so the pair tests the outer ranges.
    EXPECT_TRUE(CyrillicText::IsCyrillic(U'\uA640'));
    EXPECT_FALSE(CyrillicText::IsCyrillic(U'\u0530'));
}

}  // namespace
}  // namespace data
