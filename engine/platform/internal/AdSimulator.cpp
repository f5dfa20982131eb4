/*
 * Plays the life of adverts without a network: loads, shows, closes, rewards and banners become
 * timed events sent through Events(format). State sits in units_, keyed by unit name, and showing_
 * names the one full-screen advert on screen. Full-screen adverts go through Load, then Show, and
 * need a new Load after each show; banners go through CreateBanner and ShowBanner instead. Entries
 * in failLoads_, hangLoads_, failShows_, earlyCloses_ and lateRewards_ steer a unit's next
 * matching step and are erased when used.
 */
#include "engine/platform/internal/AdSimulator.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::platform_detail {

namespace {
constexpr auto kUnscaled = Delays::Clock::Unscaled;
}

// May run before the unit is first used: it creates the entry but leaves the format open. A
// network given here wins over network_, which Get fills in only when the name is empty.
void AdSimulator::SetRevenue(const std::string& unit, double revenue, const std::string& network) {
    Unit& u = units_[unit];
    u.revenue = revenue;
    u.network = network;
}

// Gives null when the unit already belongs to another format: one first loaded as Rewarded and
// then passed to CreateBanner is logged and refused. Callers must test the result.
AdSimulator::Unit* AdSimulator::Get(AdFormat format, const std::string& unit) {
    Unit& u = units_[unit];
    // A unit belongs to the format it is first loaded, shown or created as.
    if (!u.formatFixed) {
        u.format = format;
        u.formatFixed = true;
    }
    if (u.network.empty()) u.network = network_;
    if (u.format != format) {
        Log::Error("[platform] advert unit used as another format: " + unit + " (" + AdFormatName(u.format) +
                   ", not " + AdFormatName(format) + ")");
        return nullptr;
    }
    return &u;
}

AdWaterfall AdSimulator::Waterfall(const Unit& u, const std::string& error) const {
    AdWaterfall w;
    w.name = "Desktop waterfall";
    w.testName = "default";
    w.latencyMillis = 120;
    w.responses.push_back({u.network, 120, "{}", error});
    return w;
}

AdInfo AdSimulator::Info(const std::string& unit, const Unit& u, const std::string& placement) const {
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.format = u.format;
    info.networkName = u.network;
    info.networkPlacement = unit + "-placement";
    info.placement = placement;
    info.creativeIdentifier = "desktop-creative";
    info.revenue = u.revenue;
    info.revenuePrecision = "exact";
    info.waterfall = Waterfall(u, "");
    return info;
}

void AdSimulator::Load(AdFormat format, const std::string& unit) {
    if (format == AdFormat::Banner) {
        Log::Error("[platform] banners are created, not loaded: " + unit);
        return;
    }
    Unit* u = Get(format, unit);
    if (u == nullptr) {
        // The refusal is queued like any other answer, so the caller does not get LoadFailed while
        // still inside Load.
        delays_.After(0.0, [this, format, unit] {
            Events(format).LoadFailed(unit, AdError{AdError::kInternal, "unit of another format", 0, "", {}});
        });
        return;
    }
    // A repeated load gets no event of its own; the answer to the first one serves both.
    if (u->loading) return;
    u->loading = true;
    // A hung load keeps the unit loading: later loads are ignored as for any load in flight.
    if (hangLoads_.erase(unit) > 0) return;
    delays_.After(loadDelay, [this, format, unit] {
        Unit& v = units_[unit];
        v.loading = false;
        // Checked when the answer is due, so a failure requested while the load is in flight still
        // hits it. A failed load also takes away an advert that was ready before.
        if (failLoads_.erase(unit) > 0) {
            v.ready = false;
            Events(format).LoadFailed(unit, AdError{AdError::kNoFill, "No fill", 204, "no fill", Waterfall(v, "no fill")});
            return;
        }
        v.ready = true;
        Events(format).Loaded(unit, Info(unit, v, ""));
    });
}

bool AdSimulator::IsReady(AdFormat format, const std::string& unit) const {
    auto it = units_.find(unit);
    return it != units_.end() && it->second.format == format && it->second.ready;
}

