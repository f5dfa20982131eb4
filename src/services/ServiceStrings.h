#pragma once
// src/services/ServiceStrings.h — the fixed texts of the advert and analytics services: event
// names, property keys and values, log lines and failure texts.

#include <string_view>

namespace services::str {

// Analytics events reported around adverts.
inline constexpr std::string_view kEventAdiShouldShow = "adi_should_show";
inline constexpr std::string_view kEventAdvShouldShow = "adv_should_show";
inline constexpr std::string_view kEventAdiShowSuccess = "adi_show_success";
inline constexpr std::string_view kEventAdButtonClick = "vk_ad_button_click";
inline constexpr std::string_view kEventAdvButtonClick = "adv_button_click";
inline constexpr std::string_view kEventButtonAdUnlock = "vk_button_adunlock";

// Their property keys and values.
inline constexpr std::string_view kPropAdPosition = "ad_position";
inline constexpr std::string_view kPropAdKind = "ad_type";
inline constexpr std::string_view kPropAdSource = "ad_source";
inline constexpr std::string_view kAdKindRewarded = "reward";

// The failure text a caller's fail callback receives when no advert could be shown.
inline constexpr std::string_view kAdNotAvailable = "ad not available";
// The text key of the advert-not-available toast.
inline constexpr std::string_view kKeyAdNotAvailable = "ad_not_ready";

// The banner's unit.
inline constexpr std::string_view kLogBannerUnit = "[ads] banner: ";
inline constexpr std::string_view kLogInterShow = "[ads] interstitial {0} shown at {1}";
inline constexpr std::string_view kLogInterEnd = "[ads] interstitial {0} ended: {1}";
inline constexpr std::string_view kLogRewardShow = "[ads] rewarded {0} shown for {1}";
inline constexpr std::string_view kLogRewardFail = "[ads] rewarded {0} not shown: {1}";
inline constexpr std::string_view kLogNoNativeSource = "[ads] no native advert source on this platform: {0}";

// The saved flag: no app-open advert shown on this installation yet (1) or one was (0).
inline constexpr std::string_view kKeyOpenAdFirstInGame = "OpenAdIsFirstInGame";

// The cloud services' start.
inline constexpr std::string_view kCloudStarterObjectName = "CloudServiceStarter";
inline constexpr std::string_view kLogCloudCheck = "[cloud] checking the services";
inline constexpr std::string_view kLogCloudStatus = "[cloud] services: {0}";
inline constexpr std::string_view kLogCloudUnavailable = "[cloud] services not available: {0}";
inline constexpr std::string_view kLogCloudReady = "[cloud] services ready";
inline constexpr std::string_view kLogCloudStartError = "[cloud] services failed to start: {0}";
inline constexpr std::string_view kLogAnalyticsInstanceId = "[cloud] analytics instance id: {0}";

// Leaderboard sign-in.
inline constexpr std::string_view kLogLeaderboardSignInStatus = "[leaderboard] sign-in status {0}";
inline constexpr std::string_view kLogLeaderboardSignedIn = "[leaderboard] signed in: {0} {1} underage {2}";
inline constexpr std::string_view kLogLeaderboardSignInFailed = "[leaderboard] sign-in failed: {0}";
inline constexpr std::string_view kLogLeaderboardSignInError = "[leaderboard] sign-in error: {0}";

}  // namespace services::str
