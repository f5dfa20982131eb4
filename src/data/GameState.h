#pragma once
// src/data/GameState.h — the player's saved settings, choices, counters and daily values, and the
// values that windows and scenes hand to each other during one run.
//
// Saved properties read and write engine::Prefs on every access, one fixed key each (texts in
// DataStrings.h): there is no cache of its own and no save step (Prefs writes at the end of the
// frame). A missing key reads as the property's default; a bool is stored as 1 or 0 and reads true
// only for exactly 1; dates are texts in the process's fixed culture. Values under per-day keys
// (GetKeyForDay) start again every calendar day; the daily values are written back by the daily
// reset (ResetDailyValues). The switches read from the advert-configuration table read its record
// at every access.
//
// Run values (the song to play, in-game flags, country codes ...) are plain static fields that
// start at fixed values and are never saved.
//
// Main thread only.
//
// Sections:
//   [Saved]        settings, choices, first use, counters, daily and advert values
//   [Derived]      language, selections, tutorial, daily free songs, channel, country code
//   [Per day]      per-day keys and the values under them
//   [Table]        switches and numbers of the advert-configuration table, fever
//   [Run]          values kept for the current run only

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "src/data/DataStrings.h"
#include "src/data/SystemLanguage.h"

namespace data {

class ActorData;
class PlayerResources;
class SongData;

class GameState {
public:
    // ---- [Saved] --------------------------------------------------------------------------------

    // ---- Settings and developer values ----
    static int IsSoundOn();
    static void SetIsSoundOn(int value);
    static int IsMusicOn();
    static int IsHitSoundOn();
    static void SetIsHitSoundOn(int value);
    static int IsVibrate();
    static void SetIsVibrate(int value);
    static int IsCameraShake();
    // Seconds.
    static float DelayVibrate();
    static void SetDelayVibrate(float value);
    static float CutSliceSpeed();
    static void SetCutSliceSpeed(float value);
    static bool UseRingArrow();
    static void SetUseRingArrow(bool value);
    static int GameFirstColor();
    static void SetGameFirstColor(int value);
    // The logger's threshold at start when 1 or more.
    static int DebugLevel();
    static void SetDebugLevel(int value);
    static float Scene09HDRValue();
    static void SetScene09HDRValue(float value);
    static bool UseGreenScene();
    static void SetUseGreenScene(bool value);
    static bool UseNewUniverse();
    static void SetUseNewUniverse(bool value);
    static bool UseReloadSongDataTable();
    static void SetUseReloadSongDataTable(bool value);
    // Read instead of the configured song table while UseReloadSongDataTable.
    static std::string ReloadSongDataTableName();
    static void SetReloadSongDataTableName(std::string_view value);
    // While set, the SIM and network country codes count as empty.
    static bool CloseIpSim();
    static void SetCloseIpSim(bool value);

    // ---- Player choices and list positions ----
    static int SelectedTheme();
    static void SetSelectedTheme(int value);
    static int SceneIndex();
    static void SetSceneIndex(int value);
    static bool IsHalloweenScene();
    static void SetIsHalloweenScene(bool value);
    static bool IsXmasScene();
    static void SetIsXmasScene(bool value);
    static bool IsLastPlaySongDIY();
    static void SetIsLastPlaySongDIY(bool value);
    static std::string LastPlaySongDIYName();
    static void SetLastPlaySongDIYName(std::string_view value);
    static float lastSonglistTopRectPos();
    static void SetlastSonglistTopRectPos(float value);
    static float lastSonglistScrollRectPos();
    static void SetlastSonglistScrollRectPos(float value);
    static float lastSonglistScrollRectSize();
    static void SetlastSonglistScrollRectSize(float value);
    static int SetNewSongSize();
    static void SetSetNewSongSize(int value);
    static float PerfectRate();
    static void SetPerfectRate(float value);

