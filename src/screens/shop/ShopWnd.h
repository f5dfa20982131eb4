#pragma once
// src/screens/shop/ShopWnd.h — the skin shop: actors, swords and skates by tab in a grid three to
// a row, the character previewing the picked skin over an anchor, the action panel of the
// selected skin and the property rows of the current actor, sword and skate.
//
// The logic object keeps the tabs, the grid and the preview; its view (ShopWndMono, on the
// template's root) keeps the selection, the panels and the rows. A tab switch rebuilds the grid a
// frame later on the interface root and scrolls it to the selected skin's row; tasks there hold
// the view weakly, so a shop closed meanwhile is left alone. The selection fields are what the
// player picked during this visit (0 none): hiding the shop forgets them. Main thread only.

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ShopItemData.h"
#include "src/screens/shop/ShopProperties.h"
#include "src/screens/shop/ShopSkinPanels.h"
#include "src/ui/HallCamera.h"
#include "src/ui/UICommonReturn.h"
#include "src/ui/WindowBase.h"
#include "src/ui/lists/GridViewPrefab.h"

namespace screens {

inline constexpr std::string_view kPrefabShopWnd = "Prefabs/UI/ShopWnd";
// The child of the shop's template that carries the skin grid.
inline constexpr std::string_view kShopSkinGrid = "SkinGrid";

// The shop's view on its template's root.
class ShopWndMono : public engine::Component {
    ENGINE_COMPONENT(ShopWndMono)
public:
    static void DeclareFields(engine::FieldList<ShopWndMono>& f);

    engine::Ref<ui::GridViewPrefab> m_grid;
    engine::Ref<IShopProperty> m_shopPropertyHp;
    engine::Ref<IShopProperty> m_shopPropertyScore;
    engine::Ref<IShopProperty> m_shopPropertyDiamond;
    engine::Ref<ShopUnlockPanel> m_shopUnlockPanel;
    engine::Ref<ShopUpgradePanel> m_shopUpgradePanel;
    engine::Ref<ShopEquipPanel> m_shopEquipPanel;
    engine::Ref<engine::ui::Button> m_changePlayerBtn;
    engine::Ref<engine::GameObject> m_changePlayerBtnEffect;
    engine::Ref<engine::ui::RectTransform> m_xmasLightRts;
    engine::Ref<engine::ui::RectTransform> m_xmasLightMaxRts;
    engine::Ref<engine::GameObject> m_stageBgEffect;
    // The picture over the stage that the preview camera draws the character into.
    engine::Ref<engine::ui::RawImage> m_previewPicture;

    // The skin whose action panel is shown, or none.
    std::shared_ptr<data::ShopItemData> m_selectShopItem;
    // The actor, sword and skate picked during this visit; 0 none. Cloths have no field.
    int selectPlayerId = 0;
    int selectSwordId = 0;
    int selectSkateId = 0;

    // Selects `item` (its panel shows); with `showModel` it is previewed on the character and
    // becomes its kind's pick, otherwise it becomes the pick only of a kind with none yet.
    void SetSelectData(std::shared_ptr<data::ShopItemData> item, bool showModel);
    // Re-chooses the panel of the selected skin.
    void SetData(std::shared_ptr<data::ShopItemData> item);
    void Refresh() { RefreshAll(); }
    void SelectSkinItem() { RefreshAll(); }
    void UseSkinItem() { RefreshAll(); }
    void UnlockSkinItem() { RefreshAll(); }
    void UpgradeSkinItem() { RefreshAll(); }
    // The selected skin's panel, the property rows of the picked (else current) actor, sword and
    // skate, and the change-player highlight.
    void RefreshAll();
    void RefreshActionPanel();
    // The pick of a kind, else the saved current skin of it.
    int SelectedId(data::SkinType kind) const;
    void ClearSelection();

    // Runs down the grid to its end once a frame, whatever the player drags meanwhile.
    engine::Task ScrollHintRoutine();

