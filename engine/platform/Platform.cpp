/*
 * Keeps one static registry with a slot for each platform service and hands the services out by
 * reference. An accessor fills an empty slot with the desktop implementation, a Set call swaps the
 * slot's content, and Update polls whatever the slots hold. A service may be swapped from inside
 * its own callback, so Update counts its running calls and replaced objects stay alive until the
 * outermost call ends. Settings pass through the same registry: overrides live there, ahead of the
 * environment and the settings file. Install hooks polling and event flushing into the engine, and
 * Reset returns the registry to its empty state.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/internal/StateFile.h"

namespace engine {

namespace {

struct Registry {
    std::unique_ptr<IDeviceInfo> device;
    std::unique_ptr<INetwork> network;
    std::unique_ptr<IVibration> vibration;
    std::unique_ptr<IScreen> screen;
    std::unique_ptr<IApplication> app;
    std::unique_ptr<IPermissions> permissions;
    std::unique_ptr<IMediaLibrary> media;
    std::unique_ptr<INotifications> notifications;
    std::unique_ptr<IShare> share;
    std::unique_ptr<INativeAdPlugin> nativeAds;
    std::unique_ptr<IRewardedInterstitial> rewardedInterstitial;
    std::unique_ptr<IAdMediation> ads;
    std::unique_ptr<ISecondAdNetwork> secondAds;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<IEventAnalytics> eventAnalytics;
    std::unique_ptr<IBehaviourAnalytics> behaviourAnalytics;
    std::unique_ptr<ICrashReporter> crashReporter;
    std::unique_ptr<ICloudServices> cloud;
    std::unique_ptr<IGameServices> gameServices;
    std::unique_ptr<ITrackingAuthorization> tracking;
    std::unique_ptr<IConsent> consent;

    // Services replaced while Update runs wait here until it ends.
    std::vector<std::unique_ptr<PlatformService>> retired;
    // Depth of running Update calls, not a flag: a nested Update must not release services that
    // the outer one still has on the stack.
    int updating = 0;
    // Holds no empty values, since SetSetting erases the key instead of storing one.
    std::map<std::string, std::string> overrides;
    // Setting reads the file again on each lookup that reaches it, so without this flag a
    // malformed file would be logged each time.
    bool warnedSettingsFile = false;

    // In the order Update polls them.
    std::vector<PlatformService*> All() const {
        // A service missing from this list is never polled, so its delayed answers would not
        // arrive. Slots that nobody has asked for yet are null and are dropped below; the pointers
        // left do not own anything.
        std::vector<PlatformService*> all = {device.get(),        network.get(),       vibration.get(),
                                             screen.get(),        app.get(),           permissions.get(),
                                             media.get(),         notifications.get(), share.get(),
                                             nativeAds.get(),     rewardedInterstitial.get(), ads.get(),
                                             secondAds.get(),     attribution.get(),   eventAnalytics.get(),
                                             behaviourAnalytics.get(), crashReporter.get(), cloud.get(),
                                             gameServices.get(),  tracking.get(),      consent.get()};
        std::erase(all, nullptr);
        return all;
    }
};

// The function-local static is built on first use, so a call made during another file's static
// initialisation still finds a constructed registry.
Registry& R() {
    static Registry registry;
    return registry;
}

template <typename I>
void Replace(std::unique_ptr<I>& slot, std::unique_ptr<I> next) {
    // The old service may be the one whose Poll is on the call stack. Assigning over the slot
    // would destroy it there, so it is moved to the retired list first; outside Update the
    // assignment destroys it at once.
    if (slot && R().updating > 0) R().retired.push_back(std::move(slot));
    slot = std::move(next);
}

}  // namespace

// Defines an accessor and its setter for one slot. The accessor tests the slot on each call, which
// is why setting null brings back a fresh desktop service. A returned reference is good only until
// the service is replaced or Reset runs, so callers should ask again instead of storing it.
#define PLATFORM_SERVICE(Name, Interface, Desktop, member)                                 \
    Interface& Platform::Name() {                                                          \
        auto& slot = R().member;                                                           \
        if (!slot) slot = std::make_unique<Desktop>();                                     \
        return *slot;                                                                      \
    }                                                                                      \
    void Platform::Set##Name(std::unique_ptr<Interface> service) { Replace(R().member, std::move(service)); }

// A new service needs a line here, a slot in Registry, an entry in All and its two declarations in
// Platform.
PLATFORM_SERVICE(Device, IDeviceInfo, DesktopDeviceInfo, device)
PLATFORM_SERVICE(Network, INetwork, DesktopNetwork, network)
PLATFORM_SERVICE(Vibration, IVibration, DesktopVibration, vibration)
PLATFORM_SERVICE(Screen, IScreen, DesktopScreen, screen)
PLATFORM_SERVICE(App, IApplication, DesktopApplication, app)
PLATFORM_SERVICE(Permissions, IPermissions, DesktopPermissions, permissions)
PLATFORM_SERVICE(Media, IMediaLibrary, DesktopMediaLibrary, media)
PLATFORM_SERVICE(Notifications, INotifications, DesktopNotifications, notifications)
PLATFORM_SERVICE(Share, IShare, DesktopShare, share)
PLATFORM_SERVICE(NativeAds, INativeAdPlugin, DesktopNativeAdPlugin, nativeAds)
PLATFORM_SERVICE(RewardedInterstitial, IRewardedInterstitial, DesktopRewardedInterstitial, rewardedInterstitial)
PLATFORM_SERVICE(Ads, IAdMediation, DesktopAdMediation, ads)
PLATFORM_SERVICE(SecondAds, ISecondAdNetwork, DesktopSecondAdNetwork, secondAds)
PLATFORM_SERVICE(Attribution, IAttribution, DesktopAttribution, attribution)
PLATFORM_SERVICE(EventAnalytics, IEventAnalytics, DesktopEventAnalytics, eventAnalytics)
PLATFORM_SERVICE(BehaviourAnalytics, IBehaviourAnalytics, DesktopBehaviourAnalytics, behaviourAnalytics)
PLATFORM_SERVICE(CrashReporter, ICrashReporter, DesktopCrashReporter, crashReporter)
PLATFORM_SERVICE(Cloud, ICloudServices, DesktopCloudServices, cloud)
PLATFORM_SERVICE(GameServices, IGameServices, DesktopGameServices, gameServices)
PLATFORM_SERVICE(Tracking, ITrackingAuthorization, DesktopTrackingAuthorization, tracking)
PLATFORM_SERVICE(Consent, IConsent, DesktopConsent, consent)

#undef PLATFORM_SERVICE

// ---- Settings ------------------------------------------------------------------------------------

std::string Platform::Setting(const std::string& key, const std::string& fallback) {
    Registry& r = R();
    if (auto it = r.overrides.find(key); it != r.overrides.end()) return it->second;

    // For example, "ads.unit-id" becomes GAME_ADS_UNIT_ID. Keys that differ only in case, or in
    // '.', '-' and '_', share one variable. The cast to unsigned char is needed because toupper is
    // undefined for negative char values.
    std::string env = "GAME_";
    for (char c : key) env += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A variable that is set but empty counts as not set, and the lookup goes on to the file.
    if (const char* value = std::getenv(env.c_str()); value != nullptr && *value != '\0') return value;

    const auto path = platform_detail::StateFolder() / "settings.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) return fallback;
    std::stringstream text;
    text << in.rdbuf();
    // The preset text serves a document that parses but is not an object, such as an array. A
    // failed parse becomes a null value, so the one is_object test catches both cases.
    std::string error = "not a JSON object";
    const nlohmann::json doc = ParseJson(text.str(), &error).value_or(nlohmann::json());
    if (!doc.is_object()) {
        // The settings file sits under the player's home: name it, never its path.
        if (!r.warnedSettingsFile) Log::Error("[platform] malformed settings file: settings.json (" + error + ")");
        r.warnedSettingsFile = true;
        return fallback;
    }
    auto it = doc.find(key);
    if (it == doc.end()) return fallback;
    // Numbers and booleans are not converted: 5 in the file is logged and gives the fallback,
    // while "5" is accepted.
    if (!it->is_string()) {
        Log::Error("[platform] setting is not a text: " + key + " (in settings.json)");
        return fallback;
    }
    return it->get<std::string>();
}

void Platform::SetSetting(const std::string& key, const std::string& value) {
    if (value.empty()) {
        R().overrides.erase(key);
    } else {
        R().overrides[key] = value;
    }
}

// ---- The frame -----------------------------------------------------------------------------------

void Platform::Update() {
    Registry& r = R();
    ++r.updating;
    // All returns a snapshot, so a callback can create or replace services without disturbing this
    // loop. A service first made during the loop gets its first poll in the next Update.
    for (PlatformService* service : r.All()) {
        // A callback of an earlier service may have replaced this one; its turn then goes to
        // the replacement in the next frame.
        const auto live = r.All();
        // Comparing addresses is reliable because replaced services are still allocated, so a new
        // one cannot reuse an old address.
        if (std::find(live.begin(), live.end(), service) != live.end()) service->Poll();
    }
    // Runs after the polls so that messages posted by them go out in this same Update, and before
    // the count drops so that a message handler may replace services too.
    NativeMessages::Flush();
    if (--r.updating == 0) r.retired.clear();
}

void Platform::FlushEvents() { platform_detail::FlushEvents(); }

int Platform::Install(Engine& engine) {
    // The poll comes first so that event lines it produces are still in the flush that follows.
    engine.Quitting.Add([] {
        Update();
        FlushEvents();
    });
    engine.PauseChanged.Add([](bool paused) {
        if (paused) FlushEvents();
    });
    engine.AddSystem(FrameSlot::EndOfFrame, "platform events", [] { FlushEvents(); });
    return engine.AddSystem(FrameSlot::Update, "platform", [] { Update(); });
}

void Platform::Reset() {
    Registry& r = R();
    // Reset would destroy the services that the running loop is still calling.
    if (r.updating > 0) {
        Log::Error("[platform] reset refused: Platform::Reset (called from inside Platform::Update)");
        return;
    }
    platform_detail::CloseEvents();
    // Clears the overrides and the warning flag as well, so a malformed settings file is logged
    // again afterwards.
    r = Registry();
    NativeMessages::Clear();
}

}  // namespace engine
