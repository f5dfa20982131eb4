/*
 * Keeps the day's taken counts of the free gifts in the saved settings, where a missing key reads
 * as 0. The setters store the value as given, so a caller must compare with the DayFree...MaxTime
 * limits before granting a gift.
 */
#include "src/data/ProductTable.h"

#include "engine/store/Prefs.h"
#include "src/data/DataStrings.h"

namespace data {

using engine::Prefs;

int ProductTable::DayFreeFlashGetTimes() const { return Prefs::GetInt(str::kKeyDayFreeFlashTimes, 0); }
void ProductTable::SetDayFreeFlashGetTimes(int value) { Prefs::SetInt(str::kKeyDayFreeFlashTimes, value); }
int ProductTable::DayFreeDiamondGetTimes() const { return Prefs::GetInt(str::kKeyDayFreeDiamondTimes, 0); }
void ProductTable::SetDayFreeDiamondGetTimes(int value) { Prefs::SetInt(str::kKeyDayFreeDiamondTimes, value); }
int ProductTable::DayFreeShieldGetTimes() const { return Prefs::GetInt(str::kKeyDayFreeShieldTimes, 0); }
void ProductTable::SetDayFreeShieldGetTimes(int value) { Prefs::SetInt(str::kKeyDayFreeShieldTimes, value); }

}  // namespace data
