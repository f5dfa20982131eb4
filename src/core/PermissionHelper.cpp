/*
 * Settles whether the game may read the player's audio files before the song search window opens.
 * Request starts RequestPermission as a task, which runs CheckPermission first and asks the player
 * only when that finds nothing granted. The task then waits for the answers and picks the next
 * screen from granted_, where one grant among the three is enough.
 */
#include "src/core/PermissionHelper.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/Platform.h"
#include "src/core/CoreHooks.h"
#include "src/core/Strings.h"

namespace core {

ENGINE_DEFINE_COMPONENT(PermissionHelper, engine::Component)

namespace {
const char* AnswerName(engine::PermissionResult result) {
    switch (result) {
        case engine::PermissionResult::Granted: return "Granted";
        case engine::PermissionResult::Denied: return "Denied";
        case engine::PermissionResult::AskAgain: return "AskAgain";
    }
    return "Unknown";
}

void LogTagged(const std::string& text) { engine::Log::Info(std::string(str::kPermissionTag) + text); }
}  // namespace

std::vector<std::string> PermissionHelper::Permissions() {
    return {std::string(str::kPermissionReadAudio), std::string(str::kPermissionReadStorage),
            std::string(str::kPermissionWriteStorage)};
}

bool PermissionHelper::CheckPermission() {
    bool any = false;
    const std::vector<std::string> names = Permissions();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool granted = engine::Platform::Permissions().Check(names[i]);
        LogTagged(engine::Format(str::kPermissionCheckPattern, static_cast<int>(i + 1), granted));
        // Check has already run by this point, so an earlier grant does not keep the later
        // permissions from being checked and logged.
        any = any || granted;
    }
    return any;
}

void PermissionHelper::Request() { StartTask(RequestPermission()); }

engine::Task PermissionHelper::RequestPermission() {
    if (CheckPermission()) {
        hooks::OpenSearchWindow();
        co_return;
    }
    // Cleared for each request: a grant noted by an earlier one would otherwise open the window
    // after a refusal.
    granted_ = false;
    auto request = engine::Platform::Permissions().Request(Permissions());
    co_await request;
    // A failed request leaves no answers to go through, so the task ends with neither the window
    // nor the settings page opened.
    if (!request->Succeeded()) {
        LogTagged(std::string(str::kPermissionTaskFailed) + request->Error());
        co_return;
    }
    for (const engine::PermissionAnswer& answer : request->Value()) {
        if (answer.result == engine::PermissionResult::Granted) {
            granted_ = true;
            LogTagged(std::string(str::kPermissionGranted) + answer.permission);
        } else {
            LogTagged(std::string(str::kPermissionRefused) + AnswerName(answer.result));
        }
    }
    if (granted_) {
        hooks::OpenSearchWindow();
    } else {
        engine::Platform::Permissions().OpenSettings();
    }
}

}  // namespace core
