/*
 * Gives the game data one way to build keys and to store flags and dates in the saved settings.
 * Both clock functions read the engine's clock, and ReadDate falls back to its default text when
 * the stored one is unusable.
 */
#include "src/data/SavedValues.h"

#include <chrono>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "src/data/DataStrings.h"

namespace data {

engine::DateTime Now() { return engine::DateTime::FromTimePoint(engine::Time::Now()); }

engine::DateTime NowUtc() {
    const auto since = engine::Time::Now().time_since_epoch();
    // Split into whole seconds and a rest because the conversion takes seconds: 1500 ms becomes 1
    // s plus 500 ms. Anything finer than a millisecond is dropped.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return engine::DateTime::FromUnixSecondsUtc(ms / 1000).AddMilliseconds(ms % 1000);
}

// No separator is added, so the prefix must bring its own.
std::string PrefixKey(std::string_view prefix, int id) {
    std::string key(prefix);
    key += std::to_string(id);
    return key;
}

std::string SuffixKey(int id, std::string_view suffix) {
    std::string key = std::to_string(id);
    key += suffix;
    return key;
}

bool ReadFlag(std::string_view key) { return engine::Prefs::GetInt(key, 0) == 1; }

void WriteFlag(std::string_view key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

engine::DateTime ReadDate(std::string_view key, std::string_view defaultText) {
    const std::string text = engine::Prefs::GetString(key, defaultText);
    engine::DateTime date;
    if (engine::DateTime::TryParse(text, Now().Date(), date)) return date;
    engine::DateTime fallback;
    // This result is not checked, so defaultText must itself be a valid date. The bad text stays
    // stored, and each read warns again until a new date is written.
    engine::DateTime::TryParse(defaultText, Now().Date(), fallback);
    engine::Log::Warning(engine::Format(str::kLogBadSavedDate, key, text, fallback.ToString()));
    return fallback;
}

}  // namespace data
