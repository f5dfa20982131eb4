/*
 * Holds compile-time constants and nothing that runs. Because they are inline constexpr, every
 * source file that includes the header shares one object for each, and none depends on the order
 * of static initialisation. Some texts are names or paths that must match something outside the
 * code letter by letter, some are formats with numbered places such as {0}, and some are prefixes
 * to which the caller appends the detail. The compiler checks none of these matches, so a changed
 * text has to change together with what it names. A view cannot be joined with `+` directly: make
 * a std::string from it first, as WindowBase does.
 */
#pragma once
// src/ui/WidgetStrings.h — the fixed texts of the interface elements and widgets: template paths,
// child names, message names, log formats. Their values are ours; code names them from here.

#include <string_view>

namespace ui::str {

// ---- Element base ---------------------------------------------------------------------------
inline constexpr std::string_view kErrElementTemplate = "[ui] element template missing: ";
// Ends in a colon and a space because the detail is appended to it; the next three texts carry
// numbered places instead and need a formatter.
inline constexpr std::string_view kWarnAttachNothing = "[ui] element has no object to take over: ";
inline constexpr std::string_view kWarnShowNothing = "[ui] element {0} has no object to show";
inline constexpr std::string_view kWarnInitFailed = "[ui] element {0} failed to initialise";
// Takes two arguments. Since the places are numbered, a reworded text may put {1} before {0} while
// the callers keep their argument order.
inline constexpr std::string_view kLogElementClosed = "[ui] element {0} closed ({1})";

// ---- Template paths of the common elements ----------------------------------------------------
inline constexpr std::string_view kPrefabResourceBar = "Prefabs/UI/Common/UIResourceBar";
// These paths use forward slashes and have neither a leading slash nor a file extension. Moving a
// template to another folder means changing its text here; a stale path shows up only when the
// template is loaded.
inline constexpr std::string_view kPrefabMainMenu = "Prefabs/UI/Common/UIMainMenu";
inline constexpr std::string_view kPrefabCommonReturn = "Prefabs/UI/Common/UICommonReturn";
inline constexpr std::string_view kPrefabFps = "Prefabs/UI/Common/UIFps";
inline constexpr std::string_view kPrefabQvm = "Prefabs/UI/Common/UIQvm";

}  // namespace ui::str

namespace ui::str {

// ---- Small elements ---------------------------------------------------------------------------
inline constexpr std::string_view kWarnMissingChild = "[ui] element {0} has no child {1}";

// ---- Resource bar -----------------------------------------------------------------------------
inline constexpr std::string_view kBarFlashSlot = "Flash";
// The constant says gem but the object is called Diamond, so search a template for the quoted text
// and not for the constant's name.
inline constexpr std::string_view kBarGemSlot = "Diamond";
inline constexpr std::string_view kBarAdTicketSlot = "AdTicket";
// This name and the next two do not say which slot they belong to, so a look-up has to start from
// one slot's object. A first-match search over a tree with several slots could return the child of
// the wrong one.
inline constexpr std::string_view kSlotValueText = "Value";
inline constexpr std::string_view kSlotAddButton = "Add";
inline constexpr std::string_view kSlotIcon = "Icon";
inline constexpr std::string_view kBarFreeSongButton = "FreeSong";
inline constexpr std::string_view kBarStarText = "Star";
inline constexpr std::string_view kBarShopButton = "Shop";
inline constexpr std::string_view kBarHeadImage = "Head";
// Sender and listener have to use this same constant; two differing message names would simply
// never meet.
inline constexpr std::string_view kMsgSlotValueChanged = "ResourceSlotValueChanged";
inline constexpr std::string_view kWarnSlotWithoutGetter = "[ui] resource slot {0} has no value getter";
inline constexpr std::string_view kWarnBarRefresh = "[ui] resource bar refresh: ";

}  // namespace ui::str

namespace ui::str {

// ---- Main menu --------------------------------------------------------------------------------
inline constexpr std::string_view kMenuMainToggle = "MainToggle";
inline constexpr std::string_view kMenuChallengeToggle = "ChallengeToggle";
inline constexpr std::string_view kMenuShopToggle = "ShopToggle";
inline constexpr std::string_view kMenuItemShopToggle = "ItemShopToggle";
// With letter case ignored, this text is also the tail of the next one, so the two looks can be
// told apart only by comparing whole names.
inline constexpr std::string_view kMenuSelectedLook = "Selected";
inline constexpr std::string_view kMenuUnselectedLook = "Unselected";
// The item-shop red point and the new-challenge-song mark share this name.
inline constexpr std::string_view kMenuRedPoint = "RedPoint";
// RedPoint is the ending of this name and of the next, so a search by part of a name would mix up
// all three marks.
inline constexpr std::string_view kMenuChallengeRedPoint = "ChallengeRedPoint";
inline constexpr std::string_view kMenuShopRedPoint = "ShopRedPoint";
inline constexpr std::string_view kMenuShopCardPoint = "ShopCardPoint";
inline constexpr std::string_view kMenuNormalDecoration = "Decoration";
inline constexpr std::string_view kMenuHalloweenDecoration = "HalloweenDecoration";
inline constexpr std::string_view kMenuHalloweenExtra = "HalloweenExtra";

}  // namespace ui::str

