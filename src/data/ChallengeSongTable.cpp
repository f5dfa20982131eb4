/*
 * Links the challenge songs at load, unlocks them by total stars and moves the weekly song on. The
 * lasting state is in saved values: unlock flags, weekly scores, the current song id and the date
 * the week began. RefreshSongId asks LeftRefreshTime whether the week is over, and that call may
 * itself store a new date, so asking for the days left is not a plain read.
 */
#include "src/data/ChallengeSongTable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/store/Prefs.h"
#include "src/data/DataHooks.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SavedValues.h"

namespace data {

using engine::Prefs;

// ---- ChallengeSongData ----------------------------------------------------------------------

int ChallengeSongData::HighScore_Weekly() const { return Prefs::GetInt(SavedKey(str::kChallengeWeeklyScore), 0); }
void ChallengeSongData::SetHighScore_Weekly(int value) { Prefs::SetInt(SavedKey(str::kChallengeWeeklyScore), value); }
bool ChallengeSongData::IsChallengeSongUnLock() const { return ReadFlag(SavedKey(str::kChallengeUnlocked)); }
void ChallengeSongData::SetIsChallengeSongUnLock(bool value) { WriteFlag(SavedKey(str::kChallengeUnlocked), value); }
bool ChallengeSongData::HasPlayed() const { return ReadFlag(SavedKey(str::kChallengePlayed)); }
void ChallengeSongData::SetHasPlayed(bool value) { WriteFlag(SavedKey(str::kChallengePlayed), value); }

bool ChallengeSongData::IsChallengeStarsAttach() const {
    // Without an account this is false even for a song that needs 0 stars.
    return GameState::mAccount && GameState::mAccount->TotalStar() >= Stars;
}

// ---- ChallengeSongTable ---------------------------------------------------------------------

ChallengeSongTable::ChallengeSongTable() {
    LoadTable();
    const auto& rewards = ChallengeRewardTable::Instance().GetAllItem();
    SongDataBySortRevList.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SongDataBySortRevList.push_back(records[i]);
        // The last record gets neither link. Rewards are paired by position, so the song at index
        // 2 takes the third reward, or null when there are fewer. The next-song pointer does not
        // own its target; the table's records keep it alive.
        if (i + 1 < records.size()) {
            records[i]->NextSongDataChallenge = records[i + 1].get();
            records[i]->CurrentChallengeRewardData = i < rewards.size() ? rewards[i] : nullptr;
        }
    }
    // The list shares its records with the table, and songs with equal SortId keep their table
    // order.
    std::stable_sort(SongDataBySortRevList.begin(), SongDataBySortRevList.end(),
                     [](const auto& a, const auto& b) { return a->SortId > b->SortId; });
}

std::shared_ptr<ChallengeSongData> ChallengeSongTable::FirstSongDataChallenge() const {
    return records.empty() ? nullptr : records.front();
}

int ChallengeSongTable::FirstSongUnlockStarNum() const { return records.empty() ? 0 : records.front()->Stars; }

int ChallengeSongTable::CurrentChallengeSongId() const {
    return Prefs::GetInt(str::kKeyCurrentChallengeSong, FirstChallengeSongId);
}

void ChallengeSongTable::SetCurrentChallengeSongId(int value) { Prefs::SetInt(str::kKeyCurrentChallengeSong, value); }

std::shared_ptr<ChallengeSongData> ChallengeSongTable::SongDataChallenge() const {
    return GetItem(CurrentChallengeSongId());
}

bool ChallengeSongTable::UnlockNewChallengeSong() const { return ReadFlag(str::kKeyNewChallengeSong); }
void ChallengeSongTable::SetUnlockNewChallengeSong(bool value) { WriteFlag(str::kKeyNewChallengeSong, value); }

