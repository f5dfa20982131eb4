#pragma once
// engine/platform/Ads.h — the advertising mediation service and a second advertising network.
//
// Formats: rewarded, interstitial (any number of units) and app-open adverts are loaded, then
// shown; a banner is created at a screen position, then shown and hidden. Every answer arrives
// through the format's events (AdEvents), in a later Poll:
//   load      -> Loaded, or LoadFailed
//   show      -> Displayed, RevenuePaid, (rewarded: RewardReceived,) Hidden; or DisplayFailed
//   banner    -> Loaded or LoadFailed after creation; RevenuePaid when a loaded banner is shown
//   Clicked   when the player taps the advert being shown
// A shown advert is used up: load again before the next show.
//
// The desktop services draw nothing. Loads take loadDelay seconds of scaled time; a full-screen
// advert stays up showDuration seconds of unscaled time (the game may stop its clock meanwhile)
// and then closes by itself. Controls for tests and the developer console change the next load
// or show of a unit; each is used up by the call it changes. The callback orders they give:
//   (default) load -> Loaded;  show -> Displayed, RevenuePaid, ... showDuration ...,
//             (rewarded: RewardReceived,) Hidden
//   FailNextLoad        load -> LoadFailed (no fill)
//   FailNextShow        show -> DisplayFailed; the loaded advert is used up
//   HangNextLoad        load -> nothing, ever: the unit stays loading and ignores further loads
//   CloseNextShowEarly  show -> Displayed, RevenuePaid, ... afterSeconds ..., Hidden: the player
//                       closed it early, so a rewarded advert pays no reward
//   RewardNextShowLate  show -> Displayed, RevenuePaid, ... showDuration ..., Hidden,
//                       ... lateSeconds ..., RewardReceived (rewarded units only; the reward
//                       arrives after the hidden report, as some networks send it)
// CloseNextShowEarly wins over RewardNextShowLate when both are set for the same show.
// Initialisation takes the account key from the
// caller (read it with Platform::Setting(IAdMediation::kAccountKeySetting)); the desktop service
// starts without one, with a warning, and never logs it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/platform/Service.h"

namespace engine {

namespace platform_detail {
class AdSimulator;
}

enum class AdFormat : std::uint8_t { Rewarded, Interstitial, AppOpen, Banner };
// "REWARDED", "INTERSTITIAL", "APP_OPEN", "BANNER".
const char* AdFormatName(AdFormat format);

// One network's answer within a mediated request.
struct AdNetworkResponse {
    std::string networkName;
    std::int64_t latencyMillis = 0;
    std::string credentials;
    std::string error;  // "" when it filled
};

struct AdWaterfall {
    std::string name;
    std::string testName;
    std::int64_t latencyMillis = 0;
    std::vector<AdNetworkResponse> responses;
};

// A loaded or shown advert.
struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;          // the placement passed to Show
    std::string creativeIdentifier;
    double revenue = 0.0;           // of one impression, in the service's currency
    std::string revenuePrecision;   // "exact", "estimated", ...
    AdWaterfall waterfall;
};

struct AdError {
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -24;      // shown without a loaded advert
    static constexpr int kDisplayFailed = -23;
    static constexpr int kInternal = -5001;

    int code = 0;
    std::string message;
    int mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    AdWaterfall waterfall;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition : std::uint8_t {
    TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft, BottomCenter, BottomRight,
};

// Whether the player lives where consent must be asked before personalised adverts.
enum class ConsentGeography : std::uint8_t { Unknown, Gdpr, Other };

struct AdServiceConfiguration {
    std::string countryCode;  // ISO 3166 letters the service located the player in
    ConsentGeography consentGeography = ConsentGeography::Unknown;
};

// The events of one format; the first argument is the advert unit.
struct AdEvents {
    Event<const std::string&, const AdInfo&> Loaded;
    Event<const std::string&, const AdError&> LoadFailed;
    Event<const std::string&, const AdInfo&> Displayed;
    Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
    Event<const std::string&, const AdInfo&> Hidden;
    Event<const std::string&, const AdInfo&> Clicked;
    Event<const std::string&, const AdInfo&> RevenuePaid;
    Event<const std::string&, const AdReward&, const AdInfo&> RewardReceived;
};

// ---- Mediation -----------------------------------------------------------------------------------

class IAdMediation : public PlatformService {
public:
    static constexpr const char* kAccountKeySetting = "ads.account_key";

    // Starts the service; Initialized fires once, in a later Poll. A second call is ignored.
    virtual void Initialize(const std::string& accountKey) = 0;
    virtual bool IsInitialized() const = 0;
    // Where the service located the player; filled once initialised.
    virtual const AdServiceConfiguration& Configuration() const = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    // Opens the service's own debugging view.
    virtual void ShowDebugger() = 0;