    // ---- First use, tutorial and player profile ----
    static int NeedTutorial();
    static void SetNeedTutorial(int value);
    // True from the first day change after the first day of use.
    static bool IsOldUserNextDay();
    static void SetIsOldUserNextDay(bool value);
    static bool OldUserClickedHome();
    static void SetOldUserClickedHome(bool value);
    static bool NewUserShowedChallengeWnd();
    static void SetNewUserShowedChallengeWnd(bool value);
    static int NewUserMusicNoteCount();
    static void SetNewUserMusicNoteCount(int value);
    // Short date.
    static std::string InstallAppDateTime();
    static void SetInstallAppDateTime(std::string_view value);
    static std::string InstallChannel();
    static int ATTResult();
    static void SetATTResult(int value);
    static int RateUsIsAlready();
    static void SetRateUsIsAlready(int value);
    // A date and a count; the rate-us windows own the layout.
    static std::string PopRateUsDateAndTimes();
    static void SetPopRateUsDateAndTimes(std::string_view value);
    static int StarUpEventNum();
    static void SetStarUpEventNum(int value);
    static int ChallengeSongPlayTimes();
    static void SetChallengeSongPlayTimes(int value);
    static int ReviveTime();
    static void SetReviveTime(int value);
    static int FreeReviveCount();
    static void SetFreeReviveCount(int value);
    // Membership: a member starts own songs without an advert.
    static bool IsVIP();
    static void SetIsVIP(bool value);
    static int DIYADIsAlreadyPlay();
    static void SetDIYADIsAlreadyPlay(int value);
    static bool GetFlashByAnyMethod();

    // ---- Lifetime counters (a window adds 1 at each opening) ----
    static int GameOpenTimes();
    static void SetGameOpenTimes(int value);
    static int PlayGameTimes();
    static void SetPlayGameTimes(int value);
    static int SettlementTimes();
    static void SetSettlementTimes(int value);
    static int EnterSettlementCount();
    static void SetEnterSettlementCount(int value);
    static int PrepareWndOpenTimes();
    static void SetPrepareWndOpenTimes(int value);
    static int PrepareWndOpenTimesHalloween();
    static int ShopWndOpenTimes();
    static void SetShopWndOpenTimes(int value);
    static int OpenChallengeWndTimes();
    static void SetOpenChallengeWndTimes(int value);
    static int RecordChallengeWndCount();
    static void SetRecordChallengeWndCount(int value);
    static int RecordChallengePopCount();
    static void SetRecordChallengePopCount(int value);
    static int EnterReviveWndCount();
    static void SetEnterReviveWndCount(int value);
    static int ReviveWndOpenTimes();
    static void SetReviveWndOpenTimes(int value);
    static int UnlockExpertWndPopTimes();
    static void SetUnlockExpertWndPopTimes(int value);
    static int ClickPrepareWndActorBtnTimes();
    static void SetClickPrepareWndActorBtnTimes(int value);
    static int NotClickWeaponBtnInPlayGameWndTimes();
    static void SetNotClickWeaponBtnInPlayGameWndTimes(int value);
    // Day stamp of the last daily reset: year * 1000 + day of the year.
    static int GameDayofYear();
    static void SetGameDayofYear(int value);

