/*
 * Builds the sword records once in the constructor and keeps the player's choice apart from them,
 * as ids under saved keys. Changing the sword therefore touches no record: SwordData::Equiped
 * compares its own Id with the id SwordTable::Instance() reads back at that moment.
 */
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

SwordData::SwordData()
    : SkinItemData({data::SkinType::Sword, str::kSwordUnlock, str::kSwordPass, str::kSwordAdTimes, str::kSwordLevel,
                    core::GameConst::SwordIconPath}) {}

bool SwordData::Equiped() const { return SwordTable::Instance().SwordId() == Id; }

// ---- SwordTable -----------------------------------------------------------------------------

SwordTable::SwordTable() {
    // The records have to be loaded before the seasonal one can be dropped from them.
    LoadTable();
    DropUntilHoliday(SeasonalSwordId);
}

bool SwordTable::OnRecordLoaded(SwordData& record, int index) {
    // The seasonal sword keeps its parsed state until its season's date.
    if (record.Id == SeasonalSwordId && Now() < engine::DateTime(2023, 12, 4)) return Base::OnRecordLoaded(record, index);
    // All other swords, and the seasonal one once its date is reached, take the skin table's step.
    return SkinItemTable::OnRecordLoaded(record, index);
}

int SwordTable::SwordId() const { return SavedId(str::kKeySwordId, DefaultSwordId); }
void SwordTable::SetSwordId(int value) { SaveId(str::kKeySwordId, value); }
int SwordTable::LastSwordId() const { return SavedId(str::kKeyLastSwordId, DefaultSwordId); }
void SwordTable::SetLastSwordId(int value) { SaveId(str::kKeyLastSwordId, value); }
std::string SwordTable::Model() const { return ModelOf(SwordId()); }
int SwordTable::GetIndexById(int swordId) const { return IndexOf(swordId); }
int SwordTable::UnlockCount() const { return UnlockedCount(); }

// An id without a record also gives 4101. A sword with LoadMode 0 counts as present without a
// saved model.
int SwordTable::CheckCanDownloadAndSet(int swordId) const {
    const auto sword = GetItem(swordId);
    return sword && sword->PlayerModelLoaded() ? sword->Id : DefaultSwordId;
}

}  // namespace data
