#pragma once
// src/screens/shop/ShopWnd.h — the shop window (first version: opens, hides and answers the common return button).

#include <string_view>

#include "src/ui/WindowBase.h"
#include "src/ui/UICommonReturn.h"

namespace screens {

inline constexpr std::string_view kPrefabShopWnd = "Prefabs/UI/ShopWnd";

// The shop's view: what the player has picked in it.
struct ShopWndMono {
    int selectSkateId = 0;  // the skate selected in the shop, 0 when none
};

class ShopWnd : public ui::WindowBase<ShopWnd>, public ui::IReturnHandler {
public:
    static constexpr std::string_view PrefabeName = kPrefabShopWnd;

    ShopWndMono m_shopWndMono;

    // The common return button hides the shop.
    void OnReturnClick() override { Hide(); }
};

}  // namespace screens
