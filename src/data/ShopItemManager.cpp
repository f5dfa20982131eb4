/*
 * Joins the cloth, sword, skate and actor tables into one view of the shop items and applies the
 * card rules to them. Data starts in InitData, which a skin table calls for a record while it
 * loads and which turns bar-separated cells into lock, card, price and placement fields. The
 * upgrade queries later read those fields to tell which items can take cards, and UnlockWithCards
 * spends cards to open a locked one. The lists hold shared pointers to records, so a value written
 * through one, such as MaxGetCardNum, is seen through the others.
 */
#include "src/data/ShopItemManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/DataStrings.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"

namespace data {

namespace {

template <typename Table>
void AppendAll(std::vector<std::shared_ptr<TableRecord>>& out) {
    for (const auto& record : Table::Instance().GetAllItem()) out.push_back(record);
}

template <typename Table, typename Pred>
void AppendItems(std::vector<ShopItemManager::ItemPtr>& out, Pred pred) {
    for (const auto& record : Table::Instance().GetAllItem()) {
        if (pred(*record)) out.push_back(record);
    }
}

// Three numbers separated by "|"; false when a piece is missing or not a number.
bool ParseTriple(std::string_view text, engine::Vector3& out) {
    // Pieces after the third are ignored. The output is written only once all three have parsed,
    // so a failed call leaves it as it was.
    const auto parts = engine::Split(text, '|');
    if (parts.size() < 3) return false;
    float v[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!engine::TryParseFloat(parts[static_cast<std::size_t>(i)], v[i])) return false;
    }
    out = engine::Vector3(v[0], v[1], v[2]);
    return true;
}

// Shop or store placement: all three texts or nothing; false for a malformed one.
bool ParsePlacement(const ShopItemData& record, std::string_view what, const std::string& pos, const std::string& rot,
                    const std::string& scale, engine::Vector3& position, engine::Quaternion& rotation,
                    engine::Vector3& size) {
    // One empty text is enough to skip the placement: the outputs keep their values and the row
    // still counts as good.
    if (pos.empty() || rot.empty() || scale.empty()) return true;
    // Parsed into locals first, so a bad scale cannot leave a new position beside an old rotation.
    engine::Vector3 p, r, s;
    if (!ParseTriple(pos, p) || !ParseTriple(rot, r) || !ParseTriple(scale, s)) {
        engine::Log::Error(engine::Format(str::kLogBadPlacement, record.Id, what, pos, rot, scale));
        return false;
    }
    position = p;
    rotation = engine::QuaternionEuler(r);
    size = s;
    return true;
}

}  // namespace

ShopItemManager::ItemPtr ShopItemManager::GetDataById(int id) const {
    // The bounds are tested upward and the first match wins, so their order matters: 4105 fails
    // the first two tests and goes to the swords.
    if (id < 3100) return ActorTable::Instance().GetItem(id);
    if (id < 4000) return ClothTable::Instance().GetItem(id);
    if (id < 5000) return SwordTable::Instance().GetItem(id);
    return SkateTable::Instance().GetItem(id);
}

std::vector<std::shared_ptr<TableRecord>> ShopItemManager::GetAllShopItems() const {
    std::vector<std::shared_ptr<TableRecord>> items;
    items.reserve(70);
    AppendAll<ClothTable>(items);
    AppendAll<SwordTable>(items);
    AppendAll<SkateTable>(items);
    AppendAll<ActorTable>(items);
    return items;
}

std::string ShopItemManager::GetIconPath(const ShopItemData* item) const {
    if (item == nullptr) return {};
    switch (item->SkinType()) {
        case SkinType::Cloth: return std::string(core::GameConst::ClothIconPath);
        case SkinType::Sword: return std::string(core::GameConst::SwordIconPath);
        case SkinType::Skate: return std::string(core::GameConst::SkateIconPath);
        case SkinType::Actor: return std::string(core::GameConst::ActorIconPath);
        default: return {};
    }
}

std::vector<ShopItemManager::ItemPtr> ShopItemManager::GetAllCanUpgradeShopItemsByGrade(std::string_view grade) const {
    std::vector<ItemPtr> items;
    items.reserve(80);
    const auto fits = [grade](const ShopItemData& item) {
        return item.CurrentLv() < item.Lv && item.Grade == grade && item.CardUsedLock;
    };
    AppendItems<ClothTable>(items, fits);
    AppendItems<SwordTable>(items, fits);
    AppendItems<SkateTable>(items, fits);
    AppendItems<ActorTable>(items, fits);
    return items;
}

