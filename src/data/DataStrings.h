/*
 * Holds the constant texts from which the game data builds table names, saved keys, resource paths
 * and log lines. Some are complete; others are parts: a key prefix ends in a dot, a key suffix
 * starts with one, and a text with {0} or {1} is a pattern to be filled. A table manager takes its
 * name from here, loads by it and puts the same name in its log lines. The constants are
 * constexpr, so a manager's constructor can read them whatever the start-up order, and the views
 * point to literals that last for the whole run.
 */
#pragma once
// src/data/DataStrings.h — the game-data section of the game's string table.
//
// Table names, saved-setting keys and key prefixes, resource paths, message names and log texts
// of the game data live here and nowhere else (src/core/Strings.h holds the foundation's). A
// saved key, once shipped, never changes its text: stored progress is found by it. Per-record
// keys join a prefix to the decimal id ("skate.unlock.5101") or the id to a suffix
// ("8001.song.high").
//
// Sections:
//   [Tables]        the text-table format and the table names
//   [Game state]    keys of GameState
//   [Player]        player resources, levels, achievements, channel, products, offers
//   [Songs]         per-song keys, song kinds, genres, own songs
//   [Items]         lock types, grades and per-item keys of actors, cloths, skates, swords
//   [Localisation]  the language table and its replacement texts
//   [Texts]         defaults, dates, resources, analytics and message names
//   [Services]      texts of the neighbouring services made for the game data
//   [Log]           log lines

#include <string_view>

#include "src/core/Strings.h"