void ChallengeSongTable::CheckUnlockNewChallengeSong() {
    // No account counts as 0 stars, so only songs that need none can unlock then.
    const int stars = GameState::mAccount ? GameState::mAccount->TotalStar() : 0;
    for (const auto& song : records) {
        // Skipping unlocked songs keeps the event to one for each unlock. A need equal to the
        // total is met: 20 stars unlock a song that needs 20.
        if (song->IsChallengeSongUnLock() || song->Stars > stars) continue;
        song->SetIsChallengeSongUnLock(true);
        SetUnlockNewChallengeSong(true);
        engine::Properties properties;
        properties.Assign(std::string(str::kEventPropSongId), static_cast<std::int32_t>(song->SongId));
        properties.Assign(std::string(str::kEventPropSongName), song->Name);
        hooks::TrackEvent(str::kEventChallengeUnlock, properties);
    }
}

engine::DateTime ChallengeSongTable::ReadRefreshDate() const {
    engine::DateTime date;
    const std::string text = Prefs::GetString(str::kKeyChallengeRefreshDate, "");
    // An empty or unreadable date falls through to today, which is returned without being saved.
    if (!text.empty() && engine::DateTime::TryParse(text, NowUtc().Date(), date)) return date.Date();
    return NowUtc().Date();
}

void ChallengeSongTable::StoreRefreshDate(const engine::DateTime& date) {
    Prefs::SetString(str::kKeyChallengeRefreshDate, date.ToShortDateString());
}

engine::DateTime ChallengeSongTable::WeekStart() {
    const engine::DateTime read = ReadRefreshDate();
    engine::DateTime moved = read;
    if (read.DayOfWeek() != engine::Weekday::Sunday) {
        // With nothing saved on a Wednesday, the date read is today, and going back 3 days (Sunday
        // being 0) gives the Sunday that began the week.
        moved = read.AddDays(-static_cast<double>(static_cast<int>(NowUtc().DayOfWeek())));
    }
    // Comparing the day of the month is enough, since a move of 1 to 6 days always changes it.
    if (moved.Day() != read.Day()) StoreRefreshDate(moved);
    return moved;
}

int ChallengeSongTable::LeftRefreshTime() {
    const engine::DateTime now = NowUtc();
    if (now.DayOfWeek() != engine::Weekday::Sunday) {
        const engine::DateTime start = WeekStart();
        // Only full days count: from Sunday 00:00 to Wednesday 10:00 is 3, which leaves 4.
        const int days = static_cast<int>(std::floor(now.DaysSince(start)));
        // A start 10 days back returns -3, which RefreshSongId takes as due. Storing today first
        // lets the next call count from the current week.
        if (days > 7) StoreRefreshDate(now.Date());
        return 7 - days;
    }
    // Before 07:00 on Sunday the stored date is left alone and the 1 holds the rotation back.
    if (now.Hour() < 7) return 1;
    const engine::DateTime start = WeekStart();
    // Whole dates, not days of the year: a week begun on 31 December ends in January.
    if (start.Date() < now.Date()) {
        // This date makes the next call today return 7, so 0 is given once and the caller that
        // receives it has to do the rotation.
        StoreRefreshDate(now.Date());
        return 0;
    }
    return 7;
}

void ChallengeSongTable::RefreshSongId() {
    if (LeftRefreshTime() >= 1) return;
    // The scores of all songs are cleared, not just those of the week's song.
    for (const auto& song : records) {
        song->SetHighScore_Weekly(0);
        song->SetHighGood(0);
        song->SetHighPerfect(0);
    }
    auto current = GetItem(CurrentChallengeSongId());
    if (!current) {
        // An id without a record falls back to the first song, and the step below still runs, so
        // 20002 becomes current.
        SetCurrentChallengeSongId(FirstChallengeSongId);
        current = GetItem(FirstChallengeSongId);
    }
    if (current) {
        current->SetHighScore_Weekly(0);
        current->SetHighPerfect(0);
        current->SetHighGood(0);
    }
    const int id = CurrentChallengeSongId();
    // 20003 becomes 20004, and 20006 wraps to 20001. The step goes by id and not by position, so a
    // gap in the table's ids would leave a week without a record.
    SetCurrentChallengeSongId(id < LastChallengeSongId ? id + 1 : FirstChallengeSongId);
}

}  // namespace data
