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
