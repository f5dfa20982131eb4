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
inline constexpr std::string_view kLogNativeRegion = "[ads] native advert for {0}: not in this region";
inline constexpr std::string_view kLogNativeTooSoon = "[ads] native advert for {0}: the last closed {1} s ago";
inline constexpr std::string_view kLogNativeAsked = "[ads] native advert asked for {0}";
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
inline constexpr std::string_view kLogAnalyticsInstanceId = "[cloud] analytics instance id handed to the advert mediation";

// Leaderboard sign-in.
inline constexpr std::string_view kLogLeaderboardSignInStatus = "[leaderboard] sign-in status {0}";
inline constexpr std::string_view kLogLeaderboardSignedIn = "[leaderboard] signed in";
inline constexpr std::string_view kLogLeaderboardSignInFailed = "[leaderboard] sign-in failed: {0}";
inline constexpr std::string_view kLogLeaderboardSignInError = "[leaderboard] sign-in error: {0}";
inline constexpr std::string_view kLogLeaderboardRead = "[leaderboard] read: {0} from {1}, {2} rows";
inline constexpr std::string_view kLogLeaderboardSignedOut = "[leaderboard] not signed in: {0} dropped";
inline constexpr std::string_view kLogLeaderboardRows = "[leaderboard] rows of {0}: {1}";
inline constexpr std::string_view kLeaderboardRowSeparator = " | ";
inline constexpr std::string_view kLogLeaderboardPosted = "[leaderboard] score posted to {0}: {1}";
inline constexpr std::string_view kLogLeaderboardPost = "[leaderboard] posting {1} to {0}";
inline constexpr std::string_view kLogLeaderboardPostDone = "[leaderboard] score posted to {0}";
inline constexpr std::string_view kLogLeaderboardProfile = "[leaderboard] profile picture: {0}";
inline constexpr std::string_view kLogLeaderboardScreen = "[leaderboard] board screen error: {0}";
// The toasts' localisation keys.
inline constexpr std::string_view kKeyNoNetwork = "toast_no_network";
inline constexpr std::string_view kKeySignInFailed = "toast_sign_in_failed";

// ---- Analytics facade ------------------------------------------------------------------------
// The location entry of paged events, and the event name a page is reported under.
inline constexpr std::string_view kAnalyticLocation = "page";
inline constexpr std::string_view kLocationFormat = "page_{0}";
// Saved settings of the sessions.
inline constexpr std::string_view kKeyAnalyticStartDay = "analytic_start_day";
inline constexpr std::string_view kKeySessionNumber = "analytic_session_id";
inline constexpr std::string_view kKeySessionDuration = "analytic_session_duration";
inline constexpr std::string_view kKeyPlayDuration = "analytic_play_duration";
inline constexpr std::string_view kLogAnalyticChannel = "[analytics] channel: {0}";
inline constexpr std::string_view kLogAnalyticCloud = "[analytics] cloud services: {0}";
inline constexpr std::string_view kLogAnalyticSend = "[analytics] event {0}: {1} parameters";
inline constexpr std::string_view kLogAnalyticNamed = "[analytics] event {0}";
inline constexpr std::string_view kLogAnalyticAttribution = "[analytics] attribution event {0}";
inline constexpr std::string_view kLogAnalyticSession = "[analytics] session {0} begins";

