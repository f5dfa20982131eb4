/*
 * Answers a few game-wide questions from the platform, the preference store and the group theme
 * table. What it remembers sits in function-local statics that last for the whole run.
 */
#include "src/data/internal/Facade.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/data/DataStrings.h"
#include "src/data/GroupThemeTable.h"
#include "src/data/SavedValues.h"

namespace data::internal {

bool InternetReachability() { return engine::Platform::Network().IsReachable(); }

void SetChannelJava(std::string_view channel) {
    static bool handedOver = false;
    // Empty text does not use up the single hand-over: calls with "", "a" and "b" pass on only
    // "a".
    if (handedOver || channel.empty()) return;
    handedOver = true;
    engine::Platform::SetSetting(std::string(str::kPlatformChannelSetting), std::string(channel));
}

engine::DateTime GetSavedDateTime(std::string_view key) {
    if (!engine::Prefs::HasKey(key)) return engine::DateTime::MinValue();
    const std::string text = engine::Prefs::GetString(key, "");
    engine::DateTime value;
    if (engine::DateTime::TryParse(text, Now().Date(), value)) return value;
    // The unreadable text stays stored, so each later read of the key warns again until a new date
    // is saved.
    engine::Log::Warning(engine::Format(str::kLogBadSavedDate, key, text, engine::DateTime::MinValue().ToString()));
    return engine::DateTime::MinValue();
}

void SaveDateTime(std::string_view key, const engine::DateTime& value) { engine::Prefs::SetString(key, value.ToString()); }

void UpdateResourceBarLevel() {}

void ShowSkinOnCharacter(int /*skinType*/, int /*itemId*/) {}

std::vector<int>& GroupSort() {
    // Handed out by reference: it starts empty, and a caller's edits are seen by all later
    // callers.
    static std::vector<int> groups;
    return groups;
}

int CurrentTheme() {
    static int theme = -1;
    // -1 means not read yet. A missing group 1 settles on 0, and that answer is kept too.
    if (theme == -1) {
        const auto group = GroupThemeTable::Instance().GetItem(1);
        theme = group ? group->ThemeId : 0;
    }
    return theme;
}

}  // namespace data::internal
