#pragma once
// src/screens/songs/SongStrings.h — the fixed texts of the song list and its cards: child names
// of the templates, text keys, analytics names and log lines.

#include <string_view>

namespace screens::str {

// ---- Song list window: children of its template, by name ----
inline constexpr std::string_view kSongListHeaderTop = "HeaderTop";
inline constexpr std::string_view kSongListHeaderTabs = "HeaderTabs";
inline constexpr std::string_view kSongListSearch = "SearchBtn";
inline constexpr std::string_view kSongListTopPanel = "TopPanel";
inline constexpr std::string_view kSongListScroll = "SongScroll";
inline constexpr std::string_view kSongListSettings = "SettingsBtn";
inline constexpr std::string_view kSongListAnalysis = "AnalysisDriver";
inline constexpr std::string_view kSongListCharacterAnchor = "CharacterAnchor";
inline constexpr std::string_view kSongListCharacterArea = "CharacterArea";
// The tab labels by tab index (0 all, 1 easy, 2 normal, 3 hard, 4 CAT, 5 own songs, 6 unlocked,
// 7 hot); under each label the toggle, and the seasonal art beside it.
inline constexpr std::string_view kSongListTabLabels[8] = {"TabAll", "TabEasy", "TabNormal", "TabHard",
                                                           "TabCat", "TabOwn",  "TabUnlocked", "TabHot"};
inline constexpr std::string_view kSongListTabToggle = "Toggle";
inline constexpr std::string_view kSongListTabCatIcon = "Icon";
inline constexpr std::string_view kSongListTabArtNormal = "ArtNormal";
inline constexpr std::string_view kSongListTabArtHalloween = "ArtHalloween";

// ---- Song list window: texts ----
inline constexpr std::string_view kEventSongListPage = "songlist_page";
inline constexpr std::string_view kNativePlacementSongList = "songlist_tab";
inline constexpr std::string_view kLogTabNativeAd = "[songs] tab native advert, restoring: ";

// ---- Song cards ----
// The star badge: the stars earned on the song.
inline constexpr std::string_view kStarText = "x{0}";
inline constexpr std::string_view kCountdownPad = "0";
inline constexpr std::string_view kCountdownSeparator = ":";
inline constexpr std::string_view kEmptyLabel = "";
inline constexpr std::string_view kEmptyUnlockHint = "";
inline constexpr std::string_view kKeyCornerEasy = "song_mark_easy";
inline constexpr std::string_view kKeyCornerHard = "song_mark_hard";
inline constexpr std::string_view kKeyCornerExpert = "song_mark_expert";
inline constexpr std::string_view kKeyCornerChallenge = "song_mark_challenge";
inline constexpr std::string_view kKeyUnlockHint = "song_unlock_hint";
// The unlock kinds a level start reports, one per card path.
inline constexpr std::string_view kUnlockKindPlay = "play";
inline constexpr std::string_view kUnlockKindTicket = "ticket";
inline constexpr std::string_view kUnlockKindAdvert = "advert";
inline constexpr std::string_view kUnlockKindDiamond = "diamond";
// The advert's position and where it was asked for.
inline constexpr std::string_view kAdPosSongCard = "song_card_unlock";
inline constexpr std::string_view kAdWhereSongList = "songlist";
inline constexpr std::string_view kAdWhereSettlement = "settlement";
inline constexpr std::string_view kAdWhereLevelUp = "levelup";
inline constexpr std::string_view kEventFreeSongWndPlay = "freesong_wnd_play";
inline constexpr std::string_view kEventDailyFreePlay = "daily_free_play";
inline constexpr std::string_view kLogStarPosOutside = "[songs] no star position for ";
inline constexpr std::string_view kErrBadUnlockNum = "[songs] diamond price is not a count: song {0} ({1})";

// ---- Song search (the search window and the categories window's search mode) ----
inline constexpr std::string_view kSearchDefaultText = "";
inline constexpr std::string_view kSearchField = "SearchField";
inline constexpr std::string_view kSearchResults = "ResultScroll";
inline constexpr std::string_view kSearchClear = "ClearBtn";
inline constexpr std::string_view kSearchClose = "CloseBtn";

// ---- Character tab and unlock panel ----
inline constexpr std::string_view kAdPosHumanTab = "human_tab_man";
inline constexpr std::string_view kAdPosHumanUnlockPanel = "human_unlock_panel";
inline constexpr std::string_view kAdWhereCharacter = "character";
// The seven float properties of the unlock panel's head material, in the order of its looks.
inline constexpr std::string_view kHeadProperties[7] = {"_EyeOffsetX", "_EyeOffsetY", "_EyeOpen", "_LidSharpness",
                                                        "_PupilScale", "_BlinkMix",   "_LashLength"};

// ---- Song categories window ----
inline constexpr std::string_view kTypeContainer = "CategoryScroll";
inline constexpr std::string_view kTypeSecondPanel = "SecondPanel";
inline constexpr std::string_view kUnlockKindNone = "";
inline constexpr std::string_view kTypeCountOpen = " (";
inline constexpr std::string_view kTypeCountClose = ")";
inline constexpr std::string_view kTypeFavoritesTitle = "Favorites";
inline constexpr std::string_view kTypeUnlockedTitle = "Unlocked";
inline constexpr std::string_view kTypeUnlockedSecondTitle = "Unlocked Songs";
// Per genre button, in the panel's order: the key a song's Genres cell holds, and the title key
// (shown unlocalised where no language has it).
struct GenreKeys {
    std::string_view key;
    std::string_view titleKey;
};
inline constexpr GenreKeys kGenres[9] = {{"DANCE", "DANCE"}, {"DJ", "DJ"},       {"EDM", "EDM"},
                                         {"HIP", "HIP HOP"}, {"LATIN", "LATIN"}, {"POP", "POP"},
                                         {"RNB", "R&B"},     {"ROCK", "ROCK"},   {"WORLD", "WORLD MUSIC"}};
// Mode titles by Hard: 0 easy, 1 hard, 2 expert, 3 challenge.
inline constexpr std::string_view kModeTitles[4] = {"EASY", "HARD", "EXPERT", "CHALLENGE"};

// ---- Challenge card ----
inline constexpr std::string_view kEventChallengeCardShow = "challenge_card_show";
inline constexpr std::string_view kEventChallengeCardPlay = "challenge_card_play";
inline constexpr std::string_view kEventKeySongId = "song_id";
inline constexpr std::string_view kEventKeySongName = "song_name";
inline constexpr std::string_view kKeyChallengeLeftTime = "challenge_refresh";
inline constexpr std::string_view kChallengeOffline = "--";
inline constexpr std::string_view kChallengeZeroScore = "0";
inline constexpr std::string_view kChallengeDanceLabel = "DANCE";

}  // namespace screens::str
