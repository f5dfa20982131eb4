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

ClothData::ClothData() {
    UnlockKeyPrefix = std::string(str::kClothUnlock);
    PassKeyPrefix = std::string(str::kClothPass);
    AdKeyPrefix = std::string(str::kClothAdTimes);
    LevelKeyPrefix = std::string(str::kClothLevel);
}

bool ClothData::Equiped() const {
    for (const auto& actor : ActorTable::Instance().GetAllItem()) {
        if (actor->ClothId() == Id) return true;
    }
    return false;
}

std::string ClothData::IconPath() const { return std::string(core::GameConst::ClothIconPath); }

// ---- ClothTable -----------------------------------------------------------------------------

bool ClothTable::OnRecordLoaded(ClothData& record, int index) {
    return ConfigTable::OnRecordLoaded(record, index) && ShopItemManager::Instance().InitData(record, index);
}

std::vector<std::shared_ptr<ClothData>> ClothTable::GetAllItemsByPlayerId(int actorId) const {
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

int ClothTable::LastClothId() const { return Prefs::GetInt(str::kKeyLastClothId, DefaultClothId); }
void ClothTable::SetLastClothId(int value) { Prefs::SetInt(str::kKeyLastClothId, value); }

}  // namespace data
