/*
 * Turns star totals into player levels and each level record's two reward texts into a typed map.
 * Loading runs OnRecordLoaded on a record, and a new star total later reaches SetLevelByStar,
 * which saves the level and reports the rise. The level lives in the saved settings, so it is read
 * afresh on each call.
 */
#include "src/data/PlayerLevelTable.h"

#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/store/Prefs.h"
#include "src/data/DataHooks.h"
#include "src/data/SavedValues.h"

namespace data {

bool LevelData::LevelRewardGet() const { return ReadFlag(PrefixKey(str::kLevelRewardGot, Lv)); }
void LevelData::SetLevelRewardGet(bool value) { WriteFlag(PrefixKey(str::kLevelRewardGot, Lv), value); }

bool PlayerLevelTable::OnRecordLoaded(LevelData& record, int /*index*/) {
    const auto kinds = engine::Split(record.LvRewardType, '|');
    const auto amounts = engine::Split(record.LvRewardNum, '|');
    // Pairs match by position: "1|2" with "5|20" gives Flash 5 and Diamond 20. A surplus entry in
    // the longer text is dropped, and a pair that is not numeric is skipped without refusing the
    // record.
    const std::size_t n = std::min(kinds.size(), amounts.size());
    for (std::size_t i = 0; i < n; ++i) {
        int kind = 0;
        int amount = 0;
        if (!engine::TryParseInt(kinds[i], kind) || !engine::TryParseInt(amounts[i], amount)) continue;
        if (!record.LvRewardDic.Insert(static_cast<LevelRewardType>(kind), amount)) {
            engine::Log::Error(engine::Format(str::kLogLevelRewardTwice, record.Lv, kind));
            return false;
        }
    }
    return true;
}

int PlayerLevelTable::PlayerLevel() const { return engine::Prefs::GetInt(str::kKeyPlayerLevel, 1); }
void PlayerLevelTable::SetPlayerLevel(int value) { engine::Prefs::SetInt(str::kKeyPlayerLevel, value); }

// Works from starNum because PlayerResources::SetTotalStar stores the new total only after this
// call.
void PlayerLevelTable::SetLevelByStar(int starNum) {
    const int current = PlayerLevel();
    int level = current;
    if (current <= LastCountedLevel) {
        for (int key = current; key <= LastCountedLevel; ++key) {
            const auto record = GetItem(key);
            // Counts the levels met instead of taking the key: from level 3, meeting the needs of
            // 4 and 5 gives 3 + 2 = 5.
            if (record && record->Lv > current && starNum >= record->LvUpNum) ++level;
        }
    }
    // Without a rise nothing is saved or reported, so repeating the check with the same total
    // sends no second event.
    if (level <= current) return;
    SetPlayerLevel(level);
    engine::Properties properties;
    properties.Assign(std::string(str::kEventPropLevel), static_cast<std::int32_t>(level));
    hooks::TrackEvent(str::kEventLevelUp, properties);
    hooks::SetLevelProperty(level);
}

int PlayerLevelTable::MaxLevel() const { return records.empty() ? 0 : records.back()->Lv; }

// Gives the full star total of the next level, not the stars still missing.
int PlayerLevelTable::NextLevelNeedStar() const {
    const auto next = GetItem(PlayerLevel() + 1);
    return next ? next->LvUpNum : 0;
}

}  // namespace data
