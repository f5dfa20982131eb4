#pragma once
// src/data/ShopItemManager.h — the four item tables seen together: find any item by id, list
// them, compute which items can still take cards, and set up every item record as it loads.
//
// Ids route by range: below 3100 actors, 3100 to 3999 cloths, 4000 to 4999 swords, 5000 and up
// skates. Making the manager makes none of the tables. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/core/Singleton.h"
#include "src/data/ShopItemData.h"

namespace data {

class ShopItemManager : public core::Singleton<ShopItemManager> {
public:
    using ItemPtr = std::shared_ptr<ShopItemData>;

    // The item of the id in the table its range selects; null when that table lacks it.
    ItemPtr GetDataById(int id) const;
    // Every cloth, sword, skate and actor, in that order of tables and table order within each.
    std::vector<std::shared_ptr<TableRecord>> GetAllShopItems() const;
    // The icon atlas key of the item's kind; empty for none.
    std::string GetIconPath(const ShopItemData* item) const;
    // Items of the grade in the card system below their highest level, locked or not.
    std::vector<ItemPtr> GetAllCanUpgradeShopItemsByGrade(std::string_view grade) const;
    // Appends the items that can still take cards to the two lists (not cleared) and sets their
    // MaxGetCardNum.
    void GetCanUpgradeShopItems(const std::vector<ItemPtr>& items, std::string_view grade, std::vector<ItemPtr>& locked,
                                std::vector<ItemPtr>& unlocked) const;
    // The set-up of an item record as its table loads it: index, lock parse, level-up list, shop
    // and store placements. False, with an error line, for a malformed row.
    bool InitData(ShopItemData& record, int index) const;

    // The one way cards unlock a skin: a locked item holding at least its UnlockNeedCardNum (1 or
    // more) spends them, is unlocked and is listed once under its grade in CardUnlockedWndDic.
    // False, changing nothing, for any other item.
    bool UnlockWithCards(const ItemPtr& item);

    std::map<std::string, std::vector<ItemPtr>> CardUnlockedWndDic;  // by grade, waiting for their window
    std::vector<ItemPtr> NewUnlockItemInGameList;                     // unlocked by cards in this level
    int CardSliderCompleteCnt = 0;
};

}  // namespace data
