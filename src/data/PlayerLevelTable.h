#pragma once
// src/data/PlayerLevelTable.h — player levels by total stars, with the rewards of each level.

#include <string>

#include "engine/core/OrderedMap.h"
#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

enum class LevelRewardType : int { Null = 0, Flash = 1, Diamond = 2, Skin = 3, CardB = 4, CardA = 5, CardS = 6, CardPointS = 7, Song = 8 };
DATA_ENUM_NAMES(LevelRewardType, Null, Flash, Diamond, Skin, CardB, CardA, CardS, CardPointS, Song)

class LevelData : public TableRecord {
public:
    int Lv = 0;       // the level; the key
    int LvUpNum = 0;  // star total that reaches it
    std::string LvRewardType;  // LevelRewardType numbers separated by "|"
    std::string LvRewardNum;   // the matching amounts
    int CardId = 0;
    int RewardId = 0;
    int LockType = 0;
    int IsEnd = 0;  // 1 marks the end level
    // Filled from the two reward texts when the table loads, in their order: prizes are shown and
    // granted in the order the record lists them.
    engine::OrderedMap<LevelRewardType, int> LvRewardDic;

    TABLE_FIELDS(LevelData, Lv, LvUpNum, LvRewardType, LvRewardNum, CardId, RewardId, LockType, IsEnd)
    int Key() override { return Lv; }

    bool IsEndLevel() const { return IsEnd == 1; }
    // Whether this level's reward has been collected (saved).
    bool LevelRewardGet() const;
    void SetLevelRewardGet(bool value);
};

class PlayerLevelTable : public ConfigTable<LevelData, PlayerLevelTable> {
public:
    // SetLevelByStar never counts levels beyond this one.
    static constexpr int LastCountedLevel = 39;

    PlayerLevelTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableLevel); }

    int PlayerLevel() const;  // saved, default 1
    void SetPlayerLevel(int value);
    // Raises the level by every level above it, up to 39, whose star need `starNum` meets; never lowers it.
    void SetLevelByStar(int starNum);
    // Lv of the last record; 0 for an empty table.
    int MaxLevel() const;
    // Stars needed for the next level, 0 when there is none.
    int NextLevelNeedStar() const;

protected:
    // Reads the reward pairs; a kind named twice refuses the record.
    bool OnRecordLoaded(LevelData& record, int index) override;
};

}  // namespace data
