/*
 * Holds compile-time text constants for resource paths, scene names, settings keys, analytics
 * names and log patterns. Each is a view over a string literal, so it allocates nothing and stays
 * valid for the whole run. Two views cannot be joined with +, so a longer path or message has to
 * be built in a std::string or by a formatter. Numbered slots such as {0} stand for arguments by
 * position, and a text that ends in a separator leaves room for the rest to be appended.
 */
#pragma once
// src/app/AppStrings.h — the fixed texts of the start-up, scenes and game facade: resource
// names, saved-setting keys, log lines.

#include <string_view>

namespace app::str {

// ---- Resources --------------------------------------------------------------------------------
inline constexpr std::string_view kMainScriptTemplate = "Prefabs/App/MainScript";
inline constexpr std::string_view kStartUpObjectTemplate = "Prefabs/App/StartUpObject";
// Resource names are written without a file extension, here and in the template paths above.
inline constexpr std::string_view kAllTablesResource = "Config/AllTables";
inline constexpr std::string_view kLocalFilesResource = "Config/LocalFiles";

// ---- Scenes ---------------------------------------------------------------------------------
inline constexpr std::string_view kEntrySceneName = "Entry";

// Country lookups by IP address: settings keys of the two addresses, their defaults and the
// JSON members that carry the code.
inline constexpr std::string_view kKeyCountryLookupUrl1 = "app.countryLookupUrl1";
inline constexpr std::string_view kKeyCountryLookupUrl2 = "app.countryLookupUrl2";
inline constexpr std::string_view kDefaultCountryLookupUrl1 = "https://ipapi.co/json/";
inline constexpr std::string_view kDefaultCountryLookupUrl2 = "https://ipinfo.io/json";
// The member names go with the addresses of the same number, because each service has its own
// reply format; pointing an address at another service may need a different member name too.
inline constexpr std::string_view kCountryMember1 = "country_code";
inline constexpr std::string_view kCountryMember2 = "country";

// The level: environment scenes, scenery templates, the channel checked offline, texts.
inline constexpr std::string_view kEnvSceneRegular1 = "Tunnel";
// The same text as kSceneryTemplate1, but this names a scene and that one a scenery template, so
// renaming one does not call for renaming the other.
inline constexpr std::string_view kEnvSceneRegular2 = "Universe";
inline constexpr std::string_view kEnvSceneRegular3 = "City";
inline constexpr std::string_view kEnvSceneHalloween = "Halloween";
inline constexpr std::string_view kEnvSceneOldHalloween = "HalloweenOld";
inline constexpr std::string_view kEnvSceneGreen = "Green";
// Ends in a slash so that a template name can follow directly: with kSceneryTemplate2 appended it
// gives Prefabs/Scenery/Star.
inline constexpr std::string_view kSceneryFolder = "Prefabs/Scenery/";
// The spawner's two scenery kinds, then the ring part objects (star, guide arrow, colour switch
// and two a note row can name with "part:").
inline constexpr std::string_view kSceneryTemplate0 = "Scenery";
inline constexpr std::string_view kSceneryTemplate1 = "Universe";
inline constexpr std::string_view kSceneryTemplate2 = "Star";
inline constexpr std::string_view kSceneryTemplate3 = "Arrow";
inline constexpr std::string_view kSceneryTemplate4 = "ColorSwitch";
inline constexpr std::string_view kSceneryTemplate5 = "Arch";
inline constexpr std::string_view kSceneryTemplate6 = "LightBar";
inline constexpr std::string_view kOfflineCheckChannel = "offline";
inline constexpr std::string_view kStopLoadExclude = "level";
// The key of a text, not the text itself: shown without a lookup it would read loading_fail.
inline constexpr std::string_view kKeyLoadFailText = "loading_fail";
inline constexpr std::string_view kKeyOwnSongFailText = "loading_own_song_fail";
inline constexpr std::string_view kEventHolidayScene = "holiday_scene";

// The loading window.
inline constexpr std::string_view kKeyFirstOpenDate = "app.firstOpenDate";
// The literal is what identifies a stored setting, so changing it leaves values saved under the
// old key unread.
inline constexpr std::string_view kKeyReturnEventMarker = "app.returnEventMarker";
// The new and the old guide have separate keys, so counting one does not overwrite the other.
inline constexpr std::string_view kKeyGuideCounterNew = "app.loadingGuideNew";
inline constexpr std::string_view kKeyGuideCounterOld = "app.loadingGuideOld";
// Day and month are both 01, so the date reads the same day-first or month-first; a value such as
// 02/01/2000 would depend on the order.
inline constexpr std::string_view kNeverOpenedDate = "01/01/2000";
inline constexpr std::string_view kReloadButtonName = "ReloadBtn";
inline constexpr std::string_view kKeyProgressLabel = "loading_progress";
inline constexpr std::string_view kPercentSuffix = "%";
// The only space is after the first slot, so number and suffix stay together: Loading, 45 and
// kPercentSuffix give "Loading 45%".
inline constexpr std::string_view kProgressPattern = "{0} {1}{2}";
inline constexpr std::string_view kSwordBonusPrefix = "+";
inline constexpr std::string_view kModelPathPrefix = "Prefabs/";
// kModelPathPrefix already ends in a slash, so this belongs only between later parts; placed right
// after the prefix it would give "Prefabs//".
inline constexpr std::string_view kModelPathSeparator = "/";
inline constexpr std::string_view kParamReturn = "day";
// The day is part of the event name, so only days 1, 3 and 7 have one here; another day needs its
// own constant.
inline constexpr std::string_view kEventReturnDay1 = "return_day1";
inline constexpr std::string_view kEventReturnDay3 = "return_day3";
inline constexpr std::string_view kEventReturnDay7 = "return_day7";

// The start-up window.
inline constexpr std::string_view kKeyStartUpLoading = "startup_loading";

// ---- Analytics --------------------------------------------------------------------------------
inline constexpr std::string_view kParamFirstPlay = "first_play";
inline constexpr std::string_view kAdKeywordsInfo = "startup";
// The application's store address, the second advertising service's application information.
inline constexpr std::string_view kStoreUrl = "https://play.example.com/store/apps/details?id=com.tunnelbeat.game";

// ---- Log lines --------------------------------------------------------------------------------
inline constexpr std::string_view kErrMainScriptTemplate = "[app] start-up template missing: {0}";
// Has no slot, unlike the line before it: the detail is appended after the trailing space, and a
// formatter would have nowhere to put it.
inline constexpr std::string_view kErrMainScriptComponent = "[app] start-up template has no MainScript: ";
inline constexpr std::string_view kLogTablesList = "[app] table list: {0}";
inline constexpr std::string_view kLogLocalFiles = "[app] local files: {0}";
inline constexpr std::string_view kErrListResource = "[app] list resource unreadable: {0} ({1})";
inline constexpr std::string_view kLogTableLoaded = "[app] table loaded, {0} left";
inline constexpr std::string_view kErrTableFailed = "[app] table failed to load: {0}";
// Slot 0 is in seconds, while the timing lines below print milliseconds: a limit held as 5000 ms
// must be passed as 5, or the log would claim 5000 s.
inline constexpr std::string_view kErrTablesTimeout = "[app] tables not answered after {0} s, going on without: {1}";
inline constexpr std::string_view kLogTablesDone = "[app] tables ready at {0} ms";
inline constexpr std::string_view kLogDataInit = "[app] data initialised at {0} ms";
inline constexpr std::string_view kLogRootReady = "[app] interface root ready at {0} ms";
inline constexpr std::string_view kLogReady = "[app] start-up ready";
inline constexpr std::string_view kLogSceneLoaded = "[app] scene {0} loaded in {1} ms";
inline constexpr std::string_view kErrCountryLookup = "[app] country lookup failed: {0}";
// The slot takes the member name that was looked up; with kCountryMember2 the line ends in under
// "country".
inline constexpr std::string_view kErrCountryBody = "[app] country lookup: no two-letter code under \"{0}\"";
inline constexpr std::string_view kLogCountryCode = "[app] country by address: {0}";
inline constexpr std::string_view kErrNoFirstSong = "[app] the song table has no first song {0}";
// Slot 0 is the record that was not found and slot 1 the one shown in its place; swapped arguments
// would still format but mislead the reader.
inline constexpr std::string_view kErrNoSelectedActor = "[app] no actor record {0}, showing {1}";
inline constexpr std::string_view kErrNoPlaySong = "[app] the level scene has no song to play, going home";
inline constexpr std::string_view kErrNoSceneRecord = "[app] no record of the selected scene; environment {0}";
inline constexpr std::string_view kErrOwnSongNoteName = "[app] own song: note name is not a plain file name: {0}";
inline constexpr std::string_view kErrOwnSongAudio = "[app] own song: audio is not a local file: {0}";
inline constexpr std::string_view kErrOwnSongAudioTimeout = "[app] own song: audio not decoded after {0} s";
// Another text without a slot, completed by appending the template's name.
inline constexpr std::string_view kErrMissingSceneryTemplate = "[app] scenery template missing: ";
// Slot 1 is a frame number, not a time, unlike the start-up lines that report milliseconds.
inline constexpr std::string_view kLogLevelEntered = "[app] level of song {0} entered at frame {1}";
inline constexpr std::string_view kErrSwordModel = "[app] loading window: sword model missing: ";
inline constexpr std::string_view kLogColdStartEnded = "[app] cold start ended";
inline constexpr std::string_view kLogPausing = "[app] pause override: pausing";
inline constexpr std::string_view kLogResuming = "[app] pause override: resuming";

}  // namespace app::str
