#pragma once
// engine/platform/Platform.h — the phone services the game talks to, and where to reach them.
//
// What it is for
//   Everything the game asks of a phone that is not drawing, sound or input: device facts,
//   permissions, vibration, notifications, sharing, the screen, adverts, analytics, attribution,
//   crash reports, remote files, leaderboards, tracking consent. Each service is an interface
//   (I...) with a desktop implementation (Desktop...) that behaves as the phone service would:
//   it answers later, on the main thread, can be told to fail for tests and the developer
//   console, and keeps on disk (under <PersistentDataPath>/platform) what the real service keeps
//   between runs. Analytics and attribution calls are written, one JSON object a line, to
//   <PersistentDataPath>/platform/events.jsonl: the lines of a frame wait in memory and go to the
//   file (kept open) at the end of the frame, on pause and on quit, so a crash loses at most the
//   lines of the frame it happened in.
//
// Ownership and lifetime
//   Platform owns one implementation of each service. The first call of an accessor makes the
//   desktop one; a Set... call replaces it (null: back to a fresh desktop one). A replaced
//   service is kept until the end of the running Update, so a callback may replace the service
//   that called it. Reset() drops every service and queued native message (tests).
//
// Threads
//   Main thread only. Callbacks and events of every service run on the main thread.
//
// Where in the frame
//   Platform::Install(engine) adds Update() to the engine's Update slot: every service's Poll()
//   runs there (delayed answers fall due on scaled time unless a service says otherwise; a
//   full-screen advert's own timeline runs on unscaled time), then the native messages posted
//   since the last frame are delivered. In the EndOfFrame slot the frame's analytics lines are
//   written. On quit every service is polled once more and the lines are written.
//
// Secrets and personal data
//   Account keys come from settings (Setting()), never from code; no service logs a key, and the
//   advertising id appears in logs only masked.
//
// Index
//   [SECTION] Settings
//   [SECTION] Services
//   [SECTION] The frame

#include <memory>
#include <string>

#include "engine/platform/Ads.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/CloudServices.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Privacy.h"
#include "engine/platform/Share.h"

namespace engine {

class Engine;

class Platform {
public:
    // ---- [SECTION] Settings ----------------------------------------------------------------------
    //
    // A setting is looked up, first match wins: a value given to SetSetting; the environment
    // variable GAME_<KEY> (upper case, '.' and '-' as '_'); the object in
    // <PersistentDataPath>/platform/settings.json (a malformed file is logged and ignored).

    // The setting's text, or `fallback` when it is not set.
    static std::string Setting(const std::string& key, const std::string& fallback = "");
    // Overrides a setting for this run (an empty value removes the override).
    static void SetSetting(const std::string& key, const std::string& value);

    // ---- [SECTION] Services ----------------------------------------------------------------------

    static IDeviceInfo& Device();
    static void SetDevice(std::unique_ptr<IDeviceInfo> service);
    static INetwork& Network();
    static void SetNetwork(std::unique_ptr<INetwork> service);
    static IVibration& Vibration();
    static void SetVibration(std::unique_ptr<IVibration> service);
    static IScreen& Screen();
    static void SetScreen(std::unique_ptr<IScreen> service);
    static IApplication& App();
    static void SetApp(std::unique_ptr<IApplication> service);
    static IPermissions& Permissions();
    static void SetPermissions(std::unique_ptr<IPermissions> service);
    static IMediaLibrary& Media();
    static void SetMedia(std::unique_ptr<IMediaLibrary> service);
    static INotifications& Notifications();
    static void SetNotifications(std::unique_ptr<INotifications> service);
    static IShare& Share();
    static void SetShare(std::unique_ptr<IShare> service);
    static INativeAdPlugin& NativeAds();
    static void SetNativeAds(std::unique_ptr<INativeAdPlugin> service);
    static IRewardedInterstitial& RewardedInterstitial();
    static void SetRewardedInterstitial(std::unique_ptr<IRewardedInterstitial> service);
    static IAdMediation& Ads();
    static void SetAds(std::unique_ptr<IAdMediation> service);
    static ISecondAdNetwork& SecondAds();
    static void SetSecondAds(std::unique_ptr<ISecondAdNetwork> service);
    static IAttribution& Attribution();
    static void SetAttribution(std::unique_ptr<IAttribution> service);
    static IEventAnalytics& EventAnalytics();
    static void SetEventAnalytics(std::unique_ptr<IEventAnalytics> service);
    static IBehaviourAnalytics& BehaviourAnalytics();
    static void SetBehaviourAnalytics(std::unique_ptr<IBehaviourAnalytics> service);
    static ICrashReporter& CrashReporter();
    static void SetCrashReporter(std::unique_ptr<ICrashReporter> service);
    static ICloudServices& Cloud();
    static void SetCloud(std::unique_ptr<ICloudServices> service);
    static IGameServices& GameServices();
    static void SetGameServices(std::unique_ptr<IGameServices> service);
    static ITrackingAuthorization& Tracking();
    static void SetTracking(std::unique_ptr<ITrackingAuthorization> service);
    static IConsent& Consent();
    static void SetConsent(std::unique_ptr<IConsent> service);

    // ---- [SECTION] The frame ---------------------------------------------------------------------

    // Polls every service made so far, then delivers the queued native messages.
    static void Update();
    // Writes the analytics lines waiting in memory to the events file (tests read it after this).
    static void FlushEvents();
    // Adds Update() to the engine's Update slot, FlushEvents() to its EndOfFrame slot and to its
    // pause, and a last poll and flush to its quit; returns the token of the Update system.
    static int Install(Engine& engine);
    // Writes and closes the events file, then drops every service, queued native message and
    // setting override.
    static void Reset();
};

}  // namespace engine
