/*
 * Picks and loads the song table, filters and groups it in the constructor, then answers queries
 * over the kept records. The groups share their record pointers with the table and are sorted by
 * columns, so they do not follow later unlocks. The queries about locks, favourites and plays read
 * the saved settings anew on each call, so their answers can change during the run. Hot and daily
 * songs come from the song configuration as ids and are looked up through the key map.
 */
#include "src/data/SongManager.h"

#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/core/CoreHooks.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"
#include "src/data/DataHooks.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/HolidayTable.h"
#include "src/data/SavedValues.h"
#include "src/data/SongConfigTable.h"

namespace data {

SongManager::SongManager() {
    LoadTable();
    // Only a saved table choice gets a second try; an empty table from the configuration stays
    // empty.
    if (records.empty() && GameState::UseReloadSongDataTable()) {
        engine::Log::Error(engine::Format(str::kLogSavedSongTableFailed, GameState::ReloadSongDataTableName()));
        // Must be set before the second load: TableName reads it to return the shipped default
        // instead of the saved name again.
        savedTableFailed_ = true;
        LoadTable();
    }

    // Checked once here, so a holiday that opens or closes later does not change the list of this
    // run.
    const bool holiday = HolidayTable::Instance().IsHolidayOpen(HolidayTable::SeasonalHolidayId);
    SongList kept;
    kept.reserve(records.size());
    for (const SongPtr& song : records) {
        if (song->Genres == str::kGenreAlwaysHidden) continue;
        if (!holiday && song->Genres == str::kGenreHoliday) continue;
        kept.push_back(song);
    }
    // The kept list is a subset in the same order, so equal sizes mean nothing was dropped and the
    // records can stay.
    if (kept.size() != records.size()) SetRecords(std::move(kept));

    for (const SongPtr& song : records) {
        mSongTypes[song->UnlockType].push_back(song);
        // Takes the first level-path song in table order, not the lowest level: Lv 4 followed by
        // Lv 2 gives 4. The separate flag lets a first Lv of 0 count as found.
        if (song->CAT == 1 && !catLvStartSet_) {
            catLvStartSet_ = true;
            CatLvStart = song->Lv;
        }
        // The column and the saved state must both say locked. A song whose saved lock type is
        // OPEN reads as unlocked and keeps its results.
        if (song->UnlockType != 0 && song->IsUnLock() == 0) ResetResults(*song);
        levelSongDataDic_[song->Lv].push_back(song);
        if (song->CAT == 1) SongDataCatList.push_back(song);
    }
}

// Sources are tried in order: SIM code, network code, language. If the SIM code has no record but
// the network code has one, the network's record wins and the language is not asked.
std::string SongManager::TableName() {
    engine::Log::Info(engine::Format(str::kLogSongChannel, GameState::OtherChannel()));
    const std::string sim = core::hooks::SimCountryCode();
    const std::string ip = GameState::CountryCodeByIp.value_or("");
    SongConfigTable& config = SongConfigTable::Instance();
    std::shared_ptr<SongConfig> record;
    // Only a code that has a record of its own picks it; anything else falls to the next source.
    const auto byCode = [&config](const std::string& code) -> std::shared_ptr<SongConfig> {
        // The lookup returns the first record for an unknown code, so the code is compared again;
        // without that, an unknown SIM code would end the search on the wrong record.
        const auto found = config.GetItemByCountryCode(code);
        return found && found->CountryCode == code ? found : nullptr;
    };
    if (!sim.empty() && sim != core::str::kNoSimCode) record = byCode(sim);
    if (!record && !ip.empty()) record = byCode(ip);
    // Here the fallback to the first record is accepted, so no record at all means an empty
    // configuration table.
    if (!record) record = config.GetItem(GameState::Language());
    std::string name = record ? record->SongDataName : std::string(str::kTableSongsDefault);
    if (GameState::UseReloadSongDataTable()) {
        if (savedTableFailed_) {
            // The configured record already carries the saved name: the shipped table stands in.
            name = std::string(str::kTableSongsDefault);
        } else {
            name = GameState::ReloadSongDataTableName();
            // Written back into the shared configuration record, so other readers of SongDataName
            // see the table really asked for.
            if (record) record->SongDataName = name;
        }
    }
    engine::Log::Info(engine::Format(str::kLogSongTable, name));
    return name;
}

bool SongManager::IsPlayable(const SongData& song) { return song.UnlockType == 0 || song.IsUnLock() == 1; }

// Not the opposite of IsPlayable: a song of UnlockType 3 with no unlock stored is false in both.
bool SongManager::IsLockedForAction(const SongData& song) {
    return song.UnlockType != 0 && song.UnlockType != 3 && song.SongId != HiddenSongId1 &&
           song.SongId != HiddenSongId2 && song.IsUnLock() == 0;
}

// Passing 0 to SetIsUnLock leaves the total song count alone, as only 1 adds to it.
void SongManager::ResetResults(SongData& song) {
    song.SetIsUnLock(0);
    song.SetStarNum(0);
    song.SetHighScore(0);
    song.SetHighCombo(0);
    song.SetHighGood(0);
    song.SetHighPerfect(0);
}

SongManager::SongPtr SongManager::GetSongByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
    return records[static_cast<std::size_t>(index)];
}

