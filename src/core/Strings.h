/*
 * Holds fixed texts as compile-time string views, one object per name for the whole program, so
 * passing one around copies no characters. Some are complete, some are fragments whose own blanks
 * separate them from a joined value, and some are patterns with numbered slots such as {0} for a
 * formatter. PermissionHelper shows the use of the last two: it builds a std::string from a
 * fragment before joining, and hands a pattern to engine::Format. Where one text repeats part of
 * another, nothing ties them together, so both must be changed.
 */
#pragma once
// src/core/Strings.h — the game's string table: every fixed text the game chooses for itself.
//
// Message names, saved-setting keys, resource paths, object names, log texts and service
// identifiers live here and nowhere else, so a key is never spelt two ways and a log line can be
// found by its text. Texts that the game's rules fix letter for letter (the logger's prefixes,
// the message names of EventNames) are kept in their own classes.
//
// Sections:
//   [Foundation]   singletons, bus, timers, tuning, small behaviours, helpers
//   [Constants]    AppConst and GameConst texts
//   [Files]        path and bundle texts of FileUtil
//   [Utilities]    GameUtils: regions, time texts, the song entry
//   [Images]       ImageSetter
//   [Vibration]    VibrationService
//   [Services]     texts of the neighbouring services (facade, windows, analytics)
//   [Shaders]      the game's shader names and property names (GameShaders.h)

#include <string_view>

