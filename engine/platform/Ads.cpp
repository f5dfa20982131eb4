/*
 * Implements the desktop mediation service and the desktop second network as thin layers, each
 * over an AdSimulator of its own. Loads, shows, banners and the test controls are forwarded to
 * that simulator, and Events hands out the simulator's own AdEvents, so callers subscribe to it
 * directly. Poll must keep running for answers to arrive. The services themselves keep little
 * beyond their start-up flags, configuration and the settings given by the caller.
 */
#include "engine/platform/Ads.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/internal/AdSimulator.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
    // There is no default case, so a compiler that checks switches can point out an AdFormat added
    // without a name. The "?" after the switch covers a value cast from outside the enum.
    switch (format) {
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Interstitial:
            return "INTERSTITIAL";
        case AdFormat::AppOpen:
            return "APP_OPEN";
        case AdFormat::Banner:
            return "BANNER";
    }
    return "?";
}

// ---- Mediation -----------------------------------------------------------------------------------

DesktopAdMediation::DesktopAdMediation() : sim_(std::make_unique<platform_detail::AdSimulator>("DesktopNetwork")) {
    // Replaces the struct's default of Unknown. SetConsentGeography can change it later, and
    // Initialize leaves it alone.
    configuration_.consentGeography = ConsentGeography::Other;
}
// Defaulted here and not in the header because unique_ptr needs the complete AdSimulator to delete
// it, and the header only forward-declares that class.
DesktopAdMediation::~DesktopAdMediation() = default;

void DesktopAdMediation::SetLoadDelay(float seconds) { sim_->loadDelay = seconds; }
void DesktopAdMediation::SetShowDuration(float seconds) { sim_->showDuration = seconds; }
void DesktopAdMediation::SetRevenue(const std::string& unit, double revenue, const std::string& network) {
    sim_->SetRevenue(unit, revenue, network);
}
void DesktopAdMediation::FailNextLoad(const std::string& unit) { sim_->FailNextLoad(unit); }
void DesktopAdMediation::FailNextShow(const std::string& unit) { sim_->FailNextShow(unit); }
void DesktopAdMediation::HangNextLoad(const std::string& unit) { sim_->HangNextLoad(unit); }
void DesktopAdMediation::CloseNextShowEarly(const std::string& unit, float afterSeconds) {
    sim_->CloseNextShowEarly(unit, afterSeconds);
}
void DesktopAdMediation::RewardNextShowLate(const std::string& unit, float lateSeconds) {
    sim_->RewardNextShowLate(unit, lateSeconds);
}
void DesktopAdMediation::Click(const std::string& unit) { sim_->Click(unit); }
std::string DesktopAdMediation::Showing() const { return sim_->Showing(); }
bool DesktopAdMediation::BannerVisible(const std::string& unit) const { return sim_->BannerVisible(unit); }

void DesktopAdMediation::Initialize(const std::string& accountKey) {
    // initializing_ is never cleared, so this test refuses a second call both during the wait and
    // after it, and Initialized cannot be queued twice.
    if (initializing_ || initialized_) {
        Log::Warning("[platform] advert service initialised twice: Initialize (the second call is ignored)");
        return;
    }
    if (accountKey.empty()) {
        Log::Warning(std::string("[platform] advert account key not set: setting ") + kAccountKeySetting +
                     " (the desktop service starts without one)");
    }
    initializing_ = true;
    // The start is finished from the simulator's timers, so IsInitialized is still false when this
    // call returns and the caller can subscribe to Initialized afterwards.
    sim_->Timers().After(0.3, [this] {
        // The flag and the country are set before the event, so a handler that asks IsInitialized
        // or Configuration sees the finished state.
        initialized_ = true;
        configuration_.countryCode = Platform::Device().CountryCode();
        Initialized.Invoke(configuration_);
    });
}

void DesktopAdMediation::ShowDebugger() {
    ++debuggerShown_;
    Log::Info("[platform] advert debugging view opened");
}

void DesktopAdMediation::Load(AdFormat format, const std::string& unit) { sim_->Load(format, unit); }
bool DesktopAdMediation::IsReady(AdFormat format, const std::string& unit) const { return sim_->IsReady(format, unit); }
void DesktopAdMediation::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    sim_->Show(format, unit, placement);
}
// The position and colour are accepted for the interface and dropped, as nothing is drawn.
void DesktopAdMediation::CreateBanner(const std::string& unit, BannerPosition, const Color&) { sim_->CreateBanner(unit); }
void DesktopAdMediation::ShowBanner(const std::string& unit) { sim_->ShowBanner(unit); }
void DesktopAdMediation::HideBanner(const std::string& unit) { sim_->HideBanner(unit); }
void DesktopAdMediation::DestroyBanner(const std::string& unit) { sim_->DestroyBanner(unit); }
AdEvents& DesktopAdMediation::Events(AdFormat format) { return sim_->Events(format); }
void DesktopAdMediation::Poll() { sim_->Poll(); }

// ---- Second advertising network ------------------------------------------------------------------

DesktopSecondAdNetwork::DesktopSecondAdNetwork()
    : sim_(std::make_unique<platform_detail::AdSimulator>("DesktopSecondNetwork")) {}
DesktopSecondAdNetwork::~DesktopSecondAdNetwork() = default;

void DesktopSecondAdNetwork::FailNextLoad(const std::string& slot) { sim_->FailNextLoad(slot); }
void DesktopSecondAdNetwork::FailNextShow(const std::string& slot) { sim_->FailNextShow(slot); }
bool DesktopSecondAdNetwork::BannerVisible(const std::string& slot) const { return sim_->BannerVisible(slot); }

void DesktopSecondAdNetwork::Initialize(const std::string& appId) {
    if (appId.empty()) {
        Log::Warning(std::string("[platform] second advert network id not set: setting ") + kAppIdSetting +
                     " (the desktop network starts without one)");
    }
    // Unlike the mediation service, this takes effect at once and raises no event; a repeated call
    // just sets the flag again.
    initialized_ = true;
}

void DesktopSecondAdNetwork::Load(AdFormat format, const std::string& slot) { sim_->Load(format, slot); }
bool DesktopSecondAdNetwork::IsReady(AdFormat format, const std::string& slot) const {
    return sim_->IsReady(format, slot);
}
// Slots carry no placement in this interface, so the simulator gets an empty one.
void DesktopSecondAdNetwork::Show(AdFormat format, const std::string& slot) { sim_->Show(format, slot, ""); }
void DesktopSecondAdNetwork::ShowBanner(const std::string& slot, BannerPosition) {
    // The interface has no separate create call, so showing also creates. A slot whose banner is
    // already visible is left as it is.
    if (!sim_->BannerVisible(slot)) {
        sim_->CreateBanner(slot);
        sim_->ShowBanner(slot);
    }
}
void DesktopSecondAdNetwork::HideBanner(const std::string& slot) { sim_->HideBanner(slot); }
AdEvents& DesktopSecondAdNetwork::Events(AdFormat format) { return sim_->Events(format); }
void DesktopSecondAdNetwork::Poll() { sim_->Poll(); }

}  // namespace engine
