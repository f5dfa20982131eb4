/*
 * Checks and keeps the screen's settings, and carries out what the game asks of the system.
 * Refused sizes, timeouts and autorotation sets are logged and leave the earlier state whole. The
 * orientation asked for and the one drawn are held apart: a fixed request sets both, while under
 * AutoRotation device turns and changes to the allowed set move the drawn one alone. Links pass a
 * scheme check, are recorded, and may then go to a launcher process.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

extern char** environ;

namespace engine {

// ---- Screen --------------------------------------------------------------------------------------

void DesktopScreen::SetSize(int width, int height, float dpi) {
    // A dpi of 0 passes because it stands for unknown, while a width or height of 0 does not.
    if (width <= 0 || height <= 0 || dpi < 0.0f) {
        Log::Error("[platform] screen size ignored: SetSize (" + std::to_string(width) + " x " +
                   std::to_string(height) + ", " + std::to_string(dpi) + " dpi)");
        return;
    }
    width_ = width;
    height_ = height;
    dpi_ = dpi;
}

void DesktopScreen::SetSleepTimeout(int timeout) {
    // SystemSetting (-2) is the lowest value taken, so NeverSleep (-1) and 0 pass and -3 is
    // refused.
    if (timeout < SystemSetting) {
        Log::Error("[platform] sleep timeout ignored: SetSleepTimeout (" + std::to_string(timeout) + ")");
        return;
    }
    sleepTimeout_ = timeout;
}

int DesktopScreen::TargetFrameRate() const { return Time::TargetFrameRate(); }
void DesktopScreen::SetTargetFrameRate(int fps) { Time::SetTargetFrameRate(fps); }

void DesktopScreen::SetOrientation(ScreenOrientation orientation) {
    orientation_ = orientation;
    // AutoRotation cannot itself be drawn, so the last drawn orientation stays until the device
    // turns or the allowed set changes.
    if (orientation != ScreenOrientation::AutoRotation) drawn_ = orientation;
}

void DesktopScreen::SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
    if (!portrait && !portraitUpsideDown && !landscapeLeft && !landscapeRight) {
        Log::Error("[platform] autorotation ignored: SetAutorotation (no orientation allowed)");
        return;
    }
    allowed_[0] = portrait;
    allowed_[1] = portraitUpsideDown;
    allowed_[2] = landscapeLeft;
    allowed_[3] = landscapeRight;
    // When the drawn orientation has just been forbidden, the first allowed one in enum order
    // replaces it: Portrait with both landscapes allowed becomes LandscapeLeft (2). This needs
    // allowed_ to keep the enum's order.
    if (orientation_ == ScreenOrientation::AutoRotation && !AutorotateAllowed(drawn_)) {
        for (int i = 0; i < 4; ++i) {
            if (allowed_[i]) {
                drawn_ = static_cast<ScreenOrientation>(i);
                break;
            }
        }
    }
}

bool DesktopScreen::AutorotateAllowed(ScreenOrientation orientation) const {
    const int i = static_cast<int>(orientation);
    // AutoRotation has the value 4, one past the array, so the range test must come first.
    return i < 4 && allowed_[i];
}

void DesktopScreen::SimulateDeviceOrientation(ScreenOrientation device) {
    if (orientation_ == ScreenOrientation::AutoRotation && AutorotateAllowed(device)) drawn_ = device;
}

// ---- Application ---------------------------------------------------------------------------------

bool DesktopApplication::OpenUrl(const std::string& url) {
    const auto colon = url.find(':');
    if (url.empty() || colon == std::string::npos || colon == 0) {
        Log::Error("[platform] cannot open link: OpenUrl ('" + url + "' has no scheme)");
        return false;
    }
    // Recorded before any launch, so neither the record nor the result depends on the launcher.
    urls_.push_back(url);
    const std::string scheme = url.substr(0, colon);
    if (Platform::Setting("platform.launch_urls") == "1" &&
        (scheme == "http" || scheme == "https" || scheme == "mailto")) {
        // A shell that puts xdg-open in the background and ends at once: waiting for it leaves no
        // child behind, and the link is handed over as an argument, never as shell text.
        const char* argv[] = {"sh", "-c", "xdg-open \"$1\" >/dev/null 2>&1 &", "sh", url.c_str(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
            Log::Error("[platform] cannot open link: " + url + " (the launcher could not start)");
        } else {
            // pid is set only by a successful spawn, hence the wait in this branch.
            waitpid(pid, nullptr, 0);
        }
    }
    return true;
}

void DesktopApplication::OpenSettingsPage() {
    ++settingsOpened_;
    Log::Info("[platform] application settings page opened");
}

void DesktopApplication::Quit() {
    ++quits_;
    if (Engine* engine = Engine::Instance()) engine->Quit();
}

}  // namespace engine
