/*
 * Decides whether a listed holiday has started by setting the current time against the open time
 * parsed from its record.
 */
#include "src/data/HolidayTable.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/data/SavedValues.h"

namespace data {

bool HolidayTable::IsHolidayOpen(int /*id*/) const { return false; }

bool HolidayTable::IsExceedHolidayDate(int id) const {
    const auto holiday = GetItem(id);
    if (!holiday || !holiday->IsOpen()) return false;
    const engine::DateTime now = Now();
    engine::DateTime openTime;
    if (!engine::DateTime::TryParse(holiday->OpenTime, now.Date(), openTime)) {
        engine::Log::Error(engine::Format(str::kLogBadHolidayTime, id, holiday->OpenTime));
        return false;
    }
    // The opening moment itself counts: at exactly the parsed open time the answer is already
    // true.
    return now >= openTime;
}

}  // namespace data
