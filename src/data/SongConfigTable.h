#pragma once
// src/data/SongConfigTable.h — the song configuration by region and country: the hot list, the
// daily song of each weekday and the song table to read.
//
// Two versions of the table ship, a normal one and a copy for a few countries; which one loads is
// decided once, when the manager is made, from the player's country codes (which it also records
// in GameState). Records have no key: they are found by region or by country code.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class SongConfig : public TableRecord {
public:
    std::string Region;       // a language name as GameState::Language gives it
    std::string DailyList;    // song ids separated by "|", one per weekday, Sunday first
    std::string HotList;      // song ids of the hot list separated by "|", in display order
    std::string SongDataName; // the song table to read for this record
    std::string CountryCode;  // may be empty

    TABLE_FIELDS(SongConfig, Region, DailyList, HotList, SongDataName, CountryCode)
    int Key() override { return 0; }

    // Ids of the lists; a piece that is not a number gives 0.
    std::vector<int> GetHotList() const;
    std::vector<int> GetDailyList() const;
    // The daily song of a weekday (0 Sunday to 6 Saturday); 0 outside the list.
    int GetDailySong(int day) const;
};

class SongConfigTable : public ConfigTable<SongConfig, SongConfigTable> {
public:
    SongConfigTable();
    // Chooses the normal table or its copy by the country codes (once, at creation).
    std::string TableName() override;

    using ConfigTable::GetItem;
    // The record of the region, else the first record; null only for an empty table.
    std::shared_ptr<SongConfig> GetItem(std::string_view region) const;
    // The record of the country code, else the first record; null only for an empty table.
    std::shared_ptr<SongConfig> GetItemByCountryCode(std::string_view code) const;

    bool IsReadConfigCopy() const { return isReadConfigCopy_; }
    void SetIsReadConfigCopy(bool value) { isReadConfigCopy_ = value; }

private:
    std::shared_ptr<SongConfig> FirstOrNull() const;

    bool isReadConfigCopy_ = false;
    std::string chosenName_;
    std::unordered_map<std::string, std::size_t> regionMap_;
    std::unordered_map<std::string, std::size_t> countryMap_;
};

}  // namespace data
