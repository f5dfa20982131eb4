/*
 * Turns property calls on a song into reads and writes of the saved settings. The record holds no
 * copy of a result, so a write shows up in the next read, also through another record with the
 * same SongId. Three macros produce the plain getter and setter pairs; the functions written out
 * by hand cover other types, computed keys and rules that join several values.
 */
#include "src/data/SongData.h"

#include "engine/store/Prefs.h"
#include "src/data/DataHooks.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"

namespace data {

using engine::Prefs;

// An exact 0 counts as unset, so a preview cannot start at second 0: it becomes 1. Repeated calls
// change nothing more.
int SongData::Key() {
    if (TryStart == 0.0f) TryStart = 1.0f;
    if (TryEnd == 0.0f) TryEnd = 20.0f;
    return SongId;
}

// With equal SortId, SongId 10 against 7 gives 1. Equal pairs give -1 both ways round, so a sort
// predicate must test for 1; testing for -1 would put a song before itself.
int SongData::CompareTo(const SongData& other) const {
    if (other.SortId < SortId) return 1;
    if (other.SortId == SortId && other.SongId < SongId) return 1;
    return -1;
}

std::string SongData::SavedKey(std::string_view suffix) const { return SuffixKey(SongId, suffix); }

std::string SongData::ModeKey(std::string_view normalSuffix, std::string_view expertSuffix) const {
    return SavedKey(GameState::UseExpert ? expertSuffix : normalSuffix);
}

#define SONG_INT(Name, Suffix, Default)                                                   \
    int SongData::Name() const { return Prefs::GetInt(SavedKey(str::Suffix), Default); }   \
    void SongData::Set##Name(int value) { Prefs::SetInt(SavedKey(str::Suffix), value); }
#define SONG_FLAG(Name, Suffix)                                                           \
    bool SongData::Name() const { return ReadFlag(SavedKey(str::Suffix)); }                \
    void SongData::Set##Name(bool value) { WriteFlag(SavedKey(str::Suffix), value); }
// The suffix constant needs a partner whose name ends in Expert: kSongHighCombo is paired with
// kSongHighComboExpert.
#define SONG_MODE_INT(Name, Suffix)                                                                        \
    int SongData::Name() const { return Prefs::GetInt(ModeKey(str::Suffix, str::Suffix##Expert), 0); }      \
    void SongData::Set##Name(int value) { Prefs::SetInt(ModeKey(str::Suffix, str::Suffix##Expert), value); }

SONG_INT(HighScore, kSongHighScore, 0)
SONG_INT(HighScore_Expert, kSongHighScoreExpert, 0)
SONG_INT(StartNum_Expert, kSongStarsExpert1, 0)
SONG_INT(StartNum_Expert_2, kSongStarsExpert2, 0)
SONG_INT(StartNum_Expert_3, kSongStarsExpert3, 0)
SONG_INT(UnlockExpertLevel, kSongUnlockExpertLevel, 0)
SONG_FLAG(UnlockExpertSongWndPop, kSongUnlockExpertWndPop)
SONG_FLAG(PlayedPrepareWnd, kSongPlayedPrepareWnd)
SONG_FLAG(Played, kSongPlayed)
SONG_INT(PlayTimes, kSongPlayTimes, 0)
SONG_INT(PlayTimes_Expert, kSongPlayTimesExpert, 0)
SONG_INT(Fevorite, kSongFavorite, 0)
SONG_FLAG(isDailyFreeSong, kSongDailyFree)
SONG_INT(isDailyPushed, kSongDailyPushed, 0)
SONG_INT(VirtualPlayerCount, kSongVirtualPlayers, 0)
SONG_MODE_INT(HighCombo, kSongHighCombo)
SONG_MODE_INT(ReduceHpNum, kSongReduceHp)
SONG_MODE_INT(MissNum, kSongMissNum)
SONG_INT(RingCount, kSongRingCount, 0)
SONG_INT(HighPerfect, kSongHighPerfect, 0)
SONG_INT(HighGood, kSongHighGood, 0)

#undef SONG_INT
#undef SONG_FLAG
#undef SONG_MODE_INT

int SongData::StarNum() const { return Prefs::GetInt(SavedKey(str::kSongStars), 0); }
void SongData::SetStarNum(int value) { Prefs::SetInt(SavedKey(str::kSongStars), value); }

// HighCombo is stored by mode, so this clears the combo of the mode in force. The unlock flag
// stays as it is.
void SongData::ClearResults() {
    SetHighScore(0);
    SetHighScore_Expert(0);
    SetStarNum(0);
    SetHighPerfect(0);
    SetHighCombo(0);
    SetHighGood(0);
}

bool SongData::UnlockExpert() const { return StarNum() > 2; }

// Level 0 uses the plain key; level 2 appends the level suffix and "2". The setter must build the
// same key, or presses would not be found again.
bool SongData::HasClickedExpert() const {
    const int level = UnlockExpertLevel();
    std::string key = SavedKey(str::kSongClickedExpert);
    if (level != 0) key += std::string(str::kSongExpertLevelSuffix) + std::to_string(level);
    return ReadFlag(key);
}

void SongData::SetHasClickedExpert(bool value) {
    const int level = UnlockExpertLevel();
    std::string key = SavedKey(str::kSongClickedExpert);
    if (level != 0) key += std::string(str::kSongExpertLevelSuffix) + std::to_string(level);
    WriteFlag(key, value);
}

// A saved value wins over the column, so a changed UnlockType reaches only songs without a saved
// lock type.
int SongData::LockType() const { return Prefs::GetInt(SavedKey(str::kSongLockType), UnlockType); }
void SongData::SetLockType(int value) { Prefs::SetInt(SavedKey(str::kSongLockType), value); }

int SongData::IsUnLock() const {
    if (LockType() == static_cast<int>(SongLockType::OPEN)) return 1;
    return Prefs::GetInt(SavedKey(str::kSongIsUnlock), 0);
}

// The total rises on each call with 1, even for a song already unlocked, so call it once per
// unlock.
void SongData::SetIsUnLock(int value) {
    if (value == 1) hooks::AddTotalSong(1);
    Prefs::SetInt(SavedKey(str::kSongIsUnlock), value);
}

float SongData::PerfectRate() const {
    return Prefs::GetFloat(ModeKey(str::kSongPerfectRate, str::kSongPerfectRateExpert), 0.0f);
}
void SongData::SetPerfectRate(float value) {
    Prefs::SetFloat(ModeKey(str::kSongPerfectRate, str::kSongPerfectRateExpert), value);
}

}  // namespace data
