#pragma once
// src/ui/lists/ListStrings.h — the fixed texts of the scroll lists: message names, child names,
// labels and log texts.

#include <string_view>

namespace ui::lists::str {

// Messages of the song list.
inline constexpr std::string_view kSongPreviewMessage = "SongList.PlayPreview";
inline constexpr std::string_view kListPulledAtTopMessage = "SongList.PulledAtTop";

// Children of the song list's entry templates.
inline constexpr std::string_view kSongCardInner = "Inner";
inline constexpr std::string_view kSongCardSeparator = "Separator";
inline constexpr std::string_view kLevelContainerStrip = "Strip";

// A list entry whose model kind no holder presents (followed by the kind's name).
inline constexpr std::string_view kNoHolderForKind = "[lists] no views holder presents the model kind ";

// An item template file whose root is no layout rectangle.
inline constexpr std::string_view kItemTemplateNotRect = "the item template's root is not a layout rectangle";

// Children of the shop grid's row template.
inline constexpr std::string_view kShopRowSubTitle = "SubTitle";
inline constexpr std::string_view kShopRowNoCloth = "NoCloth";

// The pull-to-refresh list's edge labels.
inline constexpr std::string_view kTopLabelName = "TopLabel";
inline constexpr std::string_view kBottomLabelName = "BottomLabel";
inline constexpr std::string_view kLeftLabelName = "LeftLabel";
inline constexpr std::string_view kRightLabelName = "RightLabel";
inline constexpr std::string_view kPullLabel = "Pull to refresh";
inline constexpr std::string_view kReleaseLabel = "Release to refresh";
// A pooled view whose name is no item index of the list.
inline constexpr std::string_view kBadViewName = "[lists] pull list view not named by an item index: ";

// The paged lists.
inline constexpr std::string_view kPagedNoScroll = "[lists] paged list without a scroll rectangle and content: ";
inline constexpr std::string_view kBadCellName = "[lists] list cell not named by an entry index: ";
inline constexpr std::string_view kCellIndexOutOfRange = "[lists] list entry index out of range: ";
inline constexpr std::string_view kNoCellTemplate = "[lists] list has no cell template of index ";

// The expandable header list: the header template's and its background's names, the separator
// of a child cell's group and child indices.
inline constexpr std::string_view kExpandButtonName = "ExpandButton";
inline constexpr std::string_view kExpandBackgroundName = "Background";
inline constexpr std::string_view kChildSeparator = "-";
inline constexpr std::string_view kBadGroupLayout = "[lists] group layout is not whole numbers joined by '|': ";

// The name the group record gives its background's picture (no list reads it).
inline constexpr std::string_view kGroupSpriteName = "GroupBackground";

// The small visual helpers: the texture property the texture scroller resets, and the trigger
// message of the ring effect.
inline constexpr std::string_view kUVMoverTexture = "_MainTex";
inline constexpr std::string_view kKeloTriggerMessage = "Kelo.Trigger";

// The list demonstrations: the cells' text child, prefixes, the tips pattern and the group layout.
inline constexpr std::string_view kDemoTextChild = "Text";
inline constexpr std::string_view kDemoCellPrefix = "Cell ";
inline constexpr std::string_view kDemoPagePrefix = "Page ";
inline constexpr std::string_view kDemoTipsPattern = "Tips of cell ";
inline constexpr std::string_view kDemoGroupLayout = "3|5|2|6";

// The flip-page list's navigation icons.
inline constexpr std::string_view kNavigationName = "Navigation";
inline constexpr std::string_view kNavIconPrefix = "NavIcon";

// The item container: its template, the children it looks for, the suffix of reusable
// children's names and its errors.
inline constexpr std::string_view kScrollViewPrefab = "Prefabs/UI/Common/UIScrollView";
inline constexpr std::string_view kScrollViewContent = "Content";
inline constexpr std::string_view kScrollViewScroll = "ScrollView";
inline constexpr std::string_view kScrollViewReuseSuffix = "(Clone)";
inline constexpr std::string_view kScrollViewDuplicateKey = "[lists] an item of that name is already in the container: ";
inline constexpr std::string_view kScrollViewWrongGroup = "[lists] the container's layout group does not match its style";

}  // namespace ui::lists::str