SongManager::SongPtr SongManager::GetSongBySongId(int songId) const {
    for (const SongPtr& song : records) {
        if (song->SongId == songId) return song;
    }
    core::GameLog::Error(str::kLogNoSongId, songId);
    return nullptr;
}

SongManager::SongPtr SongManager::GetSongByName(std::string_view name) const {
    for (const SongPtr& song : records) {
        if (song->Name == name) return song;
    }
    core::GameLog::Error(str::kLogNoSongName, name);
    return nullptr;
}

SongManager::SongList SongManager::GetAllHotSong() const {
    SongList list;
    for (const SongPtr& song : records) {
        if (song->RightUpTag == 1) list.push_back(song);
    }
    return list;
}

SongManager::SongList SongManager::GetAllUnlockSongs() const {
    SongList list;
    // A starting capacity, not a limit.
    list.reserve(200);
    for (const SongPtr& song : records) {
        if (song->IsUnLock() == 1) list.push_back(song);
    }
    return list;
}

int SongManager::GetAllUnlockSongsCount() const { return static_cast<int>(GetAllUnlockSongs().size()); }

SongManager::SongPtr SongManager::GetFirstLockSong() const {
    for (const SongPtr& song : records) {
        if (song->IsUnLock() == 0) return song;
    }
    return nullptr;
}

SongManager::SongList SongManager::GetAlllockSong() const {
    SongList list;
    for (const SongPtr& song : records) {
        if (IsLockedForAction(*song) && !song->isDailyFreeSong()) list.push_back(song);
    }
    return list;
}

SongManager::SongList SongManager::GetSongsByHard(int hard) const {
    SongList list;
    for (const SongPtr& song : records) {
        if (song->Hard == hard) list.push_back(song);
    }
    return list;
}

// Differs from the int overload in two ways: it starts from the locked songs and takes the tier as
// a minimum. Passing 1 gives songs with Hard exactly 1; passing NORMAL gives locked songs with
// Hard 1 and up.
SongManager::SongList SongManager::GetSongsByHard(SongDifficulty songdiff) const {
    SongList list;
    for (const SongPtr& song : GetAlllockSong()) {
        if (song->Hard >= static_cast<int>(songdiff)) list.push_back(song);
    }
    return list;
}

// A plain substring test, so "1" also finds a song whose Genres is "12".
SongManager::SongList SongManager::GetSongDatasByGenres(std::string_view num) const {
    SongList list;
    for (const SongPtr& song : records) {
        if (!song->Genres.empty() && song->Genres.find(num) != std::string::npos) list.push_back(song);
    }
    return list;
}