    // ---- Daily values (written back by the daily reset) ----
    static bool DayAutoPopLimitWnd();
    static void SetDayAutoPopLimitWnd(bool value);
    static int OpenRateUsCount();
    static void SetOpenRateUsCount(int value);
    static int DaySettlementOpenTimes();
    static void SetDaySettlementOpenTimes(int value);
    static int DayPrepareWndOpenTimes();
    static void SetDayPrepareWndOpenTimes(int value);
    static int DaySongListWndOpenTimes();
    static void SetDaySongListWndOpenTimes(int value);
    static int OldUserInterAdSuccessTimesEachDay();
    static void SetOldUserInterAdSuccessTimesEachDay(int value);
    static int DayOpenReviveWndTimes();
    static void SetDayOpenReviveWndTimes(int value);
    static int DayAddVirtualPlayerCount();
    static void SetDayAddVirtualPlayerCount(int value);
    static int DayOpenGameTimes();
    static void SetDayOpenGameTimes(int value);
    static int DayShopWndOpenTimes();
    static void SetDayShopWndOpenTimes(int value);
    static bool DayShopRedPointShowClick();
    static void SetDayShopRedPointShowClick(bool value);
    static int DayPrepareWndOpenTimesXmas();
    static void SetDayPrepareWndOpenTimesXmas(int value);
    static int DayPrepareWndAutoPopTimes();
    static void SetDayPrepareWndAutoPopTimes(int value);
    static bool DayCanLoadRatesJson();
    static void SetDayCanLoadRatesJson(bool value);
    static bool DaySetEcpm();
    static void SetDaySetEcpm(bool value);
    static int DayAdiUnlockSongTimes();
    static void SetDayAdiUnlockSongTimes(int value);

    // ---- Advert values ----
    static int RewardAdOpenCount();
    static void SetRewardAdOpenCount(int value);
    static int EventFirstShowAdvSuccess();
    static void SetEventFirstShowAdvSuccess(int value);
    static int EventFirstShowAdiSuccess();
    static void SetEventFirstShowAdiSuccess(int value);
    static int ReviveWndShowInterAdTime();
    static void SetReviveWndShowInterAdTime(int value);

    // ---- [Derived] ------------------------------------------------------------------------------

    // Milliseconds; default 30 on a tablet, else 0.
    static int MusicDelayTime();
    static void SetMusicDelayTime(int value);
    // The saved language id; when none is saved, the device language if the language table
    // supports it (Chinese read as simplified Chinese), else English. The get stores nothing.
    static std::string Language();
    static void SetLanguage(std::string_view value);
    // The saved language id as a system language; an id that names none reads as English (logged).
    static data::SystemLanguage SystemLanguage();

    // The selected actor (default 3033); 3001 when the stored actor is missing or its model is
    // not on the device. The set sends the selected-actor message when the id changes.
    static int SelectedPlayerId();
    static void SetSelectedPlayerId(int value);
    // The stored scene, else the configured default scene, which is unlocked on the way.
    static int SelectedScene();
    // A negative stored id reads as the first song's id. The set also updates the analytics property.
    static int LastPlaySongId();
    static void SetLastPlaySongId(int value);
    // The write is ignored while IsRetryToPrepareWnd is set.
    static int ReplayTime();
    static void SetReplayTime(int value);
    static bool IsNeedTutorial();
    // Stars that earn a free song on the result screen.
    static int RequireStarCount();

    // Creates the player's resources and picks the selected actor's record; once, after the tables load.
    static void InitAllData();

    // Daily free songs (-1: none chosen).
    static int GetDailyFreeSongID();
    // Also marks the song as pushed when it is a song of the table.
    static void SetDailyFreeSongID(int songid);
    static int GetDailyFreeSongID2();
    static void SetDailyFreeSongID2(int songid);
    static int GetLastDayDailyFreeSongID();
    static void SetLastDayDailyFreeSongID(int songid);
    static int GetLastDayDailyFreeSongID2();
    static void SetLastDayDailyFreeSongID2(int songid);
    // Stored as a short date; a stored text that is no date reads as 1 January 2000 (logged).
    static engine::DateTime DailyFreeSongTime();
    static void SetDailyFreeSongTime(const engine::DateTime& value);
    static bool isDailyFreeSong(int songid);
    static bool isLastDayDailyFreeSong(int songid);
    static void SetDailySongPlayed(int songid);
    static bool DailyFreeSongIsPlayed(int songid);
    static bool DailySongSwitch();
    static int FirstDayDailySong() { return 0; }