void AdSimulator::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    Unit* u = Get(format, unit);
    // A code of 0 means no error. The tests below run in order and stop at the first match, so a
    // requested display failure is used up only by a show that would otherwise have worked.
    AdError error;
    if (u == nullptr) {
        error = {AdError::kInternal, "unit of another format", 0, "", {}};
    } else if (!showing_.empty()) {
        error = {AdError::kDisplayFailed, "another advert is showing", 0, "", {}};
    } else if (!u->ready) {
        error = {AdError::kNotReady, "Ad not ready", 0, "", {}};
    } else if (failShows_.erase(unit) > 0) {
        u->ready = false;
        error = {AdError::kDisplayFailed, "Display failed", -1, "display failed", {}};
    }
    if (error.code != 0) {
        const AdInfo info = u != nullptr ? Info(unit, *u, placement) : AdInfo{};
        delays_.After(0.0, [this, format, unit, error, info] { Events(format).DisplayFailed(unit, error, info); },
                      kUnscaled);
        return;
    }
    // One load pays for one show. The info is built here and copied into the queued events, so a
    // SetRevenue during the show does not change what they report.
    u->ready = false;
    showing_ = unit;
    const AdInfo info = Info(unit, *u, placement);
    delays_.After(0.0, [this, format, unit, info] {
        Events(format).Displayed(unit, info);
        Events(format).RevenuePaid(unit, info);
    }, kUnscaled);
    const auto early = earlyCloses_.find(unit);
    const auto late = lateRewards_.find(unit);
    const bool closesEarly = early != earlyCloses_.end();
    // An early close cancels the reward altogether, so it takes precedence over a late reward.
    // Both entries are erased below even when only one took effect.
    const bool rewardsLate = !closesEarly && late != lateRewards_.end() && format == AdFormat::Rewarded;
    const float lateBy = rewardsLate ? late->second : 0.0f;
    // With a showDuration of 5, an early close at 2 hides the advert at 2, and one at 9 is cut to
    // 5. Neither gives a reward.
    const double closeAt = closesEarly ? std::min<double>(early->second, showDuration) : showDuration;
    if (closesEarly) earlyCloses_.erase(early);
    if (late != lateRewards_.end()) lateRewards_.erase(late);
    delays_.After(closeAt, [this, format, unit, info, closesEarly, rewardsLate] {
        // Cleared before the events go out, so a Hidden handler can show the next advert at once.
        showing_.clear();
        const bool rewardNow = format == AdFormat::Rewarded && !closesEarly && !rewardsLate;
        if (rewardNow) Events(format).RewardReceived(unit, AdReward{"reward", 1}, info);
        Events(format).Hidden(unit, info);
    }, kUnscaled);
    if (rewardsLate) {
        // With a showDuration of 5 and a delay of 2, Hidden comes at 5 and the reward at 7, so
        // listeners must accept a reward after the advert has closed.
        delays_.After(showDuration + lateBy, [this, format, unit, info] {
            Events(format).RewardReceived(unit, AdReward{"reward", 1}, info);
        }, kUnscaled);
    }
}

void AdSimulator::CreateBanner(const std::string& unit) {
    Unit* u = Get(AdFormat::Banner, unit);
    if (u == nullptr) return;
    u->bannerCreated = true;
    u->ready = false;
    // Revenue is paid once per creation, when the banner is both loaded and visible. Whichever
    // comes second pays: the load answer below or ShowBanner.
    u->bannerPaid = false;
    u->loading = true;
    delays_.After(loadDelay, [this, unit] {
        Unit& v = units_[unit];
        if (!v.bannerCreated) return;  // destroyed meanwhile
        v.loading = false;
        if (failLoads_.erase(unit) > 0) {
            Events(AdFormat::Banner).LoadFailed(unit, AdError{AdError::kNoFill, "No fill", 204, "no fill", Waterfall(v, "no fill")});
            return;
        }
        v.ready = true;
        const AdInfo info = Info(unit, v, "");
        Events(AdFormat::Banner).Loaded(unit, info);
        if (v.bannerVisible && !v.bannerPaid) {
            v.bannerPaid = true;
            Events(AdFormat::Banner).RevenuePaid(unit, info);
        }
    });
}

void AdSimulator::ShowBanner(const std::string& unit) {
    auto it = units_.find(unit);
    if (it == units_.end() || !it->second.bannerCreated) {
        Log::Warning("[platform] banner shown before it was created: " + unit);
        return;
    }
    Unit& u = it->second;
    u.bannerVisible = true;
    if (u.ready && !u.bannerPaid) {
        // Set before the event is queued, so a second ShowBanner in the meantime does not pay
        // again.
        u.bannerPaid = true;
        const AdInfo info = Info(unit, u, "");
        delays_.After(0.0, [this, unit, info] { Events(AdFormat::Banner).RevenuePaid(unit, info); }, kUnscaled);
    }
}

void AdSimulator::HideBanner(const std::string& unit) {
    // The banner stays loaded and marked as paid, so showing it again brings no further revenue
    // event.
    if (auto it = units_.find(unit); it != units_.end()) it->second.bannerVisible = false;
}

void AdSimulator::DestroyBanner(const std::string& unit) {
    if (auto it = units_.find(unit); it != units_.end()) {
        // The entry itself stays, keeping the unit's format, network and revenue for a later
        // CreateBanner.
        it->second.bannerCreated = it->second.bannerVisible = it->second.ready = false;
    }
}

bool AdSimulator::BannerVisible(const std::string& unit) const {
    auto it = units_.find(unit);
    return it != units_.end() && it->second.bannerCreated && it->second.bannerVisible;
}

void AdSimulator::Click(const std::string& unit) {
    auto it = units_.find(unit);
    if (it == units_.end()) return;
    // Only the full-screen advert now showing or a visible banner can be clicked; other clicks are
    // dropped silently.
    const bool onScreen = showing_ == unit || BannerVisible(unit);
    if (!onScreen) return;
    const AdFormat format = it->second.format;
    const AdInfo info = Info(unit, it->second, "");
    delays_.After(0.0, [this, format, unit, info] { Events(format).Clicked(unit, info); }, kUnscaled);
}

}  // namespace engine::platform_detail
