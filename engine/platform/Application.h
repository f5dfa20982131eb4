#pragma once
// engine/platform/Application.h — the screen, and what the application asks of the system:
// opening links, the settings page, quitting, and handing the install channel to the native side.
//
// The desktop application records every request and launches nothing, unless the setting
// platform.launch_urls is "1": then http, https and mailto links are opened with xdg-open.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Service.h"

namespace engine {

// ---- Screen --------------------------------------------------------------------------------------

enum class ScreenOrientation : std::uint8_t { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class IScreen : public PlatformService {
public:
    static constexpr int NeverSleep = -1;      // SetSleepTimeout: keep the screen on
    static constexpr int SystemSetting = -2;   // SetSleepTimeout: the phone's own timeout

    virtual int Width() const = 0;    // pixels
    virtual int Height() const = 0;   // pixels
    virtual float Dpi() const = 0;    // dots per inch; 0 when unknown
    // Seconds of idle before the screen dims, or NeverSleep / SystemSetting.
    virtual int SleepTimeout() const = 0;
    virtual void SetSleepTimeout(int timeout) = 0;
    // The frame rate to aim at (engine::Time's target); -1 for the display's own.
    virtual int TargetFrameRate() const = 0;
    virtual void SetTargetFrameRate(int fps) = 0;
    // The orientation the game is drawn in; AutoRotation lets it follow the device within the
    // allowed orientations.
    virtual ScreenOrientation Orientation() const = 0;
    virtual void SetOrientation(ScreenOrientation orientation) = 0;
    // Which orientations AutoRotation may turn to.
    virtual void SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) = 0;
    virtual bool AutorotateAllowed(ScreenOrientation orientation) const = 0;
};

// A phone screen of settable size (the window backend sets the window's); 1080 x 1920 at 440 dpi
// to start with.
class DesktopScreen final : public IScreen {
public:
    void SetSize(int width, int height, float dpi);
    // The device turned: under AutoRotation the drawn orientation follows where allowed.
    void SimulateDeviceOrientation(ScreenOrientation device);
    // The orientation the game is drawn in now (Orientation() answers what was asked for).
    ScreenOrientation DrawnOrientation() const { return drawn_; }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    float Dpi() const override { return dpi_; }
    int SleepTimeout() const override { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) override;
    int TargetFrameRate() const override;
    void SetTargetFrameRate(int fps) override;
    ScreenOrientation Orientation() const override { return orientation_; }
    void SetOrientation(ScreenOrientation orientation) override;
    void SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) override;
    bool AutorotateAllowed(ScreenOrientation orientation) const override;

private:
    int width_ = 1080;
    int height_ = 1920;
    float dpi_ = 440.0f;
    int sleepTimeout_ = SystemSetting;
    ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
    ScreenOrientation drawn_ = ScreenOrientation::Portrait;
    bool allowed_[4] = {true, true, true, true};
};

// ---- Application ---------------------------------------------------------------------------------

class IApplication : public PlatformService {
public:
    // Opens a link in the browser or store; false (logged) for an empty or malformed address.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Opens the system's settings page of this application.
    virtual void OpenSettingsPage() = 0;
    // Ends the application after this frame (engine::Engine::Quit).
    virtual void Quit() = 0;
    // Hands the install channel to the native side (it keeps the last value).
    virtual void HandOverChannel(const std::string& channel) = 0;
};

class DesktopApplication final : public IApplication {
public:
    const std::vector<std::string>& OpenedUrls() const { return urls_; }
    int SettingsPageOpened() const { return settingsOpened_; }
    int QuitRequests() const { return quits_; }
    // Every channel handed over, in order.
    const std::vector<std::string>& Channels() const { return channels_; }

    bool OpenUrl(const std::string& url) override;
    void OpenSettingsPage() override;
    void Quit() override;
    void HandOverChannel(const std::string& channel) override { channels_.push_back(channel); }

private:
    std::vector<std::string> urls_;
    std::vector<std::string> channels_;
    int settingsOpened_ = 0;
    int quits_ = 0;
};

}  // namespace engine