    // The point of the interface where the character stands (the window's preview anchor).
    void SetPreviewAnchor(engine::ui::RectTransform* anchor) { previewAnchor_ = anchor; }
    // The camera that draws the character into the preview picture (made with the view), or null.
    engine::Camera* PreviewCamera() const { return preview_.Camera(); }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnChangePlayerClick();
    void SizeLightStrip();

    engine::Ref<engine::ui::RectTransform> previewAnchor_;
    ui::HallCamera preview_;
};

class ShopWnd : public ui::WindowBase<ShopWnd>, public ui::IReturnHandler {
public:
    static constexpr std::string_view PrefabeName = kPrefabShopWnd;
    // The character's size in the preview, in world units (the play scale the shop sets).
    static constexpr float kPreviewScale = 1.5f;
    // The tabs, in the order of their toggles: the fourth only scrolls the grid.
    enum Tab : int { ActorTab = 0, SwordTab = 1, SkateTab = 2, ScrollTab = 3 };

    engine::Ref<ShopWndMono> m_shopWndMono;

    ~ShopWnd() override { RemoveListeners(); }

    // The common return button hides the shop.
    void OnReturnClick() override { Hide(); }
    void Hide() override;
    void Close() override;
    void EventSubmit(engine::Properties* data = nullptr) override;

    void SetSelectData(std::shared_ptr<data::ShopItemData> item, bool showModel);
    void SetData(std::shared_ptr<data::ShopItemData> item);

    // The skin grid of the view; null before the view is built or when its template has none.
    ui::GridViewPrefab* Grid() const { return grid_.Get(); }
    ShopWndMono* View() const { return m_shopWndMono.Get(); }
    engine::ui::Toggle* TabToggle(Tab tab) const { return toggles_[static_cast<std::size_t>(tab)].Get(); }
    int CurrentTab() const { return currentTab_; }
    bool Rebuilding() const { return rebuilding_; }
    bool TapSoundOn() const { return tapSound_; }
    float SecondTabOffset() const { return secondTabOffset_; }
    const engine::Vector3& PreviewPosition() const { return previewPos_; }

    // Rebuilds the grid for `kind` a frame later on the interface root and scrolls it to the
    // selected row; `normalPos` −1 is the first opening (grid hidden one frame, actor selected).
    void StartTabSwitch(float normalPos, data::SkinType kind);
    // The screen's extra height over 16:9 in layout units (0 up to a ratio of 1.78).
    static float ExtraHeight();
    // The grid's normalised position that shows row `index` / 3 of `cells` cells.
    static double RowPosition(int index, int cells);

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnActive() override;

private:
    static engine::Task TabSwitchRoutine(engine::Ref<ShopWndMono> view, float normalPos, data::SkinType kind);
    static engine::Task PlayerViewRoutine(engine::Ref<ShopWndMono> view);
    void BindToggles();
    void OnTab(Tab tab, bool on);
    void OnScrollToggle(bool on);
    void ApplyLayout();
    void ScrollToSelected();
    void ScrollToRow(data::SkinType kind, int cells);
    void AddListeners();
    void RemoveListeners();

    engine::Ref<ui::GridViewPrefab> grid_;
    engine::Ref<engine::ui::CanvasGroup> gridGroup_;
    std::array<engine::Ref<engine::ui::Toggle>, 4> toggles_;
    std::array<engine::Ref<engine::GameObject>, 4> plainImages_;
    std::array<engine::Ref<engine::GameObject>, 4> markerImages_;
    engine::Ref<engine::ui::RectTransform> previewAnchor_;
    int currentTab_ = ActorTab;
    bool rebuilding_ = false;
    bool tapSound_ = false;
    float secondTabOffset_ = 0.0f;
    engine::Vector3 previewPos_{0.0f};
    std::array<core::MessageHandler, 6> handlers_;
    bool listening_ = false;
};

}  // namespace screens
