#pragma once
// src/data/HolidayTable.h — seasonal events: switched on in the table, open from a date.

#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class HolidayData : public TableRecord {
public:
    int Id = 0;
    int Open = 0;           // 1: the holiday is switched on
    std::string OpenTime;   // date and time from which it applies
    std::string CloseTime;

    TABLE_FIELDS(HolidayData, Id, Open, OpenTime, CloseTime)
    int Key() override { return Id; }
    bool IsOpen() const { return Open == 1; }
};

class HolidayTable : public ConfigTable<HolidayData, HolidayTable> {
public:
    // The seasonal holiday that brings its skate, sword and songs.
    static constexpr int SeasonalHolidayId = 10002;

    HolidayTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableHoliday); }

    // Always false: no holiday reports itself as running.
    bool IsHolidayOpen(int id) const;
    // Whether the holiday exists, is switched on and its open time has come. An open time that
    // does not read as a date counts as not come yet (logged).
    bool IsExceedHolidayDate(int id) const;
};

}  // namespace data
