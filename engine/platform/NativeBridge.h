#pragma once
// engine/platform/NativeBridge.h — messages from the phone's native side, and the two native
// plug-ins that answer through them.
//
// The native side reaches the game by naming a scene object, a method and a text: the text is
// delivered to every component of that object that declares the method (GameObject::Find, then
// SendMessage). Messages posted during a frame are delivered in the next Platform::Update, in the
// order they were posted.
//
// The native-advert plug-in is called by method name and answers with texts whose fields are
// joined by '*'; the rewarded interstitial answers with one text a handler. Both answer the
// object set with SetReceiver. Their desktop stand-ins load and show on delays and can be told
// to fail or to answer otherwise (each control is used up by the call it changes). Their
// answers, in order:
//   native adverts      load -> kLoaded, or kLoadError (FailNextLoad; a load before initialise);
//                       HangNextLoad: nothing, ever, and further loads of the unit are ignored
//                       show -> kShown, ... display seconds ..., kClosed; or kCanShow (nothing
//                       loaded, or another advert up). CloseNextShowEarly: kShown, kClosed at once
//                       (the player closed it before its display time)
//   rewarded            Load -> kLoaded, or kLoadFailed (FailNextLoad); HangNextLoad: nothing, ever
//   interstitial        Show -> kShowed, ... showDuration ..., kEarnedReward, kDismissed; or
//                       kShowFailed (FailNextShow, nothing loaded).
//                       CloseNextShowWithoutReward: kShowed, ... afterSeconds ..., kDismissed.
//                       RewardNextShowLate: kShowed, ... showDuration ..., kDismissed,
//                       ... lateSeconds ..., kEarnedReward

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Service.h"
#include "engine/platform/internal/Delays.h"

namespace engine {

// ---- The router ----------------------------------------------------------------------------------

class NativeMessages {
public:
    // Queues `text` for method `method` of the object named `object` (a name or "a/b" path).
    static void Post(const std::string& object, const std::string& method, const std::string& text);
    // Delivers at once; false (logged) when no active object has that name or none of its
    // components declares the method.
    static bool Deliver(const std::string& object, const std::string& method, const std::string& text);
    // Delivers every queued message (Platform::Update calls it); messages posted meanwhile wait.
    static void Flush();
    // Drops the queue.
    static void Clear();
    static std::size_t Pending();
};

// ---- Native-advert plug-in -----------------------------------------------------------------------

using NativeArg = std::variant<std::int32_t, std::string>;

class INativeAdPlugin : public PlatformService {
public:
    // Method names the plug-in answers to.
    static constexpr const char* kInitialize = "initialize";  // no arguments
    static constexpr const char* kLoad = "loadAd";            // unit id
    static constexpr const char* kShow = "showAd";            // unit id, display seconds (int)
    static constexpr const char* kSetDebug = "setDebug";      // level (int)
    // Handler methods it calls on the receiver, with their '*'-joined fields.
    static constexpr const char* kLoaded = "AdRequestLoadedCallBack";  // price*network*unit
    static constexpr const char* kLoadError = "AdRequestErrorCallBack";  // unit*error
    static constexpr const char* kShown = "AdShowCallBack";           // revenue*network*unit
    static constexpr const char* kClosed = "AdCloseCallBack";         // 0*unit*network
    static constexpr const char* kClicked = "AdClickedCallBack";      // 0*network*unit
    static constexpr const char* kCanShow = "AdCanShowCallBack";      // 0*unit: nothing to show

    // The object that receives the answers.
    virtual void SetReceiver(const std::string& objectName) = 0;
    // Calls a plug-in method; false (logged) for an unknown method or wrong arguments.
    virtual bool Call(const std::string& method, const std::vector<NativeArg>& args = {}) = 0;
};

class DesktopNativeAdPlugin final : public INativeAdPlugin {
public:
    float loadDelay = 0.5f;  // seconds (scaled) from load to its answer
    // Price and network a unit's loaded advert reports (default 0.01, "DesktopNative").
    void SetUnit(const std::string& unit, double price, const std::string& network);
    void FailNextLoad(const std::string& unit) { failLoads_.insert(unit); }
    // The next load of the unit never answers.
    void HangNextLoad(const std::string& unit) { hangLoads_.insert(unit); }
    // The next show of the unit closes as soon as it was shown.
    void CloseNextShowEarly(const std::string& unit) { earlyCloses_.insert(unit); }
    // The player taps the advert being shown.
    void Click();
    bool Initialized() const { return initialized_; }
    int DebugLevel() const { return debugLevel_; }
    const std::string& Showing() const { return showing_; }

    void SetReceiver(const std::string& objectName) override { receiver_ = objectName; }
    bool Call(const std::string& method, const std::vector<NativeArg>& args = {}) override;
    void Poll() override { delays_.Run(); }

private:
    struct Unit {
        double price = 0.01;
        std::string network = "DesktopNative";
        bool loaded = false;
        bool loading = false;
    };
    void Answer(const char* handler, const std::string& text);

    std::map<std::string, Unit> units_;
    std::set<std::string> failLoads_;
    std::set<std::string> hangLoads_;
    std::set<std::string> earlyCloses_;
    std::string receiver_;
    std::string showing_;
    bool initialized_ = false;
    int debugLevel_ = 0;
    platform_detail::Delays delays_;
};

// ---- Native rewarded interstitial ----------------------------------------------------------------

class IRewardedInterstitial : public PlatformService {
public:
    // Handler methods it calls on the receiver, each with one text that is only for the log.
    static constexpr const char* kLoaded = "SetInterRewardLoaded";
    static constexpr const char* kShowed = "OnInterRewardShowed";
    static constexpr const char* kLoadFailed = "OnInterRewardLoadFail";
    static constexpr const char* kShowFailed = "OnInterRewardFailedToShowFullScreen";
    static constexpr const char* kDismissed = "OnDismissedFullScreenContent";
    static constexpr const char* kEarnedReward = "OnUserEarnedReward";

    virtual void SetReceiver(const std::string& objectName) = 0;
    virtual void Load() = 0;
    // Shows the loaded advert; without one, answers kShowFailed.
    virtual void Show() = 0;
};

class DesktopRewardedInterstitial final : public IRewardedInterstitial {
public:
    float loadDelay = 0.5f;     // seconds (scaled)
    float showDuration = 1.0f;  // seconds (unscaled) the advert stays up
    void FailNextLoad() { failLoad_ = true; }
    void FailNextShow() { failShow_ = true; }
    // The next load never answers; further loads are ignored while it hangs.
    void HangNextLoad() { hangLoad_ = true; }
    // The next show closes `afterSeconds` (unscaled, at most showDuration) after it began, without
    // a reward.
    void CloseNextShowWithoutReward(float afterSeconds = 0.0f) { earlyClose_ = afterSeconds; }
    // The next show reports its reward `lateSeconds` (unscaled) after the dismissal.
    void RewardNextShowLate(float lateSeconds = 0.5f) { lateReward_ = lateSeconds; }
    bool Loaded() const { return loaded_; }

    void SetReceiver(const std::string& objectName) override { receiver_ = objectName; }
    void Load() override;
    void Show() override;
    void Poll() override { delays_.Run(); }

private:
    void Answer(const char* handler, const std::string& text);
    std::string receiver_;
    bool loaded_ = false;
    bool loading_ = false;
    bool showing_ = false;
    bool failLoad_ = false;
    bool failShow_ = false;
    bool hangLoad_ = false;
    float earlyClose_ = -1.0f;  // < 0: not set
    float lateReward_ = -1.0f;
    platform_detail::Delays delays_;
};

}  // namespace engine
