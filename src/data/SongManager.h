#pragma once
// src/data/SongManager.h — the table of all songs and the queries of the song screens.
//
// The song table read is chosen by the player's country and language (the song configuration);
// the songs of the hidden genres are dropped; the rest are grouped by lock type, by the player
// level that brings them and by the level-path flag; and the saved results of songs that are
// still locked are reset. Queries scan the records in table order and return new lists.
//
// Made on first use and kept for the run; the groups are built once. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/data/ConfigTable.h"
#include "src/data/SongData.h"

namespace data {

struct DiySongFields;

enum class SongTab : int { NORMAL = 0, HOT = 2, FAVORITE = 3, DAILY = 4 };
DATA_ENUM_NAMES(SongTab, NORMAL, HOT, FAVORITE, DAILY)

class SongManager : public ConfigTable<SongData, SongManager> {
public:
    using SongPtr = std::shared_ptr<SongData>;
    using SongList = std::vector<SongPtr>;

    // Never returned by the locked-song queries.
    static constexpr int HiddenSongId1 = 8251;
    static constexpr int HiddenSongId2 = 8252;

    SongManager();
    // The song table for the player's SIM country, network country or language; the developer's
    // saved choice instead, or the shipped default when that one gave no songs at start-up.
    std::string TableName() override;

    // The record at that position; null outside the table.
    SongPtr GetSongByIndex(int index) const;
    // The record of the id; null with an error line when none has it.
    SongPtr GetSongBySongId(int songId) const;
    // The first record of that exact name; null with an error line when none has it.
    SongPtr GetSongByName(std::string_view name) const;
    SongList GetAllHotSong() const;
    SongList GetAllUnlockSongs() const;
    int GetAllUnlockSongsCount() const;
    SongPtr GetFirstLockSong() const;
    // Songs still to unlock by an action of the player (not today's free song, not 8251/8252).
    SongList GetAlllockSong() const;
    // Records of that Hard value, locked or not.
    SongList GetSongsByHard(int hard) const;
    // Locked songs of at least that tier.
    SongList GetSongsByHard(SongDifficulty songdiff) const;
    // Records whose Genres holds the text.
    SongList GetSongDatasByGenres(std::string_view num) const;
    // The stored list of that UnlockType (a new empty list for a type without songs).
    const SongList& GetSongsByType(int type) const;
    SongList GetTabSongs(SongTab type) const;
    // Today's daily song of the player's region; null when no record has its id.
    SongPtr GetDailySong() const;
    int GetUnlockNoPlayCount() const;
    SongPtr GetUnlockedNoPlayPrepare() const;
    bool HaveDailyUnlockSong() const;
    // A locked song is left to give for free; never for a member.
    bool isHaveFreeSong() const;
    // Resets the saved results of the songs that are still locked.
    void RefreshAllSong();

    const std::map<int, SongList>& LevelSongDataDic() const { return levelSongDataDic_; }
    void SetLevelSongDataDic(std::map<int, SongList> value) { levelSongDataDic_ = std::move(value); }

    // The own-song record for a note file (by its file name).
    SongPtr GetOneDIYData(std::string_view notePath) const;
    // A new own-song record from its saved description; not added to the table.
    SongPtr CreatOneDIYData(const DiySongFields& record) const;

    SongList SongDataCatList;            // songs of the level-path list
    SongList SongDataSort20List;         // filled by the result screen's recommendation
    SongList SongDataSortBigger20List;   // filled by the result screen's recommendation
    int CatLvStart = 0;                  // Lv of the first level-path song

private:
    // The saved song table gave no songs at start-up: the shipped default is read instead.
    bool savedTableFailed_ = false;
    static bool IsPlayable(const SongData& song);
    static bool IsLockedForAction(const SongData& song);
    static void ResetResults(SongData& song);

    std::map<int, SongList> mSongTypes;
    std::map<int, SongList> levelSongDataDic_;
    bool catLvStartSet_ = false;
};

}  // namespace data
