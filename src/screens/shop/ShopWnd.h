#pragma once
// src/screens/shop/ShopWnd.h — the shop window: opens, hides, answers the common
// return button and shows the skins of one kind in its grid.
//
// The view's grid (a GridViewPrefab on the child named kShopSkinGrid) lists the open kind's skins
// three to a row. Every tab switch refills it a frame later, on the interface root, by the grid's
// filling rule (ui::ShopGridModels); the window opens on the actors. Main thread only.

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "src/data/ShopItemData.h"
#include "src/ui/UICommonReturn.h"
#include "src/ui/WindowBase.h"
#include "src/ui/lists/GridViewPrefab.h"

namespace screens {

inline constexpr std::string_view kPrefabShopWnd = "Prefabs/UI/ShopWnd";
// The child of the shop's template that carries the skin grid.
inline constexpr std::string_view kShopSkinGrid = "SkinGrid";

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

    // The skin grid of the view; null before the view is built or when its template has none.
    ui::GridViewPrefab* Grid() const { return grid_.Get(); }
    // The kind the grid shows (or is about to show).
    data::SkinType OpenKind() const { return openKind_; }
    // Switches the grid to the skins of `kind` (skates, swords, any other kind the actors), a
    // frame later on the interface root.
    void SwitchTab(data::SkinType kind);

protected:
    // Binds the grid (its drag callback does nothing here) and opens the actor tab.
    void OnCreate() override;

private:
    static engine::Task TabSwitchRoutine(data::SkinType kind);
    // Replaces the grid's list with the kind's table by the filling rule.
    void FillGrid(data::SkinType kind);

    engine::Ref<ui::GridViewPrefab> grid_;
    data::SkinType openKind_ = data::SkinType::Actor;
};

}  // namespace screens