void ShopItemManager::GetCanUpgradeShopItems(const std::vector<ItemPtr>& items, std::string_view grade,
                                             std::vector<ItemPtr>& locked, std::vector<ItemPtr>& unlocked) const {
    for (const ItemPtr& item : items) {
        if (!item || item->Grade != grade || !item->CardUsedLock) continue;
        // Ids 3301 to 3751, both ends included, are passed over even when grade and lock fit.
        if (item->Id >= 3301 && item->Id <= 3751) continue;
        const int currentLv = item->CurrentLv();
        // Cards still missing for all levels left, less those in hand: at 10 cards a level,
        // highest level 5, current level 2 and 4 cards held, 10 × 3 − 4 = 26. A locked item adds
        // its unlock price, so with 20 to unlock it gets 46.
        const int remaining = item->UpgradeNeedCardNum * (item->Lv - currentLv) - item->CurrentCardNum();
        if (!item->IsUnlock()) {
            item->MaxGetCardNum = item->UnlockNeedCardNum + remaining;
            locked.push_back(item);
        } else if (remaining >= 1 && currentLv < item->Lv) {
            item->MaxGetCardNum = remaining;
            unlocked.push_back(item);
        }
    }
}

// Runs while a table is still loading, so it works on the record passed in and looks up no table
// itself. A false return does not undo the fields set before the bad cell.
bool ShopItemManager::InitData(ShopItemData& record, int index) const {
    record.Index = index;

    record.lockTypeDic.clear();
    const auto types = engine::Split(record.LockType, '|');
    const auto numbers = engine::Split(record.LockNum, '|');
    // Types and numbers pair up by position, so lists of different length cannot be matched.
    if (types.size() != numbers.size()) {
        engine::Log::Error(engine::Format(str::kLogLockLengths, record.Id, record.LockType, record.LockNum));
        return false;
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        int number = 0;
        if (!engine::TryParseInt(numbers[i], number)) {
            engine::Log::Error(engine::Format(str::kLogBadLockNumber, record.Id, numbers[i]));
            return false;
        }
        // A clearance entry leaves CardUsedLock alone, so it can stand before or after a card
        // entry.
        if (types[i] == str::kLockTypeClearance) {
            record.SetClearanceUnlock(true);
            record.SetClearanceNum(number);
            continue;
        }
        if (types[i] == str::kLockTypeCard) {
            record.CardUsedLock = true;
            record.UnlockNeedCardNum = number;
            const int rank = record.GradeLevel();
            // Other ranks keep the UpgradeNeedCardNum the record already has.
            if (rank == 3) record.UpgradeNeedCardNum = 15;
            else if (rank == 2 || rank == 1) record.UpgradeNeedCardNum = 10;
            continue;
        }
        record.CardUsedLock = false;
        // emplace does not overwrite, so a repeated type is reported and fails the row instead of
        // silently losing one of its numbers.
        if (!record.lockTypeDic.emplace(std::string(types[i]), number).second) {
            engine::Log::Error(engine::Format(str::kLogLockTypeTwice, record.Id, types[i]));
            return false;
        }
    }

    if (!record.LvUpNum.empty()) {
        // Cleared so that setting up the same record again does not append the prices twice.
        record.LvUpNumList.clear();
        for (std::string_view part : engine::Split(record.LvUpNum, '|')) {
            int price = 0;
            if (!engine::TryParseInt(part, price)) {
                engine::Log::Error(engine::Format(str::kLogBadLevelPrice, record.Id, record.LvUpNum));
                return false;
            }
            record.LvUpNumList.push_back(price);
        }
    }

    // The store placement is parsed only when the shop placement was good, so a row with both
    // malformed logs just the first.
    return ParsePlacement(record, str::kPlacementShop, record.ShopPos, record.ShopRotate, record.ShopScale,
                          record.ShopLocalPosition, record.ShopLocalRotation, record.ShopLocalScale) &&
           ParsePlacement(record, str::kPlacementStore, record.IAPPos, record.IAPRotate, record.IAPScale,
                          record.IAPLocalPosition, record.IAPLocalRotation, record.IAPLocalScale);
}

bool ShopItemManager::UnlockWithCards(const ItemPtr& item) {
    // The test for a need below 1 matters: without it, an item with a need of 0 would pass the
    // last comparison while holding no cards.
    if (!item || item->IsUnlock() || item->UnlockNeedCardNum < 1 || item->CurrentCardNum() < item->UnlockNeedCardNum) {
        return false;
    }
    // Only the price is taken: 25 cards with a need of 20 leave 5 for later upgrades.
    item->SetCurrentCardNum(item->CurrentCardNum() - item->UnlockNeedCardNum);
    item->SetIsUnlock(true);
    std::vector<ItemPtr>& listed = CardUnlockedWndDic[item->Grade];
    // Compares pointers, not ids, so the same record is not listed twice while it waits.
    if (std::find(listed.begin(), listed.end(), item) == listed.end()) listed.push_back(item);
    return true;
}

}  // namespace data
