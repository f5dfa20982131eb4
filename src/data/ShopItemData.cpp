/*
 * Ranks shop items by kind and grade and keeps the player's progress with each one in the saved
 * settings. The accessors get their key from SavedKey, which caches one text per slot, and then
 * read or write the setting directly. IsUnlock combines the saved flag with the lock types and the
 * try-on end, so an item can read unlocked while its flag is 0.
 */
#include "src/data/ShopItemData.h"

#include <charconv>

#include "engine/store/Prefs.h"
#include "src/data/DataHooks.h"
#include "src/data/DataStrings.h"
#include "src/data/SavedValues.h"

namespace data {

using engine::Prefs;

// The order differs from the enum's numbers: Skate is 4 there but ranks 2 here.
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

const std::string& ShopItemData::SavedKey(KeySlot slot, std::string_view prefix) const {
    std::string& key = keys_[slot];
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, Id);
    const std::string_view id(digits, ec == std::errc() ? static_cast<std::size_t>(end - digits) : 0);
    // The cached text is compared with both parts because Id and the prefixes are public and can
    // change after a key was built. For "skate.unlock." and 5101 it must have 13 + 4 characters
    // and match in each part. The returned reference shows the new text once the slot is rebuilt.
    const bool current = key.size() == prefix.size() + id.size() && key.compare(0, prefix.size(), prefix) == 0 &&
                         key.compare(prefix.size(), id.size(), id) == 0;
    if (!current) {
        key.assign(prefix);
        key.append(id);
    }
    return key;
}

bool ShopItemData::IsUnlock() const {
    const bool saved = ReadFlag(SavedKey(UnlockKey, UnlockKeyPrefix));
    const bool free = lockTypeDic.contains(std::string(str::kLockTypeFree));
    // A try-on ends by time alone: once the end is reached this turns false, and nothing has to be
    // written to lock the item again.
    const bool tryingOn = TimeUnlockEndTime() > Now();
    if (!free && !tryingOn) return saved;
    // This lock type overrides both exceptions: a free item that also carries it reads locked
    // until its flag is saved as 1.
    if (lockTypeDic.contains(std::string(str::kLockTypeNoLevel))) return saved;
    return true;
}

void ShopItemData::SetIsUnlock(bool value) { WriteFlag(SavedKey(UnlockKey, UnlockKeyPrefix), value); }

int ShopItemData::PassNum() const { return Prefs::GetInt(SavedKey(PassKey, PassKeyPrefix), 0); }
void ShopItemData::SetPassNum(int value) { Prefs::SetInt(SavedKey(PassKey, PassKeyPrefix), value); }

int ShopItemData::AdUnlockShowTimes() const { return Prefs::GetInt(SavedKey(AdKey, AdKeyPrefix), 0); }
void ShopItemData::SetAdUnlockShowTimes(int value) { Prefs::SetInt(SavedKey(AdKey, AdKeyPrefix), value); }

int ShopItemData::CurrentLv() const { return Prefs::GetInt(SavedKey(LevelKey, LevelKeyPrefix), 1); }
void ShopItemData::SetCurrentLv(int value) { Prefs::SetInt(SavedKey(LevelKey, LevelKeyPrefix), value); }

// The card, try-on and model keys use one prefix for all kinds, so item ids must be unique across
// kinds or two items would share progress.
int ShopItemData::CurrentCardNum() const { return Prefs::GetInt(SavedKey(CardKey, str::kItemCardNum), 0); }
void ShopItemData::SetCurrentCardNum(int value) { Prefs::SetInt(SavedKey(CardKey, str::kItemCardNum), value); }

engine::DateTime ShopItemData::TimeUnlockEndTime() const {
    return hooks::DateTimeSetting(SavedKey(TryOnKey, str::kItemTryOnEnd));
}

void ShopItemData::SetTimeUnlockEndTime(const engine::DateTime& value) {
    hooks::SaveDateTimeSetting(SavedKey(TryOnKey, str::kItemTryOnEnd), value);
}

bool ShopItemData::SavedModelLoaded() const { return ReadFlag(SavedKey(ModelKey, str::kItemModelLoaded)); }
void ShopItemData::SetPlayerModelLoaded(bool value) { WriteFlag(SavedKey(ModelKey, str::kItemModelLoaded), value); }

}  // namespace data