namespace data::str {

using namespace std::string_view_literals;

// ---- [Tables] -------------------------------------------------------------------------------

// The table format: lines cut at CR and LF, header and record cells at TAB, "\n" in a text cell
// becomes a line break.
inline constexpr std::string_view kTableLineBreaks = "\r\n";
// TAB alone is in this set, so a comma inside a header cell does not cut it. CsvGridReader
// differs: without useCommas it cuts at TAB and comma alike.
inline constexpr std::string_view kTableHeaderSeparators = "\t";
// Two characters, a backslash and an n, not a line break. SplitCsvGrid replaces them only after
// lines and cells are cut, so the break it puts into a cell cannot start a new row.
inline constexpr std::string_view kTableEscape = "\\n";
// One LF. A four-character cell A\nB becomes three characters: A, LF, B.
inline constexpr std::string_view kTableEscapeReplacement = "\n";

// Each name is both the resource to load and the label in the log lines of ConfigTable, so a name
// changed here must be changed on the resource too.
inline constexpr std::string_view kTableAchievement = "Achievements";
inline constexpr std::string_view kTableActor = "Actors";
inline constexpr std::string_view kTableAdConfig = "AdConfig";
inline constexpr std::string_view kTableCardRule = "CardRules";
inline constexpr std::string_view kTableChallengeReward = "ChallengeRewards";
inline constexpr std::string_view kTableChallengeSongs = "ChallengeSongs";
inline constexpr std::string_view kTableChannel = "Channels";
inline constexpr std::string_view kTableChest = "Chests";
inline constexpr std::string_view kTableChestCard = "ChestCards";
// ClothTable::TableName returns a copy of this, and the ClothTable constructor loads the table at
// once through LoadTable.
inline constexpr std::string_view kTableCloth = "Cloths";
inline constexpr std::string_view kTableGroupTheme = "GroupThemes";
inline constexpr std::string_view kTableHoliday = "Holidays";
inline constexpr std::string_view kTableLanguage = "Languages";
inline constexpr std::string_view kTableLevel = "PlayerLevels";
inline constexpr std::string_view kTableOfferPack = "OfferPacks";
inline constexpr std::string_view kTableScene = "Scenes";
inline constexpr std::string_view kTableSignReward = "SignRewards";
inline constexpr std::string_view kTableSkate = "Skates";
inline constexpr std::string_view kTableSongConfig = "SongConfig";
inline constexpr std::string_view kTableSongConfigCopy = "SongConfigCopy";
// The same text stands in kDefaultReloadSongTable, a separate constant, so a change here does not
// reach it.
inline constexpr std::string_view kTableSongsDefault = "Songs";
inline constexpr std::string_view kTableSword = "Swords";

// ---- [Game state] ---------------------------------------------------------------------------

inline constexpr std::string_view kGsIsSoundOn = "gs.IsSoundOn";
// The text after "gs." repeats the constant's name after kGs, capitals included. Renaming a
// constant leaves saved values reachable; changing its text does not.
inline constexpr std::string_view kGsIsMusicOn = "gs.IsMusicOn";
inline constexpr std::string_view kGsIsHitSoundOn = "gs.IsHitSoundOn";
inline constexpr std::string_view kGsIsVibrate = "gs.IsVibrate";
inline constexpr std::string_view kGsIsCameraShake = "gs.IsCameraShake";
inline constexpr std::string_view kGsDelayVibrate = "gs.DelayVibrate";
inline constexpr std::string_view kGsCutSliceSpeed = "gs.CutSliceSpeed";
inline constexpr std::string_view kGsUseRingArrow = "gs.UseRingArrow";
inline constexpr std::string_view kGsGameFirstColor = "gs.GameFirstColor";
inline constexpr std::string_view kGsDebugLevel = "gs.DebugLevel";
inline constexpr std::string_view kGsScene09HDRValue = "gs.Scene09HDRValue";
inline constexpr std::string_view kGsUseGreenScene = "gs.UseGreenScene";
inline constexpr std::string_view kGsUseNewUniverse = "gs.UseNewUniverse";
inline constexpr std::string_view kGsUseReloadSongDataTable = "gs.UseReloadSongDataTable";
inline constexpr std::string_view kGsReloadSongDataTableName = "gs.ReloadSongDataTableName";
inline constexpr std::string_view kGsCloseIpSim = "gs.CloseIpSim";
inline constexpr std::string_view kGsSelectedTheme = "gs.SelectedTheme";
inline constexpr std::string_view kGsSceneIndex = "gs.SceneIndex";
inline constexpr std::string_view kGsIsHalloweenScene = "gs.IsHalloweenScene";
inline constexpr std::string_view kGsIsXmasScene = "gs.IsXmasScene";
inline constexpr std::string_view kGsIsLastPlaySongDIY = "gs.IsLastPlaySongDIY";
inline constexpr std::string_view kGsLastPlaySongDIYName = "gs.LastPlaySongDIYName";
// The lower-case l after the dot belongs to the saved key. This spelling, like the others in this
// section, has to stay as it is for stored values to be found.
inline constexpr std::string_view kGslastSonglistTopRectPos = "gs.lastSonglistTopRectPos";
inline constexpr std::string_view kGslastSonglistScrollRectPos = "gs.lastSonglistScrollRectPos";
inline constexpr std::string_view kGslastSonglistScrollRectSize = "gs.lastSonglistScrollRectSize";
inline constexpr std::string_view kGsSetNewSongSize = "gs.SetNewSongSize";
inline constexpr std::string_view kGsPerfectRate = "gs.PerfectRate";
inline constexpr std::string_view kGsNeedTutorial = "gs.NeedTutorial";
inline constexpr std::string_view kGsIsOldUserNextDay = "gs.IsOldUserNextDay";
inline constexpr std::string_view kGsOldUserClickedHome = "gs.OldUserClickedHome";
inline constexpr std::string_view kGsNewUserShowedChallengeWnd = "gs.NewUserShowedChallengeWnd";
inline constexpr std::string_view kGsNewUserMusicNoteCount = "gs.NewUserMusicNoteCount";
inline constexpr std::string_view kGsInstallAppDateTime = "gs.InstallAppDateTime";
inline constexpr std::string_view kGsInstallChannel = "gs.InstallChannel";
inline constexpr std::string_view kGsATTResult = "gs.ATTResult";
inline constexpr std::string_view kGsRateUsIsAlready = "gs.RateUsIsAlready";
// One key for two values, a date and a count. kDefaultPopRateUs shows the form of the saved text.
inline constexpr std::string_view kGsPopRateUsDateAndTimes = "gs.PopRateUsDateAndTimes";
inline constexpr std::string_view kGsStarUpEventNum = "gs.StarUpEventNum";
inline constexpr std::string_view kGsChallengeSongPlayTimes = "gs.ChallengeSongPlayTimes";
inline constexpr std::string_view kGsReviveTime = "gs.ReviveTime";
inline constexpr std::string_view kGsFreeReviveCount = "gs.FreeReviveCount";
inline constexpr std::string_view kGsDIYADIsAlreadyPlay = "gs.DIYADIsAlreadyPlay";
inline constexpr std::string_view kGsIsVIP = "gs.IsVIP";
inline constexpr std::string_view kGsGetFlashByAnyMethod = "gs.GetFlashByAnyMethod";
inline constexpr std::string_view kGsGameOpenTimes = "gs.GameOpenTimes";
inline constexpr std::string_view kGsPlayGameTimes = "gs.PlayGameTimes";
inline constexpr std::string_view kGsSettlementTimes = "gs.SettlementTimes";
inline constexpr std::string_view kGsEnterSettlementCount = "gs.EnterSettlementCount";
inline constexpr std::string_view kGsPrepareWndOpenTimes = "gs.PrepareWndOpenTimes";
inline constexpr std::string_view kGsPrepareWndOpenTimesHalloween = "gs.PrepareWndOpenTimesHalloween";
inline constexpr std::string_view kGsShopWndOpenTimes = "gs.ShopWndOpenTimes";
inline constexpr std::string_view kGsOpenChallengeWndTimes = "gs.OpenChallengeWndTimes";
inline constexpr std::string_view kGsRecordChallengeWndCount = "gs.RecordChallengeWndCount";
inline constexpr std::string_view kGsRecordChallengePopCount = "gs.RecordChallengePopCount";
inline constexpr std::string_view kGsEnterReviveWndCount = "gs.EnterReviveWndCount";
inline constexpr std::string_view kGsReviveWndOpenTimes = "gs.ReviveWndOpenTimes";
inline constexpr std::string_view kGsUnlockExpertWndPopTimes = "gs.UnlockExpertWndPopTimes";
inline constexpr std::string_view kGsClickPrepareWndActorBtnTimes = "gs.ClickPrepareWndActorBtnTimes";
inline constexpr std::string_view kGsNotClickWeaponBtnInPlayGameWndTimes = "gs.NotClickWeaponBtnInPlayGameWndTimes";
inline constexpr std::string_view kGsGameDayofYear = "gs.GameDayofYear";
inline constexpr std::string_view kGsDayAutoPopLimitWnd = "gs.DayAutoPopLimitWnd";
inline constexpr std::string_view kGsOpenRateUsCount = "gs.OpenRateUsCount";
inline constexpr std::string_view kGsDaySettlementOpenTimes = "gs.DaySettlementOpenTimes";
inline constexpr std::string_view kGsDayPrepareWndOpenTimes = "gs.DayPrepareWndOpenTimes";
inline constexpr std::string_view kGsDaySongListWndOpenTimes = "gs.DaySongListWndOpenTimes";
inline constexpr std::string_view kGsOldUserInterAdSuccessTimesEachDay = "gs.OldUserInterAdSuccessTimesEachDay";
inline constexpr std::string_view kGsDayOpenReviveWndTimes = "gs.DayOpenReviveWndTimes";
inline constexpr std::string_view kGsDayAddVirtualPlayerCount = "gs.DayAddVirtualPlayerCount";
inline constexpr std::string_view kGsDayOpenGameTimes = "gs.DayOpenGameTimes";
inline constexpr std::string_view kGsDayShopWndOpenTimes = "gs.DayShopWndOpenTimes";
inline constexpr std::string_view kGsDayShopRedPointShowClick = "gs.DayShopRedPointShowClick";
inline constexpr std::string_view kGsDayPrepareWndOpenTimesXmas = "gs.DayPrepareWndOpenTimesXmas";
inline constexpr std::string_view kGsDayPrepareWndAutoPopTimes = "gs.DayPrepareWndAutoPopTimes";
inline constexpr std::string_view kGsDayCanLoadRatesJson = "gs.DayCanLoadRatesJson";
inline constexpr std::string_view kGsDaySetEcpm = "gs.DaySetEcpm";
inline constexpr std::string_view kGsDayAdiUnlockSongTimes = "gs.DayAdiUnlockSongTimes";
inline constexpr std::string_view kGsRewardAdOpenCount = "gs.RewardAdOpenCount";
inline constexpr std::string_view kGsEventFirstShowAdvSuccess = "gs.EventFirstShowAdvSuccess";
inline constexpr std::string_view kGsEventFirstShowAdiSuccess = "gs.EventFirstShowAdiSuccess";
inline constexpr std::string_view kGsReviveWndShowInterAdTime = "gs.ReviveWndShowInterAdTime";
inline constexpr std::string_view kGsMusicDelayTime = "gs.MusicDelayTime";
inline constexpr std::string_view kGsLanguage = "gs.Language";
inline constexpr std::string_view kGsSelectedPlayerId = "gs.SelectedPlayerId";
inline constexpr std::string_view kGsSelectedScene = "gs.SelectedScene";
inline constexpr std::string_view kGsLastPlaySongId = "gs.LastPlaySongId";
inline constexpr std::string_view kGsReplayTime = "gs.ReplayTime";
inline constexpr std::string_view kGsDailyFreeSongID = "gs.DailyFreeSongID";
// A whole key of its own that happens to be the previous key with a 2 added. Neither of the two is
// a prefix to join to, as the missing final dot shows.
inline constexpr std::string_view kGsDailyFreeSongID2 = "gs.DailyFreeSongID2";
inline constexpr std::string_view kGsLastDayDailyFreeSongID = "gs.LastDayDailyFreeSongID";
inline constexpr std::string_view kGsLastDayDailyFreeSongID2 = "gs.LastDayDailyFreeSongID2";
inline constexpr std::string_view kGsDailyFreeSongTime = "gs.DailyFreeSongTime";
// The one key of this section that ends in a dot: it is a prefix and has to be completed before
// use, or all its entries would share one value.
inline constexpr std::string_view kGsDailySongPlayed = "gs.DailySongPlayed.";
inline constexpr std::string_view kGsLastPrePareWndDate = "gs.LastPrePareWndDate";
inline constexpr std::string_view kGsRatesJsonStr = "gs.RatesJsonStr";
inline constexpr std::string_view kGsDailyLimitTimeFreeSongTime = "gs.DailyLimitTimeFreeSongTime";
// Per-day keys: base + separator + day text, or the pattern with base and today's short date.
inline constexpr std::string_view kPerDaySeparator = "@";
// Gives the same form as base, kPerDaySeparator and day text joined by hand: "gs.DayOpenGameTimes"
// and a day text D become "gs.DayOpenGameTimes@D". The @ is written here a second time, so both
// constants must change together. No key base in this header contains an @, so the first one marks
// where the day starts.
inline constexpr std::string_view kPerDayKeyPattern = "{0}@{1}";
// The JSON configuration's key of the default scene, and the scene used when it holds no number.
inline constexpr std::string_view kConfigDefaultSceneKey = "DefaultSceneId";
// An int and not a text, since it stands in for the number that could not be read. It fits the {1}
// of kLogBadDefaultScene.
inline constexpr int kFallbackSceneId = 1;
// GetIsLowerByPlatfrom: models with this text in their name count 4000 MB as low memory.
inline constexpr std::string_view kLowMemoryModelText = "LITE";
// ZZ is among the codes that ISO 3166 leaves to its users, so it cannot be mistaken for a real
// country.
inline constexpr std::string_view kFallbackCountryCode = "ZZ";

// ---- [Player] -------------------------------------------------------------------------------

inline constexpr std::string_view kKeyGem = "player.gem";
// The player keys down to player.level are complete and hold one value each; nothing is joined to
// them.
inline constexpr std::string_view kKeyFlash = "player.flash";
inline constexpr std::string_view kKeyShield = "player.shield";
inline constexpr std::string_view kKeyAdTicket = "player.adTicket";
inline constexpr std::string_view kKeyChestKeys = "player.chestKeys";
inline constexpr std::string_view kKeyTotalStar = "player.totalStar";
inline constexpr std::string_view kKeyPlayerLevel = "player.level";
// A prefix, unlike the keys above: one entry for each level, so level 7 is kept under
// "level.rewardGot.7".
inline constexpr std::string_view kLevelRewardGot = "level.rewardGot.";

inline constexpr std::string_view kAchievementReached = "achievement.reached.";
// The final dot keeps the two families apart: "achievement.reached.12" and
// "achievement.reachedExpert.12" never meet, whatever the id. Code that searches by the start of a
// key must include that dot.
inline constexpr std::string_view kAchievementReachedExpert = "achievement.reachedExpert.";
inline constexpr std::string_view kAchievementGot = "achievement.got.";
inline constexpr std::string_view kAchievementGotExpert = "achievement.gotExpert.";
// From here the achievement keys are complete: one counter for the whole game in place of one per
// achievement.
inline constexpr std::string_view kKeyTwoStarPlays = "achievement.twoStarPlays";
inline constexpr std::string_view kKeyTwoStarPlaysExpert = "achievement.twoStarPlaysExpert";
inline constexpr std::string_view kKeyThreeStarPlays = "achievement.threeStarPlays";
inline constexpr std::string_view kKeyThreeStarPlaysExpert = "achievement.threeStarPlaysExpert";

inline constexpr std::string_view kKeyChannel = "channel.name";
inline constexpr std::string_view kKeyChannelSignature = "channel.signature";
inline constexpr std::string_view kKeyChannelVersion = "channel.appVersion";

// A prefix for one entry per reward, whereas the three challenge keys after it are complete. It
// starts with "challengeReward" and not "challenge.", so the two groups cannot collide.
inline constexpr std::string_view kChallengeRewardGot = "challengeReward.got.";
inline constexpr std::string_view kKeyCurrentChallengeSong = "challenge.currentSong";
inline constexpr std::string_view kKeyNewChallengeSong = "challenge.newSong";
inline constexpr std::string_view kKeyChallengeRefreshDate = "challenge.refreshDate";

inline constexpr std::string_view kKeyDayFreeFlashTimes = "product.dayFreeFlashTimes";
inline constexpr std::string_view kKeyDayFreeDiamondTimes = "product.dayFreeDiamondTimes";
inline constexpr std::string_view kKeyDayFreeShieldTimes = "product.dayFreeShieldTimes";
// Joined to an id, so each offer has a try-on entry of its own; the two offer keys below are
// complete and exist once.
inline constexpr std::string_view kOfferTryOn = "offer.tryOn.";
inline constexpr std::string_view kKeySingleItemRemindTomorrow = "offer.singleItemRemindTomorrow";
inline constexpr std::string_view kKeyCurrSingleItemPopIndex = "offer.currSingleItemPopIndex";

// Scene ids follow the dot, so scene 1 is kept under "scene.unlock.1".
inline constexpr std::string_view kSceneUnlock = "scene.unlock.";

// ---- [Songs] --------------------------------------------------------------------------------

inline constexpr std::string_view kSongHighScore = ".song.high";
// Song keys put the id first, so this gives "8001.song.highExpert". The normal key
// "8001.song.high" is the start of it, so keys must be compared whole and not by their beginning.
inline constexpr std::string_view kSongHighScoreExpert = ".song.highExpert";
inline constexpr std::string_view kSongStars = ".song.stars";
// The first expert level has no digit: song 8001 uses "8001.song.starsExpert" for level 1 and
// "8001.song.starsExpert2" for level 2. A key built by adding the level number would miss the
// stars of level 1.
inline constexpr std::string_view kSongStarsExpert1 = ".song.starsExpert";
inline constexpr std::string_view kSongStarsExpert2 = ".song.starsExpert2";
inline constexpr std::string_view kSongStarsExpert3 = ".song.starsExpert3";
inline constexpr std::string_view kSongUnlockExpertLevel = ".song.expertLevel";
inline constexpr std::string_view kSongClickedExpert = ".song.clickedExpert";
// This suffix has no ".song" part, unlike the ones around it, so it cannot be confused with a
// song's own value.
inline constexpr std::string_view kSongExpertLevelSuffix = ".lv";
inline constexpr std::string_view kSongUnlockExpertWndPop = ".song.expertWndPop";
inline constexpr std::string_view kSongPlayedPrepareWnd = ".song.prepared";
inline constexpr std::string_view kSongPlayed = ".song.played";
inline constexpr std::string_view kSongPlayTimes = ".song.plays";
inline constexpr std::string_view kSongPlayTimesExpert = ".song.playsExpert";
inline constexpr std::string_view kSongLockType = ".song.lockType";
inline constexpr std::string_view kSongFavorite = ".song.favorite";
inline constexpr std::string_view kSongIsUnlock = ".song.unlocked";
// ".song.dailyFree" and ".song.dailyPushed" are kept per song, beside the gs.DailyFreeSongID keys,
// which are single entries for the whole game.
inline constexpr std::string_view kSongDailyFree = ".song.dailyFree";
inline constexpr std::string_view kSongDailyPushed = ".song.dailyPushed";
inline constexpr std::string_view kSongVirtualPlayers = ".song.virtualPlayers";
inline constexpr std::string_view kSongHighCombo = ".song.combo";
inline constexpr std::string_view kSongHighComboExpert = ".song.comboExpert";
inline constexpr std::string_view kSongReduceHp = ".song.hpLost";
inline constexpr std::string_view kSongReduceHpExpert = ".song.hpLostExpert";
inline constexpr std::string_view kSongMissNum = ".song.misses";
inline constexpr std::string_view kSongMissNumExpert = ".song.missesExpert";
inline constexpr std::string_view kSongPerfectRate = ".song.perfectRate";
inline constexpr std::string_view kSongPerfectRateExpert = ".song.perfectRateExpert";
inline constexpr std::string_view kSongRingCount = ".song.rings";
inline constexpr std::string_view kSongHighPerfect = ".song.perfects";
inline constexpr std::string_view kSongHighGood = ".song.goods";
inline constexpr std::string_view kChallengeWeeklyScore = ".challenge.weekly";
// ".challenge" in place of ".song" keeps the two states of one song apart:
// "8001.challenge.unlocked" and "8001.song.unlocked" are separate entries, and setting one leaves
// the other as it was.
inline constexpr std::string_view kChallengeUnlocked = ".challenge.unlocked";
inline constexpr std::string_view kChallengePlayed = ".challenge.played";
// A value and not a key suffix, though it stands among them. It is no number, so it has to be
// recognised as this text before a score is parsed.
inline constexpr std::string_view kChallengeBestScoreInitial = "--";

// The kinds of the song to play (GetSongType); the third also starts GameState::NativeType.
inline constexpr std::string_view kSongKindDiy = "diy";
// The kinds are compared as whole texts, so the three must stay different from each other.
inline constexpr std::string_view kSongKindDaily = "daily";
inline constexpr std::string_view kSongKindNormal = "normal";

// Whole-cell genres the song table drops: the holiday genre while its holiday is closed, and
// one genre always.
inline constexpr std::string_view kGenreHoliday = "XM";
// Matched against the whole cell: a genre cell of exactly TEST is dropped, while a longer text
// that contains it stays.
inline constexpr std::string_view kGenreAlwaysHidden = "TEST";

// Own-song records.
inline constexpr std::string_view kDiyAuthor = "You";
// A text and not the number 0, as are the other own-song defaults here.
inline constexpr std::string_view kDiyUnlockNum = "0";
// The same text as kSongKindDiy but a constant of its own with another use, so one can change
// without the other.
inline constexpr std::string_view kDiySnowflake = "diy";

// ---- [Items] --------------------------------------------------------------------------------

inline constexpr std::string_view kLockTypeFree = "F";
// Each lock type is one letter and all seven letters differ, so a text of several types can be
// taken apart one character at a time without doubt about where a type ends.
inline constexpr std::string_view kLockTypeDiamond = "D";
inline constexpr std::string_view kLockTypeAd = "A";
inline constexpr std::string_view kLockTypeTime = "T";
inline constexpr std::string_view kLockTypeClearance = "C";
inline constexpr std::string_view kLockTypeCard = "K";
inline constexpr std::string_view kLockTypeNoLevel = "N";
inline constexpr std::string_view kGradeS = "S";
// The same letter as kLockTypeAd. The text alone does not tell a grade from a lock type; the field
// it was read from does.
inline constexpr std::string_view kGradeA = "A";
inline constexpr std::string_view kGradeB = "B";

// Keys that start with "item." do not name the item kind. An actor and a cloth with the same id
// would share "item.cards.3203", so ids have to differ across the kinds that use these three
// prefixes.
inline constexpr std::string_view kItemCardNum = "item.cards.";
inline constexpr std::string_view kItemTryOnEnd = "item.tryOnEnd.";
inline constexpr std::string_view kItemModelLoaded = "item.modelLoaded.";
// Here the kind is part of the key, so equal ids of two kinds stay apart: "actor.unlock.5101" is
// not "skate.unlock.5101".
inline constexpr std::string_view kActorUnlock = "actor.unlock.";
// The id after this prefix is an actor's, not a cloth's, so each actor has an entry of its own.
inline constexpr std::string_view kActorCloth = "actor.cloth.";
inline constexpr std::string_view kActorAdTimes = "actor.adTimes.";
inline constexpr std::string_view kClothUnlock = "cloth.unlock.";
// Cloths, skates and swords have the same four endings: unlock, pass, adTimes and level. A new
// ending for one kind usually needs its counterpart for the other two. Actors have no pass or
// level prefix.
inline constexpr std::string_view kClothPass = "cloth.pass.";
inline constexpr std::string_view kClothAdTimes = "cloth.adTimes.";
inline constexpr std::string_view kClothLevel = "cloth.level.";
inline constexpr std::string_view kSkateUnlock = "skate.unlock.";
inline constexpr std::string_view kSkatePass = "skate.pass.";
inline constexpr std::string_view kSkateAdTimes = "skate.adTimes.";
inline constexpr std::string_view kSkateLevel = "skate.level.";
inline constexpr std::string_view kSwordUnlock = "sword.unlock.";
inline constexpr std::string_view kSwordPass = "sword.pass.";
inline constexpr std::string_view kSwordAdTimes = "sword.adTimes.";
inline constexpr std::string_view kSwordLevel = "sword.level.";
// Complete keys: the saved value is the id, where the prefixes above have the id in the key. One
// skate is recorded here as selected and one as last.
inline constexpr std::string_view kKeySkateId = "skate.selected";
inline constexpr std::string_view kKeyLastSkateId = "skate.last";
inline constexpr std::string_view kKeySwordId = "sword.selected";
inline constexpr std::string_view kKeyLastSwordId = "sword.last";
// Skates and swords have a selected key besides their last one; for cloths only this one is
// defined, as the choice of cloth is kept per actor under "actor.cloth.".
inline constexpr std::string_view kKeyLastClothId = "cloth.last";
// Skates above 5106 download four parts besides their model.
inline constexpr std::string_view kSkateDownloadSuffixes[] = {"_wheels"sv, "_trail"sv, "_glow"sv, "_deck"sv};
inline constexpr std::string_view kPlacementShop = "shop";
// Shop and store are two different placements, and their texts share only the first letter's case
// and not the word, so they have to be compared in full.
inline constexpr std::string_view kPlacementStore = "store";

// ---- [Localisation] -------------------------------------------------------------------------

inline constexpr std::string_view kDefaultLanguage = "English";
inline constexpr std::string_view kLanguageKeyColumn = "Key";
// Languages are identified by their English names, as in kDefaultLanguage, and not by codes such
// as ar or en.
inline constexpr std::string_view kRightToLeftLanguage = "Arabic";
// The language table's own escape: "<br>" in a text is a line break.
inline constexpr std::string_view kLanguageEscape = "<br>";
// One LF, as in kTableEscapeReplacement. The two tables differ only in the mark they replace,
// "<br>" here and a backslash with n there.
inline constexpr std::string_view kLanguageEscapeReplacement = "\n";
// A key without text reads as itself, with the join of the language window shown as a space.
inline constexpr std::string_view kLanguageNameJoin = "#";
inline constexpr std::string_view kFrontSpaceUnit = " ";
// Placeholders of right-to-left patterns that came back mirrored.
inline constexpr std::string_view kRtlPlaceholderBroken1 = "}0{";
// The spaces inside the braces make this a different text from the form above, so a search for
// that one does not find it. It needs a replacement step of its own.
inline constexpr std::string_view kRtlPlaceholderBroken2 = "} 0 {";
// Serves both broken forms of placeholder 0. "}0{ x" has to become "{0} x" before the pattern is
// filled, since a mirrored placeholder is not recognised and would be shown as it stands.
inline constexpr std::string_view kRtlPlaceholderRepaired1 = "{0}";
inline constexpr std::string_view kRtlPlaceholderBroken3 = "}1{";
// Goes with "}1{" alone. The digit stays the same, so each argument still lands in its own place
// after the repair.
inline constexpr std::string_view kRtlPlaceholderRepaired2 = "{1}";

// ---- [Texts] --------------------------------------------------------------------------------

inline constexpr std::string_view kDefaultReloadSongTable = "Songs";
// A default value, not a key. It is a visible word, so code that tests for "no song yet" must
// compare with this constant and not look for an empty text.
inline constexpr std::string_view kDefaultLastDiySongName = "none";
inline constexpr std::string_view kDefaultInstallChannel = "default";
// The earliest date of a calendar that starts in year 1, so any real date is later. In this and
// the next two dates day and month are both 01, so the text reads the same with either of them
// first.
inline constexpr std::string_view kMinDateText = "01/01/0001";
inline constexpr std::string_view kDate1970Text = "01/01/1970";
inline constexpr std::string_view kDate2000Text = "01/01/2000";
// A date and a count joined by #. Cut at the #, it gives 01/01/1970, the text of kDate1970Text,
// and 0. The default needs both halves, or the code that splits it would lack one.
inline constexpr std::string_view kDefaultPopRateUs = "01/01/1970#0";
// Carries a time of day, unlike the short dates above, so the two forms need different date
// patterns to be read.
inline constexpr std::string_view kFirstOpenReferenceDate = "01/01/2020 00:00:00";
// Resource names here have a folder but no file extension.
inline constexpr std::string_view kDefaultRatesResource = "Config/DefaultRates";
inline constexpr std::string_view kResourceNotesResource = "Config/ResourceNotes";

// CSV grids: "Time" heads the value column of NoteConfig.
inline constexpr std::string_view kCsvLineBreak = "\n";
// DebugOutputGrid adds this after each cell, empty ones included, so columns can still be counted
// in the log: a row with a, nothing and b gives "a |  | b | ".
inline constexpr std::string_view kCsvDebugSeparator = " | ";
// NoteConfig compares trimmed cells with this, so " Time " matches as well, but "time" does not.
// With the header Id, Time the value column becomes index 1; without a match it stays at index 2.
inline constexpr std::string_view kNoteConfigColumn = "Time";

// Analytics events and their properties.
inline constexpr std::string_view kEventLevelUp = "player_level_up";
// A property name sent along with an event and not an event itself; the kEventProp constants are
// all of this sort.
inline constexpr std::string_view kEventPropLevel = "level";
inline constexpr std::string_view kEventChallengeUnlock = "challenge_song_unlock";
inline constexpr std::string_view kEventAchievementNormal = "achievement_reach";
// Normal and expert achievements are told apart by the event name, so reports over both have to
// add up two events.
inline constexpr std::string_view kEventAchievementExpert = "achievement_reach_expert";
inline constexpr std::string_view kEventPropAchievementId = "achievement_id";
inline constexpr std::string_view kEventPropSongId = "song_id";
inline constexpr std::string_view kEventPropSongName = "song_name";

// Bus messages of the game data beyond EventNames.
inline constexpr std::string_view kMsgFeverCountChanged = "FeverCountChanged";

// Sprite atlases by key (the icon keys are the item kinds' icon paths), loaded at start.
struct AtlasEntry {
    // Has to be unique within kSpriteAtlases, because an atlas is looked up by it.
    // kLogAtlasKeyTwice is the line for a key that occurs twice.
    std::string_view key;
    // Where the atlas is loaded from. Both members are views that own no text, so an entry must be
    // made from literals or other constants that outlive it.
    std::string_view path;
};
// The size follows from the entries, so a new atlas needs just a new line, with key first and path
// second. Keys are taken from core::str and not typed again, so that a lookup by the same constant
// keeps matching.
inline constexpr AtlasEntry kSpriteAtlases[] = {
    {core::str::kActorIconPath, "Sprites/Icons/Actors"},
    {core::str::kClothIconPath, "Sprites/Icons/Cloths"},
    {core::str::kSkateIconPath, "Sprites/Icons/Skates"},
    {core::str::kSwordIconPath, "Sprites/Icons/Swords"},
    {core::str::kUIFontPath, "Sprites/UI/Digits"},
};
// The digit sprites of the UIFontPath atlas: the pattern formatted with the digit 0 to 9.
inline constexpr std::string_view kDigitSpriteName = "digit_{0}";
// The atlases behind SpriteManager's own fields, and the default cover's sprite (cover 20000).
inline constexpr std::string_view kCoverAtlasPath = "Sprites/Covers/Songs";
// This atlas and its two neighbours have no entry in kSpriteAtlases, so a lookup by key in that
// list does not find them.
inline constexpr std::string_view kChallengeAtlasPath = "Sprites/Covers/Challenges";
inline constexpr std::string_view kHeadAtlasPath = "Sprites/Icons/ResourceBarHeads";
// A text although it looks like an id, because sprites are found by name.
inline constexpr std::string_view kDefaultCoverName = "20000";
// SetGray's material when none is set on the manager.
inline constexpr std::string_view kGrayMaterialPath = "Materials/UI/UIGray";
inline constexpr std::string_view kFontManagerResource = "Config/FontManager";
// AutoFontSwitcher_UI's Cyrillic font when none is set on it.
inline constexpr std::string_view kCyrillicFontResource = "Fonts/NotoSans-Regular";
inline constexpr std::string_view kThemeManagerResource = "Config/Themes";
// LocalizationText with isHideSpecail shows this mark as the second text.
inline constexpr std::string_view kSpecialText = "*";
inline constexpr std::string_view kSpecialTextHidden = "";

// ---- [Services] -----------------------------------------------------------------------------
//
// Texts of the neighbouring services made for the game data (start-up, result window, own songs).

inline constexpr std::string_view kKeyFirstGameDay = "startup.firstGameDay";
inline constexpr std::string_view kPlatformChannelSetting = "platform.channel";
// A suffix, so the own song comes first in the key; the five diy constants after it are prefixes
// and put it last. Swapping the order would look in the wrong place without any error.
inline constexpr std::string_view kDiyStarsSuffix = ".diy.stars";
// "diy.audioPath.", "diy.noteName." and "diy.speed." match the fields of DiySongFields that have
// the same names.
inline constexpr std::string_view kDiyAudioPath = "diy.audioPath.";
inline constexpr std::string_view kDiyNoteName = "diy.noteName.";
inline constexpr std::string_view kDiySpeed = "diy.speed.";
inline constexpr std::string_view kDiyType = "diy.type.";
inline constexpr std::string_view kDiyVideoId = "diy.videoId.";

// ---- [Log] ----------------------------------------------------------------------------------

inline constexpr std::string_view kLogNegativeBalance = "[data] negative balance refused: {0} ({1}, 0 stored)";
// {1} is the amount found in the settings. The line above covers the other direction, where a
// negative amount is about to be stored.
inline constexpr std::string_view kLogNegativeBalanceRead = "[data] negative balance read as 0: {0} ({1} stored)";
inline constexpr std::string_view kLogTableLoaded = "[data] table text loaded: {0} ({1} bytes)";
inline constexpr std::string_view kLogTableTextMissing = "[data] table text not found: {0}";
// A separate line from "not found": here the name itself was refused, so adding a resource does
// not help.
inline constexpr std::string_view kLogTableNameRejected = "[data] table name rejected: {0} (not a plain file name)";
inline constexpr std::string_view kLogTooFewLines = "[data] table has fewer than three lines: {0}";
inline constexpr std::string_view kLogParseFailed = "[data] table parse failed: {0}";
inline constexpr std::string_view kLogEmptyText = "[data] table text is empty: {0}";
// {0} is the wanted type and {1} the cell. The quotes show leading or trailing spaces, a cause of
// failure that is otherwise invisible.
inline constexpr std::string_view kLogCellException = "[data] cell does not convert to {0}: \"{1}\"";
// Takes six arguments in the order table, line, column, field number, field name or type text,
// cell. Arguments are matched by position, so a swap still prints but misleads.
inline constexpr std::string_view kLogBadCell =
    "[data] bad cell: {0}, line {1}, column {2}, field {3} ({4}): \"{5}\"";
inline constexpr std::string_view kLogGridMissing = "[data] grid table not found: {0}";
// {2} is the number of cells found and {3} the number the header allows, so the first is the
// larger one.
inline constexpr std::string_view kLogGridLineTooLong = "[data] grid line has too many cells: {0}, line {1} ({2} cells, {3} in the header)";
// ConfigTable::Fail writes this after it has cleared both the records and the key map. It follows
// a failed parse, and also comes directly after kLogRecordRefused, so one refused row gives two
// lines.
inline constexpr std::string_view kLogTableEmpty = "[data] table left empty: {0} (it did not load)";
// {0} is the name passed to Reload, which can differ from the manager's own TableName(). Nothing
// has been replaced when this is written.
inline constexpr std::string_view kLogTableReloadFailed = "[data] table reload failed, records kept: {0}";
// Record numbers count from 1 and include key-0 records. If the first and third records both have
// key 7, the map ends at index 2 and the line says "record 3 wins". It is a warning: loading goes
// on.
inline constexpr std::string_view kLogDuplicateKey = "[data] duplicate key in table: {0} (key {1}, record {2} wins)";
// Written when OnRecordLoaded returns false, with the record number counted from 1. Reload runs no
// hook, so this line comes only from LoadTable and SetRecords.
inline constexpr std::string_view kLogRecordRefused = "[data] record refused: {0} (key {1}, record {2})";
inline constexpr std::string_view kLogMissingRecord = "[data] record missing: {0} (id {1}), read as switched off";
// {2} is the date used in place of the saved text, so the log shows both what was stored and what
// the game went on with.
inline constexpr std::string_view kLogBadSavedDate = "[data] saved date unreadable: {0} (\"{1}\"), read as {2}";
inline constexpr std::string_view kLogBadHolidayTime = "[data] holiday open time unreadable: holiday {0} (\"{1}\")";
inline constexpr std::string_view kLogBadDefaultScene = "[data] default scene is not a number: \"{0}\", scene {1} used";
// English is written out here and not filled in from kDefaultLanguage, so a new default language
// needs a change in this text as well.
inline constexpr std::string_view kLogUnknownLanguage = "[data] unknown language: \"{0}\", English used";
inline constexpr std::string_view kLogLevelRewardTwice = "[data] level reward kind given twice: level {0} (kind {1})";
// Types and numbers are paired by position, so a difference in length leaves some without a
// partner. Both texts are printed to show which side is short.
inline constexpr std::string_view kLogLockLengths = "[data] lock types and numbers differ in length: item {0} (\"{1}\", \"{2}\")";
inline constexpr std::string_view kLogBadLockNumber = "[data] lock number is not a number: item {0} (\"{1}\")";
inline constexpr std::string_view kLogLockTypeTwice = "[data] lock type given twice: item {0} (\"{1}\")";
inline constexpr std::string_view kLogBadLevelPrice = "[data] level-up prices unreadable: item {0} (\"{1}\")";
// Five arguments: the item, the placement's name, then three raw texts in quotes, so a wrong one
// can be found without opening the table.
inline constexpr std::string_view kLogBadPlacement = "[data] placement unreadable: item {0}, {1} (\"{2}\", \"{3}\", \"{4}\")";
inline constexpr std::string_view kLogNoActor = "[data] no actor with id: {0}";
inline constexpr std::string_view kLogNoSongId = "[data] no song with id: {0}";
inline constexpr std::string_view kLogNoSongName = "[data] no song with name: {0}";
inline constexpr std::string_view kLogSongChannel = "[data] song table for channel: {0}";
inline constexpr std::string_view kLogSongTable = "[data] song table: {0}";
// {0} is the table that gave no songs, not the default one that is read after it.
inline constexpr std::string_view kLogSavedSongTableFailed =
    "[data] saved song table gave no songs: {0}; the default table is read";
inline constexpr std::string_view kLogChannelNew = "[channel] drawn for a new player: {0}";
inline constexpr std::string_view kLogChannelKept = "[channel] kept for an existing player: {0}";
inline constexpr std::string_view kLogChannelRedrawn = "[channel] drawn again for an existing player: {0}";
inline constexpr std::string_view kLogChannelSaved = "[channel] saved: {0}";
inline constexpr std::string_view kLogChannelResult = "[channel] channel: {0}";
// One line per channel record: {0} names the channel, {1} is its value for new players and {2} the
// one for existing players.
inline constexpr std::string_view kLogChannelRecord = "[channel] {0}: new {1}, existing {2}";
inline constexpr std::string_view kLogLanguageManager = "[lang] language manager made";
inline constexpr std::string_view kLogLanguageNotLoaded = "[lang] language table not loaded, texts kept: {0}";
// {2} is the language that takes the place of the unknown one. It is an argument here, whereas
// kLogUnknownLanguage has its replacement fixed in the text.
inline constexpr std::string_view kLogLanguageUnknown = "[lang] language not in the table: {0} ({1}), {2} used";
inline constexpr std::string_view kLogLanguageKeyTwice = "[lang] key given twice, texts kept: {0} (\"{1}\", line {2})";
inline constexpr std::string_view kLogResourceNotes = "[data] resource notes: {0}";
inline constexpr std::string_view kLogResourceNotesMissing = "[data] resource notes not found: {0}";
inline constexpr std::string_view kLogNoteConfigValue = "[data] value is not an integer: line {0}, column {1} (\"{2}\")";
// The closing LF puts the first row on a line of its own. DebugOutputGrid joins this to the grid
// and does not format it, so braces inside cells are printed as they are.
inline constexpr std::string_view kLogCsvGrid = "[data] grid:\n";
inline constexpr std::string_view kLogTableChecked = "[data] {0} table checked";
// {0} is the key that two entries share and {1} tells the entries apart.
inline constexpr std::string_view kLogAtlasKeyTwice = "[data] sprite atlas key given twice: {0} ({1})";
inline constexpr std::string_view kLogFontGroupLanguage = "[data] font group of an unknown language: \"{0}\"";
// {0} names the asset and {1} the detail that could not be read.
inline constexpr std::string_view kLogThemeAsset = "[data] theme asset unreadable: {0} ({1})";

}  // namespace data::str
