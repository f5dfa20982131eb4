/*
 * Picks which of two song configuration tables to use from the player's country codes, then finds
 * records by region or country code. The constructor loads the records and indexes them by
 * position, so both maps hold only as long as the order of the records does not change. Lookups
 * that miss fall back to the first record, and to null only when the table is empty.
 */
#include "src/data/SongConfigTable.h"

#include <array>

#include "src/core/CoreHooks.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/SkinHelper.h"

namespace data {

std::vector<int> SongConfig::GetHotList() const { return SkinHelper::IntArray(HotList); }
std::vector<int> SongConfig::GetDailyList() const { return SkinHelper::IntArray(DailyList); }

int SongConfig::GetDailySong(int day) const {
    const std::vector<int> list = GetDailyList();
    // A day outside the list gives 0 instead of reading past its end; days count from 0.
    if (day < 0 || day >= static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(day)];
}

SongConfigTable::SongConfigTable() {
    LoadTable();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // When two records share a region or a country code, the later one wins.
        regionMap_[records[i]->Region] = i;
        if (!records[i]->CountryCode.empty()) countryMap_[records[i]->CountryCode] = i;
    }
}

std::string SongConfigTable::TableName() {
    // The choice is made once: a code by IP that arrives after the first call no longer changes
    // the table.
    if (!chosenName_.empty()) return chosenName_;
    const std::string phone = core::hooks::PhoneCountryCode();
    std::string sim;
    std::string ip;
    // When this lookup is closed, both codes stay empty and the phone setting alone can decide.
    if (!GameState::CloseIpSim()) {
        sim = core::hooks::SimCountryCode();
        ip = GameState::CountryCodeByIp.value_or("");
    }
    GameState::CountryCodeSIM = sim;
    GameState::CountryCodePhoneSet = phone;
    isReadConfigCopy_ = false;
    // One exact match among the three codes is enough to select the copy.
    for (const std::string* code : std::array<const std::string*, 3>{&phone, &sim, &ip}) {
        for (std::string_view restricted : core::str::kRestrictedCodes) {
            if (*code == restricted) isReadConfigCopy_ = true;
        }
        if (isReadConfigCopy_) break;
    }
    chosenName_ = std::string(isReadConfigCopy_ ? str::kTableSongConfigCopy : str::kTableSongConfig);
    return chosenName_;
}

std::shared_ptr<SongConfig> SongConfigTable::FirstOrNull() const { return records.empty() ? nullptr : records.front(); }

std::shared_ptr<SongConfig> SongConfigTable::GetItem(std::string_view region) const {
    const auto it = regionMap_.find(std::string(region));
    return it == regionMap_.end() ? FirstOrNull() : records[it->second];
}

std::shared_ptr<SongConfig> SongConfigTable::GetItemByCountryCode(std::string_view code) const {
    const auto it = countryMap_.find(std::string(code));
    return it == countryMap_.end() ? FirstOrNull() : records[it->second];
}

}  // namespace data
