/*
 * Carries text messages to scene objects through one queue, and simulates two advert plug-ins that
 * answer through it. A plug-in call changes state and puts its answer into delays_; when Poll
 * finds it due, Answer posts it to the queue, and Flush hands it to the receiver. Handlers
 * therefore run after the call that caused them has returned. The controls for failing, hanging or
 * closing early are used up by the load or show they affect.
 */
#include "engine/platform/NativeBridge.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Service.h"

namespace engine {

// ---- The router ----------------------------------------------------------------------------------

namespace {

struct Message {
    std::string object, method, text;
};

// Built on first use, so a Post during static initialisation also finds it ready. There is no
// lock, so callers have to stay on one thread.
std::deque<Message>& Queue() {
    static std::deque<Message> queue;
    return queue;
}

}  // namespace

void NativeMessages::Post(const std::string& object, const std::string& method, const std::string& text) {
    Queue().push_back({object, method, text});
}

// The object is looked up by name at delivery, so one created after Post can still receive the
// message.
bool NativeMessages::Deliver(const std::string& object, const std::string& method, const std::string& text) {
    GameObject* target = GameObject::Find(object);
    if (target == nullptr) {
        Log::Error("[platform] native message has no receiver: " + object + "." + method);
        return false;
    }
    if (!target->SendMessage(method, MessageArg{text})) {
        Log::Error("[platform] native message method not found: " + object + "." + method);
        return false;
    }
    return true;
}

void NativeMessages::Flush() {
    std::deque<Message> due;
    // Emptying the queue first lets handlers post while the loop runs: their messages land in the
    // fresh queue and wait for the next Flush, and the deque being iterated stays unchanged. A
    // failed delivery does not stop the rest.
    due.swap(Queue());
    for (const Message& m : due) Deliver(m.object, m.method, m.text);
}

void NativeMessages::Clear() { Queue().clear(); }
std::size_t NativeMessages::Pending() { return Queue().size(); }

// ---- Native-advert plug-in -----------------------------------------------------------------------

void DesktopNativeAdPlugin::SetUnit(const std::string& unit, double price, const std::string& network) {
    // Creates the unit if needed and leaves its load state alone. A change made during a load
    // still shows in the kLoaded answer, which reads the unit when it is due.
    Unit& u = units_[unit];
    u.price = price;
    u.network = network;
}

void DesktopNativeAdPlugin::Answer(const char* handler, const std::string& text) {
    if (receiver_.empty()) {
        Log::Warning(std::string("[platform] native advert plug-in has no receiver: ") + handler);
        return;
    }
    NativeMessages::Post(receiver_, handler, text);
}

// True means the call was accepted, not that it worked: a load without fill or a refused show also
// returns true and reports through a handler.
bool DesktopNativeAdPlugin::Call(const std::string& method, const std::vector<NativeArg>& args) {
    // Null stands for both a missing argument and one of another type, so a single test covers the
    // two.
    auto text = [&](std::size_t i) -> const std::string* {
        return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    };
    auto number = [&](std::size_t i) -> const std::int32_t* {
        return i < args.size() ? std::get_if<std::int32_t>(&args[i]) : nullptr;
    };
    auto bad = [&](const char* expected) {
        Log::Error("[platform] bad arguments for the native advert plug-in: " + method + " (expected " + expected + ")");
        return false;
    };

    if (method == kInitialize) {
        initialized_ = true;
        return true;
    }
    if (method == kSetDebug) {
        if (args.size() != 1 || number(0) == nullptr) return bad("one number");
        debugLevel_ = *number(0);
        return true;
    }
    if (method == kLoad) {
        if (args.size() != 1 || text(0) == nullptr || text(0)->empty()) return bad("a unit id");
        const std::string unit = *text(0);
        if (!initialized_) {
            delays_.After(0.0, [this, unit] { Answer(kLoadError, unit + "*not initialised"); });
            return true;
        }
        Unit& u = units_[unit];
        if (u.loading) return true;
        // Set before the hang check, because a hung load must leave it on: that is what makes
        // later loads of the unit return early.
        u.loading = true;
        if (hangLoads_.erase(unit) > 0) return true;
        delays_.After(loadDelay, [this, unit] {
            Unit& v = units_[unit];
            v.loading = false;
            // Looked up when the answer is due, so FailNextLoad also hits a load already under
            // way. An advert loaded earlier stays loaded.
            if (failLoads_.erase(unit) > 0) {
                Answer(kLoadError, unit + "*no fill");
                return;
            }
            v.loaded = true;
            Answer(kLoaded, PropertyText(v.price) + "*" + v.network + "*" + unit);
        });
        return true;
    }
    if (method == kShow) {
        if (args.size() != 2 || text(0) == nullptr || number(1) == nullptr) return bad("a unit id and seconds");
        const std::string unit = *text(0);
        const int seconds = *number(1);
        auto it = units_.find(unit);
        // One advert is up at a time across all units. A unit refused because another is showing
        // keeps its loaded advert.
        if (it == units_.end() || !it->second.loaded || !showing_.empty()) {
            delays_.After(0.0, [this, unit] { Answer(kCanShow, "0*" + unit); });
            return true;
        }
        // A load is good for one show. Network and price are copied below so that a later SetUnit
        // cannot change what this show reports.
        it->second.loaded = false;
        showing_ = unit;
        const std::string network = it->second.network;
        const double revenue = it->second.price;
        delays_.After(0.0, [this, unit, network, revenue] {
            Answer(kShown, PropertyText(revenue) + "*" + network + "*" + unit);
        }, platform_detail::Delays::Clock::Unscaled);
        const bool early = earlyCloses_.erase(unit) > 0;
        // With 5 seconds the close comes 5 unscaled seconds after the call, so a slowed or paused
        // game does not hold it up. An early close, zero or a negative number gives 0; kShown was
        // added first and has to stay ahead of kClosed.
        delays_.After(early || seconds <= 0 ? 0 : seconds, [this, unit, network] {
            showing_.clear();
            Answer(kClosed, "0*" + unit + "*" + network);
        }, platform_detail::Delays::Clock::Unscaled);
        return true;
    }
    Log::Error("[platform] the native advert plug-in has no method: " + method);
    return false;
}

void DesktopNativeAdPlugin::Click() {
    if (showing_.empty()) return;
    // Copied because the advert may close, clearing showing_, before the answer runs.
    const std::string unit = showing_;
    const std::string network = units_[unit].network;
    delays_.After(0.0, [this, unit, network] { Answer(kClicked, "0*" + network + "*" + unit); },
                  platform_detail::Delays::Clock::Unscaled);
}

// ---- Native rewarded interstitial ----------------------------------------------------------------

void DesktopRewardedInterstitial::Answer(const char* handler, const std::string& text) {
    if (receiver_.empty()) {
        Log::Warning(std::string("[platform] rewarded interstitial has no receiver: ") + handler);
        return;
    }
    NativeMessages::Post(receiver_, handler, text);
}

void DesktopRewardedInterstitial::Load() {
    if (loading_) return;
    loading_ = true;
    // Returns with loading_ still true, which blocks further loads.
    if (std::exchange(hangLoad_, false)) return;
    delays_.After(loadDelay, [this] {
        loading_ = false;
        if (failLoad_) {
            failLoad_ = false;
            Answer(kLoadFailed, "no fill");
            return;
        }
        loaded_ = true;
        Answer(kLoaded, "loaded");
    });
}

void DesktopRewardedInterstitial::Show() {
    using Clock = platform_detail::Delays::Clock;
    if (!loaded_ || showing_ || failShow_) {
        // A forced failure wins over "not ready" and also discards the loaded advert. A plain
        // refusal, such as a second show while one is up, keeps it.
        const bool failed = failShow_;
        failShow_ = false;
        if (failed) loaded_ = false;
        delays_.After(0.0, [this, failed] { Answer(kShowFailed, failed ? "display failed" : "not ready"); },
                      Clock::Unscaled);
        return;
    }
    loaded_ = false;
    showing_ = true;
    delays_.After(0.0, [this] { Answer(kShowed, "showed"); }, Clock::Unscaled);
    // Both controls are taken here, so they apply to this show alone; a refused show above leaves
    // them set. If both are set, the early close wins and the late reward is used up unseen.
    const float early = std::exchange(earlyClose_, -1.0f);
    const float late = std::exchange(lateReward_, -1.0f);
    if (early >= 0.0f) {
        // Capped by showDuration: with the default 1.0, a value of 5.0 closes after 1 second and 0
        // closes at once.
        delays_.After(std::min(early, showDuration), [this] {
            showing_ = false;
            Answer(kDismissed, "dismissed");
        }, Clock::Unscaled);
        return;
    }
    delays_.After(showDuration, [this, late] {
        showing_ = false;
        if (late < 0.0f) Answer(kEarnedReward, "1");
        Answer(kDismissed, "dismissed");
    }, Clock::Unscaled);
    // Counted from the same start as the dismissal: with the defaults 1.0 and 0.5, the dismissal
    // comes at 1.0 and the reward at 1.5 seconds.
    if (late >= 0.0f) delays_.After(showDuration + late, [this] { Answer(kEarnedReward, "1"); }, Clock::Unscaled);
}

}  // namespace engine
