#pragma once
// src/data/ChallengeRewardTable.h — the reward of each challenge song, by position.

#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class ChallengeRewardData : public TableRecord {
public:
    int Id = 0;
    int NeedStars = 0;
    int RewardType = 0;
    int RewardNum = 0;

    TABLE_FIELDS(ChallengeRewardData, Id, NeedStars, RewardType, RewardNum)
    int Key() override { return Id; }

    // Whether the reward has been collected (saved).
    bool HasGet() const;
    void SetHasGet(bool value);
};

class ChallengeRewardTable : public ConfigTable<ChallengeRewardData, ChallengeRewardTable> {
public:
    ChallengeRewardTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableChallengeReward); }
};

}  // namespace data