namespace ui::str {

// ---- Flying rewards ---------------------------------------------------------------------------
inline constexpr std::string_view kFlyDiamondIcon = "Prefabs/Effects/Fly/DiamondIcon";
inline constexpr std::string_view kFlyFlashIcon = "Prefabs/Effects/Fly/FlashIcon";
inline constexpr std::string_view kFlyAdTicketIcon = "Prefabs/Effects/Fly/AdTicketIcon";
inline constexpr std::string_view kFlyKeyIcon = "Prefabs/Effects/Fly/KeyIcon";
inline constexpr std::string_view kFlyCardIcon = "Prefabs/Effects/Fly/CardIcon";
inline constexpr std::string_view kFlyPopText = "Prefabs/Effects/Fly/PopText";
inline constexpr std::string_view kFlyArriveEffect = "Prefabs/Effects/Fly/ArriveEffect";
// Bursts exist for gem, flash and ad ticket only. Keys and cards have an icon above but no burst,
// so code that picks a burst by reward kind needs an answer for those two.
inline constexpr std::string_view kFlyGemBurst = "Prefabs/Effects/Fly/GemBurst";
inline constexpr std::string_view kFlyFlashBurst = "Prefabs/Effects/Fly/FlashBurst";
inline constexpr std::string_view kFlyAdTicketBurst = "Prefabs/Effects/Fly/AdTicketBurst";
// Goes in front of the amount, so 50 reads +50. It suits gains only: -5 would read +-5.
inline constexpr std::string_view kPopTextPrefix = "+";
inline constexpr std::string_view kWarnFlyTemplate = "[ui] flying reward template missing: ";

}  // namespace ui::str

namespace ui::str {

// ---- Count-down text --------------------------------------------------------------------------
inline constexpr std::string_view kKeyCountdownLabel = "CountdownLabel";
inline constexpr std::string_view kKeyCountdownDone = "CountdownDone";

}  // namespace ui::str

namespace ui::str {

// ---- Unlock count-downs -----------------------------------------------------------------------
inline constexpr std::string_view kUnlockTimeSeparator = ":";

}  // namespace ui::str

namespace ui::str {

// ---- Wheel drive ------------------------------------------------------------------------------
inline constexpr std::string_view kAxisSteer = "Horizontal";
inline constexpr std::string_view kAxisThrottle = "Vertical";
// The wheels on one side, whose models turn half about their vertical axis to face outward.
inline constexpr std::string_view kWheelsTurned[] = {"a0l", "a1l", "a2l"};

}  // namespace ui::str

namespace ui::str {

// ---- Small behaviours ---------------------------------------------------------------------------
inline constexpr std::string_view kMethodFinishAction = "FinishAction";
// Method names kept as text: renaming the method itself gives no compile error here, so both have
// to be changed together.
inline constexpr std::string_view kMethodAnimatorStart = "AnimatorStart";
inline constexpr std::string_view kMethodRotate = "Rotate";
// The leading underscore is part of the property's name and has to stay.
inline constexpr std::string_view kMaterialCameraOffsetProperty = "_CameraOffset";
inline constexpr std::string_view kLogMaterialCameraOffset = "[ui] camera offset: ";
// With one decimal 59.94 reads 59.9 and 60 reads 60.0, so the text keeps its length while the rate
// has two digits before the point.
inline constexpr int kFpsDecimals = 1;  // the frame rate's fixed number format
inline constexpr std::string_view kSongImporterObject = "SongImporter";
// A word and not an empty text, so a test for emptiness does not recognise it; compare with this
// constant.
inline constexpr std::string_view kSongExportNothing = "NONE";
// A bare folder name: the code that joins it to a path has to supply the separators.
inline constexpr std::string_view kSongExportFolder = "export";  // under the temporary cache
inline constexpr std::string_view kLogSongExportFinish = "[ui] song export finished";
inline constexpr std::string_view kWarnSongExportRefused = "[ui] exported song refused: ";

}  // namespace ui::str

namespace ui::str {

// ---- Toggle items -----------------------------------------------------------------------------
inline constexpr std::string_view kPrefabLikeStateItem = "Prefabs/UI/Common/LikeStateItem";
inline constexpr std::string_view kPrefabSongPlayStateItem = "Prefabs/UI/Common/SongPlayStateItem";
inline constexpr std::string_view kPrefabStarItem = "Prefabs/UI/Common/StarItem";
// The same text as kBarStarText, but a separate constant: changing one leaves the other as it was.
inline constexpr std::string_view kStarToggleChild = "Star";

}  // namespace ui::str
