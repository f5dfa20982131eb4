#pragma once
// src/gameplay/GameplayStrings.h — the fixed texts of level play: note-table markers, object
// names, resource paths, configuration keys and log lines.
//
// Sections:
//   [Note tables]  cell separator, part-object markers, log texts of the build
//   [Level]        object names, templates, configuration keys
//   [Audio]        music player texts

#include <array>
#include <cstddef>
#include <string_view>

namespace gameplay::str {

// ---- [Note tables] --------------------------------------------------------------------------

// The note table's cell separator (the shared text-table format cuts cells at tabs).
inline constexpr std::string_view kCellSeparator = "\t";
// Separator of RingData::ToString.
inline constexpr std::string_view kRingDataSeparator = ", ";
// Action tokens: the star token adds the star part; a token with the part prefix names a part
// object after the prefix ("part:Gem" adds "Gem"); "part:" alone names nothing.
inline constexpr std::string_view kActionStarToken = "star";
inline constexpr std::string_view kStarPartName = "Star";
inline constexpr std::string_view kActionPartMarker = "part:";
inline constexpr std::string_view kActionPartReplacement = "";
inline constexpr std::string_view kActionPartNone = "";
inline constexpr std::string_view kActionSeparator = "|";
inline constexpr std::string_view kRotateInfoSegmentSeparator = ";";
inline constexpr std::string_view kRotateInfoValueSeparator = "|";

// Ring objects are named "<point>_<row>".
inline constexpr std::string_view kRingNameSeparator = "_";
inline constexpr std::string_view kNoRingTemplate = "[level] no ring kind for the row, built as an empty ring: ";
// {0} the row's time (s), {1} how many segments were skipped, {2} the head of the first.
inline constexpr std::string_view kBadRotateInfo =
    "[level] surface segments skipped, numbers do not read: row at {0} s ({1} segments, first '{2}')";
inline constexpr std::size_t kMaxSurfaceSegments = 64;
// The guide-arrow token names the arrow part object.
inline constexpr std::string_view kGuideArrowToken = "part:Arrow";
inline constexpr std::string_view kNoteTableMissing = "[level] note table not found: ";
inline constexpr std::string_view kNoteTableEmpty = "[level] note table holds no playable rows: ";
// Bounds of a note table from outside. No song runs near half an hour (own songs included), and
// the longest shipped table has a few hundred rows: a row timed later is skipped, and a table of
// more rows is refused before a single ring object is made for it.
inline constexpr float kMaxNoteTimeMs = 30.0f * 60.0f * 1000.0f;
inline constexpr std::size_t kMaxNoteRows = 5000;
// {0} table, {1} line of the table, {2} why, {3} the time as read (ms).
inline constexpr std::string_view kNoteRowSkipped = "[level] note row skipped: {0} line {1} ({2}: {3})";
inline constexpr std::string_view kNoteRowBadTime = "time is not a number from 0 to the longest song";
inline constexpr std::string_view kNoteRowOutOfOrder = "time is before the point before it";
// {0} table, {1} how many more rows were skipped without a line of their own.
inline constexpr std::string_view kNoteRowsMoreSkipped = "[level] note rows skipped: {0} ({1} more)";
// {0} table, {1} its rows, {2} the most a table may hold.
inline constexpr std::string_view kNoteTableTooLong = "[level] note table refused: {0} ({1} rows, at most {2})";
inline constexpr std::size_t kMaxNoteRowWarnings = 8;
// Rings of a level, supply copies included (a row may make up to 37).
inline constexpr std::size_t kMaxLevelRings = 2 * kMaxNoteRows;
// {0} table, {1} its rings, {2} the most a level may make.
inline constexpr std::string_view kNoteTableTooManyRings = "[level] note table refused: {0} ({1} rings, at most {2})";
// {0} table, {1} frames stepped.
inline constexpr std::string_view kAutoplayNoEnd = "[autoplay] level did not end: {0} (stopped after {1} frames)";
inline constexpr std::string_view kDefaultNoteTable = "Note_Default";

// ---- [Level] --------------------------------------------------------------------------------

inline constexpr std::string_view kRingsParentName = "RingsParent";
inline constexpr std::string_view kRingTemplatePath = "Prefabs/Level/Ring";
inline constexpr std::string_view kNormalCamTemplatePath = "Prefabs/Level/NormalVCam";
inline constexpr std::string_view kSpeedCamTemplatePath = "Prefabs/Level/SpeedVCam";
inline constexpr std::string_view kRingMaterialPrefix = "Materials/Ring";
inline constexpr std::string_view kCutMaterialPath = "Materials/RingCut";
inline constexpr std::string_view kDiamondMeshPath = "Prefabs/Level/DiamondMesh";
inline constexpr std::string_view kEffectPrefix = "Prefabs/Effects/Explode";
inline constexpr std::string_view kFeverAirEffectPath = "Prefabs/Effects/FeverAir";
inline constexpr std::string_view kDiamondExplodePath = "Prefabs/Effects/DiamondExplode";
inline constexpr std::string_view kFailEffectPath = "Prefabs/Effects/FailEffect";
inline constexpr std::string_view kFarClipScene = "Universe";
inline constexpr std::string_view kCfgLongGapTime = "longGapTime";
inline constexpr std::string_view kCfgNormalHitChance = "normalHitChance";
inline constexpr std::string_view kCfgRotateBackDuration = "camRotateBackDuration";
inline constexpr std::string_view kCfgMoveBackDuration = "camMoveBackDuration";
inline constexpr std::string_view kCfgLineCircleSpeed = "lineCircleSpeed";
inline constexpr std::string_view kCfgLineCircleFastSpeed = "lineCircleFastSpeed";
inline constexpr std::string_view kCfgLineCircleInterval = "lineCircleInterval";
inline constexpr std::string_view kCfgLineCircleFastInterval = "lineCircleFastInterval";
// Scene tokens of a point's Action (scenery, universe segment, size, light switch, second switch).
inline constexpr std::string_view kSceneryMarker = "scenery:";
inline constexpr std::string_view kUniverseMarker = "universe:";
inline constexpr std::string_view kSizeMarker = "size:";
inline constexpr std::string_view kLightSwitchMarker = "light:";
inline constexpr std::string_view kSecondSwitchMarker = "switch2:";
inline constexpr std::string_view kSceneMarkerReplacement = "";
inline constexpr std::string_view kOpenText = "1";
inline constexpr std::string_view kSceneryTemplate = "Scenery";
inline constexpr std::string_view kUniverseTemplate = "Universe";
inline constexpr std::string_view kLightObjectsName = "LightObjs";
inline constexpr std::string_view kSecondSwitchName = "SwitchObj";
inline constexpr std::string_view kUniverseFollowPath = "Prefabs/Level/UniverseFollow";
inline constexpr std::string_view kBadSceneToken = "[level] scene token skipped, its number does not read: ";
inline constexpr std::string_view kLineCircleName = "LineCircle";
inline constexpr std::string_view kLineCircleFastName = "LineCircleFast";
// Camera image effects.
inline constexpr std::string_view kBloomShader = "Hidden/Bloom";
inline constexpr std::string_view kBloomBlurAmount = "_BlurAmount";
inline constexpr std::string_view kBloomColor = "_BloomColor";
inline constexpr std::string_view kBloomAmount = "_BloomAmount";
inline constexpr std::string_view kBloomThreshold = "_BloomThreshold";
inline constexpr std::string_view kBloomTexture = "_BloomTex";
inline constexpr std::string_view kGlobalColorCopy = "_CameraColorCopy";
inline constexpr std::string_view kGlobalDepthCopy = "_CameraDepthCopy";
inline constexpr std::string_view kColorTargetName = "CameraColor";
inline constexpr std::string_view kDepthTargetName = "CameraDepth";
inline constexpr std::string_view kColorCopyName = "CameraColorCopy";
inline constexpr std::string_view kDepthCopyName = "CameraDepthCopy";
inline constexpr std::string_view kCopyColorBuffer = "Copy colour";
inline constexpr std::string_view kCopyDepthBuffer = "Copy depth";
inline constexpr std::string_view kPresentBuffer = "Present";
inline constexpr std::string_view kPassThroughTag = "PassThrough";
inline constexpr std::string_view kTunnelTextureProperty = "_MainTex";
inline constexpr std::string_view kColorProperty = "_Color";
inline constexpr std::string_view kCfgNotANumber = "[level] configuration value missing or not a number, default used: ";
inline constexpr std::string_view kAnalyticsParamFrom = "from";
inline constexpr std::string_view kAnalyticsFromLevel = "level";
inline constexpr std::string_view kAnalyticsParamSong = "song_id";
inline constexpr std::string_view kAnalyticsOwnSong = "own";
inline constexpr std::string_view kAnalyticsParamStars = "total_star";
inline constexpr std::string_view kAnalyticsParamScene = "scene";
inline constexpr std::string_view kPlacementGameOver = "game_over";

// ---- [Player] -------------------------------------------------------------------------------

// A ring's hit sound is this prefix followed by its SoundEff number.
inline constexpr std::string_view kHitSoundPrefix = "Hit";
inline constexpr std::string_view kHpLossPrefix = "-";
inline constexpr std::string_view kHpLossSuffix = " HP";
// Skill words of worn swords.
// Health-refresh message data: "HP/TotalHP".
inline constexpr std::string_view kHpSeparator = "/";
inline constexpr std::string_view kSkillKeepCombo = "KeepCombo";
inline constexpr std::string_view kSkillRevive = "Revive2";
// Animation parameters of the human character.
inline constexpr std::string_view kAnimAttackSpeed = "AttackSpeed";
inline constexpr std::string_view kAnimRollSpeed = "RollSpeed";

// ---- [Helpers] ------------------------------------------------------------------------------

inline constexpr std::string_view kEmojiDemoText = "Tap <sprite=smile> and <sprite=star> to see them move";
inline constexpr std::array<std::string_view, 6> kEmojiSprites = {"smile", "star", "heart", "fire", "crown", "note"};
inline constexpr std::string_view kExceptionTesterMessage = "[dev] exception tester: raised on purpose";

// ---- [Audio] --------------------------------------------------------------------------------

inline constexpr std::string_view kSoundMissing = "[audio] sound not found: ";

}  // namespace gameplay::str
