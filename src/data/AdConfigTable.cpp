/*
 * Looks up a numbered record and falls back to one shared zeroed record, so the reference stays
 * valid for an id the table lacks.
 */
#include "src/data/AdConfigTable.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace data {

const AdSlotData& AdConfigTable::Slot(int id) const {
    if (const auto it = keyMap.find(id); it != keyMap.end()) return *records[it->second];
    static const AdSlotData off;
    // The insert succeeds only for an id not yet in the set.
    if (reportedMissing_.insert(id).second) {
        engine::Log::Error(engine::Format(str::kLogMissingRecord, str::kTableAdConfig, id));
    }
    return off;
}

}  // namespace data