    // Full-screen formats (rewarded, interstitial, app-open); a banner unit is logged and ignored.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    // Without a loaded advert: DisplayFailed with AdError::kNotReady.
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement = "") = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position, const Color& background) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    virtual AdEvents& Events(AdFormat format) = 0;
    Event<const AdServiceConfiguration&> Initialized;
};

class DesktopAdMediation final : public IAdMediation {
public:
    DesktopAdMediation();
    ~DesktopAdMediation() override;

    // ---- Controls (tests, developer console) ----
    void SetLoadDelay(float seconds);     // scaled; default 0.5
    void SetShowDuration(float seconds);  // unscaled; default 1
    // Revenue of one impression of the unit (default 0.01) and the network that serves it.
    void SetRevenue(const std::string& unit, double revenue, const std::string& network = "DesktopNetwork");
    void FailNextLoad(const std::string& unit);
    void FailNextShow(const std::string& unit);
    // The next load of the unit never answers.
    void HangNextLoad(const std::string& unit);
    // The next show of the unit closes `afterSeconds` (unscaled, at most showDuration) after it
    // began, without a reward.
    void CloseNextShowEarly(const std::string& unit, float afterSeconds = 0.0f);
    // The next show of a rewarded unit reports its reward `lateSeconds` (unscaled) after Hidden.
    void RewardNextShowLate(const std::string& unit, float lateSeconds = 0.5f);
    // The player taps the full-screen advert being shown, or a visible banner.
    void Click(const std::string& unit);
    void SetConsentGeography(ConsentGeography geography) { configuration_.consentGeography = geography; }
    // The unit of the full-screen advert on screen; "" when none.
    std::string Showing() const;
    bool BannerVisible(const std::string& unit) const;
    int DebuggerShown() const { return debuggerShown_; }
    bool VerboseLogging() const { return verbose_; }
    const std::map<std::string, std::string>& ExtraParameters() const { return extra_; }
    const std::string& UserId() const { return userId_; }

    void Initialize(const std::string& accountKey) override;
    bool IsInitialized() const override { return initialized_; }
    const AdServiceConfiguration& Configuration() const override { return configuration_; }
    void SetExtraParameter(const std::string& key, const std::string& value) override { extra_[key] = value; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetVerboseLogging(bool verbose) override { verbose_ = verbose; }
    void ShowDebugger() override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit, const std::string& placement = "") override;
    void CreateBanner(const std::string& unit, BannerPosition position, const Color& background) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void DestroyBanner(const std::string& unit) override;
    AdEvents& Events(AdFormat format) override;
    void Poll() override;

private:
    std::unique_ptr<platform_detail::AdSimulator> sim_;
    AdServiceConfiguration configuration_;
    std::map<std::string, std::string> extra_;
    std::string userId_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool verbose_ = false;
    int debuggerShown_ = 0;
};

// ---- Second advertising network ------------------------------------------------------------------

class ISecondAdNetwork : public PlatformService {
public:
    static constexpr const char* kAppIdSetting = "ads.second.app_id";

    virtual void Initialize(const std::string& appId) = 0;
    virtual bool IsInitialized() const = 0;
    // The store address of the application, as the network's application information.
    virtual void SetApplicationInfo(const std::string& storeUrl) = 0;
    // Interstitial slots load and show as in the mediation service; banner slots show and hide.
    virtual void Load(AdFormat format, const std::string& slot) = 0;
    virtual bool IsReady(AdFormat format, const std::string& slot) const = 0;
    virtual void Show(AdFormat format, const std::string& slot) = 0;
    virtual void ShowBanner(const std::string& slot, BannerPosition position) = 0;
    virtual void HideBanner(const std::string& slot) = 0;
    virtual AdEvents& Events(AdFormat format) = 0;
};

class DesktopSecondAdNetwork final : public ISecondAdNetwork {
public:
    DesktopSecondAdNetwork();
    ~DesktopSecondAdNetwork() override;

    void FailNextLoad(const std::string& slot);
    void FailNextShow(const std::string& slot);
    const std::string& ApplicationInfo() const { return appInfo_; }
    bool BannerVisible(const std::string& slot) const;

    void Initialize(const std::string& appId) override;
    bool IsInitialized() const override { return initialized_; }
    void SetApplicationInfo(const std::string& storeUrl) override { appInfo_ = storeUrl; }
    void Load(AdFormat format, const std::string& slot) override;
    bool IsReady(AdFormat format, const std::string& slot) const override;
    void Show(AdFormat format, const std::string& slot) override;
    void ShowBanner(const std::string& slot, BannerPosition position) override;
    void HideBanner(const std::string& slot) override;
    AdEvents& Events(AdFormat format) override;
    void Poll() override;

private:
    std::unique_ptr<platform_detail::AdSimulator> sim_;
    std::string appInfo_;
    bool initialized_ = false;
};

}  // namespace engine
