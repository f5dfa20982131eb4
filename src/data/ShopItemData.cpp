#include "src/data/ShopItemData.h"

#include "engine/store/Prefs.h"
#include "src/data/DataHooks.h"
#include "src/data/DataStrings.h"
#include "src/data/SavedValues.h"

namespace data {

using engine::Prefs;

int ShopItemData::SkinTypeLevel() const {
    switch (SkinType()) {
        case data::SkinType::Actor: return 1;
        case data::SkinType::Skate: return 2;
        case data::SkinType::Cloth: return 3;
        case data::SkinType::Sword: return 4;
        default: return 0;
    }
}

int ShopItemData::GradeLevel() const {
    if (Grade == str::kGradeS) return 3;
    if (Grade == str::kGradeA) return 2;
    if (Grade == str::kGradeB) return 1;
    return 0;
}

bool ShopItemData::IsUnlock() const {
    const bool saved = ReadFlag(PrefixKey(UnlockKeyPrefix, Id));
    const bool free = lockTypeDic.contains(std::string(str::kLockTypeFree));
    const bool tryingOn = TimeUnlockEndTime() > Now();
    if (!free && !tryingOn) return saved;
    if (lockTypeDic.contains(std::string(str::kLockTypeNoLevel))) return saved;
    return true;
}

void ShopItemData::SetIsUnlock(bool value) { WriteFlag(PrefixKey(UnlockKeyPrefix, Id), value); }

int ShopItemData::PassNum() const { return Prefs::GetInt(PrefixKey(PassKeyPrefix, Id), 0); }
void ShopItemData::SetPassNum(int value) { Prefs::SetInt(PrefixKey(PassKeyPrefix, Id), value); }

int ShopItemData::AdUnlockShowTimes() const { return Prefs::GetInt(PrefixKey(AdKeyPrefix, Id), 0); }
void ShopItemData::SetAdUnlockShowTimes(int value) { Prefs::SetInt(PrefixKey(AdKeyPrefix, Id), value); }

int ShopItemData::CurrentLv() const { return Prefs::GetInt(PrefixKey(LevelKeyPrefix, Id), 1); }
void ShopItemData::SetCurrentLv(int value) { Prefs::SetInt(PrefixKey(LevelKeyPrefix, Id), value); }

int ShopItemData::CurrentCardNum() const { return Prefs::GetInt(PrefixKey(str::kItemCardNum, Id), 0); }
void ShopItemData::SetCurrentCardNum(int value) { Prefs::SetInt(PrefixKey(str::kItemCardNum, Id), value); }

engine::DateTime ShopItemData::TimeUnlockEndTime() const {
    return hooks::DateTimeSetting(PrefixKey(str::kItemTryOnEnd, Id));
}

void ShopItemData::SetTimeUnlockEndTime(const engine::DateTime& value) {
    hooks::SaveDateTimeSetting(PrefixKey(str::kItemTryOnEnd, Id), value);
}

bool ShopItemData::SavedModelLoaded() const { return ReadFlag(PrefixKey(str::kItemModelLoaded, Id)); }
void ShopItemData::SetPlayerModelLoaded(bool value) { WriteFlag(PrefixKey(str::kItemModelLoaded, Id), value); }

}  // namespace data
