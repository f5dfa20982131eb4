#pragma once
// src/data/OfferPackTable.h — offer packs, and the limited-time try-on of an offer's item.
//
// A try-on starts when the offering window calls StartTryOn: the current selection of the
// item's kind is kept as the "last" one, the item reads unlocked for ten minutes, and the offer
// is marked as being tried on. CheckTimeout ends the try-ons that are over while the tried item
// is still selected, and puts the kept item back on the character.

#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class ShopItemData;

class OfferPackData : public TableRecord {
public:
    int Id = 0;            // offers use ids from 40001 up
    std::string Type;      // content kinds separated by "|": 1 flash, 2 diamond, 3 shield, 4 cloth, 5 skate, 6 sword, 10 ticket
    std::string ItemId;    // one id per kind (the item of kinds 4 to 6)
    std::string AwardNum;  // one amount per kind
    std::string SinglePos;
    std::string SingleRotate;
    std::string SingleScale;

    TABLE_FIELDS(OfferPackData, Id, Type, ItemId, AwardNum, SinglePos, SingleRotate, SingleScale)
    int Key() override { return Id; }

    // An item of the offer is being tried on (saved).
    bool IsTryOn() const;
    void SetIsTryOn(bool value);
};

class OfferPackTable : public ConfigTable<OfferPackData, OfferPackTable> {
public:
    static constexpr int KindCloth = 4;
    static constexpr int KindSkate = 5;
    static constexpr int KindSword = 6;
    static constexpr double TryOnMinutes = 10.0;

    OfferPackTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableOfferPack); }

    // Starts trying the item of the offer on: keeps the current selection of its kind, lets the
    // item read unlocked for ten minutes and marks the offer.
    void StartTryOn(OfferPackData& offer, ShopItemData& item);
    // Ends the try-ons that are over and puts the kept item back.
    void CheckTimeout();

    // The single-skin pop-up's remind-tomorrow flag and current offer index (saved, default 0);
    // the daily reset clears both.
    int SingleItemRemindTomorrow() const;
    void SetSingleItemRemindTomorrow(int value);
    int CurrSingleItemPopIndex() const;
    void SetCurrSingleItemPopIndex(int value);

    // The offer the single-skin pop-up shows; its opener sets it.
    std::shared_ptr<OfferPackData> SingleItemData;
};

}  // namespace data
