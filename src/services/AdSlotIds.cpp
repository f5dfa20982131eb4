/*
 * Reads each advert unit identifier from the platform settings by key, with a placeholder handed
 * along. Every accessor goes through Slot, and nothing is cached here, so each call asks the
 * platform again.
 */
#include "src/services/AdSlotIds.h"

#include "engine/platform/Platform.h"
#include "src/services/ServiceStrings.h"

namespace services {

namespace {

std::string Slot(std::string_view key, std::string_view placeholder) {
    return engine::Platform::Setting(std::string(key), std::string(placeholder));
}

}  // namespace

std::string AdSlotIds::Reward_Android() { return Slot(str::kSettingSlotReward, str::kPlaceholderSlotReward); }

std::string AdSlotIds::Interstitial_android() {
    return Slot(str::kSettingSlotInterstitial, str::kPlaceholderSlotInterstitial);
}

// AdsManager tells its two interstitial units apart by comparing identifiers with this text and
// that of Interstitial_android, so the two settings have to differ.
std::string AdSlotIds::Interstitial_android_new() {
    return Slot(str::kSettingSlotInterstitialNew, str::kPlaceholderSlotInterstitialNew);
}

std::string AdSlotIds::SecondNetworkBannerSlotId() {
    return Slot(str::kSettingSlotSecondBanner, str::kPlaceholderSlotSecondBanner);
}

std::string AdSlotIds::SecondNetworkInterstitialVideoSlotId() {
    return Slot(str::kSettingSlotSecondInterstitial, str::kPlaceholderSlotSecondInterstitial);
}

std::string AdSlotIds::OpenID() { return Slot(str::kSettingSlotOpen, str::kPlaceholderSlotOpen); }

}  // namespace services
