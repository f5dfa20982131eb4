#pragma once
// src/data/AchievementTable.h — per-song achievements: checked when a song ends, stored as
// reached per song and mode, and as collected once their reward is taken.

#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class SongData;

class AchievementData : public TableRecord {
public:
    int Id = 0;  // 1001 to 1007 and 2001 to 2008 have rules
    int AwardId = 0;
    int AwardNum = 0;
    std::string NameKey;  // localisation key of its name
    float NeedNum = 0.0f;  // the rule's threshold: a fraction, a rate or a count

    TABLE_FIELDS(AchievementData, Id, AwardId, AwardNum, NameKey, NeedNum)
    int Key() override { return Id; }

    // Reached on the song in the current mode (normal or expert).
    bool GetReach(const SongData& song) const;
    // Stores it as reached, reports it and announces it on the bus.
    void SetReachTrue(const SongData& song);
    bool GetGetted(const SongData& song) const;
    void SetGettedTrue(const SongData& song);
};

class AchievementTable : public ConfigTable<AchievementData, AchievementTable> {
public:
    AchievementTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableAchievement); }

    // Tests the achievement's rule against the play just ended; an id the table lacks is skipped.
    void CheckAchievementReach(int achievementId, const SongData& song);
    // Counter of three-star expert plays (saved).
    int StarNum3ExpertGetTimes() const;
    void SetStarNum3ExpertGetTimes(int value);
};

}  // namespace data
