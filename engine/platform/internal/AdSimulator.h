#pragma once
// engine/platform/internal/AdSimulator.h — the advert units of a desktop advertising service:
// loads on a delay, shows on a timeline, failures on demand. Private to the platform module.

#include <map>
#include <set>
#include <string>

#include "engine/platform/Ads.h"
#include "engine/platform/internal/Delays.h"

namespace engine::platform_detail {

class AdSimulator {
public:
    explicit AdSimulator(std::string network) : network_(std::move(network)) {}

    float loadDelay = 0.5f;     // scaled seconds
    float showDuration = 1.0f;  // unscaled seconds

    AdEvents& Events(AdFormat format) { return events_[static_cast<int>(format)]; }
    Delays& Timers() { return delays_; }

    void SetRevenue(const std::string& unit, double revenue, const std::string& network);
    void FailNextLoad(const std::string& unit) { failLoads_.insert(unit); }
    void FailNextShow(const std::string& unit) { failShows_.insert(unit); }
    void CloseNextShowEarly(const std::string& unit, float afterSeconds) { earlyCloses_[unit] = afterSeconds; }
    void RewardNextShowLate(const std::string& unit, float lateSeconds) { lateRewards_[unit] = lateSeconds; }
    void HangNextLoad(const std::string& unit) { hangLoads_.insert(unit); }

    void Load(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit) const;
    void Show(AdFormat format, const std::string& unit, const std::string& placement);
    void CreateBanner(const std::string& unit);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void DestroyBanner(const std::string& unit);
    bool BannerVisible(const std::string& unit) const;
    void Click(const std::string& unit);
    const std::string& Showing() const { return showing_; }
    void Poll() { delays_.Run(); }

private:
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        bool formatFixed = false;
        double revenue = 0.01;
        std::string network;
        bool loading = false;
        bool ready = false;
        bool bannerCreated = false;
        bool bannerVisible = false;
        bool bannerPaid = false;
    };
    // The unit's record, made on first use with `format`; null (logged) when it was first used
    // as another format.
    Unit* Get(AdFormat format, const std::string& unit);
    AdInfo Info(const std::string& unit, const Unit& u, const std::string& placement) const;
    AdWaterfall Waterfall(const Unit& u, const std::string& error) const;

    std::string network_;
    std::map<std::string, Unit> units_;
    std::set<std::string> failLoads_;
    std::set<std::string> failShows_;
    std::set<std::string> hangLoads_;
    std::map<std::string, float> earlyCloses_;  // unscaled seconds after the show
    std::map<std::string, float> lateRewards_;  // unscaled seconds after Hidden
    AdEvents events_[4];
    std::string showing_;
    Delays delays_;
};

}  // namespace engine::platform_detail
