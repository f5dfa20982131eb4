#pragma once
// src/data/ChestTable.h — chests: a sign-in reward record with chances of its own.

#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"
#include "src/data/SignRewardTable.h"

namespace data {

class ChestData : public SignRewardData {
public:
    std::string Rate;
    std::string FirstSpecialRate;
    int InsteadAmount = 0;

    TABLE_FIELDS_DERIVED(ChestData, SignRewardData, Rate, FirstSpecialRate, InsteadAmount)
};

class ChestTable : public ConfigTable<ChestData, ChestTable> {
public:
    ChestTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableChest); }
};

}  // namespace data
