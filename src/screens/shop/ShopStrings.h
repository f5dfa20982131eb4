#pragma once
// src/screens/shop/ShopStrings.h — the fixed texts of the shop's skin panels.

#include <string_view>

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

}  // namespace screens::str
