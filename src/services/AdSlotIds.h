#pragma once
// src/services/AdSlotIds.h — the identifiers of the advert units in the advertising service
// accounts. They are account configuration: each is read from a setting (engine::Platform::Setting),
// with a placeholder on the desktop, and never built into the code.

#include <string>

namespace services {

class AdSlotIds {
public:
    static std::string Reward_Android();
    static std::string Interstitial_android();
    static std::string Interstitial_android_new();
    // The two slots of a second advertising network; nothing in the game uses them yet.
    static std::string SecondNetworkBannerSlotId();
    static std::string SecondNetworkInterstitialVideoSlotId();
    static std::string OpenID();
};

}  // namespace services
