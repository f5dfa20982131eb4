#pragma once
// src/data/SongData.h — one song: its row of the song table and the player's saved results.
//
// The fields are the song table's columns (and a few run-time values); the results (scores,
// stars, combos, unlock and favourite flags ...) are properties kept in the saved settings under
// the decimal song id followed by a suffix of their own, read and written on every access. The
// properties marked "by mode" use the expert key while GameState::UseExpert is set.
//
// Records are owned by the song table (or, for own songs, by whoever made them). Main thread only.

#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/Fields.h"

namespace data {

// Difficulty tiers of `Hard`; the song list also uses UNLOCK and HOT as list modes.
enum class SongDifficulty : int { EASY = 0, NORMAL = 1, HARD = 2, UNLOCK = 3, HOT = 4 };
DATA_ENUM_NAMES(SongDifficulty, EASY, NORMAL, HARD, UNLOCK, HOT)

// Lock types of `UnlockType` and the saved `LockType`. Type 3 marks songs that nothing unlocks;
// UnlockType 99 marks a record the song lists skip.
enum class SongLockType : int { OPEN = 0, AD = 1, Diamond = 2 };
DATA_ENUM_NAMES(SongLockType, OPEN, AD, Diamond)

class SongData : public TableRecord {
public:
    SongData() = default;
    ~SongData() override = default;
    SongData(SongData&&) = default;
    SongData& operator=(SongData&&) = default;

    // ---- columns ----
    int SongId = 0;
    int SortId = 0;
    std::string Name;
    std::string Author;
    int RightUpTag = 0;  // 1: a hot song
    std::string Cover;
    int CoverIndex = 0;
    int CardType = 0;
    int Rank = 0;
    int Level = 0;
    int Lv = 0;   // the player level that brings the song
    int CAT = 0;  // 1: a song of the level-path list
    int Reward = 0;
    int UnlockType = 0;  // the default lock type (SongLockType)
    std::string UnlockNum;
    int Theme = 0;
    std::string Scene;
    std::string Note;
    std::string NoteExpert;
    std::string NoteExpert2;
    std::string NoteExpert3;
    std::string File;
    float TryStart = 0.0f;  // preview start, seconds; 0 reads as 1 once the table has loaded
    float TryEnd = 0.0f;    // preview end, seconds; 0 reads as 20 once the table has loaded
    int Volume = 0;
    int Version = 0;
    int RunSpeed = 0;
    int Hard = 0;  // SongDifficulty
    std::string Genres;
    int Expert = 0;
    std::string Snowflake;
    int EventUnlockNum = 0;
    int SceneOriginalColor = 0;
    int ExistHardLevel = 0;
    float BPM = 0.0f;
    std::string MVUrl;
    int HP = 0;
    std::string AchievementID;  // achievement ids separated by "|"
    // ---- run-time values ----
    float downLoadProgress = -1.0f;
    int ReviveTimes = 0;
    int is_local = 0;
    int recommend = 0;
    int daily_free = 0;
    int OrignSortID = 0;
    int CurrentStarNum = 0;
    int MaxScore = 0;
    bool MissSurfaceRing = false;
    int IsThai = 0;

    TABLE_FIELDS(SongData, SongId, SortId, Name, Author, RightUpTag, Cover, CoverIndex, CardType, Rank, Level, Lv, CAT,
                 Reward, UnlockType, UnlockNum, Theme, Scene, Note, NoteExpert, NoteExpert2, NoteExpert3, File,
                 TryStart, TryEnd, Volume, Version, RunSpeed, Hard, Genres, Expert, Snowflake, EventUnlockNum,
                 SceneOriginalColor, ExistHardLevel, BPM, MVUrl, HP, AchievementID, downLoadProgress, ReviveTimes,
                 is_local, recommend, daily_free, OrignSortID, CurrentStarNum, MaxScore, MissSurfaceRing, IsThai)

    // SongId; settles the preview defaults (TryStart 1, TryEnd 20) the first time.
    int Key() override;
    // 1 when this song comes after `other` (by SortId, then SongId), else -1; never 0.
    int CompareTo(const SongData& other) const;

    // ---- saved results ----
    // Sets the results a locked song never shows to 0: HighScore, HighScore_Expert, StarNum,
    // HighPerfect, HighCombo and HighGood.
    void ClearResults();
    int HighScore() const;
    void SetHighScore(int value);
    int HighScore_Expert() const;
    void SetHighScore_Expert(int value);
    virtual int StarNum() const;  // stars of the normal level, 0 to 3
    virtual void SetStarNum(int value);
    int StartNum_Expert() const;
    void SetStartNum_Expert(int value);
    int StartNum_Expert_2() const;
    void SetStartNum_Expert_2(int value);
    int StartNum_Expert_3() const;
    void SetStartNum_Expert_3(int value);
    int UnlockExpertLevel() const;  // 0 none, 1 to 3
    void SetUnlockExpertLevel(int value);
    bool UnlockExpert() const;  // three stars at normal difficulty
    // Keyed by the current expert level too, so a press at level 1 does not count at level 2.
    bool HasClickedExpert() const;
    void SetHasClickedExpert(bool value);
    bool UnlockExpertSongWndPop() const;
    void SetUnlockExpertSongWndPop(bool value);
    bool PlayedPrepareWnd() const;
    void SetPlayedPrepareWnd(bool value);
    bool Played() const;
    void SetPlayed(bool value);
    int PlayTimes() const;
    void SetPlayTimes(int value);
    int PlayTimes_Expert() const;
    void SetPlayTimes_Expert(int value);
    int LockType() const;  // default: the UnlockType column
    void SetLockType(int value);
    int Fevorite() const;  // a favourite when above 0
    void SetFevorite(int value);
    // 1 when unlocked: always while LockType is OPEN, otherwise the stored value.
    int IsUnLock() const;
    void SetIsUnLock(int value);
    bool isDailyFreeSong() const;
    void SetisDailyFreeSong(bool value);
    int isDailyPushed() const;
    void SetisDailyPushed(int value);
    int VirtualPlayerCount() const;
    void SetVirtualPlayerCount(int value);
    int HighCombo() const;  // by mode
    void SetHighCombo(int value);
    int ReduceHpNum() const;  // by mode
    void SetReduceHpNum(int value);
    int MissNum() const;  // by mode
    void SetMissNum(int value);
    float PerfectRate() const;  // by mode
    void SetPerfectRate(float value);
    int RingCount() const;
    void SetRingCount(int value);
    int HighPerfect() const;
    void SetHighPerfect(int value);
    int HighGood() const;
    void SetHighGood(int value);

protected:
    SongData(const SongData&) = default;
    std::string SavedKey(std::string_view suffix) const;
    std::string ModeKey(std::string_view normalSuffix, std::string_view expertSuffix) const;
};

}  // namespace data