// ---- Tracked events ----------------------------------------------------------------------------
// The saved tracking state (1 on, 0 off).
inline constexpr std::string_view kKeyTrackState = "track_state";
inline constexpr std::string_view kEventReturn = "app_return";
inline constexpr std::string_view kPropHasPaused = "has_paused";
inline constexpr std::string_view kEventGameTime = "game_time";
inline constexpr std::string_view kPropGameSeconds = "seconds";
inline constexpr std::string_view kEventSongFailPrefix = "song_fail_";
inline constexpr std::string_view kPropDeathTime = "death_time";
inline constexpr std::string_view kPropPageName = "page_name";
inline constexpr std::string_view kPropSongId = "song_id";
inline constexpr std::string_view kPropSongName = "song_name";
inline constexpr std::string_view kPropFirstPlay = "is_first_play";
// Super property keys, in the order they are set.
inline constexpr std::string_view kSuperDeviceType = "device_type";
inline constexpr std::string_view kSuperDeviceModel = "device_model";
inline constexpr std::string_view kSuperRam = "ram";
inline constexpr std::string_view kSuperChannel = "channel";
inline constexpr std::string_view kSuperFirstPlay = "is_first_play";
inline constexpr std::string_view kSuperActorId = "actor_id";
inline constexpr std::string_view kSuperTotalStar = "total_star";
inline constexpr std::string_view kSuperFixedKey = "game";
inline constexpr std::string_view kSuperFixedValue = "rhythm_blade";
// User properties set by the start sequence.
inline constexpr std::string_view kUserFirstOpenDate = "first_open_date";
inline constexpr std::string_view kUserLastLogin = "last_login";
inline constexpr std::string_view kDateNeverRead = "01/01/2000";
// The attribution service's additional data keys.
inline constexpr std::string_view kAttributionDistinctId = "behaviour_distinct_id";
inline constexpr std::string_view kAttributionDeviceId = "behaviour_device_id";
// Settings (placeholders on the desktop).
inline constexpr std::string_view kSettingTimeServer = "behaviour.time_server";
inline constexpr std::string_view kDefaultTimeServer = "time.example.invalid";
inline constexpr std::string_view kLogTrackerStarted = "[analytics] behaviour tracking started";
inline constexpr std::string_view kLogFirstGame = "[analytics] first game on this device";
inline constexpr std::string_view kLogTrackOff = "[analytics] behaviour tracking off";

// ---- First-play reports --------------------------------------------------------------------------
inline constexpr std::string_view kKeyReportAdiCount = "report_adi_count";
inline constexpr std::string_view kKeyReportAdvCount = "report_adv_count";
inline constexpr std::string_view kKeyReportSongCount = "report_song_count";
inline constexpr std::string_view kEventReportAdiPrefix = "adi_show_";
inline constexpr std::string_view kEventReportAdvPrefix = "adv_reward_";
inline constexpr std::string_view kEventReportSongPrefix = "song_finish_";
// The country whose numbered reports also go to behaviour analytics.
inline constexpr std::string_view kReportCountry = "US";
inline constexpr std::string_view kEventPrepareSkinPage = "gameready_skin_page";

// ---- Tracking prompt -----------------------------------------------------------------------------
inline constexpr std::string_view kKeyAttRequestDay = "att_request_day";
inline constexpr std::string_view kEventAttStart = "att_start";
inline constexpr std::string_view kEventAttAuthorized = "att_authorized";
inline constexpr std::string_view kEventAttDenied = "att_not_authorized";
inline constexpr std::string_view kLogAttAnswer = "[att] answer: {0}";
inline constexpr std::string_view kLogAttEvent = "[att] {0}";
inline constexpr std::string_view kLogAttRequest = "[att] asking; status now {0}";
inline constexpr std::string_view kLogAttDay = "[att] day code {0}";

// ---- Daily reminders ----------------------------------------------------------------------------
inline constexpr std::string_view kPushChannelId = "daily_reminder";
inline constexpr std::string_view kPushChannelName = "Daily reminders";
inline constexpr std::string_view kPushChannelDescription = "A reminder at noon and one in the evening";
inline constexpr std::string_view kPushIcon = "icon_reminder";
inline constexpr std::string_view kKeyPushUniversalTitle = "push_universal_title";
inline constexpr std::string_view kKeyPushUniversalText = "push_universal_text";
inline constexpr std::string_view kKeyPushMusicTitle = "push_music_title";
inline constexpr std::string_view kKeyPushMusicText = "push_music_text";
// The pending reminders' ids: the phone keeps them past the run, so the game does too.
inline constexpr std::string_view kKeyUniversalPushId = "push_universal_id";
inline constexpr std::string_view kKeyMusicPushId = "push_music_id";
inline constexpr std::string_view kLogPushStatus = "[push] paused {0}: general {1}, music {2}";
inline constexpr std::string_view kLogPushScheduled = "[push] reminder at {0}-{1}-{2} {3}:{4}";
inline constexpr std::string_view kLogPushReceived = "[push] received {0}: {1} / {2} on {3}";
inline constexpr std::string_view kLogPushOpenedByReminder = "[push] opened from a reminder";
inline constexpr std::string_view kLogPushOpenedNormally = "[push] opened normally";
inline constexpr std::string_view kLogPushMessage = "[push] message {0}: {1}";

