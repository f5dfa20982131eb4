/*
 * Implements GameState's static accessors over three sources: Prefs for what is saved, the data
 * tables for switches and numbers, and static fields for the current run. Macros generate the
 * plain getters and setters; the handwritten ones add fallbacks on reading or side effects on
 * writing, such as messages and analytics. Daily data follows two schemes: fixed keys that
 * ResetDailyValues writes back, and keys containing the date, which need no reset. InitAllData
 * relies on the actor table being loaded, and several getters look up tables on each call.
 */
#include "src/data/GameState.h"

#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/core/CommonUtils.h"
#include "src/core/ConfigJsonLoader.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ActorTable.h"
#include "src/data/AdConfigTable.h"
#include "src/data/ChannelTable.h"
#include "src/data/DataHooks.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/ProductTable.h"
#include "src/data/SavedValues.h"
#include "src/data/SceneTable.h"
#include "src/data/SongData.h"
#include "src/data/SongManager.h"
#include "src/data/TextResources.h"

namespace data {

using engine::Prefs;

// One getter (and setter) per saved value; the key is the value's own kGs<Name> text.
#define GS_INT_READ(Name, Default) \
    int GameState::Name() { return Prefs::GetInt(str::kGs##Name, Default); }
// The name is pasted into the getter, the setter and the key constant, so a new value needs a
// matching kGs text and declarations in the class. The setter puts Set before the whole name:
// SetNewSongSize is a getter here, and its setter is SetSetNewSongSize. The _READ forms generate
// the getter alone.
#define GS_INT(Name, Default) \
    GS_INT_READ(Name, Default) \
    void GameState::Set##Name(int value) { Prefs::SetInt(str::kGs##Name, value); }
#define GS_FLOAT(Name, Default) \
    float GameState::Name() { return Prefs::GetFloat(str::kGs##Name, Default); } \
    void GameState::Set##Name(float value) { Prefs::SetFloat(str::kGs##Name, value); }
// The default becomes 1 or 0 before the lookup, so a missing key passes through the same
// comparison as a stored number. A stored 2 reads as false even where the default is true.
#define GS_FLAG_READ(Name, Default) \
    bool GameState::Name() { return Prefs::GetInt(str::kGs##Name, (Default) ? 1 : 0) == 1; }
#define GS_FLAG(Name, Default) \
    GS_FLAG_READ(Name, Default) \
    void GameState::Set##Name(bool value) { WriteFlag(str::kGs##Name, value); }
#define GS_TEXT_READ(Name, Default) \
    std::string GameState::Name() { return Prefs::GetString(str::kGs##Name, Default); }
#define GS_TEXT(Name, Default) \
    GS_TEXT_READ(Name, Default) \
    void GameState::Set##Name(std::string_view value) { Prefs::SetString(str::kGs##Name, value); }

// ---- [Saved] ------------------------------------------------------------------------------------

// ---- Settings and developer values
GS_INT(IsSoundOn, 1)
GS_INT_READ(IsMusicOn, 1)
GS_INT(IsHitSoundOn, 0)
GS_INT(IsVibrate, 1)
GS_INT_READ(IsCameraShake, 0)
GS_FLOAT(DelayVibrate, 0.15f)
GS_FLOAT(CutSliceSpeed, 0.21f)
GS_FLAG(UseRingArrow, false)
GS_INT(GameFirstColor, 1)
GS_INT(DebugLevel, 0)
GS_FLOAT(Scene09HDRValue, 0.2f)
GS_FLAG(UseGreenScene, false)
GS_FLAG(UseNewUniverse, false)
GS_FLAG(UseReloadSongDataTable, false)
GS_TEXT(ReloadSongDataTableName, str::kDefaultReloadSongTable)
GS_FLAG(CloseIpSim, false)

// ---- Player choices and list positions
GS_INT(SelectedTheme, 0)
GS_INT(SceneIndex, 0)
GS_FLAG(IsHalloweenScene, false)
GS_FLAG(IsXmasScene, false)
GS_FLAG(IsLastPlaySongDIY, false)
GS_TEXT(LastPlaySongDIYName, str::kDefaultLastDiySongName)
GS_FLOAT(lastSonglistTopRectPos, 164.0f)
GS_FLOAT(lastSonglistScrollRectPos, -415.0f)
GS_FLOAT(lastSonglistScrollRectSize, -770.0f)
GS_INT(SetNewSongSize, 0)
GS_FLOAT(PerfectRate, 0.0f)

// ---- First use, tutorial and player profile
GS_INT(NeedTutorial, 1)
GS_FLAG(IsOldUserNextDay, false)
GS_FLAG(OldUserClickedHome, false)
GS_FLAG(NewUserShowedChallengeWnd, false)
GS_INT(NewUserMusicNoteCount, 0)
GS_TEXT(InstallAppDateTime, str::kMinDateText)
GS_TEXT_READ(InstallChannel, str::kDefaultInstallChannel)
GS_INT(ATTResult, 0)
GS_INT(RateUsIsAlready, 0)
GS_TEXT(PopRateUsDateAndTimes, str::kDefaultPopRateUs)
GS_INT(StarUpEventNum, 0)
GS_INT(ChallengeSongPlayTimes, 0)
GS_INT(ReviveTime, 0)
GS_INT(FreeReviveCount, 1)
GS_INT(DIYADIsAlreadyPlay, 0)
GS_FLAG(IsVIP, false)
GS_FLAG_READ(GetFlashByAnyMethod, false)

// ---- Lifetime counters (a window adds 1 at each opening)
GS_INT(GameOpenTimes, 0)
GS_INT(PlayGameTimes, 0)
GS_INT(SettlementTimes, 0)
GS_INT(EnterSettlementCount, 0)
GS_INT(PrepareWndOpenTimes, 0)
GS_INT_READ(PrepareWndOpenTimesHalloween, 0)
GS_INT(ShopWndOpenTimes, 0)
GS_INT(OpenChallengeWndTimes, 0)
GS_INT(RecordChallengeWndCount, 0)
GS_INT(RecordChallengePopCount, 0)
GS_INT(EnterReviveWndCount, 0)
GS_INT(ReviveWndOpenTimes, 0)
GS_INT(UnlockExpertWndPopTimes, 0)
GS_INT(ClickPrepareWndActorBtnTimes, 0)
GS_INT(NotClickWeaponBtnInPlayGameWndTimes, 0)
GS_INT(GameDayofYear, 0)

// ---- Daily values (written back by the daily reset)
GS_FLAG(DayAutoPopLimitWnd, false)
GS_INT(OpenRateUsCount, 0)
GS_INT(DaySettlementOpenTimes, 0)
GS_INT(DayPrepareWndOpenTimes, 0)
GS_INT(DaySongListWndOpenTimes, 0)
GS_INT(OldUserInterAdSuccessTimesEachDay, 0)
GS_INT(DayOpenReviveWndTimes, 0)
GS_INT(DayAddVirtualPlayerCount, 0)
GS_INT(DayOpenGameTimes, 0)
GS_INT(DayShopWndOpenTimes, 0)
GS_FLAG(DayShopRedPointShowClick, false)
GS_INT(DayPrepareWndOpenTimesXmas, 0)
GS_INT(DayPrepareWndAutoPopTimes, 0)
GS_FLAG(DayCanLoadRatesJson, true)
GS_FLAG(DaySetEcpm, false)
GS_INT(DayAdiUnlockSongTimes, 1)

// ---- Advert values
GS_INT(RewardAdOpenCount, 0)
GS_INT(EventFirstShowAdvSuccess, 0)
GS_INT(EventFirstShowAdiSuccess, 0)
GS_INT(ReviveWndShowInterAdTime, 0)

#undef GS_INT_READ
#undef GS_INT
#undef GS_FLOAT
#undef GS_FLAG_READ
#undef GS_FLAG
#undef GS_TEXT_READ
#undef GS_TEXT

// ---- [Derived] ----------------------------------------------------------------------------------

int GameState::MusicDelayTime() { return Prefs::GetInt(str::kGsMusicDelayTime, core::GameUtils::IsPad() ? 30 : 0); }
// Once written, the stored number hides the tablet default, even when it is 0.
void GameState::SetMusicDelayTime(int value) { Prefs::SetInt(str::kGsMusicDelayTime, value); }

std::string GameState::Language() {
    std::string stored = Prefs::GetString(str::kGsLanguage, "");
    // A saved id is returned without a look at the supported list; SystemLanguage() deals with one
    // that does not parse.
    if (!stored.empty()) return stored;
    data::SystemLanguage device = DeviceLanguage();
    // Both replacements come before the search, because the list is compared by exact name. A
    // device set to plain Chinese is looked up as ChineseSimplified, and gets English if the list
    // lacks that name.
    if (device == data::SystemLanguage::Chinese) device = data::SystemLanguage::ChineseSimplified;
    if (device == data::SystemLanguage::Unknown) device = data::SystemLanguage::English;
    const std::string name(SystemLanguageName(device));
    for (const std::string& supported : LanguageManager::Instance().SupportedList()) {
        if (supported == name) return name;
    }
    return std::string(SystemLanguageName(data::SystemLanguage::English));
}

// Storing an empty text hands the choice back to the device language, since Language() treats
// empty as not saved.
void GameState::SetLanguage(std::string_view value) { Prefs::SetString(str::kGsLanguage, value); }

data::SystemLanguage GameState::SystemLanguage() {
    const std::string language = Language();
    if (const auto parsed = ParseSystemLanguage(language)) return *parsed;
    engine::Log::Warning(engine::Format(str::kLogUnknownLanguage, language));
    // The data:: prefix is needed: inside this class the bare name SystemLanguage means the
    // method.
    return data::SystemLanguage::English;
}

int GameState::SelectedPlayerId() {
    const int stored = Prefs::GetInt(str::kGsSelectedPlayerId, 3033);
    const auto actor = ActorTable::Instance().GetItem(stored);
    // The fallback changes the answer and not the stored id, so the player's choice returns as
    // soon as its model is loaded.
    return actor && actor->PlayerModelLoaded() ? stored : 3001;
}

void GameState::SetSelectedPlayerId(int value) {
    // Read before the write, or the comparison below would see the new id. This is the effective
    // id: with 3033 stored but its model not loaded it is 3001, so setting 3001 sends no message,
    // while setting 3033 again does.
    const int current = SelectedPlayerId();
    Prefs::SetInt(str::kGsSelectedPlayerId, value);
    if (value != current) core::MessageDispatcher::SendMessage(core::EventNames::SelectActor);
}

int GameState::SelectedScene() {
    int defaultScene = str::kFallbackSceneId;
    const nlohmann::json* configured = core::ConfigJsonLoader::getConfigJson(str::kConfigDefaultSceneKey);
    // The order of the tests matters: the pointer first, then the type, then the range. The range
    // is checked as long long before narrowing, so a configured 3000000000 leads to the fallback
    // scene and a warning instead of a wrapped int.
    if (configured && configured->is_number_integer() &&
        configured->get<long long>() >= std::numeric_limits<int>::min() &&
        configured->get<long long>() <= std::numeric_limits<int>::max()) {
        defaultScene = static_cast<int>(configured->get<long long>());
    } else {
        // The configuration is examined on every call, so a bad or absent entry is logged at each
        // read. An absent one shows as an empty excerpt.
        engine::Log::Warning(engine::Format(str::kLogBadDefaultScene, configured ? engine::JsonExcerpt(*configured) : std::string(),
                                            str::kFallbackSceneId));
    }
    // This happens even when the player has another scene stored, which keeps the default scene
    // available. The IsUnlock test avoids writing the flag again on later reads.
    if (const auto scene = SceneTable::Instance().GetItem(defaultScene); scene && !scene->IsUnlock()) {
        scene->SetIsUnlock(true);
    }
    return Prefs::GetInt(str::kGsSelectedScene, defaultScene);
}

int GameState::LastPlaySongId() {
    const int stored = Prefs::GetInt(str::kGsLastPlaySongId, 0);
    // Own songs have negative ids (see GetSongType), so after one of them the first song's id is
    // given. A missing key reads as 0 and is returned as it is.
    return stored < 0 ? core::GameConst::firstSongId() : stored;
}

void GameState::SetLastPlaySongId(int value) {
    Prefs::SetInt(str::kGsLastPlaySongId, value);
    hooks::SetLastSongProperty(value);
}

int GameState::ReplayTime() { return Prefs::GetInt(str::kGsReplayTime, 0); }

void GameState::SetReplayTime(int value) {
    if (IsRetryToPrepareWnd) return;
    Prefs::SetInt(str::kGsReplayTime, value);
}

bool GameState::IsNeedTutorial() { return NeedTutorial() == 1; }

// With the starting numbers: 4 once IsOldUserNextDay is set; before that, 8 while
// NewUserMusicNoteCount is 0 and 3 from 1 on.
int GameState::RequireStarCount() {
    if (IsOldUserNextDay()) return OldUserStarCount;
    return NewUserMusicNoteCount() < 1 ? NewUserFisrtStarCount : NewUserLaterStarCount;
}

void GameState::InitAllData() {
    // Assigned before Init runs, so code that Init reaches can already find mAccount.
    mAccount = std::make_shared<PlayerResources>();
    mAccount->Init();
    // SelectedPlayerId has already swapped an unusable actor for 3001. The record can still be
    // null if the table has no 3001, so users of SelectActorData must allow for that.
    SelectActorData = ActorTable::Instance().GetItem(SelectedPlayerId());
}

int GameState::GetDailyFreeSongID() { return Prefs::GetInt(str::kGsDailyFreeSongID, -1); }

void GameState::SetDailyFreeSongID(int songid) {
    // Values such as -1, which clears the choice, skip the table lookup. A positive id that the
    // table lacks is still stored, just without the mark.
    if (songid > 0) {
        if (const auto song = SongManager::Instance().GetSongBySongId(songid)) song->SetisDailyPushed(1);
    }
    Prefs::SetInt(str::kGsDailyFreeSongID, songid);
}

int GameState::GetDailyFreeSongID2() { return Prefs::GetInt(str::kGsDailyFreeSongID2, -1); }
// Unlike the setter of the first song, this one stores the id without marking the song as pushed.
void GameState::SetDailyFreeSongID2(int songid) { Prefs::SetInt(str::kGsDailyFreeSongID2, songid); }
int GameState::GetLastDayDailyFreeSongID() { return Prefs::GetInt(str::kGsLastDayDailyFreeSongID, -1); }
void GameState::SetLastDayDailyFreeSongID(int songid) { Prefs::SetInt(str::kGsLastDayDailyFreeSongID, songid); }
int GameState::GetLastDayDailyFreeSongID2() { return Prefs::GetInt(str::kGsLastDayDailyFreeSongID2, -1); }
void GameState::SetLastDayDailyFreeSongID2(int songid) { Prefs::SetInt(str::kGsLastDayDailyFreeSongID2, songid); }

engine::DateTime GameState::DailyFreeSongTime() { return ReadDate(str::kGsDailyFreeSongTime, str::kDate2000Text); }

void GameState::SetDailyFreeSongTime(const engine::DateTime& value) {
    Prefs::SetString(str::kGsDailyFreeSongTime, value.ToShortDateString());
}

bool GameState::isDailyFreeSong(int songid) {
    const int first = GetDailyFreeSongID();
    // The first id acts as the switch for the pair: with -1 there and 57 as the second, song 57 is
    // not a daily song. The test also keeps an own song with id -1 from matching an unset first
    // id.
    return first >= 0 && (songid == first || songid == GetDailyFreeSongID2());
}

bool GameState::isLastDayDailyFreeSong(int songid) {
    const int first = GetLastDayDailyFreeSongID();
    return first >= 0 && (songid == first || songid == GetLastDayDailyFreeSongID2());
}

// The key holds the song id and no date, so the mark outlasts the day, and ResetDailyValues does
// not clear it.
void GameState::SetDailySongPlayed(int songid) { Prefs::SetInt(PrefixKey(str::kGsDailySongPlayed, songid), 1); }

bool GameState::DailyFreeSongIsPlayed(int songid) {
    return Prefs::GetInt(PrefixKey(str::kGsDailySongPlayed, songid), -1) > 0;
}

bool GameState::DailySongSwitch() {
    // Needs at least four entries into settlement. Evaluation stops at the first false part, so
    // the song search and the country check are skipped for newer players.
    return EnterSettlementCount() > 3 && SongManager::Instance().HaveDailyUnlockSong() && !core::GameUtils::CheckIsIP();
}

std::string GameState::OtherChannel() {
    std::string channel = ChannelTable::Instance().GetChannel();
    hooks::SetPlatformChannel(channel);
    return channel;
}

void GameState::SetChannel(std::string_view channel) { Prefs::SetString(str::kKeyChannel, channel); }

std::string GameState::GetISOCountryCode() {
    std::string code = engine::Platform::Device().CountryCode();
    return code.empty() ? std::string(str::kFallbackCountryCode) : code;
}

bool GameState::GetIsLowerByPlatfrom() {
    // Raised to capitals so that the device's spelling does not matter; kLowMemoryModelText must
    // therefore be in capitals too.
    const std::string model = engine::ToUpperAscii(core::CommonUtils::CurrentDeviceModel());
    const int threshold = model.find(str::kLowMemoryModelText) != std::string::npos ? 4000 : 3000;
    // The limit itself counts as low. A device with 3500 MB is low if its model contains the text
    // (limit 4000) and not otherwise (limit 3000).
    return engine::Platform::Device().SystemMemorySizeMb() <= threshold;
}

std::string GameState::GetSongType() {
    // Own songs are sorted out first, so their negative ids do not reach the comparison with the
    // daily ids. With no song chosen, the answer is the normal kind.
    if (PlaySong && PlaySong->SongId < 0) return std::string(str::kSongKindDiy);
    if (PlaySong && isDailyFreeSong(PlaySong->SongId)) return std::string(str::kSongKindDaily);
    return std::string(str::kSongKindNormal);
}

bool GameState::HalloweenIsEnd() { return Now() >= engine::DateTime(2025, 11, 3); }

bool GameState::IsNoFirstGame() { return hooks::IsNoFirstGame(); }

engine::DateTime GameState::LastPrePareWndDate() {
    const std::string text = Prefs::GetString(str::kGsLastPrePareWndDate, str::kDate1970Text);
    engine::DateTime date;
    // A missing key parses as the 1970 text, while an unreadable one gives the minimum date. Both
    // lie far in the past, so a check for elapsed days treats them as long ago.
    return engine::DateTime::TryParse(text, Now().Date(), date) ? date : engine::DateTime::MinValue();
}

void GameState::SetLastPrePareWndDate(const engine::DateTime& value) {
    Prefs::SetString(str::kGsLastPrePareWndDate, value.ToShortDateString());
}

std::string GameState::RatesJsonStr() {
    std::string stored = Prefs::GetString(str::kGsRatesJsonStr, "");
    if (!stored.empty()) return stored;
    // If the shipped resource cannot be loaded either, the caller gets an empty text, so it must
    // be ready for that before parsing.
    return LoadTextResource(str::kDefaultRatesResource).value_or(std::string());
}

void GameState::SetRatesJsonStr(std::string_view value) { Prefs::SetString(str::kGsRatesJsonStr, value); }

engine::DateTime GameState::DailyLimitTimeFreeSongTime() {
    return ReadDate(str::kGsDailyLimitTimeFreeSongTime, str::kDate2000Text);
}

void GameState::SetDailyLimitTimeFreeSongTime(const engine::DateTime& value) {
    // Stored at 14:05:09, the text reads on the next day as that day's 14:05:09. The day of use is
    // kept apart, in the dated key that SetIsLimitTimeStart writes.
    Prefs::SetString(str::kGsDailyLimitTimeFreeSongTime, value.ToLongTimeString());
}

// These values live under fixed keys, so a new daily value needs a write here as well as its
// accessor line; without it, yesterday's number carries over.
void GameState::ResetDailyValues() {
    SetDayAutoPopLimitWnd(false);
    SetOpenRateUsCount(0);
    SetDaySettlementOpenTimes(0);
    SetDayPrepareWndOpenTimes(0);
    SetDaySongListWndOpenTimes(0);
    SetOldUserInterAdSuccessTimesEachDay(0);
    SetDayOpenReviveWndTimes(0);
    // Drawn once and stored, so that reads during the day agree. Before the first reset the getter
    // gives 0.
    SetDayAddVirtualPlayerCount(engine::Random::Range(1000, 9999));
    SetDayOpenGameTimes(0);
    SetDayShopWndOpenTimes(0);
    SetDayShopRedPointShowClick(false);
    SetDayPrepareWndOpenTimesXmas(0);
    SetDayPrepareWndAutoPopTimes(0);
    SetDayCanLoadRatesJson(true);
    SetDaySetEcpm(false);
    // Differs from the getter's default: 1 is read until the first reset and 0 after it.
    SetDayAdiUnlockSongTimes(0);
    // The free-claim counters belong to ProductTable, but they have to start over together with
    // the values above.
    auto& products = ProductTable::Instance();
    products.SetDayFreeFlashGetTimes(0);
    products.SetDayFreeDiamondGetTimes(0);
    products.SetDayFreeShieldGetTimes(0);
}

// ---- [Per day] ----------------------------------------------------------------------------------

std::string GameState::GetKeyForDay(std::string_view key, std::string_view oneDay) {
    // The given day is joined as plain text without a check, so reader and writer must spell it
    // alike. To reach today's value this way, the result must equal the key that the pattern below
    // makes.
    if (!oneDay.empty()) return std::string(key) + std::string(str::kPerDaySeparator) + std::string(oneDay);
    // Built from the clock on each call: past midnight the same call looks up a new key and gets
    // the default. Nothing is deleted here, so earlier days stay readable through oneDay.
    return engine::Format(str::kPerDayKeyPattern, key, Now().ToShortDateString());
}

int GameState::GetRecordDataForDayInt(std::string_view key, int defaultValue, std::string_view oneDay) {
    return Prefs::GetInt(GetKeyForDay(key, oneDay), defaultValue);
}

void GameState::SetRecordDataForDayInt(std::string_view key, int value, std::string_view oneDay) {
    Prefs::SetInt(GetKeyForDay(key, oneDay), value);
}

int GameState::ADGetFreeSongCount() { return GetRecordDataForDayInt(core::GameConst::DailyADGetSongCount, 0); }
void GameState::SetADGetFreeSongCount(int value) { SetRecordDataForDayInt(core::GameConst::DailyADGetSongCount, value); }
int GameState::DailyShowAdCount() { return GetRecordDataForDayInt(core::GameConst::DailyShowAdCount, 0); }
void GameState::SetDailyShowAdCount(int value) { SetRecordDataForDayInt(core::GameConst::DailyShowAdCount, value); }

bool GameState::TodayUsedLimitTimeFree() {
    return GetRecordDataForDayInt(core::GameConst::DailyUsedLimitTimeFree, 0) == 1;
}

void GameState::SetIsLimitTimeStart(bool value) {
    if (value) {
        // The time and the used flag are stored before the message goes out, so its receivers can
        // read both.
        SetDailyLimitTimeFreeSongTime(Now());
        SetRecordDataForDayInt(core::GameConst::DailyUsedLimitTimeFree, 1);
        core::MessageDispatcher::SendMessage(core::EventNames::LimitTimeFreeStart);
    }
    // Runs for either value. Passing false clears this flag alone, so TodayUsedLimitTimeFree stays
    // true for the rest of the day.
    SetRecordDataForDayInt(core::GameConst::DailyLimitTimeFreeIsStart, value ? 1 : 0);
}

bool GameState::ADGetFreeSongSwitch() {
    // With the starting limit of 5, counts 0 to 4 pass, provided the song manager still has a free
    // song.
    return ADGetFreeSongCount() < DailyAdMaxGetCount && SongManager::Instance().isHaveFreeSong();
}

// With the starting numbers, three adverts shown today open the window, as long as fewer than five
// songs were taken.
bool GameState::CanShowAdGetSongWnd() { return ADGetFreeSongSwitch() && DailyShowAdCount() >= DailyAdOnceCount; }

// ---- [Table] ------------------------------------------------------------------------------------

namespace {

// Fields of a slot record are reused for values their names do not suggest: ShowTime is a
// percentage in 7021 and a count in 7012 to 7017, and cd in 7020 is a number of hits. Check the
// getters below before editing such a record.
const AdSlotData& Slot(int id) { return AdConfigTable::Instance().Slot(id); }

}  // namespace

bool GameState::FeverSwitch() { return Slot(7020).CanOpenAd == 1; }
float GameState::FeverTime() { return static_cast<float>(Slot(7020).ShowTime); }
int GameState::FeverCount() { return Slot(7020).cd; }
bool GameState::UseRingSwitch() { return Slot(7021).CanOpenAd == 1; }
// The table holds whole percent: a ShowTime of 35 gives 0.35.
float GameState::PerfectAreaRatio() { return static_cast<float>(Slot(7021).ShowTime) * 0.01f; }
int GameState::LimitTimeMinutes() { return Slot(7019).ShowTime; }
// In the six records from 7012 to 7017, even ids hold the new-user counts and odd ids the old-user
// counts.
int GameState::LimitTimeFreeNewUserCount_RU() { return Slot(7012).ShowTime; }
int GameState::LimitTimeFreeOldUserCount_RU() { return Slot(7013).ShowTime; }
int GameState::LimitTimeFreeNewUserCount_US() { return Slot(7014).ShowTime; }
int GameState::LimitTimeFreeOldUserCount_US() { return Slot(7015).ShowTime; }
int GameState::LimitTimeFreeNewUserCount_NORUUS() { return Slot(7016).ShowTime; }
int GameState::LimitTimeFreeOldUserCount_NORUUS() { return Slot(7017).ShowTime; }

bool GameState::US_ADV_AllCompareSwitch() {
    // TablesInited stands first because the later slot lookup needs loaded tables; && stops there
    // while they are not.
    return hooks::TablesInited() && core::GameUtils::CheckUS() && Slot(7022).CanOpenAd == 1 &&
           USDynamicSwitch;
}

void GameState::SetcurFeverCount(int value) {
    const int full = FeverCount();
    // With a FeverCount of 20, -3 becomes 0, 7 stays 7 and 25 becomes 20. The limit is read from
    // the table at each set, so a changed record takes effect with the next hit.
    curFeverCount_ = value < 1 ? 0 : (value >= full ? full : value);
    core::MessageDispatcher::SendMessage(str::kMsgFeverCountChanged);
}

float GameState::FeverProgress() {
    const int full = FeverCount();
    // Both numbers are cast before dividing: 5 of 20 gives 0.25, where integer division would give
    // 0. The test for 0 or less prevents a division by zero.
    return full <= 0 ? 0.0f : static_cast<float>(curFeverCount_) / static_cast<float>(full);
}

// ---- [Run] --------------------------------------------------------------------------------------

void GameState::SetLastClickAppTime(const engine::DateTime& value) {
    lastClickAppTime_ = value;
    // lastClickAppTime_ is private, so a new click time cannot be set from outside without this
    // counter starting over.
    StayNativeInvokeTimes = 0;
}

}  // namespace data
