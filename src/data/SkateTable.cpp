/*
 * Keeps the selected and the last skate as saved ids and answers model, index and unlock questions
 * from the loaded records. The selection passes through SkateId, which both Model and a record's
 * Equiped rely on, so they agree on what is worn.
 */
#include "src/data/SkateTable.h"

#include <algorithm>

#include "engine/store/Prefs.h"
#include "src/core/GameConst.h"
#include "src/data/DataHooks.h"
#include "src/data/HolidayTable.h"
#include "src/data/SavedValues.h"
#include "src/data/ShopItemManager.h"
#include "src/data/internal/RecordLists.h"

namespace data {

using engine::Prefs;

// ---- records --------------------------------------------------------------------------------

SkateData::SkateData()
    : SkinItemData({data::SkinType::Skate, str::kSkateUnlock, str::kSkatePass, str::kSkateAdTimes, str::kSkateLevel,
                    core::GameConst::SkateIconPath}) {}

bool SkateData::Equiped() const { return SkateTable::Instance().SkateId() == Id; }

std::vector<std::string> SkateData::DownloadKeys() const {
    std::vector<std::string> keys{Model};
    // From 5107 on, each suffix is added to the model name to give one more key; 5106 and below
    // need the model alone.
    if (Id > 5106) {
        for (std::string_view suffix : str::kSkateDownloadSuffixes) keys.push_back(Model + std::string(suffix));
    }
    return keys;
}

// ---- SkateTable -----------------------------------------------------------------------------

SkateTable::SkateTable() {
    // The drop filters the records already loaded, so it has to come second.
    LoadTable();
    DropUntilHoliday(SeasonalSkateId);
}

int SkateTable::SkateId() const {
    const int id = SavedId(str::kKeySkateId, DefaultSkateId);
    // The mapping happens on reading and the saved value stays: a saved 5104 gives 5101, a saved
    // 5107 is returned as it is.
    return id >= 5102 && id <= 5106 ? DefaultSkateId : id;
}

void SkateTable::SetSkateId(int value) { SaveId(str::kKeySkateId, value); }
int SkateTable::LastSkateId() const { return SavedId(str::kKeyLastSkateId, DefaultSkateId); }
void SkateTable::SetLastSkateId(int value) { SaveId(str::kKeyLastSkateId, value); }
std::string SkateTable::Model() const { return ModelOf(SkateId()); }
int SkateTable::GetIndexById(int skateId) const { return IndexOf(skateId); }
int SkateTable::UnlockCount() const { return UnlockedCount(); }

int SkateTable::CheckCanDownloadAndSet(int skateId) {
    const auto skate = GetItem(skateId);
    // An id missing from the table is treated like a model that is not loaded. While online, the
    // selection is left alone and only the returned id falls back.
    if (skate && skate->PlayerModelLoaded()) return skate->Id;
    if (!hooks::InternetReachable()) SetSkateId(DefaultSkateId);
    return DefaultSkateId;
}

}  // namespace data
