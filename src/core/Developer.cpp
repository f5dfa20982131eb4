/*
 * Keeps the developer setting in engine::Prefs as 1 or 0, checking the build constant on reading
 * and on switching on.
 */
#include "src/core/Developer.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/core/Strings.h"

namespace core {

// The build constant comes first, so a shipped build does not even read the setting; any value but
// 1 counts as off.
bool DeveloperMode() { return kDeveloperBuild && engine::Prefs::GetInt(str::kKeyDeveloperMode, 0) == 1; }

bool SetDeveloperMode(bool on) {
    // Switching off is accepted in every build.
    if (on && !kDeveloperBuild) {
        engine::Log::Warning(str::kDeveloperModeRefused);
        return false;
    }
    engine::Prefs::SetInt(str::kKeyDeveloperMode, on ? 1 : 0);
    return true;
}

}  // namespace core