// ---- Share and small services ------------------------------------------------------------------
inline constexpr std::string_view kShareFileName = "share_screenshot.png";
inline constexpr std::string_view kShareTempSuffix = ".part";
inline constexpr std::string_view kKeyShareSubject = "share_subject";
// The store page shared with the picture (a placeholder on the desktop).
inline constexpr std::string_view kSettingStoreLink = "game.store_link";
inline constexpr std::string_view kDefaultStoreLink = "https://store.example.invalid/app";
inline constexpr std::string_view kLogShareResult = "[share] result {0}, target {1}";
inline constexpr std::string_view kLogShareFailed = "[share] screenshot not saved: {0}";
inline constexpr std::string_view kLogFolderName = "Logs";
inline constexpr std::string_view kLogLogFolder = "[log] log folder ready under the persistent data folder";
inline constexpr std::string_view kLogLogFolderFailed = "[log] cannot make the log folder: {0}";
inline constexpr std::string_view kShaderDrawMeasure = "Game/DrawMeasure";
inline constexpr std::string_view kLogRenderBenchStart = "[bench] measuring mesh draws";
inline constexpr std::string_view kLogRenderBenchDone = "[bench] {0} ms, {1} draws a measurement, {2} draws/ms";

// ---- Downloads ---------------------------------------------------------------------------------
inline constexpr std::string_view kKeyDownloadFailed = "model_load_failed";
inline constexpr std::string_view kLogDownloadSize = "[download] item {0}: {1} bytes to fetch";
inline constexpr std::string_view kLogDownloadKey = "[download] key {0} asked";
inline constexpr std::string_view kLogDownloadKeyDone = "[download] key {0} answered";
inline constexpr std::string_view kLogDownloadResult = "[download] item {0}: all keys {1}";
inline constexpr std::string_view kLogDownloadLoaded = "[download] item {0}: model loaded {1}";
inline constexpr std::string_view kLogCatalogNames = "[download] catalogues with updates: {0}";
inline constexpr std::string_view kLogCatalogDownloadSize = "[download] catalogue keys: {0} bytes to fetch";
inline constexpr std::string_view kLogCatalogResult = "[download] catalogue download: {0}";
inline constexpr std::string_view kLogCatalogBundle = "[download] package {0}: {1}";
inline constexpr std::string_view kLogCatalogDone = "[download] catalogue update complete";

// ---- Advert unit identifiers: settings, with desktop placeholders ------------------------------
inline constexpr std::string_view kSettingSlotReward = "ads.slot.reward";
inline constexpr std::string_view kPlaceholderSlotReward = "desktop-reward-slot";
inline constexpr std::string_view kSettingSlotInterstitial = "ads.slot.interstitial";
inline constexpr std::string_view kPlaceholderSlotInterstitial = "desktop-interstitial-slot";
inline constexpr std::string_view kSettingSlotInterstitialNew = "ads.slot.interstitial_new";
inline constexpr std::string_view kPlaceholderSlotInterstitialNew = "desktop-interstitial-new-slot";
inline constexpr std::string_view kSettingSlotSecondBanner = "ads.slot.second_banner";
inline constexpr std::string_view kPlaceholderSlotSecondBanner = "desktop-second-banner-slot";
inline constexpr std::string_view kSettingSlotSecondInterstitial = "ads.slot.second_interstitial";
inline constexpr std::string_view kPlaceholderSlotSecondInterstitial = "desktop-second-interstitial-slot";
inline constexpr std::string_view kSettingSlotOpen = "ads.slot.open";
inline constexpr std::string_view kPlaceholderSlotOpen = "desktop-open-slot";

// An item pop-up shown for an offer, and its parameter.
inline constexpr std::string_view kEventItemPopShown = "item_pop_show";
inline constexpr std::string_view kParamOfferId = "offer_id";

}  // namespace services::str
