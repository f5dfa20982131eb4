#pragma once
// src/gameplay/rings/RingStrings.h — the fixed texts of the rings: configuration keys, material
// property names, part and object names, and log lines.
//
// Sections:
//   [Config]     configuration keys of the ring radii
//   [Materials]  property names the ring code writes
//   [Objects]    part objects, skills, object names and tags
//   [Log]        log lines

#include <string_view>

namespace gameplay::rings::str {

// ---- [Config] ---------------------------------------------------------------------------------

inline constexpr std::string_view kInnerRadiusKey = "RingInnerRadius";
inline constexpr std::string_view kOuterRadiusKey = "RingOuterRadius";

// ---- [Materials] ------------------------------------------------------------------------------

// The ring look's main texture and tint (the built-in Ring shader's names).
inline constexpr std::string_view kMainTexProperty = "_MainTex";
inline constexpr std::string_view kMainColorProperty = "_Color";
// The player's world position handed to the surface strips' material.
inline constexpr std::string_view kPlayerPosProperty = "_PlayerPos";
// Shader of the ring materials made in code when no template gives one.
inline constexpr std::string_view kRingShader = "Ring";

// ---- [Objects] --------------------------------------------------------------------------------

// The sword skill that widens every perfect band by a tenth.
inline constexpr std::string_view kPerfectWideningSkill = "PerfectArea";
// The part object a colour-switch ring always shows.
inline constexpr std::string_view kColorSwitchPartName = "ColorSwitch";
inline constexpr std::string_view kSliceRootName = "RingSlices";
inline constexpr std::string_view kSliceHomeName = "RingSliceHome";
inline constexpr std::string_view kSliceName = "RingSlice";
inline constexpr std::string_view kSlicedBackName = "SlicedBack";

// ---- [Log] ------------------------------------------------------------------------------------

inline constexpr std::string_view kRadiusUnusable =
    "[rings] ring radius not a number in the configuration: {0} (0.58 and 1 kept)";
inline constexpr std::string_view kSwingSpeedZero =
    "[rings] swing ring without a rotate speed: point {0} (the arc stands still)";
inline constexpr std::string_view kFlexSpeedZero =
    "[rings] flex ring without a flex speed: point {0} (the arc stands still)";
inline constexpr std::string_view kSegmentsClamped =
    "[rings] ring width out of range: point {0} width {1} (clamped to the widest the ring allows)";
inline constexpr std::string_view kSlicerStart = "[rings] plane slicer test cut, pi = {0}";
inline constexpr std::string_view kSlicerNoCap =
    "[rings] plane slicer: the plane crosses fewer than two edges of {0} (mesh left whole)";
inline constexpr std::string_view kCombineBoneMissing =
    "[rings] cloth combining: bone {0} not found under {1} (the root stands in)";
inline constexpr std::string_view kCombinePrefix = "[rings] cloth combined in ";
inline constexpr std::string_view kCombineSuffix = " ms";

}  // namespace gameplay::rings::str
