#pragma once
// src/screens/shop/ShopStrings.h — the fixed texts of the shop's panels and property rows.

#include <string_view>
#include <utility>

namespace screens::str {

// The flash way of a skin's lock columns (the diamond and advert ways are the data's own).
inline constexpr std::string_view kLockTypeFlash = "L";
// A skin unlocked from its unlock panel, and its parameter (the skin id).
inline constexpr std::string_view kEventSkinUnlock = "skin_unlock";
inline constexpr std::string_view kParamSkinId = "skin_id";
// A skin paid for with flashes, and its parameter.
inline constexpr std::string_view kEventFlashUnlock = "flash_unlock";
inline constexpr std::string_view kParamFlashFrom = "from";
inline constexpr std::string_view kFlashFromShop = "shop_panel";
// The advert way of one advert, and the separator of "watched / needed".
inline constexpr std::string_view kKeyUnlockOneAdvert = "unlock_one_ad";
inline constexpr std::string_view kAdCountSeparator = "/";
// The reward's line in the log.
inline constexpr std::string_view kUnlockPanelName = "ShopUnlockPanel ";
// The advert position and kind the unlock and upgrade adverts report.
inline constexpr std::string_view kAdPosShopUnlock = "shop_unlock";
inline constexpr std::string_view kAdTypeShopUnlock = "unlock_equip";
inline constexpr std::string_view kAdPosShopUpgrade = "shop_upgrade";
// A skin levelled up, and its level parameter (the skin id goes under kParamSkinId).
inline constexpr std::string_view kEventSkinUpgrade = "skin_upgrade";
inline constexpr std::string_view kParamSkinLevel = "skin_level";
// The separator of the HP display ("now/total").
inline constexpr std::string_view kHpSeparator = "/";
// The upgrade panel's equip of an actor, a frame after the run command.
inline constexpr std::string_view kLogUpgradeEquipActor = "ShopUpgradePanel: equipping actor after the run command";
// Prices a table must never hold: a negative price would pay the player.
inline constexpr std::string_view kLogNegativePrice = "Shop: skin {0} has a negative {1} price {2}; the way is refused";
inline constexpr std::string_view kLogNoLevelPrice = "Shop: skin {0} has no level-up price for level {1} (top {2})";

// The property rows: the label beside each value, the per-cent suffix of score and diamonds, the
// prefix of the card bonus and the suffix of the combo that earns cards.
inline constexpr std::string_view kPropertyLabel = "+";
inline constexpr std::string_view kBonusSuffix = "%";
inline constexpr std::string_view kCardPrefix = "x";
inline constexpr std::string_view kComboSuffix = " combo";
inline constexpr std::string_view kLogPropertyNoAddition =
    "Shop property: skin {0} of bonus kind {1} has no level-1 bonus of its kind; the row keeps its text";

// The reward pop-up: the count before an amount, a skin bonus's sign and its percent (swords and
// skates; a cloth's health bonus is a plain number), the grade marks' texts, and the panel that
// scales in.
inline constexpr std::string_view kRewardCountPrefix = "x";
inline constexpr std::string_view kRewardAddPrefix = "+";
inline constexpr std::string_view kRewardAddSuffix = "%";
inline constexpr std::string_view kGradeA = "A";
inline constexpr std::string_view kGradeB = "B";
inline constexpr std::string_view kGradeC = "C";
inline constexpr std::string_view kGradeS = "S";
inline constexpr std::string_view kRewardPopPanel = "Panel";

// The reward items: the day prefix, the backgrounds of resources and of actors, the actor's
// amount text, and the scene reward's key and separator.
inline constexpr std::string_view kRewardDayPrefix = "Day ";
inline constexpr std::string_view kSpriteRewardBg = "panel";
inline constexpr std::string_view kSpriteRewardActorBg = "panel_dark";
inline constexpr std::string_view kRewardActorText = "x1";
inline constexpr std::string_view kKeyRewardScene = "reward_scene";
inline constexpr std::string_view kRewardSceneSeparator = ": ";

// The chest window: its controls, the prefix of the key marks, the chest item's template, the
// hint and open states, the labels and toast, the advert position and type, and its log lines.
inline constexpr std::string_view kChestClose = "CloseBtn";
inline constexpr std::string_view kChestKeys = "KeysGroup";
inline constexpr std::string_view kChestAdBtn = "AdBtn";
inline constexpr std::string_view kChestAdLabel = "AdLabel";
inline constexpr std::string_view kChestAdContent = "AdContent";
inline constexpr std::string_view kChestPadPanel = "MovePanel";
inline constexpr std::string_view kChestGiveUp = "GiveUpBtn";
inline constexpr std::string_view kChestNoThanks = "NoThanksBtn";
inline constexpr std::string_view kChestParent = "Chests";
inline constexpr std::string_view kChestPrizeImg = "PrizeImg";
inline constexpr std::string_view kChestPrizeNum = "PrizeNum";
inline constexpr std::string_view kChestKeyMark = "Key";
inline constexpr std::string_view kChestLayout = "TopRow";
inline constexpr std::string_view kChestHintState = "Hint";
inline constexpr std::string_view kChestOpenState = "Open";
inline constexpr std::string_view kKeyChestAdButton = "chest_ad_button";
inline constexpr std::string_view kChestAdSuffix = " x3";
inline constexpr std::string_view kKeyChestNoKey = "chest_no_key";
inline constexpr std::string_view kChestCountPrefix = "x";
inline constexpr std::string_view kAdPosChest = "chest";
inline constexpr std::string_view kAdTypeChestKeys = "chest_keys";
inline constexpr std::string_view kLogChestShape =
    "[chest] chest table: {0} pool records and {1} rates for {2} chests (bad pieces: {3}); missing rates count 0";
inline constexpr std::string_view kLogChestPoolSkin = "[chest] pool chest {0} names a skin; only the special prize gives one";
inline constexpr std::string_view kLogChestNoPrize = "[chest] no prize to draw; the chest stays closed";
inline constexpr std::string_view kLogChestCardNone = "[chest] no chest-card record; the card chest gives nothing";

// The free song unlock window: the song items' container and template, its buttons, its text
// for other languages and for English, the English system language, the count's separator and
// the window's analytics event.
inline constexpr std::string_view kFreeSongItems = "SongItems";
inline constexpr std::string_view kPrefabFreeSongItem = "Prefabs/UI/Items/SongItem";
inline constexpr std::string_view kFreeSongClose = "CloseBtn";
inline constexpr std::string_view kFreeSongConfirm = "ConfirmBtn";
inline constexpr std::string_view kFreeSongTextOther = "TextOther";
inline constexpr std::string_view kFreeSongTextEnglish = "TextEnglish";
inline constexpr std::string_view kSystemLanguageEnglish = "English";
inline constexpr std::string_view kFreeSongCountSeparator = "/";
inline constexpr std::string_view kEventFreeSongWnd = "free_song_unlock_show";

// The about window's controls, and the child of the version control that shows the version.
inline constexpr std::string_view kAboutClose = "CloseBtn";
inline constexpr std::string_view kAboutPrivacy = "PrivacyBtn";
inline constexpr std::string_view kAboutTerms = "TermsBtn";
inline constexpr std::string_view kAboutVersion = "VersionBtn";
inline constexpr std::string_view kAboutVersionText = "VersionText";

// The song table reload window: the list of shipped tables, the marker a song table's name holds
// (compared in lower case), its controls, the gap between rows and its log lines.
inline constexpr std::string_view kSongTableListPath = "Config/SongTables";
inline constexpr std::string_view kSongTableMarker = "songs";
inline constexpr std::string_view kSongTableRow = "RowTemplate";
inline constexpr std::string_view kSongTableRows = "Rows";
inline constexpr std::string_view kSongTableConfirm = "ConfirmBtn";
inline constexpr std::string_view kSongTableClose = "CloseBtn";
inline constexpr std::string_view kLogSongTableList = "[songs] cannot read the song table list: {0} ({1})";
inline constexpr std::string_view kLogSongTableKept = "[songs] song table {0} did not load; the choice is not saved";

// The shop window: its template's controls, the tab and change-player events, the native advert
// occasion of a tab switch and the open event's player parameter.
inline constexpr std::string_view kShopPreviewAnchor = "PreviewAnchor";
inline constexpr std::string_view kShopLayoutBlock = "TabBlock";
inline constexpr std::string_view kShopActorToggle = "ActorToggle";
inline constexpr std::string_view kShopSwordToggle = "SwordToggle";
inline constexpr std::string_view kShopSkateToggle = "SkateToggle";
inline constexpr std::string_view kShopScrollToggle = "ScrollToggle";
inline constexpr std::string_view kShopTabPlainImage = "Plain";
inline constexpr std::string_view kShopActorMarker = "ActorMarker";
inline constexpr std::string_view kShopSwordMarker = "SwordMarker";
inline constexpr std::string_view kShopSkateMarker = "SkateMarker";
inline constexpr std::string_view kEventShopTabActor = "shop_tab_actor";
inline constexpr std::string_view kEventShopTabSword = "shop_tab_sword";
inline constexpr std::string_view kEventShopTabSkate = "shop_tab_skate";
inline constexpr std::string_view kEventShopTabScroll = "shop_tab_scroll";
inline constexpr std::string_view kEventShopActorShown = "shop_actor_show";
inline constexpr std::string_view kEventShopChangePlayer = "shop_change_player";
inline constexpr std::string_view kShopNativePlacement = "shop_tab";
inline constexpr std::string_view kShopOpenParam = "player";
inline constexpr std::string_view kShopOpenFirst = "new";
inline constexpr std::string_view kShopOpenReturning = "old";

// The kind tabs of the grid: the kind names, the unlock label and its separators, and the line of
// a cloth tab whose actor has no cloths of its own.
inline constexpr std::string_view kKeyKindActor = "shop_kind_actor";
inline constexpr std::string_view kKeyKindCloth = "shop_kind_cloth";
inline constexpr std::string_view kKeyKindSword = "shop_kind_sword";
inline constexpr std::string_view kKeyKindSkate = "shop_kind_skate";
inline constexpr std::string_view kKeyUnlockLabel = "shop_unlock_label";
inline constexpr std::string_view kUnlockLabelSeparator = ": ";
inline constexpr std::string_view kUnlockCountSeparator = "/";
inline constexpr std::string_view kClothTabNoCount = "-";

// The card detail window: its open event, the property labels and separators, the card line, the
// level text, the empty-skill placeholder, the upgrade pop text and the missing-model error.
inline constexpr std::string_view kEventCardDetail = "card_detail_show";
inline constexpr std::string_view kKeyPropertyHp = "card_property_hp";
inline constexpr std::string_view kKeyPropertyScore = "card_property_score";
inline constexpr std::string_view kKeyPropertyDiamond = "card_property_diamond";
inline constexpr std::string_view kKeyPropertyCard = "card_property_card";
inline constexpr std::string_view kCardHpSeparator = " +";
inline constexpr std::string_view kCardPropertySeparator = " +";
inline constexpr std::string_view kCardComboSeparator = " combo: +";
inline constexpr std::string_view kCardLevelGainPrefix = "+";
inline constexpr std::string_view kLevelText = "Lv";
inline constexpr std::string_view kSkillPlaceholder = "";
inline constexpr std::string_view kKeyUpgradeDone = "card_upgrade_done";
inline constexpr std::string_view kErrCardPreview = "Card detail: no preview model in ";
inline constexpr std::string_view kErrCardPreviewModel = " named ";

// The card bar's "count/needed" separator and its top-level text; the red point before a count.
inline constexpr std::string_view kCardCountSeparator = "/";
inline constexpr std::string_view kCardTopLevel = "MAX";
inline constexpr std::string_view kRedPointStart = "";

// The add-number mark of cards just won: "+3".
inline constexpr std::string_view kAddNumPrefix = "+";

// The card unlocked window: its events and the toast of a cloth that another actor wears.
inline constexpr std::string_view kEventCardUnlocked = "card_unlocked_show";
inline constexpr std::string_view kEventCardUnlockedEquip = "card_unlocked_equip";
inline constexpr std::string_view kKeyClothOfOtherActor = "cloth_of_other_actor";

// The single-skin pop-up: the bonus prefix, the names of the skins that have their own, the
// children two models adjust, its advert texts, the 4111 try-on event and the offer errors.
inline constexpr std::string_view kSingleAddPrefix = "+";
inline constexpr std::pair<int, std::string_view> kSingleItemNameKeys[] = {
    {4110, "single_item_4110"}, {4111, "single_item_4111"}, {4112, "single_item_4112"},
    {5110, "single_item_5110"}, {5111, "single_item_5111"}};
inline constexpr std::string_view kSingle4110Child = "Effect";
inline constexpr std::string_view kSingle4111Child = "Trail";
inline constexpr std::string_view kAdPosSingleItem = "single_item_pop";
inline constexpr std::string_view kAdTypeSingleItem = "try_on";
inline constexpr std::string_view kEventTryOn4111 = "try_on_4111";
inline constexpr std::string_view kLogSingleNoOffer = "Single item pop-up: no current offer; the try-on is off";
inline constexpr std::string_view kLogSingleBadOffer =
    "Single item pop-up: offer {0} (kinds {1}, items {2}) names no cloth, skate or sword of the tables with three-number transforms; the try-on is off";

// The daily free items: the advert button's label and its "(left)" texts, the amount prefix, and
// the advert position and types the claims report.
inline constexpr std::string_view kKeyFreeAdButton = "free_ad_button";
inline constexpr std::string_view kFreeLeftOpen = " (";
inline constexpr std::string_view kFreeLeftClose = ")";
inline constexpr std::string_view kFreeAmountPrefix = "x";
inline constexpr std::string_view kAdPosFreeItems = "iap_free";
inline constexpr std::string_view kAdTypeFreeDiamond = "free_diamond";
inline constexpr std::string_view kAdTypeFreeFlash = "free_flash";
inline constexpr std::string_view kAdTypeFreeShield = "free_shield";

// The not-enough window: its events, titles and info texts by resource, the shield amount text
// and its advert position.
inline constexpr std::string_view kEventNotEnoughShield = "not_enough_shield";
inline constexpr std::string_view kEventNotEnoughDiamond = "not_enough_diamond";
inline constexpr std::string_view kEventNotEnoughFlash = "not_enough_flash";
inline constexpr std::string_view kKeyNotEnoughShieldTitle = "not_enough_shield_title";
inline constexpr std::string_view kKeyNotEnoughShieldInfo = "not_enough_shield_info";
inline constexpr std::string_view kKeyNotEnoughDiamondTitle = "not_enough_diamond_title";
inline constexpr std::string_view kKeyNotEnoughDiamondInfo = "not_enough_diamond_info";
inline constexpr std::string_view kKeyNotEnoughFlashTitle = "not_enough_flash_title";
inline constexpr std::string_view kKeyNotEnoughFlashInfo = "not_enough_flash_info";
inline constexpr std::string_view kNotEnoughShieldAmount = "x1";
inline constexpr std::string_view kAdPosNotEnough = "not_enough";

}  // namespace screens::str
