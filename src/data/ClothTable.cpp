/*
 * Finds the cloths of an actor and tells which are worn and unlocked. A cloth holds no worn state
 * of its own: that comes from the actors, while each cloth's PlayerId ties it to its actor. Both
 * counts are for the selected actor.
 */
#include "src/data/ClothTable.h"

#include <algorithm>

#include "engine/store/Prefs.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/ShopItemManager.h"

namespace data {

using engine::Prefs;

// ---- ClothData ------------------------------------------------------------------------------

ClothData::ClothData()
    : SkinItemData({data::SkinType::Cloth, str::kClothUnlock, str::kClothPass, str::kClothAdTimes, str::kClothLevel,
                    core::GameConst::ClothIconPath}) {}

bool ClothData::Equiped() const {
    // A cloth counts as equipped when any actor wears it, selected or not, so several cloths can
    // be equipped at once.
    for (const auto& actor : ActorTable::Instance().GetAllItem()) {
        if (actor->ClothId() == Id) return true;
    }
    return false;
}

// ---- ClothTable -----------------------------------------------------------------------------

std::vector<std::shared_ptr<ClothData>> ClothTable::GetAllItemsByPlayerId(int actorId) const {
    // The list keeps table order and shares the table's records; an id without cloths gives an
    // empty list, and so counts of 0.
    std::vector<std::shared_ptr<ClothData>> cloths;
    for (const auto& cloth : records) {
        if (cloth->PlayerId == actorId) cloths.push_back(cloth);
    }
    return cloths;
}

int ClothTable::SelectedPlayerCount() const {
    return static_cast<int>(GetAllItemsByPlayerId(GameState::SelectedPlayerId()).size());
}

int ClothTable::UnlockCount() const {
    const auto cloths = GetAllItemsByPlayerId(GameState::SelectedPlayerId());
    return static_cast<int>(std::count_if(cloths.begin(), cloths.end(), [](const auto& c) { return c->IsUnlock(); }));
}

int ClothTable::LastClothId() const { return SavedId(str::kKeyLastClothId, DefaultClothId); }
// This id is saved apart from what the actors wear, so setting it dresses nobody.
void ClothTable::SetLastClothId(int value) { SaveId(str::kKeyLastClothId, value); }

}  // namespace data
