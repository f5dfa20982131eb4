#include "src/data/SkateTable.h"

#include <algorithm>

#include "engine/store/Prefs.h"
#include "src/core/GameConst.h"
#include "src/data/HolidayTable.h"
#include "src/data/SavedValues.h"
#include "src/data/ShopItemManager.h"
#include "src/app/GameHelper.h"
#include "src/data/internal/RecordLists.h"

namespace data {

using engine::Prefs;

// ---- records --------------------------------------------------------------------------------

SkateData::SkateData() {
    UnlockKeyPrefix = std::string(str::kSkateUnlock);
    PassKeyPrefix = std::string(str::kSkatePass);
    AdKeyPrefix = std::string(str::kSkateAdTimes);
    LevelKeyPrefix = std::string(str::kSkateLevel);
}

bool SkateData::Equiped() const { return SkateTable::Instance().SkateId() == Id; }

std::vector<std::string> SkateData::DownloadKeys() const {
    std::vector<std::string> keys{Model};
    if (Id > 5106) {
        for (std::string_view suffix : str::kSkateDownloadSuffixes) keys.push_back(Model + std::string(suffix));
    }
    return keys;
}

std::string SkateData::IconPath() const { return std::string(core::GameConst::SkateIconPath); }

// ---- SkateTable -----------------------------------------------------------------------------

SkateTable::SkateTable() {
    LoadTable();
    if (!HolidayTable::Instance().IsExceedHolidayDate(HolidayTable::SeasonalHolidayId)) {
        SetRecords(internal::Without(records, SeasonalSkateId));
    }
}

bool SkateTable::OnRecordLoaded(SkateData& record, int index) {
    return ConfigTable::OnRecordLoaded(record, index) && ShopItemManager::Instance().InitData(record, index);
}

int SkateTable::SkateId() const {
    const int id = Prefs::GetInt(str::kKeySkateId, DefaultSkateId);
    return id >= 5102 && id <= 5106 ? DefaultSkateId : id;
}

void SkateTable::SetSkateId(int value) { Prefs::SetInt(str::kKeySkateId, value); }
int SkateTable::LastSkateId() const { return Prefs::GetInt(str::kKeyLastSkateId, DefaultSkateId); }
void SkateTable::SetLastSkateId(int value) { Prefs::SetInt(str::kKeyLastSkateId, value); }

std::string SkateTable::Model() const {
    const auto skate = GetItem(SkateId());
    return skate ? skate->Model : std::string();
}

int SkateTable::GetIndexById(int skateId) const { return internal::IndexById(records, skateId); }
int SkateTable::UnlockCount() const { return internal::CountUnlocked(records); }

int SkateTable::CheckCanDownloadAndSet(int skateId) {
    const auto skate = GetItem(skateId);
    if (skate && skate->PlayerModelLoaded()) return skate->Id;
    if (!app::GameHelper::InternetReachability()) SetSkateId(DefaultSkateId);
    return DefaultSkateId;
}

}  // namespace data
