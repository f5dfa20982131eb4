#pragma once
// src/data/AdConfigTable.h — numbered remote switches and tuning values (advert pacing, fever,
// ring hit test, limited-time values), each read from a fixed record at every access.
//
// A record that the table lacks reads as switched off with zero numbers, after one error line
// naming the id (once a run), so a trimmed table never stops the game.

#include <set>
#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class AdSlotData : public TableRecord {
public:
    int Id = 0;
    int CanOpenAd = 0;  // switch: on when 1
    int NewUserCanShow = 0;
    int cd = 0;        // a count or a cool-down in seconds, by record
    int ShowTime = 0;  // a time or a number, by record

    TABLE_FIELDS(AdSlotData, Id, CanOpenAd, NewUserCanShow, cd, ShowTime)
    int Key() override { return Id; }
};

class AdConfigTable : public ConfigTable<AdSlotData, AdConfigTable> {
public:
    AdConfigTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableAdConfig); }

    // The record of a fixed id; a zeroed record (logged once) when the table lacks it.
    const AdSlotData& Slot(int id) const;

    bool CanShowAdi() const { return Slot(7003).CanOpenAd == 1; }
    int AdiCDSettlement() const { return Slot(7003).cd; }  // seconds
    int AdiCDOther() const { return Slot(7004).cd; }       // seconds
    bool CanShowNative_OldUser() const { return Slot(7005).CanOpenAd == 1; }
    int NativeShowTime() const { return Slot(7005).ShowTime; }
    int AdvToAdiCD() const { return Slot(7008).cd; }  // seconds
    bool FirstAdiCD() const { return Slot(7009).CanOpenAd == 1; }
    bool UseNativeFirst() const { return Slot(7010).CanOpenAd == 1; }
    bool IsCheckNoUS() const { return Slot(7011).CanOpenAd == 1; }
    bool CanShowNative_NewUser() const { return true; }
    bool CanShowBanner() const { return true; }

private:
    mutable std::set<int> reportedMissing_;
};

}  // namespace data
