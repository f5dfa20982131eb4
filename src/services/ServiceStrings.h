/*
 * Gives the services one place for their literal texts, so a name needed at two points, such as a
 * lookup and a registration, is spelled once. Every entry is an inline constexpr view of a string
 * literal: many sources can include the header and share one object, and the characters live for
 * the whole run. Texts with {0}, {1} and so on are patterns filled by position; the others are
 * used whole or joined to a suffix. The compiler checks a constant's name but not its text, so
 * changing a text means checking whatever stores or matches it.
 */
#pragma once
// src/services/ServiceStrings.h — the fixed texts of the advert and analytics services: event
// names, property keys and values, log lines and failure texts.

#include <string_view>

namespace services::str {

// Analytics events reported around adverts.
inline constexpr std::string_view kEventAdiShouldShow = "adi_should_show";
// Differs from the event before it in one letter, adi against adv. Both constants have the same
// type, so passing the wrong one compiles and counts under the other name.
inline constexpr std::string_view kEventAdvShouldShow = "adv_should_show";
inline constexpr std::string_view kEventAdiShowSuccess = "adi_show_success";
inline constexpr std::string_view kEventAdButtonClick = "vk_ad_button_click";
inline constexpr std::string_view kEventAdvButtonClick = "adv_button_click";
inline constexpr std::string_view kEventButtonAdUnlock = "vk_button_adunlock";

// Their property keys and values.
inline constexpr std::string_view kPropAdPosition = "ad_position";
// Holds the same text as kPropAdType further down, so both constants write one property, ad_type.
// Changing one alone would split the reports over two keys. kPropAdFormat is a different key,
// ad_format.
inline constexpr std::string_view kPropAdKind = "ad_type";
inline constexpr std::string_view kPropAdSource = "ad_source";
inline constexpr std::string_view kAdKindRewarded = "reward";

// The failure text a caller's fail callback receives when no advert could be shown.
inline constexpr std::string_view kAdNotAvailable = "ad not available";
// The text key of the advert-not-available toast.
inline constexpr std::string_view kKeyAdNotAvailable = "ad_not_ready";

// The banner's unit.
inline constexpr std::string_view kLogBannerUnit = "[ads] banner: ";
// Arguments are matched by position: {0} is the interstitial and {1} the place it was shown.
// Swapped arguments still compile and log a sentence with its parts exchanged.
inline constexpr std::string_view kLogInterShow = "[ads] interstitial {0} shown at {1}";
inline constexpr std::string_view kLogInterEnd = "[ads] interstitial {0} ended: {1}";
inline constexpr std::string_view kLogRewardShow = "[ads] rewarded advert shown for {0}";
inline constexpr std::string_view kLogNativeRegion = "[ads] native advert for {0}: not in this region";
// The pattern supplies the unit itself, so {1} is a bare number of seconds: 12 reads as "the last
// closed 12 s ago".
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
// Has no placeholder: the line records that the id was handed over without printing the id.
inline constexpr std::string_view kLogAnalyticsInstanceId = "[cloud] analytics instance id handed to the advert mediation";

// Leaderboard sign-in.
inline constexpr std::string_view kLogLeaderboardSignInStatus = "[leaderboard] sign-in status {0}";
inline constexpr std::string_view kLogLeaderboardSignedIn = "[leaderboard] signed in";
inline constexpr std::string_view kLogLeaderboardSignInFailed = "[leaderboard] sign-in failed: {0}";
// Two texts cover a sign-in that goes wrong, one with the word failed and one with the word error,
// so a log search for either word alone misses the other.
inline constexpr std::string_view kLogLeaderboardSignInError = "[leaderboard] sign-in error: {0}";
inline constexpr std::string_view kLogLeaderboardRead = "[leaderboard] read: {0} from {1}, {2} rows";
inline constexpr std::string_view kLogLeaderboardSignedOut = "[leaderboard] not signed in: {0} dropped";
inline constexpr std::string_view kLogLeaderboardRows = "[leaderboard] rows of {0}: {1}";
// Brings its own space on both sides, so rows a and b join to a | b with nothing added. It belongs
// between rows, unlike kWaterfallEntry, which carries the same mark at the start of each entry.
inline constexpr std::string_view kLeaderboardRowSeparator = " | ";
inline constexpr std::string_view kLogLeaderboardPosted = "[leaderboard] score posted to {0}: {1}";
// The sentence names {1} before {0}, but the arguments keep the order of kLogLeaderboardPosted,
// board first: weekly and 500 give "posting 500 to weekly".
inline constexpr std::string_view kLogLeaderboardPost = "[leaderboard] posting {1} to {0}";
// Begins exactly like kLogLeaderboardPosted but stops after the board and gives no result. A log
// search for "score posted to" finds both.
inline constexpr std::string_view kLogLeaderboardPostDone = "[leaderboard] score posted to {0}";
inline constexpr std::string_view kLogLeaderboardProfile = "[leaderboard] profile picture: {0}";
inline constexpr std::string_view kLogLeaderboardScreen = "[leaderboard] board screen error: {0}";
// The toasts' localisation keys.
inline constexpr std::string_view kKeyNoNetwork = "toast_no_network";
inline constexpr std::string_view kKeySignInFailed = "toast_sign_in_failed";

// ---- Analytics facade ------------------------------------------------------------------------
// The location entry of paged events, and the event name a page is reported under.
inline constexpr std::string_view kAnalyticLocation = "page";
// A page value of 3 turns this into page_3. The finished name is built at run time, so searching
// the sources for page_3 will not lead here.
inline constexpr std::string_view kLocationFormat = "page_{0}";
// Saved settings of the sessions.
inline constexpr std::string_view kKeyAnalyticStartDay = "analytic_start_day";
// The constant says number while the stored key says id. The key's text is what finds a value
// saved by an earlier run, so renaming it would leave that value unread.
inline constexpr std::string_view kKeySessionNumber = "analytic_session_id";
inline constexpr std::string_view kKeySessionDuration = "analytic_session_duration";
// Session and play durations are stored under separate keys, so writing one leaves the other as it
// was.
inline constexpr std::string_view kKeyPlayDuration = "analytic_play_duration";
inline constexpr std::string_view kLogAnalyticChannel = "[analytics] channel: {0}";
inline constexpr std::string_view kLogAnalyticCloud = "[analytics] cloud services: {0}";
inline constexpr std::string_view kLogAnalyticSend = "[analytics] event {0}: {1} parameters";
// The short form of kLogAnalyticSend, without the parameter count. A search for "[analytics]
// event" finds both, but not the attribution line, where another word comes first.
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
// Ends in an underscore because the suffix follows directly: 7 gives song_fail_7. A suffix with
// its own leading underscore would double it and make a different event.
inline constexpr std::string_view kEventSongFailPrefix = "song_fail_";
inline constexpr std::string_view kPropDeathTime = "death_time";
inline constexpr std::string_view kPropPageName = "page_name";
inline constexpr std::string_view kPropSongId = "song_id";
inline constexpr std::string_view kPropSongName = "song_name";
// Has the same text as kSuperFirstPlay below. An event that carries both the property and the
// super property therefore has two sources for one key, and their values need to agree.
inline constexpr std::string_view kPropFirstPlay = "is_first_play";
// Super property keys, in the order they are set.
inline constexpr std::string_view kSuperDeviceType = "device_type";
inline constexpr std::string_view kSuperDeviceModel = "device_model";
inline constexpr std::string_view kSuperRam = "ram";
inline constexpr std::string_view kSuperChannel = "channel";
inline constexpr std::string_view kSuperFirstPlay = "is_first_play";
inline constexpr std::string_view kSuperActorId = "actor_id";
inline constexpr std::string_view kSuperTotalStar = "total_star";
// Both halves of this pair are constants, while the super properties above it have just their keys
// here.
inline constexpr std::string_view kSuperFixedKey = "game";
inline constexpr std::string_view kSuperFixedValue = "rhythm_blade";
// User properties set by the start sequence.
inline constexpr std::string_view kUserFirstOpenDate = "first_open_date";
inline constexpr std::string_view kUserLastLogin = "last_login";
// Day and month are both 01, so the text means the same date whether a parser expects the day or
// the month first.
inline constexpr std::string_view kDateNeverRead = "01/01/2000";
// The attribution service's additional data keys.
inline constexpr std::string_view kAttributionDistinctId = "behaviour_distinct_id";
inline constexpr std::string_view kAttributionDeviceId = "behaviour_device_id";
// Settings (placeholders on the desktop).
inline constexpr std::string_view kSettingTimeServer = "behaviour.time_server";
// Names under .invalid are reserved and do not resolve, so a lookup with this default fails
// instead of reaching some unrelated host.
inline constexpr std::string_view kDefaultTimeServer = "time.example.invalid";
inline constexpr std::string_view kLogTrackerStarted = "[analytics] behaviour tracking started";
inline constexpr std::string_view kLogFirstGame = "[analytics] first game on this device";
inline constexpr std::string_view kLogTrackOff = "[analytics] behaviour tracking off";

// ---- First-play reports --------------------------------------------------------------------------
inline constexpr std::string_view kKeyReportAdiCount = "report_adi_count";
// The three count keys pair with the three prefixes below: adi with adi_show_, adv with
// adv_reward_, song with song_finish_. A further numbered report needs a key and a prefix of its
// own, or two reports would share one count.
inline constexpr std::string_view kKeyReportAdvCount = "report_adv_count";
inline constexpr std::string_view kKeyReportSongCount = "report_song_count";
// A count of 4 makes this adi_show_4. The fixed event adi_show_success begins with the same
// characters, so a filter on this prefix alone picks up that event as well as the numbered ones.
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
// The constant says denied but the reported text says not_authorized. Searches in the analytics
// data have to use the text.
inline constexpr std::string_view kEventAttDenied = "att_not_authorized";
inline constexpr std::string_view kLogAttAnswer = "[att] answer: {0}";
// Given one of the event names above, the line repeats the prefix: att_start is logged as "[att]
// att_start".
inline constexpr std::string_view kLogAttEvent = "[att] {0}";
inline constexpr std::string_view kLogAttRequest = "[att] asking; status now {0}";
inline constexpr std::string_view kLogAttDay = "[att] day code {0}";

// ---- Daily reminders ----------------------------------------------------------------------------
inline constexpr std::string_view kPushChannelId = "daily_reminder";
// The name and description are English texts, not localisation keys. Android identifies a
// notification channel by its id, so these two can be reworded under the same id, whereas a new id
// makes a second channel with its own user settings.
inline constexpr std::string_view kPushChannelName = "Daily reminders";
inline constexpr std::string_view kPushChannelDescription = "A reminder at noon and one in the evening";
inline constexpr std::string_view kPushIcon = "icon_reminder";
inline constexpr std::string_view kKeyPushUniversalTitle = "push_universal_title";
inline constexpr std::string_view kKeyPushUniversalText = "push_universal_text";
inline constexpr std::string_view kKeyPushMusicTitle = "push_music_title";
inline constexpr std::string_view kKeyPushMusicText = "push_music_text";
// The pending reminders' ids: the phone keeps them past the run, so the game does too.
inline constexpr std::string_view kKeyUniversalPushId = "push_universal_id";
// Each of the two reminders has its own saved id, so one can be looked up and cancelled without
// touching the other. Sharing a key would overwrite the first id and lose track of that reminder.
inline constexpr std::string_view kKeyMusicPushId = "push_music_id";
inline constexpr std::string_view kLogPushStatus = "[push] paused {0}: general {1}, music {2}";
// The pattern asks for no padding, so plain numbers are printed as they are: 2030, 1, 5, 12 and 0
// give "2030-1-5 12:0". Two-digit fields would have to be padded before the call.
inline constexpr std::string_view kLogPushScheduled = "[push] reminder at {0}-{1}-{2} {3}:{4}";
inline constexpr std::string_view kLogPushReceived = "[push] received {0}: {1} / {2} on {3}";
inline constexpr std::string_view kLogPushOpenedByReminder = "[push] opened from a reminder";
inline constexpr std::string_view kLogPushOpenedNormally = "[push] opened normally";
inline constexpr std::string_view kLogPushMessage = "[push] message {0}: {1}";

// ---- Share and small services ------------------------------------------------------------------
inline constexpr std::string_view kShareFileName = "share_screenshot.png";
// Appended to the whole file name, extension included: share_screenshot.png becomes
// share_screenshot.png.part. The partial file thus has a name that does not end in .png and cannot
// be mistaken for the finished picture.
inline constexpr std::string_view kShareTempSuffix = ".part";
inline constexpr std::string_view kKeyShareSubject = "share_subject";
// The store page shared with the picture (a placeholder on the desktop).
inline constexpr std::string_view kSettingStoreLink = "game.store_link";
inline constexpr std::string_view kDefaultStoreLink = "https://store.example.invalid/app";
inline constexpr std::string_view kLogShareResult = "[share] result {0}, target {1}";
inline constexpr std::string_view kLogShareFailed = "[share] screenshot not saved: {0}";
// A folder name and not a log line, although it shares the kLog start with the messages around it.
// It is a bare name without a path, to be joined to a parent folder.
inline constexpr std::string_view kLogFolderName = "Logs";
inline constexpr std::string_view kLogLogFolder = "[log] log folder ready under the persistent data folder";
inline constexpr std::string_view kLogLogFolderFailed = "[log] cannot make the log folder: {0}";
// RenderBenchmark uses this name both to find the shader and to register it. The two must agree,
// or each lookup would miss and the program would be registered again.
inline constexpr std::string_view kShaderDrawMeasure = "Game/DrawMeasure";
inline constexpr std::string_view kLogRenderBenchStart = "[bench] measuring mesh draws";
// Filled by RenderBenchmark with two integer quotients and a float: {0} is the milliseconds, {1}
// the draws and {2} the ratio of the undivided totals. Division cuts off fractions, so {1} over
// {0} can differ slightly from {2}.
inline constexpr std::string_view kLogRenderBenchDone = "[bench] {0} ms, {1} draws a measurement, {2} draws/ms";

// ---- Downloads ---------------------------------------------------------------------------------
inline constexpr std::string_view kKeyDownloadFailed = "model_load_failed";
inline constexpr std::string_view kLogDownloadSize = "[download] item {0}: {1} bytes to fetch";
// Names the key but not the item, so when two items load at the same time this line alone does not
// tell which of them asked. The size and result lines carry the item.
inline constexpr std::string_view kLogDownloadKey = "[download] key {0} asked";
inline constexpr std::string_view kLogDownloadKeyDone = "[download] key {0} answered";
inline constexpr std::string_view kLogDownloadResult = "[download] item {0}: all keys {1}";
inline constexpr std::string_view kLogDownloadLoaded = "[download] item {0}: model loaded {1}";
// RemoteAssetDownloader passes the number of names, not the names: two updated catalogues read as
// "catalogues with updates: 2". The line is logged before the updated flag is tested, so it also
// appears when there is nothing to take.
inline constexpr std::string_view kLogCatalogNames = "[download] catalogues with updates: {0}";
// Logged as soon as the size is known, before the test for an empty download, so a run with
// nothing to fetch shows "0 bytes to fetch" and then no result line.
inline constexpr std::string_view kLogCatalogDownloadSize = "[download] catalogue keys: {0} bytes to fetch";
inline constexpr std::string_view kLogCatalogSizeFailed = "[download] catalogue keys: size unknown: {0}";
// Receives the word succeeded or failed. It appears only if a download was started; a failed size
// query ends with kLogCatalogSizeFailed instead.
inline constexpr std::string_view kLogCatalogResult = "[download] catalogue download: {0}";
inline constexpr std::string_view kLogCatalogBundle = "[download] package {0}: {1}";
// Marks the end of the run and not its success: it is logged after a failed size query or download
// too, just before the component reports itself finished.
inline constexpr std::string_view kLogCatalogDone = "[download] catalogue update complete";

// ---- Advert unit identifiers: settings, with desktop placeholders ------------------------------
inline constexpr std::string_view kSettingSlotReward = "ads.slot.reward";
// Slots come in pairs, a setting name and the default that goes with it. Both are plain string
// views, so pairing a setting with another slot's default compiles and would request the wrong
// unit.
inline constexpr std::string_view kPlaceholderSlotReward = "desktop-reward-slot";
inline constexpr std::string_view kSettingSlotInterstitial = "ads.slot.interstitial";
inline constexpr std::string_view kPlaceholderSlotInterstitial = "desktop-interstitial-slot";
// The plain interstitial setting is a prefix of this one. Settings must be matched by their whole
// name, or a prefix match on ads.slot.interstitial would take in both.
inline constexpr std::string_view kSettingSlotInterstitialNew = "ads.slot.interstitial_new";
inline constexpr std::string_view kPlaceholderSlotInterstitialNew = "desktop-interstitial-new-slot";
inline constexpr std::string_view kSettingSlotSecondBanner = "ads.slot.second_banner";
inline constexpr std::string_view kPlaceholderSlotSecondBanner = "desktop-second-banner-slot";
inline constexpr std::string_view kSettingSlotSecondInterstitial = "ads.slot.second_interstitial";
inline constexpr std::string_view kPlaceholderSlotSecondInterstitial = "desktop-second-interstitial-slot";
inline constexpr std::string_view kSettingSlotOpen = "ads.slot.open";
inline constexpr std::string_view kPlaceholderSlotOpen = "desktop-open-slot";

// ---- Advert manager --------------------------------------------------------------------------
// The scene object of the advert manager; the native side addresses it by this name.
inline constexpr std::string_view kAdsManagerObjectName = "AdsManager";
// A method name passed as text. It has to match the receiving method's declared name letter for
// letter, and the compiler cannot check that.
inline constexpr std::string_view kMethodSdkInitFinish = "SdkInitFinishEvent";
// Bus messages: the install channel (sent by no part of the game) and the interstitial shown.
inline constexpr std::string_view kMessageChannel = "ads_channel";
// Sender and subscriber have to use the same text. A mismatch causes no compile error; the message
// simply finds no listener, so both sides should go through the constant.
inline constexpr std::string_view kMessageInterstitialShown = "ads_interstitial_shown";
// The numbered open events: the prefix, then 1, 3, 6, 9 or 15.
inline constexpr std::string_view kEventRewardOpenPrefix = "adv_open_";
inline constexpr std::string_view kEventInterReward = "inter_reward_show";
inline constexpr std::string_view kLogRewardGaveUp = "[ads] rewarded advert for {0}: none loaded in time";
inline constexpr std::string_view kLogRewardNotReady = "[ads] rewarded advert for {0}: not ready, asked again";
inline constexpr std::string_view kLogRewardGiven = "[ads] rewarded advert granted its reward ({0})";
inline constexpr std::string_view kLogRewardFailed = "[ads] rewarded advert failed: {0}";
inline constexpr std::string_view kLogRewardLoadFailed = "[ads] rewarded load failed, retrying: {0}";
inline constexpr std::string_view kLogInterClicked = "[ads] interstitial clicked: {0}";
inline constexpr std::string_view kLogInterUnknownUnit = "[ads] interstitial request ended: best source {0} is no unit";
inline constexpr std::string_view kLogCanShowOpenNative = "[ads] open-time native advert allowed: {0}";
inline constexpr std::string_view kLogInterReward = "[ads] native rewarded interstitial {0}: {1}";
// The banner and the targeting report.
inline constexpr std::string_view kBannerExtraKey = "adaptive_banner";
// The word true as text, not a bool, because the extra is a pair of strings.
inline constexpr std::string_view kBannerExtraValue = "true";
inline constexpr std::string_view kLogBannerOffline = "[ads] banner {0} not created: no internet";
// The install channel of the main store (the channel table's first row).
inline constexpr std::string_view kDefaultChannel = "store_main";
inline constexpr std::string_view kInstallAgeOld = "old_user";
inline constexpr std::string_view kInstallAgeNew = "new_user";
// Three labels for bands of memory. The limits between the bands are not part of the texts, so
// moving a limit changes what a label means in older reports without changing the label.
inline constexpr std::string_view kMemorySmall = "ram_small";
inline constexpr std::string_view kMemoryMiddle = "ram_middle";
inline constexpr std::string_view kMemoryLarge = "ram_large";
inline constexpr std::string_view kKeywordsChannelInfo = "channel";
// The first four fields match kLogKeywords in order and wording; that pattern adds ecpm and class
// as {4} and {5}. A field inserted here has to go into both, or the same index would mean
// different things.
inline constexpr std::string_view kLogKeywordsNoEcpm = "[ads] keywords info={0} age={1} ram={2} channel={3}";
inline constexpr std::string_view kLogKeywords = "[ads] keywords info={0} age={1} ram={2} channel={3} ecpm={4} class={5}";

// ---- Mediation provider ----------------------------------------------------------------------
inline constexpr std::string_view kFormatInterstitial = "INTER";
// The format names are upper case, and string view comparison respects case, so "rewarded" would
// not equal this.
inline constexpr std::string_view kFormatRewarded = "REWARDED";
inline constexpr std::string_view kFormatAppOpen = "APPOPEN";
inline constexpr std::string_view kFormatBanner = "BANNER";
// The default reads NATIVE, so whatever falls back to it is counted among the native adverts in
// the reports.
inline constexpr std::string_view kFormatDefault = "NATIVE";
inline constexpr std::string_view kEventAdRequest = "ad_request";
inline constexpr std::string_view kEventAdLoaded = "ad_loaded";
inline constexpr std::string_view kEventAdLoadFailed = "ad_load_failed";
inline constexpr std::string_view kEventAdFailure = "ad_failure";
inline constexpr std::string_view kEventOpenAdShown = "open_ad_show";
inline constexpr std::string_view kEventRewardedRevenue = "adv_revenue";
inline constexpr std::string_view kPropAdFormat = "ad_format";
inline constexpr std::string_view kPropAdUnit = "ad_unit";
inline constexpr std::string_view kPropNetwork = "ad_network";
inline constexpr std::string_view kPropErrorCode = "error_code";
inline constexpr std::string_view kPropErrorMessage = "error_message";
inline constexpr std::string_view kPropWaterfall = "waterfall";
inline constexpr std::string_view kPropColdStart = "cold_start";
inline constexpr std::string_view kPropCountry = "country";
// Describes one network of the waterfall. The leading separator lets entries be appended one after
// another to a text that already has a beginning; a list made of entries alone would start with "
// | ". The time is in milliseconds, with the unit in the pattern.
inline constexpr std::string_view kWaterfallEntry = " | network {0}, {1} ms, credentials {2}, error {3}";
inline constexpr std::string_view kMediationExtraKey = "disable_b2b_ad_unit_ids";
inline constexpr std::string_view kMediationExtraValue = "true";
inline constexpr std::string_view kMonetizationNetwork = "mediation";
inline constexpr std::string_view kMediationNetworkId = "mediation_sdk";
// A label that converts nothing: amounts sent along with it must already be in US dollars.
inline constexpr std::string_view kCurrencyCode = "USD";
inline constexpr std::string_view kRevenueExtraKey = "revenue_source";
inline constexpr std::string_view kRevenueExtraValue = "sdk";
// Invoke names of the retries.
inline constexpr std::string_view kInvokeLoadRewarded = "LoadRewardedAd";
// Invoking by name depends on this text matching the name the method is declared under. Renaming
// the method without the text still compiles, but the retry would no longer reach it.
inline constexpr std::string_view kInvokeLoadInterstitial = "LoadInterstitial";
inline constexpr std::string_view kInvokeLoadOpenAd = "LoadOpenAd";
inline constexpr std::string_view kInvokeCreateBanner = "CreateBanner";
inline constexpr std::string_view kLogUnitReady = "[ads] unit {0} ready: {1}";
inline constexpr std::string_view kLogProviderShow = "[ads] showing unit {0} for {1}";
inline constexpr std::string_view kLogProviderInitTwice = "[ads] provider already initialised: init ignored";
inline constexpr std::string_view kLogProviderReady = "[ads] mediation service initialised";
// One pattern serves several formats, with {0} saying which: INTER and 8 give "INTER load failed:
// retry in 8 s".
inline constexpr std::string_view kLogRetry = "[ads] {0} load failed: retry in {1} s";

// ---- Native adverts and prices ---------------------------------------------------------------
inline constexpr std::string_view kNativeManagerObjectName = "NativeAdManager";
// The trailing space matters. Patterns such as "{0}showing {1}" put no space after {0}, so with
// this tag they read "[native] showing ..." and without its space the words would run together.
inline constexpr std::string_view kNativeLogTag = "[native] ";
// Native unit ids: settings "ads.native.1" to "ads.native.10", with desktop placeholders.
inline constexpr std::string_view kSettingNativeUnitPrefix = "ads.native.";
// Takes the same number as the setting prefix: 10 gives ads.native.10 and desktop-native-10. The
// number has no leading zero, so 01 would name a setting that does not exist.
inline constexpr std::string_view kPlaceholderNativeUnitPrefix = "desktop-native-";
inline constexpr std::string_view kFlagInter1 = "Inter1";
inline constexpr std::string_view kFlagInter2 = "Inter2";
inline constexpr std::string_view kFlagReward = "Reward";
// A prefix, unlike the three flags before it, which are complete. Comparing a numbered flag such
// as Native2 with this text for equality fails; the start has to be compared instead.
inline constexpr std::string_view kFlagNativePrefix = "Native";
inline constexpr std::string_view kNativeLabelDefault = "normal";
inline constexpr std::string_view kNativeLabelFocus = "focus";
// The 30 is part of the label's text and is tied to no timer. If the waiting time changes, the
// label goes on saying 30 until it is edited too.
inline constexpr std::string_view kNativeLabelIdle = "stay30s";
inline constexpr std::string_view kKeyNativeFirstStart = "native_first_start";
inline constexpr std::string_view kEventNativeRequest = "native_request";
// Starts with the whole of native_request. Counting requests by prefix would add the successful
// loads to them, so the two events have to be matched by their full names.
inline constexpr std::string_view kEventNativeLoaded = "native_request_success";
inline constexpr std::string_view kEventNativeShown = "native_show";
inline constexpr std::string_view kEventNativeClosed = "native_close";
inline constexpr std::string_view kEventNativeClicked = "native_adclick";
inline constexpr std::string_view kEventNativeShouldShow = "native_should_show";
inline constexpr std::string_view kEventPriceResult = "price_result";
inline constexpr std::string_view kPropNative = "is_native";
inline constexpr std::string_view kPropSituation = "situation";
inline constexpr std::string_view kPropNativeClick = "is_click";
// With this flag and the unit text below, the winner line reads "winner none (no unit)", so a
// comparison without a winner still leaves a readable entry.
inline constexpr std::string_view kNoWinnerFlag = "none";
inline constexpr std::string_view kNoWinnerUnit = "no unit";
// Has no {0} for the tag, unlike the patterns below it. The tag has to be put in front by the
// caller if the line is to be found with the other native ones.
inline constexpr std::string_view kLogNativeInit = "initialising the plug-in";
inline constexpr std::string_view kLogNativeInitDone = "plug-in initialised";
inline constexpr std::string_view kLogNativeShow = "{0}showing {1}";
inline constexpr std::string_view kLogNativeShowAsked = "{0}show asked for {1} s";
inline constexpr std::string_view kLogNativeDebug = "{0}debug {1}";
inline constexpr std::string_view kLogNativeLoaded = "{0}loaded {1} -> {2}";
inline constexpr std::string_view kLogNativeMessage = "{0}{1}: {2}";
inline constexpr std::string_view kLogPriceAllCompare = "{0}all-compare: {1} mediation candidates";
inline constexpr std::string_view kLogPriceNatives = "{0}{1} native sources";
inline constexpr std::string_view kLogPriceUnpriced = "{0}no price: {1}";
inline constexpr std::string_view kLogPriceCount = "{0}{1} candidates";
inline constexpr std::string_view kLogPriceCandidate = "{0}candidate {1} at {2}";
inline constexpr std::string_view kLogPriceFallback = "{0}fallback: {1} candidates";
inline constexpr std::string_view kLogPriceWinner = "{0}winner {1} ({2})";
// The same text as kLogPriceWinner, so the shape of a log line does not show which constant was
// used; the values in {1} and {2} do.
inline constexpr std::string_view kLogPriceNoWinner = "{0}winner {1} ({2})";

// ---- Revenue reporting -----------------------------------------------------------------------
inline constexpr std::string_view kPropAdType = "ad_type";
inline constexpr std::string_view kEventRevenueAbnormal = "ad_revenue_abnormal";
// The endings 01, 005, 001 and 0001 recur in the pending keys below, which ties each of these
// events to a saved sum. A further step would need both an event and a key with the same ending.
inline constexpr std::string_view kEventRevenue01 = "ad_revenue_01";
inline constexpr std::string_view kEventRevenue005 = "ad_revenue_005";
inline constexpr std::string_view kEventRevenue001 = "ad_revenue_001";
// This twin and the next extend ad_revenue_001 and have no pending key of their own. A prefix
// filter on the base name would count all three, so match whole names.
inline constexpr std::string_view kEventRevenue001Twin08 = "ad_revenue_001_08";
inline constexpr std::string_view kEventRevenue001Twin09 = "ad_revenue_001_09";
inline constexpr std::string_view kEventRevenue0001 = "ad_revenue_0001";
inline constexpr std::string_view kEventImpression = "ad_impression";
// The five impression events all begin with ad_impression, which is itself a complete event name.
// Counting by that prefix would add the variants to the plain impressions.
inline constexpr std::string_view kEventImpressionSecond = "ad_impression_2";
inline constexpr std::string_view kEventImpression5 = "ad_impression_x5";
inline constexpr std::string_view kEventImpression10 = "ad_impression_x10";
inline constexpr std::string_view kEventImpressionNew = "ad_impression_new";
inline constexpr std::string_view kEventPercentileDayPrefix = "day_top";
inline constexpr std::string_view kEventPercentileOncePrefix = "once_top";
// Closes a name opened by either prefix above: with 10 in the middle, the results are
// day_top10_percent and once_top10_percent. The suffix brings its own underscore, so none is added
// after the number.
inline constexpr std::string_view kEventPercentileSuffix = "_percent";
inline constexpr std::string_view kKeyTotalRevenue = "revenue_total";
inline constexpr std::string_view kKeyPendingRevenue01 = "revenue_pending_01";
inline constexpr std::string_view kKeyPendingRevenue005 = "revenue_pending_005";
inline constexpr std::string_view kKeyPendingRevenue001 = "revenue_pending_001";
// The number of zeros is all that separates this key from the one before. Mixing them up would add
// to the wrong sum without any error.
inline constexpr std::string_view kKeyPendingRevenue0001 = "revenue_pending_0001";
inline constexpr std::string_view kKeyDayRevenue = "revenue_day";
inline constexpr std::string_view kKeyDayLevelIndex = "revenue_day_index";
inline constexpr std::string_view kKeyDayRevenueDate = "revenue_day_date";
// The once set repeats the day set's three parts, revenue, index and date, under its own keys.
// Resetting one set therefore leaves the other's progress alone, and the three parts of a set need
// to be reset together.
inline constexpr std::string_view kKeyOnceDayRevenue = "revenue_once_day";
inline constexpr std::string_view kKeyOnceLevelIndex = "revenue_once_index";
inline constexpr std::string_view kKeyOnceRevenueDate = "revenue_once_date";
inline constexpr std::string_view kKeyRevenueThresholds = "revenue_thresholds";
// What a missing saved double reads as.
inline constexpr std::string_view kRevenueDefaultText = "0";
// The thresholds: the shipped document, its remote address (a setting), the built-in countries.
inline constexpr std::string_view kThresholdResource = "Config/AdRevenueThresholds";
inline constexpr std::string_view kSettingThresholdUrl = "ads.revenue_thresholds_url";
// The desktop has no remote document: without an address the shipped one stays in use.
inline constexpr std::string_view kDefaultThresholdUrl = "";
// Has no placeholder and can be logged as it stands.
inline constexpr std::string_view kLogThresholdsNoAddress = "[revenue] no threshold address set: the shipped thresholds stay";
// The same text as kReportCountry but a separate constant, so changing the reporting country does
// not change the threshold countries, or the reverse.
inline constexpr std::string_view kThresholdCountryFirst = "US";
// Two-letter ISO country codes are used, in which the United Kingdom is GB; a device country given
// as UK would not match.
inline constexpr std::string_view kThresholdCountrySecond = "GB";
inline constexpr std::string_view kThresholdCountryThird = "RU";
// {0} names the saved key and {1} what was wrong, so the line shows which sum is affected:
// revenue_day gives "saved revenue_day does not read".
inline constexpr std::string_view kLogRevenueUnreadable = "[revenue] saved {0} does not read: {1}";
inline constexpr std::string_view kLogRevenueSum = "[revenue] {0} now {1}";
inline constexpr std::string_view kLogRevenueImpression = "[revenue] {0}: {1}";
inline constexpr std::string_view kLogThresholdsRejected = "[revenue] threshold document not taken: {0}";
inline constexpr std::string_view kLogThresholdsDownload = "[revenue] threshold download failed: {0}";
inline constexpr std::string_view kLogNoThresholds = "[revenue] no thresholds for country {0}";
inline constexpr std::string_view kLogPercentile = "[revenue] {0} at {1}";
inline constexpr std::string_view kLogLtvTotal = "[revenue] lifetime total {0}";
// The total and the event have separate patterns, both starting with "[revenue] lifetime", so one
// search shows the sums next to the events.
inline constexpr std::string_view kLogLtvEvent = "[revenue] lifetime event {0}";

// An item pop-up shown for an offer, and its parameter.
inline constexpr std::string_view kEventItemPopShown = "item_pop_show";
inline constexpr std::string_view kParamOfferId = "offer_id";

}  // namespace services::str
