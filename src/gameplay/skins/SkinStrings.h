#pragma once
// src/gameplay/skins/SkinStrings.h — the fixed texts of the characters and skins: resource paths
// and separators of skin models and colour assets, material property names, object-name markers,
// configuration keys and log lines.
//
// Sections:
//   [Paths]    resource prefixes, folders and separators of skin models and colour assets
//   [Shaders]  material property and shader names the tints write
//   [Names]    object-name markers, saved keys, configuration keys, message and text keys
//   [Log]      log lines

#include <string_view>

namespace gameplay::skins::str {

// ---- [Paths] --------------------------------------------------------------------------------

// Built-in actor models: the prefix followed by the record's Model.
inline constexpr std::string_view kActorModelFolder = "Prefabs/Characters/";
// Built-in skin models: the prefix, the folder name, the separator and the Model.
inline constexpr std::string_view kSkinModelPrefix = "Prefabs/";
// The colour registry with its palette, one template for every place that makes it.
inline constexpr std::string_view kColorRegistryTemplate = "Prefabs/App/ModifyColorManager";
inline constexpr std::string_view kPathSeparator = "/";
// Built-in cloth materials: the prefix followed by the cloth's Model.
inline constexpr std::string_view kClothMaterialPrefix = "Materials/Cloths/";
// Colour assets: a skate's colour material is "<Model><separator><index>" in the asset store;
// a sword's colour texture is "<Model><separator><i>" there, and built in under
// "<prefix><texture id>/<i>" with the default "<prefix><texture id><default suffix>".
inline constexpr std::string_view kSkateColorSeparator = "_c";
inline constexpr std::string_view kSwordColorSeparator = "_c";
inline constexpr std::string_view kSwordTexturePrefix = "Textures/Swords/";
inline constexpr std::string_view kSwordDownloadedDefaultSuffix = "_default";
inline constexpr std::string_view kSwordBuiltinDefaultSuffix = "/default";

// ---- [Shaders] ------------------------------------------------------------------------------

inline constexpr std::string_view kTintTextureProperty = "_MainTex";
inline constexpr std::string_view kSwordColorTextureProperty = "_MainTex";
inline constexpr std::string_view kSword18TintProperty = "_TintColor";
// The fader works only on its palette shader: from-colour, to-colour and the blend between.
inline constexpr std::string_view kFaderShaderName = "Game/PaletteTint";
inline constexpr std::string_view kFaderFirstColor = "_FromColor";
inline constexpr std::string_view kFaderSecondColor = "_ToColor";
inline constexpr std::string_view kFaderBlend = "_Blend";

// ---- [Names] --------------------------------------------------------------------------------

// A board under a parent whose name holds this marker is a shop preview: no shop effect there.
inline constexpr std::string_view kShopPreviewMarker = "ShopPreview";
// Preview parents under which the fish board keeps its authored scale.
inline constexpr std::string_view kFishPreviewParentA = "SkatePreview";
inline constexpr std::string_view kFishPreviewParentB = "CardPreview";
// Remote configuration entry of the preview turning speed (degrees a second).
inline constexpr std::string_view kPreviewRotateSpeedKey = "preview_rotate_speed";
inline constexpr float kDefaultPreviewRotateSpeed = 30.0f;
// Text key of the toast shown when a downloaded model cannot be loaded.
inline constexpr std::string_view kModelLoadFailedText = "model_load_failed";

// ---- [Log] ----------------------------------------------------------------------------------

inline constexpr std::string_view kLogNoPalette =
    "[skins] colour registry without a palette: {0} (tints nothing)";
inline constexpr std::string_view kLogNegativeIndex = "[skins] negative colour index: {0} ({1})";
inline constexpr std::string_view kLogSkinModelMissing = "[skins] skin model not found: folder {0}, model {1}, id {2}";
inline constexpr std::string_view kLogNoShopRecord = "[skins] no shop record for skin id {0} (model {1})";
inline constexpr std::string_view kLogUnsafeModel = "[skins] model name refused: {0} ({1}: not one file name)";
inline constexpr std::string_view kLogMissingChildTransform = "[skins] child without a transform under {0}";
inline constexpr std::string_view kLogMissingChildObject = "[skins] child without an object under {0}";
inline constexpr std::string_view kLogNoClothModel = "[skins] cloth model missing: nothing to dress";
inline constexpr std::string_view kLogNoClothRecord = "[skins] no cloth record: {0}";
inline constexpr std::string_view kLogNoActorTemplate = "[skins] actor model neither loaded nor preloaded: {0} (keeps {1})";
inline constexpr std::string_view kLogBuiltinActorMissing = "[skins] built-in actor model missing: {0}";
inline constexpr std::string_view kLogRequestNotDone = "[skins] colour asset request not done: {0} ({1})";
inline constexpr std::string_view kLogFaderIndex = "[skins] colour index outside the palette: {0} ({1} keys)";

}  // namespace gameplay::skins::str