    // The channel, drawn by the channel table (also handed to the platform on every read).
    static std::string OtherChannel();
    // Stores a channel override that the channel table reads.
    static void SetChannel(std::string_view channel);
    // The device's country code, or the fallback code when the platform gives none.
    static std::string GetISOCountryCode();
    static bool GetIsLowerByPlatfrom();
    // The kind of the song to play: own song, daily free song or normal song.
    static std::string GetSongType();
    static bool HalloweenIsEnd();
    // True from the second start of the application on.
    static bool IsNoFirstGame();

    // Read by parsing the stored short date; a text that does not parse reads as the minimum date.
    static engine::DateTime LastPrePareWndDate();
    static void SetLastPrePareWndDate(const engine::DateTime& value);
    // An empty stored text reads as the shipped default rates.
    static std::string RatesJsonStr();
    static void SetRatesJsonStr(std::string_view value);
    // The set stores the time of day only, so it reads back as today at that time; nothing stored
    // reads as 1 January 2000.
    static engine::DateTime DailyLimitTimeFreeSongTime();
    static void SetDailyLimitTimeFreeSongTime(const engine::DateTime& value);

    // The daily reset's writes, in their order (the start-up calls it on a new calendar day).
    static void ResetDailyValues();

    // ---- [Per day] ------------------------------------------------------------------------------

    // The key of a value for a day: base + separator + oneDay, or a key made from today's date
    // when oneDay is empty.
    static std::string GetKeyForDay(std::string_view key, std::string_view oneDay = {});
    static int GetRecordDataForDayInt(std::string_view key, int defaultValue, std::string_view oneDay = {});
    static void SetRecordDataForDayInt(std::string_view key, int value, std::string_view oneDay = {});
    static int ADGetFreeSongCount();
    static void SetADGetFreeSongCount(int value);
    static int DailyShowAdCount();
    static void SetDailyShowAdCount(int value);
    static bool TodayUsedLimitTimeFree();
    // True starts a limited-time free period now (time, used flag, message); any value is stored.
    static void SetIsLimitTimeStart(bool value);
    static bool IsLimitTimeStart() { return false; }
    static bool IsLimitTimeDuring() { return false; }
    static bool CanShowDailyLimitTimeBanner() { return false; }
    static bool GetFreeSongSwitch() { return false; }
    static bool LimitTimeFreeSongSwitch() { return false; }
    // Free songs by advert are still on offer today.
    static bool ADGetFreeSongSwitch();
    static bool CanShowAdGetSongWnd();

    // ---- [Table] --------------------------------------------------------------------------------

    static bool FeverSwitch();
    static float FeverTime();
    static int FeverCount();  // counted hits that fill the fever gauge
    static bool UseRingSwitch();
    static float PerfectAreaRatio();
    static int LimitTimeMinutes();
    static int LimitTimeFreeNewUserCount_RU();
    static int LimitTimeFreeOldUserCount_RU();
    static int LimitTimeFreeNewUserCount_US();
    static int LimitTimeFreeOldUserCount_US();
    static int LimitTimeFreeNewUserCount_NORUUS();
    static int LimitTimeFreeOldUserCount_NORUUS();
    static bool US_ADV_AllCompareSwitch();

    // In memory: 0 to FeverCount; the set clamps and always sends the fever message.
    static int curFeverCount() { return curFeverCount_; }
    static void SetcurFeverCount(int value);
    // curFeverCount / FeverCount; 0 while FeverCount is 0 or less.
    static float FeverProgress();

    // ---- [Run] ----------------------------------------------------------------------------------

    // Song, level and player.
    static inline std::shared_ptr<SongData> PlaySong;
    static inline bool UseExpert = false;
    static inline bool IsChallengeSong = false;
    static inline int ReviewPlayerId = 0;
    static inline std::shared_ptr<ActorData> SelectActorData;
    static inline engine::Vector3 PlayerPos{0.0f};
    static inline bool IsInGame = false;
    static inline bool IsStartGame = false;
    static inline bool IsTutorialGame = false;
    static inline bool IsFirstPlayTime = true;
    static inline int CurrentGameGetCardNum = 0;
    static inline int TotalTilesCount = 0;
    static inline int CurTilesCount = 0;
    static inline int AchieveThreeStarTimesDuringThisRunning = 0;
    static inline int ReviveUseFlashTimes = 0;
    static inline bool NoShield = false;
    static bool loadPlayer() { return loadPlayer_; }
    static void SetloadPlayer(bool value) { loadPlayer_ = value; }

