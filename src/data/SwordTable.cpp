#include "src/data/SwordTable.h"

#include <algorithm>

#include "engine/store/Prefs.h"
#include "src/core/GameConst.h"
#include "src/data/HolidayTable.h"
#include "src/data/SavedValues.h"
#include "src/data/ShopItemManager.h"
#include "src/data/internal/RecordLists.h"

namespace data {

using engine::Prefs;

// ---- records --------------------------------------------------------------------------------

SwordData::SwordData() {
    UnlockKeyPrefix = std::string(str::kSwordUnlock);
    PassKeyPrefix = std::string(str::kSwordPass);
    AdKeyPrefix = std::string(str::kSwordAdTimes);
    LevelKeyPrefix = std::string(str::kSwordLevel);
}

bool SwordData::Equiped() const { return SwordTable::Instance().SwordId() == Id; }

std::string SwordData::IconPath() const { return std::string(core::GameConst::SwordIconPath); }

// ---- SwordTable -----------------------------------------------------------------------------

SwordTable::SwordTable() {
    LoadTable();
    if (!HolidayTable::Instance().IsExceedHolidayDate(HolidayTable::SeasonalHolidayId)) {
        SetRecords(internal::Without(records, SeasonalSwordId));
    }
}

bool SwordTable::OnRecordLoaded(SwordData& record, int index) {
    if (!ConfigTable::OnRecordLoaded(record, index)) return false;
    // The seasonal sword keeps its parsed state until its season's date.
    if (record.Id == SeasonalSwordId && Now() < engine::DateTime(2023, 12, 4)) return true;
    return ShopItemManager::Instance().InitData(record, index);
}

int SwordTable::SwordId() const { return Prefs::GetInt(str::kKeySwordId, DefaultSwordId); }
void SwordTable::SetSwordId(int value) { Prefs::SetInt(str::kKeySwordId, value); }
int SwordTable::LastSwordId() const { return Prefs::GetInt(str::kKeyLastSwordId, DefaultSwordId); }
void SwordTable::SetLastSwordId(int value) { Prefs::SetInt(str::kKeyLastSwordId, value); }

std::string SwordTable::Model() const {
    const auto sword = GetItem(SwordId());
    return sword ? sword->Model : std::string();
}

int SwordTable::GetIndexById(int swordId) const { return internal::IndexById(records, swordId); }
int SwordTable::UnlockCount() const { return internal::CountUnlocked(records); }

int SwordTable::CheckCanDownloadAndSet(int swordId) const {
    const auto sword = GetItem(swordId);
    return sword && sword->PlayerModelLoaded() ? sword->Id : DefaultSwordId;
}

}  // namespace data
