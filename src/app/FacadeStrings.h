#pragma once
// src/app/FacadeStrings.h — the game facade's fixed texts: advert positions, log lines, text
// keys, sprite names, store and policy patterns, message names.

#include <string_view>

namespace app::str {

// Interstitial positions of the windows that ask for one.
inline constexpr std::string_view kAdiPosPause = "pause";
inline constexpr std::string_view kAdiPosBackFromPrepare = "prepare_back";
inline constexpr std::string_view kAdiPosChallengeWin = "challenge_win";
inline constexpr std::string_view kAdiPosChallengeFail = "challenge_fail";
inline constexpr std::string_view kAdiPosChallengeBack = "challenge_back";
inline constexpr std::string_view kAdiPosChest = "chest";
inline constexpr std::string_view kAdiPosRevive = "revive";
inline constexpr std::string_view kAdiPosSettlement = "settlement";

// Advert log lines.
inline constexpr std::string_view kLogAdiCDOther = "[ads] seconds since the last interstitial (other gap): ";
inline constexpr std::string_view kLogAdiCDSettlement = "[ads] seconds since the last interstitial (result gap): ";
inline constexpr std::string_view kLogAdvToAdiCD = "[ads] seconds since the last rewarded advert: ";
inline constexpr std::string_view kLogSettlementInter = "[ads] result-screen interstitial, played before: ";
inline constexpr std::string_view kLogRewardAsked = "[ads] rewarded advert asked for";
inline constexpr std::string_view kLogAdReward = "[ads] reward for {0} to '{1}'";
inline constexpr std::string_view kLogAdRefused = "[ads] interstitial at '{0}' refused: {1}";

}  // namespace app::str

namespace app::str {

// Currency sprites by amount: small, middle, large.
inline constexpr std::string_view kDiamondIcons[] = {"diamond_tier_1", "diamond_tier_2", "diamond_tier_3"};
inline constexpr std::string_view kReviveIcons[] = {"revive_tier_1", "revive_tier_2", "revive_tier_3"};
inline constexpr std::string_view kLogNegativeCost = "[app] a negative diamond cost is refused: {0}";

// Song previews.
inline constexpr std::string_view kMsgSongDownloadProgress = "SongDownLoadProgress";

// Store and policy links: deployment settings (platform settings), with these defaults.
inline constexpr std::string_view kSettingAppId = "app.identifier";
inline constexpr std::string_view kDefaultAppId = "com.example.tunnelbeat";
inline constexpr std::string_view kSettingStorePattern = "links.store_pattern";
inline constexpr std::string_view kDefaultStorePattern = "https://play.google.com/store/apps/details?id={0}";
inline constexpr std::string_view kSettingStorePagePattern = "links.store_page_pattern";
inline constexpr std::string_view kDefaultStorePagePattern = "{0}{1}";
inline constexpr std::string_view kSettingStorePagePrefix = "links.store_page_prefix";
inline constexpr std::string_view kDefaultStorePagePrefix = "market://details?id=";
inline constexpr std::string_view kSettingTermsLink = "links.terms";
inline constexpr std::string_view kSettingPrivacyLink = "links.privacy";
inline constexpr std::string_view kDefaultTermsLink = "https://example.com/terms";
inline constexpr std::string_view kDefaultPrivacyLink = "https://example.com/privacy";

// The rate-us record: date, separator, count.
inline constexpr char kRateUsSeparator = '#';

// Own songs.
inline constexpr std::string_view kPersistentPathPrefix = "file://";
inline constexpr std::string_view kLogStoragePermission = "[app] storage permission state: {0}";
inline constexpr std::string_view kErrHotSongMissing = "[app] hot-list song {0} missing for language {1}";

}  // namespace app::str

namespace app::str {

// The text key of the currency-short toast.
inline constexpr std::string_view kKeyNotEnough = "not_enough_resource";

}  // namespace app::str

namespace app::str {

// Exchange rates: the address is a deployment setting; the rates are one member of the answer.
inline constexpr std::string_view kSettingRatesUrl = "links.exchange_rates";
inline constexpr std::string_view kDefaultRatesUrl = "https://example.com/exchange/rates.json";
inline constexpr std::string_view kRatesMember = "rates";
inline constexpr double kRatesTimeoutSeconds = 10.0;
inline constexpr std::string_view kLogRatesStored = "[app] exchange rates: {0}";
inline constexpr std::string_view kErrRatesAnswer = "[app] exchange rates not usable ({0}): keeping the stored ones";

}  // namespace app::str
