#pragma once
// src/data/ChestCardTable.h — how many cards a chest gives and the chances of their grades.

#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class ChestCardData : public TableRecord {
public:
    int Id = 0;
    int Num = 0;
    float RateB = 0.0f;  // chance of a grade B card
    float RateA = 0.0f;
    float RateS = 0.0f;

    TABLE_FIELDS(ChestCardData, Id, Num, RateB, RateA, RateS)
    int Key() override { return Id; }
};

class ChestCardTable : public ConfigTable<ChestCardData, ChestCardTable> {
public:
    ChestCardTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableChestCard); }
};

}  // namespace data
