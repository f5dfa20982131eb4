/*
 * Holds the literal texts that the settings code looks up, compares or prints. Being inline
 * constexpr views of string literals, they are shared by all including files, need no set-up at
 * start-up and stay valid for the whole run. The window code copies a view into a std::string
 * before passing it to Control. Child names must match the template exactly: the binding code
 * skips a control it cannot find, so a wrong name shows up as a button that does nothing, not as
 * an error.
 */
#pragma once
// src/screens/settings/SettingsStrings.h — the fixed texts of the settings windows: child names of
// their templates, the console's command words and messages, log lines.

#include <string_view>

namespace screens::str {

// ---- The settings window ----
inline constexpr std::string_view kSettingClose = "CloseBtn";
inline constexpr std::string_view kSettingAdjustment = "AdjustmentBtn";
// The vibration switch is searched for among this control's children, so it has to stay beneath it
// in the template.
inline constexpr std::string_view kSettingVibration = "VibrationBtn";
inline constexpr std::string_view kSettingLanguage = "LanguageBtn";
// Bound twice by SettingWnd; the second binding also fills rateUsGo2.
inline constexpr std::string_view kSettingRateUs = "RateUsBtn";
inline constexpr std::string_view kSettingAbout = "AboutBtn";
// Bound or hidden depending on the consent region, so this child can be absent from view without
// being absent from the template.
inline constexpr std::string_view kSettingUmp = "UmpBtn";
// Starts the trial level. The console's box has a similar but different name, SensitivityBox.
inline constexpr std::string_view kSettingSensitive = "SensitiveBtn";

// ---- The sensitivity trial pop-up ----
inline constexpr std::string_view kRotateMinus = "MinusBtn";
inline constexpr std::string_view kRotatePlus = "PlusBtn";
// The object must carry a Text component itself, because its children are not searched.
inline constexpr std::string_view kRotateValue = "ValueText";
inline constexpr std::string_view kRotateDone = "DoneBtn";
// Not a child name like its neighbours: it is the text handed to the done button's data.
inline constexpr std::string_view kRotateDoneKey = "Done";
// Takes two values in this order, the refused rate and the rate kept: 0.05 and 0.1 would print
// "steering rate 0.05 below the floor: kept at 0.1".
inline constexpr std::string_view kLogRotateRateFloor = "[settings] steering rate {0} below the floor: kept at {1}";

// ---- The calibration window ----
inline constexpr std::string_view kAdjustmentPanel = "SliderPanel";
inline constexpr std::string_view kAdjustmentDelayTemplate = "0.00";
// The unit is part of the text, so the value filled in has to be in seconds.
inline constexpr std::string_view kLogClipLength = "[settings] calibration clip length {0} s";

// ---- The developer console ----
inline constexpr std::string_view kConsoleCommandBox = "CommandBox";
inline constexpr std::string_view kConsoleRun = "RunBtn";
inline constexpr std::string_view kConsoleHide = "HideBtn";
inline constexpr std::string_view kConsoleLanguageWidget = "LanguageWidgetBtn";
inline constexpr std::string_view kConsoleSongTable = "SongTableBtn";
inline constexpr std::string_view kConsoleStars = "StarsBtn";
inline constexpr std::string_view kConsoleSensitivity = "SensitivityBox";

// Command words, in the order the console tests them.
inline constexpr std::string_view kCmdAutoPlayOn = "autoplay";
// The words are lower-case letters and digits without spaces. No two are equal, and a new one must
// differ too: in a chain of tests the later of two equal words would never be reached.
inline constexpr std::string_view kCmdFirstColor = "firstcolor";
inline constexpr std::string_view kCmdVibrateDelay = "vibratedelay";
// Begins with the whole of kCmdAutoPlayOn, which is tested earlier, so only a comparison of the
// full word keeps the two apart.
inline constexpr std::string_view kCmdAutoPlayOff = "autoplayoff";
inline constexpr std::string_view kCmdSliceSpeed = "slicespeed";
// The word to type is singular although the constant's name is plural; the same holds for
// addflash.
inline constexpr std::string_view kCmdAddDiamonds = "adddiamond";
inline constexpr std::string_view kCmdAddFlashes = "addflash";
inline constexpr std::string_view kCmdDebugLog = "logdebug";
inline constexpr std::string_view kCmdNativeDebug = "nativedebug";
inline constexpr std::string_view kCmdInfoLog = "loginfo";
// In this group the typed word leaves out the "fever" of the constant's name and ends in fx.
inline constexpr std::string_view kCmdFeverAir = "airfx";
inline constexpr std::string_view kCmdFeverStream = "streamfx";
inline constexpr std::string_view kCmdFeverStream2 = "stream2fx";
inline constexpr std::string_view kCmdFeverLightning = "lightningfx";
inline constexpr std::string_view kCmdUnlockAllSongs = "unlockallsongs";
// Not a shortened form of unlockallsongs: the two part after "unlock", so neither is the beginning
// of the other.
inline constexpr std::string_view kCmdUnlockSong = "unlocksong";
inline constexpr std::string_view kCmdShowFps = "showfps";
inline constexpr std::string_view kCmdFpsMin = "fpsmin";
// The word order is reversed compared with logdebug and loginfo.
inline constexpr std::string_view kCmdErrorLog = "errorlog";
inline constexpr std::string_view kCmdWipe = "wipeall";
inline constexpr std::string_view kCmdActor = "actor";
inline constexpr std::string_view kCmdAudioDelay = "audiodelay";
inline constexpr std::string_view kCmdTutorial = "tutorial";
inline constexpr std::string_view kCmdSetChannel = "setchannel";
inline constexpr std::string_view kCmdClearChannel = "clearchannel";
inline constexpr std::string_view kCmdUnlockAllScenes = "unlockallscenes";
// Here the on state has its own suffix, as with ringarrow and green, whereas auto play is switched
// on by the bare word.
inline constexpr std::string_view kCmdBloomOn = "bloomon";
inline constexpr std::string_view kCmdBloomOff = "bloomoff";
inline constexpr std::string_view kCmdBloomPasses = "bloompass";
inline constexpr std::string_view kCmdRingParticles = "ringparticles";
inline constexpr std::string_view kCmdMediationDebugger = "mediationdebugger";
inline constexpr std::string_view kCmdShowBanner = "showbanner";
inline constexpr std::string_view kCmdRingArrowOn = "ringarrowon";
inline constexpr std::string_view kCmdRingArrowOff = "ringarrowoff";
// Shortened when typed: showinter, not the full word of the constant's name.
inline constexpr std::string_view kCmdShowInterstitial = "showinter";
inline constexpr std::string_view kCmdErrorTest = "errortest";
inline constexpr std::string_view kCmdChestKeys = "chestkeys";
// Has no matching on word in this list, and neither has reloadtableoff.
inline constexpr std::string_view kCmdUsCompareOff = "uscompareoff";
inline constexpr std::string_view kCmdHdr = "hdrexp";
inline constexpr std::string_view kCmdRevenueTest = "revenuetest";
inline constexpr std::string_view kCmdImpressionTest = "impressiontest";
inline constexpr std::string_view kCmdImpression510 = "impression510";
inline constexpr std::string_view kCmdRevenueAdd = "revenueadd";
inline constexpr std::string_view kCmdUnlockSwords = "unlockswords";
inline constexpr std::string_view kCmdCountryByDevice = "countrydevice";
inline constexpr std::string_view kCmdUnlockCloths = "unlockcloths";
inline constexpr std::string_view kCmdUnlockSkates = "unlockskates";
inline constexpr std::string_view kCmdUnlockSkins = "unlockskins";
inline constexpr std::string_view kCmdReloadTableOff = "reloadtableoff";
inline constexpr std::string_view kCmdSearch = "search";
inline constexpr std::string_view kCmdInterReward = "interreward";
inline constexpr std::string_view kCmdMessageBox = "messagebox";
inline constexpr std::string_view kCmdGreenOn = "greenon";
inline constexpr std::string_view kCmdGreenOff = "greenoff";
inline constexpr std::string_view kCmdFillCards = "fillcards";
// Does not contain fillcards as a piece, since "unlocked" stands between the two halves.
inline constexpr std::string_view kCmdFillUnlockedCards = "fillunlockedcards";

// Console messages and log lines.
inline constexpr std::string_view kConsoleNoSong = "No song with that id";
inline constexpr std::string_view kConsoleErrorTest = "[console] error-log test";
// The placeholder takes the number that is reported.
inline constexpr std::string_view kLogRevenueAdd = "[console] revenue add number {0}";
inline constexpr std::string_view kLogConsoleRefused = "[console] developer console refused: not a developer session";
// A plain word without a placeholder, despite the constant's name, so it is used as it stands.
inline constexpr std::string_view kImpressionFormat = "CONSOLE";
inline constexpr std::string_view kImpressionNetwork = "ConsoleNetwork";

}  // namespace screens::str