// Returns a reference, so the empty list is static to outlive the call. Grouping follows the
// UnlockType column; a later SetLockType does not move a song.
const SongManager::SongList& SongManager::GetSongsByType(int type) const {
    if (const auto it = mSongTypes.find(type); it != mSongTypes.end()) return it->second;
    static const SongList empty;
    return empty;
}

// Favourites come in table order, hot songs in the order of the configured list, with ids missing
// from the key map skipped. The other tabs give an empty list.
SongManager::SongList SongManager::GetTabSongs(SongTab type) const {
    SongList list;
    if (type == SongTab::FAVORITE) {
        for (const SongPtr& song : records) {
            if (song->Fevorite() > 0) list.push_back(song);
        }
    } else if (type == SongTab::HOT) {
        const auto config = SongConfigTable::Instance().GetItem(GameState::Language());
        if (!config) return list;
        for (int id : config->GetHotList()) {
            if (const auto it = keyMap.find(id); it != keyMap.end()) list.push_back(records[it->second]);
        }
    }
    return list;
}

SongManager::SongPtr SongManager::GetDailySong() const {
    const auto config = SongConfigTable::Instance().GetItem(GameState::Language());
    if (!config) return nullptr;
    // A day outside the list gives id 0, which goes through the same lookup and gives null when no
    // record has it.
    const int id = config->GetDailySong(static_cast<int>(Now().DayOfWeek()));
    const auto it = keyMap.find(id);
    return it == keyMap.end() ? nullptr : records[it->second];
}

int SongManager::GetUnlockNoPlayCount() const {
    int count = 0;
    for (const SongPtr& song : records) {
        if (IsPlayable(*song) && !song->Played()) ++count;
    }
    return count;
}

// The first pass looks for a playable song whose prepare window was not played yet. If there is
// none, the second takes the first playable song other than the one being played.
SongManager::SongPtr SongManager::GetUnlockedNoPlayPrepare() const {
    for (const SongPtr& song : records) {
        if (IsPlayable(*song) && !song->PlayedPrepareWnd()) return song;
    }
    const int playing = GameState::PlaySong ? GameState::PlaySong->SongId : 0;
    for (const SongPtr& song : records) {
        if (IsPlayable(*song) && (!GameState::PlaySong || song->SongId != playing)) return song;
    }
    return nullptr;
}

bool SongManager::isHaveFreeSong() const { return !GameState::IsVIP() && HaveDailyUnlockSong(); }

// Does not look at the daily free flag, unlike GetAlllockSong, so a song already given for today
// still counts.
bool SongManager::HaveDailyUnlockSong() const {
    for (const SongPtr& song : records) {
        if (IsLockedForAction(*song)) return true;
    }
    return false;
}

void SongManager::RefreshAllSong() {
    for (const SongPtr& song : records) {
        if (song->UnlockType != 0 && song->IsUnLock() == 0) ResetResults(*song);
    }
}

SongManager::SongPtr SongManager::GetOneDIYData(std::string_view notePath) const {
    // Drops the folders and the last extension only: "notes/my.tune.txt" gives "my.tune".
    const std::string name = std::filesystem::path(std::string(notePath)).stem().string();
    return CreatOneDIYData(hooks::DiySongRecord(name));
}

SongManager::SongPtr SongManager::CreatOneDIYData(const DiySongFields& record) const {
    SongPtr song = hooks::NewDiySong(record.songName);
    // The hook may give no record; callers must expect null.
    if (!song) return nullptr;
    song->Author = std::string(str::kDiyAuthor);
    song->CardType = 0;
    song->SongId = record.songId;
    song->Name = record.songName;
    song->RunSpeed = record.speed;
    song->Note = record.noteName;
    song->UnlockNum = std::string(str::kDiyUnlockNum);
    song->Snowflake = std::string(str::kDiySnowflake);
    song->SceneOriginalColor = 1;
    song->File = record.audioPath;
    return song;
}

}  // namespace data