    // Windows and flow.
    static inline bool isFirstLoading = true;
    static inline bool IsColdOpenLoadingWnd = true;
    static inline bool InGameByLoading = false;
    static inline bool IsShowSearchWnd = false;
    static bool IsShowFirstInSettlement() { return isShowFirstInSettlement_; }
    static void SetIsShowFirstInSettlement(bool value) { isShowFirstInSettlement_ = value; }
    static inline bool IsRetryToPrepareWnd = false;
    static inline bool IsUnlockNewSongBackToSongListWnd = false;
    static inline bool isSettlementRestart = false;
    static inline bool EnterGameByHomeScene = false;
    static inline bool DayInGame = false;
    static inline int OpenPrepareTimes = 0;
    static inline int lastSonglistTabIndex = 0;
    static inline int PopRateUsTimesDuringThisRunning = 0;
    static int PlayCountForAd() { return playCountForAd_; }
    static void SetPlayCountForAd(int value) { playCountForAd_ = value; }
    static inline bool UseSurfaceRoad = false;
    static inline bool halloweenend = false;

    // Country codes; CountryCodeByIp is none until the network lookup answers.
    static inline std::optional<std::string> CountryCodeByIp;
    static inline std::string CountryCodeSIM;
    static inline std::string CountryCodePhoneSet;

    // Advert values.
    static engine::DateTime LastClickAppTime() { return lastClickAppTime_; }
    // Also sets StayNativeInvokeTimes to 0.
    static void SetLastClickAppTime(const engine::DateTime& value);
    static inline int StayNativeInvokeTimes = 0;
    static inline engine::DateTime CloseInterAdTime = engine::DateTime::Now();
    static inline engine::DateTime CloseNotPriceNativeTime;
    static inline std::string NativeType{str::kSongKindNormal};
    static inline bool IsForceNotPriceNativeForCloseNative = false;
    static inline bool LastSuccessShowReviveAdi = true;
    static inline std::string networkNameAdi;
    static inline std::string networkNameAdv;
    static inline std::string AFImpressionRevenue;
    static inline double EcpmRevenue = 0.0;
    static inline nlohmann::json RatesJson;

    // Numbers of the free-song rules.
    static inline int NewUserFisrtStarCount = 8;
    static inline int NewUserLaterStarCount = 3;
    static inline int OldUserStarCount = 4;
    static inline int DailyAdMaxGetCount = 5;
    static inline int DailyAdOnceCount = 3;

    // Developer switches.
    static inline bool FeverAirEffectSwitch = true;
    static inline bool FeverQiLiuEffectSwitch = true;
    static inline bool FeverQiLiu2EffectSwitch = true;
    static inline bool FeverSDEffectSwitch = true;
    static inline bool UseOldHalloweenScene = false;
    static inline bool USDynamicSwitch = true;

    // Edition switches.
    static constexpr bool IsFirstStore = false;
    static constexpr bool IsSecondStore = false;
    static constexpr bool IsAdTicketVersion = false;
    // The skin list of the preparation window: off in the game; only tests switch it on.
    static inline bool IsPrepareShowEquipeVersion = false;

    // The player's resources, made by InitAllData.
    static inline std::shared_ptr<PlayerResources> mAccount;

private:
    static inline int curFeverCount_ = 0;
    static inline bool loadPlayer_ = false;
    static inline bool isShowFirstInSettlement_ = false;
    static inline int playCountForAd_ = 0;
    static inline engine::DateTime lastClickAppTime_ = engine::DateTime::Now();
};

}  // namespace data
