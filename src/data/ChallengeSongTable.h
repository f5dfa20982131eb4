#pragma once
// src/data/ChallengeSongTable.h — the weekly chain of challenge songs, unlocked by total stars.
//
// Each song links to the next one and to the challenge reward at its position; a song unlocks
// for good once the player's total stars reach its need. The current challenge song rotates
// weekly (Sunday 07:00 UTC), and the weekly best scores start again with it.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/core/DateTime.h"
#include "src/data/ChallengeRewardTable.h"
#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/SongData.h"

namespace data {

class ChallengeSongData : public SongData {
public:
    ChallengeSongData() = default;
    ChallengeSongData(ChallengeSongData&&) = default;
    ChallengeSongData& operator=(ChallengeSongData&&) = default;

    std::string leaderboardId;  // the song's board in the leaderboard service
    int Stars = 0;              // total stars needed to unlock it
    // Links, set when the table loads; none for the last song.
    ChallengeSongData* NextSongDataChallenge = nullptr;
    std::shared_ptr<ChallengeRewardData> CurrentChallengeRewardData;
    std::string BestScore{str::kChallengeBestScoreInitial};
    // The weekly best player's picture, once the leaderboard delivered it; shared with the service.
    std::shared_ptr<engine::Texture> FriendHeadImg;

    TABLE_FIELDS_DERIVED(ChallengeSongData, SongData, leaderboardId, Stars, BestScore)

    int HighScore_Weekly() const;
    void SetHighScore_Weekly(int value);
    bool IsChallengeSongUnLock() const;
    void SetIsChallengeSongUnLock(bool value);
    bool HasPlayed() const;
    void SetHasPlayed(bool value);
    // The player's total stars reach this song's need.
    bool IsChallengeStarsAttach() const;
};

class ChallengeSongTable : public ConfigTable<ChallengeSongData, ChallengeSongTable> {
public:
    static constexpr int FirstChallengeSongId = 20001;
    static constexpr int LastChallengeSongId = 20006;

    ChallengeSongTable();
    std::string TableName() override { return std::string(str::kTableChallengeSongs); }

    // The first record; null for an empty table.
    std::shared_ptr<ChallengeSongData> FirstSongDataChallenge() const;
    int FirstSongUnlockStarNum() const;
    int CurrentChallengeSongId() const;
    void SetCurrentChallengeSongId(int value);
    // The record of the current challenge song id, or null.
    std::shared_ptr<ChallengeSongData> SongDataChallenge() const;
    bool UnlockNewChallengeSong() const;
    void SetUnlockNewChallengeSong(bool value);
    // Unlocks every song whose star need the player's total now meets.
    void CheckUnlockNewChallengeSong();
    // Days left until the weekly refresh (can be negative when the week start lies far back).
    int LeftRefreshTime();
    // The weekly rotation: best weekly scores cleared and the current song advanced.
    void RefreshSongId();

    int MaxStars = 50;
    std::vector<std::shared_ptr<ChallengeSongData>> SongDataBySortRevList;  // by SortId, highest first

private:
    engine::DateTime WeekStart();
    engine::DateTime ReadRefreshDate() const;
    void StoreRefreshDate(const engine::DateTime& date);
};

}  // namespace data
