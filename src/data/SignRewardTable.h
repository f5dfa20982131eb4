#pragma once
// src/data/SignRewardTable.h — daily sign-in rewards; its record is also the base of chests.

#include <string>
#include <vector>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class SignRewardData : public TableRecord {
public:
    int ID = 0;
    int RewardType = 0;  // interpreted by its users (chest items show kind 4 as a scene)
    int RewardID = 0;    // the rewarded thing's id in its own table
    int Amount = 0;
    int Day = 0;  // the sign-in day of the reward

    TABLE_FIELDS(SignRewardData, ID, RewardType, RewardID, Amount, Day)
    int Key() override { return ID; }
};

class SignRewardTable : public ConfigTable<SignRewardData, SignRewardTable> {
public:
    SignRewardTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableSignReward); }
    // A new list of all records by Day, ascending; records of one day come in no fixed order.
    std::vector<std::shared_ptr<SignRewardData>> GetSortItems() const;
};

}  // namespace data