namespace core::str {

using namespace std::string_view_literals;

// ---- [Foundation] ---------------------------------------------------------------------------

// Singleton bases.
inline constexpr std::string_view kSingletonObjectSuffix = " (Singleton)";
// Three pieces that frame a class name and an object name: for ScoreManager on Root they read
// "[core] singleton ScoreManager created on 'Root', kept across scene loads". The blanks and
// quotes belong to the pieces, so the names are joined bare.
inline constexpr std::string_view kSingletonCreated = "[core] singleton ";
inline constexpr std::string_view kSingletonCreatedOn = " created on '";
inline constexpr std::string_view kSingletonCreatedEnd = "', kept across scene loads";
inline constexpr std::string_view kSingletonFound = "[core] singleton found on ";
inline constexpr std::string_view kSingletonDuplicate = "[core] duplicate singleton ";
inline constexpr std::string_view kSingletonDuplicateEnd = " destroyed: another one is registered";

// Message bus. The everyone filter admits every recipient.
inline constexpr std::string_view kEveryoneFilter = "";
inline constexpr std::string_view kMessageDispatcherObject = "MessageDispatcher";
// The message type goes straight after the final blank. As the bus drops a message without
// listeners, this line is the hint that a type was misspelt or its listener not yet registered.
inline constexpr std::string_view kNoListener = "[bus] no listener for message: ";
inline constexpr std::string_view kHandlerFailed = "[bus] handler failed for message {0}: {1}";

// Timers.
inline constexpr std::string_view kTimedActionFailed = "[timer] timed action failed: {0}";
inline constexpr std::string_view kDailyRefreshFailed = "[timer] daily refresh failed: {0}";

// Tuning: saved-setting keys and the default hit sound.
inline constexpr std::string_view kKeyColorRingEmission = "tuning.colorRingEmissionRate";
// The text is the name a value is saved under, not the constant's own name. Renaming a constant
// leaves saved data alone, while changing its text leaves the old value behind under the old key,
// and the setting then reads as never saved.
inline constexpr std::string_view kKeyFpsMin = "tuning.fpsMin";
inline constexpr std::string_view kKeyBloomPasses = "tuning.bloomPasses";
inline constexpr std::string_view kKeyBloom = "tuning.bloom";
inline constexpr std::string_view kKeyShowFps = "tuning.showFps";
inline constexpr std::string_view kKeyCheatInGame = "tuning.cheatInGame";
inline constexpr std::string_view kKeyRemoveAD = "tuning.removeAD";
inline constexpr std::string_view kKeyDeveloperMode = "developer.mode";
inline constexpr std::string_view kDeveloperModeRefused = "[developer] the developer setting cannot be switched on in a shipped build";
inline constexpr std::string_view kDefaultHitSound = "hit_default";

// Frame-rate counter.
inline constexpr std::string_view kFpsLabel = "FPS: ";
inline constexpr std::string_view kFpsPattern = "{0:F1}";

// Configuration, permissions, merged meshes.
inline constexpr std::string_view kConfigJsonPath = "Config/GameConfig";
inline constexpr std::string_view kConfigJsonMissing = "[config] configuration text unreadable, no value for key: ";
// LogTagged in PermissionHelper puts this before each line, so the permission texts below must not
// carry the tag themselves.
inline constexpr std::string_view kPermissionTag = "[permission] ";
inline constexpr std::string_view kPermissionReadAudio = "permission.read_media_audio";
inline constexpr std::string_view kPermissionReadStorage = "permission.read_external_storage";
inline constexpr std::string_view kPermissionWriteStorage = "permission.write_external_storage";
// {0} is the place in PermissionHelper::Permissions() counted from 1, so the audio permission at
// index 0 is logged as "permission 1 granted: ...". Reordering that list changes what the numbers
// in a log mean.
inline constexpr std::string_view kPermissionCheckPattern = "permission {0} granted: {1}";
inline constexpr std::string_view kPermissionGranted = "granted: ";
// Followed by the kind of answer and not by the permission, unlike kPermissionGranted: a refusal
// reads "[permission] not granted, answer: Denied".
inline constexpr std::string_view kPermissionRefused = "not granted, answer: ";
inline constexpr std::string_view kPermissionTaskFailed = "request failed: ";
inline constexpr std::string_view kMergedRootName = "MergedMeshes";
inline constexpr std::string_view kMergeNoParent = "[mesh] MergeMesh without a parent object";
inline constexpr std::string_view kMergeNoMaterial = "[mesh] renderer without a material skipped: ";

// ---- [Constants] ----------------------------------------------------------------------------

inline constexpr std::string_view kAssetDirname = "AssetBundles";
inline constexpr std::string_view kResTables = "Tables";
inline constexpr std::string_view kResVer = "1.0.0";
inline constexpr std::string_view kResGroup = "main";
inline constexpr std::string_view kResGroup1 = "extra";
inline constexpr std::string_view kUIFontPath = "Fonts/UIFont";
inline constexpr std::string_view kFileVersionPattern = "version_{0}.txt";

inline constexpr std::string_view kMergerSurface = "MergedSurface";
// The icon paths end in a slash and take a name directly, "Icons/Actors/" and "a" giving
// "Icons/Actors/a". kSwordFolderName and kSkateFolderName have no final slash, so a name joined to
// them needs one added.
inline constexpr std::string_view kActorIconPath = "Icons/Actors/";
inline constexpr std::string_view kSwordIconPath = "Icons/Swords/";
inline constexpr std::string_view kClothIconPath = "Icons/Cloths/";
inline constexpr std::string_view kSkateIconPath = "Icons/Skates/";
inline constexpr std::string_view kSwordFolderName = "Models/Swords";
inline constexpr std::string_view kSkateFolderName = "Models/Skates";
// Escapes keep this line plain ASCII. The four letters stand in reading order, first letter first,
// and the text renderer lays them out from right to left. In UTF-8 each takes two bytes, so size()
// gives 8 and not 4.
inline constexpr std::string_view kNeedPassTextArb = "\u0627\u062C\u062A\u0632";
inline constexpr std::string_view kFirstOpenSystemTime = "game.firstOpenSystemTime";
inline constexpr std::string_view kSoundSettlementStar = "settlement_star";
inline constexpr std::string_view kSoundTapMainMenu = "tap_main_menu";
inline constexpr std::string_view kSoundPackage = "package";
inline constexpr std::string_view kSoundShield = "shield";
inline constexpr std::string_view kSoundAddDiamond = "add_diamond";
inline constexpr std::string_view kSoundAddDiamond2 = "add_diamond_2";
inline constexpr std::string_view kSoundLevelup = "levelup";
inline constexpr std::string_view kSoundOpenCardReward = "open_card_reward";
inline constexpr std::string_view kSoundGetEachCard = "get_each_card";
inline constexpr std::string_view kSoundFeverStart = "fever_start";
inline constexpr std::string_view kSoundReviveCount = "revive_count";
inline constexpr std::string_view kSoundChangeSkin = "change_skin";
inline constexpr std::string_view kSoundCheer = "cheer";
inline constexpr std::string_view kSoundSettlementFailed = "settlement_failed";
inline constexpr std::string_view kSoundPop = "pop";
inline constexpr std::string_view kSoundCollect = "collect";
// The looping clip of the audio delay calibration.
inline constexpr std::string_view kCalibrationClip = "calibration_loop";
inline constexpr std::string_view kDailyLimitTimeFreeIsStart = "daily.limitTimeFreeIsStart";
inline constexpr std::string_view kDailyUsedLimitTimeFree = "daily.usedLimitTimeFree";
inline constexpr std::string_view kDailyEnterPrepareWndCount = "daily.enterPrepareWndCount";
inline constexpr std::string_view kDailyShowAdCount = "daily.showAdCount";
inline constexpr std::string_view kDailyADGetSongCount = "daily.adGetSongCount";
// The banner unit's setting and its desktop placeholder.
inline constexpr std::string_view kSettingBannerUnit = "ads.slot.banner";
inline constexpr std::string_view kPlaceholderBannerUnit = "desktop-banner-slot";
inline constexpr std::string_view kPrefabIngameHud = "Prefabs/UI/IngameWnd";
inline constexpr std::string_view kSafeAreaName = "SafeArea";
// kErrNoUICamera spells this name out again, so a new camera name has to be entered in both or the
// log names the wrong object.
inline constexpr std::string_view kUICameraName = "UICamera";
inline constexpr std::string_view kErrNoUICamera = "[ui] interface camera not found: UICamera";
inline constexpr std::string_view kWarnSecondUIRoot = "[ui] a second interface root destroys itself: ";
inline constexpr std::string_view kLogUIRootReady = "[ui] interface root registered its layers";
inline constexpr std::string_view kErrNoLayer = "[ui] no layer object for layer ";
inline constexpr std::string_view kKeyGameSpeed = "game.speed";
inline constexpr std::string_view kKeyRoateRate = "game.rotateRate";
inline constexpr std::string_view kClothFolderModel = "Models/Cloths/Model";
inline constexpr std::string_view kClothFolderMaterial = "Models/Cloths/Material";

// ---- [Files] --------------------------------------------------------------------------------

inline constexpr std::string_view kBundleFolder = "AssetBundles";
inline constexpr std::string_view kEngineSeparator = "/";
inline constexpr std::string_view kSystemSeparator = "\\";
inline constexpr std::string_view kLocalFileUrlPrefix = "file://";
inline constexpr std::string_view kPackageRoot = "Assets/Package/";
// The same text as kPackageRoot but a constant of its own: moving the package folder means
// changing both.
inline constexpr std::string_view kAssetsPrefix = "Assets/Package/";
inline constexpr std::string_view kAllFilesPattern = "*";
inline constexpr std::string_view kFolderPattern = "*";
// This and the separator below each come with the text that takes their place. Both replacements
// are an underscore, so once both are applied "a b" and "a.b" end up as the same name "a_b", and
// bundle names must differ in more than these characters.
inline constexpr std::string_view kBundleCleanup = " ";
inline constexpr std::string_view kBundleCleanupReplacement = "_";
inline constexpr std::string_view kBundleNameSeparator = ".";
inline constexpr std::string_view kBundleNameSeparatorReplacement = "_";
inline constexpr std::string_view kAssetRootName = "Assets";
inline constexpr std::string_view kTempFileSuffix = ".tmp";
inline constexpr std::string_view kErrDeleteFile = "[file] cannot delete file: {0} ({1})";
inline constexpr std::string_view kErrDeleteDir = "[file] cannot delete folder: {0} ({1})";
inline constexpr std::string_view kErrClearDir = "[file] cannot clear folder: {0} ({1})";
inline constexpr std::string_view kErrWriteBytes = "[file] cannot write bytes: {0} ({1})";
inline constexpr std::string_view kErrWriteLines = "[file] cannot write lines: {0} ({1})";
inline constexpr std::string_view kErrWriteText = "[file] cannot write text: {0} ({1})";
inline constexpr std::string_view kErrReadBytes = "[file] cannot read bytes: {0} ({1})";
inline constexpr std::string_view kErrReadLines = "[file] cannot read lines: {0} ({1})";
inline constexpr std::string_view kErrReadText = "[file] cannot read text: {0} ({1})";
// Two paths come first here, which moves the reason from {1} to {2}. A call that fills
// kErrReadText cannot be pointed at this pattern without a third argument.
inline constexpr std::string_view kErrCopy = "[file] cannot copy: {0} to {1} ({2})";
inline constexpr std::string_view kErrRename = "[file] cannot rename: {0} to {1} ({2})";
inline constexpr std::string_view kErrNoPackageRoot = "[file] not a package path: ";
// The last slot suits the three short reasons that follow, as in "[file] path rejected: ../a under
// root (holds ..)". Path and folder are both given because a relative path can be judged only
// against the folder it starts from.
inline constexpr std::string_view kErrUnsafePath = "[file] path rejected: {0} under {1} ({2})";
inline constexpr std::string_view kUnsafeAbsolute = "absolute";
inline constexpr std::string_view kUnsafeParent = "holds ..";
inline constexpr std::string_view kUnsafeOutside = "leaves its folder";
inline constexpr std::string_view kMissingSource = "source missing";

// ---- [Utilities] ----------------------------------------------------------------------------

inline constexpr std::string_view kCodeRU = "RU";
inline constexpr std::string_view kCodeUS = "US";
inline constexpr std::string_view kCodeHK = "HK";
// The array takes its size from the list, so a code can be added without changing a count.
// string_view compares letter for letter, so a code that arrives as "hk" must be put in upper case
// before it can match. HK also stands alone as kCodeHK, and changing one leaves the other as it
// was.
inline constexpr std::string_view kRestrictedCodes[] = {"CN"sv, "HK"sv, "MO"sv, "TW"sv};
// Five letters long, like kOtherRegion, so neither can be mistaken for a two-letter country code
// when it is kept in the same string.
inline constexpr std::string_view kNoSimCode = "NOSIM";
inline constexpr std::string_view kOtherRegion = "OTHER";
// Han ideographs; Japanese kana; Hangul syllables and letters (UTF-8 byte ranges).
inline constexpr std::string_view kEastAsiaPatternHan = "[\u4E00-\u9FFF\u3400-\u4DBF]";
// U+3040 to U+309F is hiragana and U+30A0 to U+30FF katakana. Kanji are Han ideographs, so
// Japanese text written in kanji alone falls in the Han ranges and not in these.
inline constexpr std::string_view kEastAsiaPatternKana = "[\u3040-\u309F\u30A0-\u30FF]";
// U+AC00 to U+D7AF covers whole syllables, U+1100 to U+11FF the single letters that decomposed
// text builds them from, so both stored forms of Korean are covered.
inline constexpr std::string_view kEastAsiaPatternHangul = "[\uAC00-\uD7AF\u1100-\u11FF]";
inline constexpr std::string_view kLogCountryCodes = "[region] ip: {0}, sim: {1}, phone: {2}";
inline constexpr std::string_view kLogSimChosen = "[region] sim code chosen: ";
inline constexpr std::string_view kLogDeviceLevel = "[device] level {0}: {1} MB, {2} GB";
inline constexpr std::string_view kKeyDeviceLevel = "device.level";
inline constexpr std::string_view kTimeSeparator = ":";
// For times below a minute: 7 seconds, padded to "07" by kTimeNumberFormat, becomes "00:07", as
// wide as kTimeDefault. The colon is written out here and in kTimeDefault, so a new kTimeSeparator
// has to be repeated in both.
inline constexpr std::string_view kSecondsOnlyPrefix = "00:";
inline constexpr std::string_view kTimeNumberFormat = "{0:D2}";
inline constexpr std::string_view kTimeDefault = "00:00";
inline constexpr std::string_view kGameSceneName = "Game";
// Templates of the level controller: the normal level and the settings trial.
inline constexpr std::string_view kGamerTemplatePath = "Prefabs/Level/Gamer";
inline constexpr std::string_view kSettingGamerTemplatePath = "Prefabs/Level/SettingGamer";
inline constexpr std::string_view kLogLevelTemplateMissing = "[app] level controller template missing, a bare one stands in: ";
inline constexpr std::string_view kLoadingOffsetProperty = "_Offset";
inline constexpr std::string_view kLoadingFlipProperty = "_Flip";
// The offset from the interface camera to an image (MaterialCameraOffset writes it, w = 1).
inline constexpr std::string_view kPropCameraOffset = "_CameraOffset";
inline constexpr std::string_view kPlayParamPage = "page_song";
inline constexpr std::string_view kPlayParamAction = "action";
inline constexpr std::string_view kPlayParamUnlock = "unlock_type";
// "page_song" and "unlock_type" hold this character themselves, so a text joined with it cannot be
// split back into its parts at the underscores.
inline constexpr std::string_view kPlayParamSeparator = "_";
inline constexpr std::string_view kPlayParamActionValue = "play";
inline constexpr std::string_view kLogActiveWindow = "[game] play from window: ";
inline constexpr std::string_view kErrNoSong = "[game] EnterGame without a song";
inline constexpr std::string_view kErrNoTaskRunner = "[game] EnterGame without a task runner: the level is not entered";
// The upper bound is the width of the range: with min 2 and max 5, n may be 0 to 3.
inline constexpr std::string_view kErrGetRandom = "[game] GetRandom({0}, {1}, {2}): n must be within 0 and max - min";

// ---- [Images] -------------------------------------------------------------------------------

inline constexpr std::string_view kImagePrefix = "Prefabs/Sprites/";
inline constexpr std::string_view kImageFallbackName = "Fallback";
// Equals kImagePrefix followed by kImageFallbackName, written out in full. A change to either has
// to be repeated here, or this key no longer matches the path joined from the two.
inline constexpr std::string_view kImageFallbackCacheKey = "Prefabs/Sprites/Fallback";
inline constexpr std::string_view kErrNoFallback = "[image] no sprite and no fallback for: ";
// The two sprite sets (SpriteScale).
inline constexpr std::string_view kSpriteRoot = "Sprites/";
// Starts with the text of kSpriteRoot, which is why SpriteScale::PathFor tests for both. The final
// slashes matter: PathFor cuts the 8 characters of kSpriteRoot off the path and puts this text
// before the rest, so "Sprites/ui/a" becomes "Sprites/Half/ui/a".
inline constexpr std::string_view kSpriteHalfRoot = "Sprites/Half/";

// ---- [Vibration] ----------------------------------------------------------------------------

inline constexpr std::string_view kVibrationObject = "VibrationBehaviour";

// ---- [Services] -----------------------------------------------------------------------------

inline constexpr std::string_view kMsgUpdateResourceBar = "UpdateResourceBar";
// Sender and listener must use the same text for a message. If the two differ, the bus finds no
// listener for the type sent, logs kNoListener and drops the message, so both ends should name the
// constant.
inline constexpr std::string_view kMsgAttributionDataLoaded = "AttributionDataLoaded";
inline constexpr std::string_view kLogLoadScene = "[scene] load: ";
inline constexpr std::string_view kLogStartUpdate = "[startup] resource update starts after {0} ms";
inline constexpr std::string_view kLogUpdateFinish = "[startup] resource update finished after {0} ms";
inline constexpr std::string_view kStartUpSceneName = "StartUp";
inline constexpr std::string_view kHomeSceneName = "Home";
inline constexpr std::string_view kErrWindowTemplate = "[ui] window template missing: ";
inline constexpr std::string_view kPrefabSearchWnd = "Prefabs/UI/SearchWnd";
inline constexpr std::string_view kPrefabLoadingWnd = "Prefabs/UI/LoadingWnd";
inline constexpr std::string_view kPrefabSongListWnd = "Prefabs/UI/SongListWnd";
inline constexpr std::string_view kSoundFolder = "Sounds/";
// No slash at the end: what is joined on becomes part of the name, so "2" gives
// "Prefabs/Effects/FlyIcon2" and not an entry in a folder.
inline constexpr std::string_view kFlyIconPrefix = "Prefabs/Effects/FlyIcon";
inline constexpr std::string_view kAnalyticReturningUser = "returning_user";
inline constexpr std::string_view kAnalyticPage = "page";
inline constexpr std::string_view kLogAnalyticEvent = "[analytics] event: ";

// ---- [Shaders] -------------------------------------------------------------------------------
// The GLSL of each shader (GameShaders.cpp) spells its property names the same way.
inline constexpr std::string_view kShaderScenery = "Game/Scenery";
inline constexpr std::string_view kShaderSurface = "Game/Surface";
inline constexpr std::string_view kShaderUvMover = "Game/UvMover";
inline constexpr std::string_view kShaderPaletteTint = "Game/PaletteTint";
inline constexpr std::string_view kShaderSwordTint = "Game/SwordTint";
inline constexpr std::string_view kShaderUiGradient = "Game/UIGradient";
inline constexpr std::string_view kShaderUiGrey = "Game/UIGrey";
inline constexpr std::string_view kShaderUiVerticalClip = "Game/UIVerticalClip";
inline constexpr std::string_view kShaderLoadingBlend = "Game/LoadingBlend";
inline constexpr std::string_view kShaderUiCameraOffset = "Game/UICameraOffset";
// GLSL names are case-sensitive, so a property text must match the shader's spelling down to the
// capitals: "_maintex" would be a different property.
inline constexpr std::string_view kPropMainTex = "_MainTex";
inline constexpr std::string_view kPropTopClip = "_TopClip";
inline constexpr std::string_view kPropBottomClip = "_BottomClip";
inline constexpr std::string_view kPropColor = "_Color";
// Not the same property as "_ColorTop" further down: only the word order differs, and a value set
// under one name does not reach the other. The same goes for "_BottomColor" and "_ColorBottom".
inline constexpr std::string_view kPropTopColor = "_TopColor";
inline constexpr std::string_view kPropBottomColor = "_BottomColor";
inline constexpr std::string_view kPropHeight = "_Height";
inline constexpr std::string_view kPropPlayerPos = "_PlayerPos";
inline constexpr std::string_view kPropSpeed = "_Speed";
inline constexpr std::string_view kPropFromColor = "_FromColor";
inline constexpr std::string_view kPropToColor = "_ToColor";
inline constexpr std::string_view kPropBlend = "_Blend";
inline constexpr std::string_view kPropEmissionColor = "_EmissionColor";
inline constexpr std::string_view kPropColorTop = "_ColorTop";
inline constexpr std::string_view kPropColorMiddle = "_ColorMiddle";
inline constexpr std::string_view kPropColorBottom = "_ColorBottom";
inline constexpr std::string_view kPropBlendTex = "_BlendTex";
// The characters', boards' and scenery's own looks (the model tool's materials name them).
inline constexpr std::string_view kShaderToon = "Game/Toon";
// Materials already made keep the shader name they were given, so changing a text here cuts them
// off until they are made again with the new one.
inline constexpr std::string_view kShaderHead = "Game/Head";
inline constexpr std::string_view kShaderReflection = "Game/Reflection";
inline constexpr std::string_view kShaderModifyColor = "Game/ModifyColor";
inline constexpr std::string_view kShaderSwordGlow = "Game/SwordGlow";
inline constexpr std::string_view kPropShadeColor = "_ShadeColor";
inline constexpr std::string_view kPropRimColor = "_RimColor";
inline constexpr std::string_view kPropRimPower = "_RimPower";
inline constexpr std::string_view kPropRimStrength = "_RimStrength";
inline constexpr std::string_view kPropBrightness = "_Brightness";
inline constexpr std::string_view kPropSaturation = "_Saturation";
inline constexpr std::string_view kPropBlush = "_Blush";
inline constexpr std::string_view kPropShadeStrength = "_ShadeStrength";
inline constexpr std::string_view kPropLightTilt = "_LightTilt";
inline constexpr std::string_view kPropReflectionTex = "_ReflectionTex";
inline constexpr std::string_view kPropReflectivity = "_Reflectivity";
inline constexpr std::string_view kPropPaletteTex = "_PaletteTex";
inline constexpr std::string_view kPropPaletteIndex = "_PaletteIndex";
inline constexpr std::string_view kPropTintColor = "_TintColor";

}  // namespace core::str
