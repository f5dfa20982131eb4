#pragma once
// src/ui/UIMainMenu.h — the tab bar of the home screen: song list, challenge, shop and item shop,
// with their red points, the new-challenge-song mark and the seasonal decoration.
//
// One of the interface root's common components (made hidden on the common layer, shown above
// windows that ask for it). The four toggles share one group, so at most one is on; other code
// switches tabs by setting a toggle on (off and on again re-runs a tab). The menu listens to the
// five seasonal messages from Initialize until OnClose. Main thread only.

#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "src/core/MessageDispatcher.h"
#include "src/screens/shop/ShopCards.h"
#include "src/ui/UIElementBase.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

class IWindow;

enum class MainMenuTab : int { MAIN = 0, CHALLENGE = 1, SHOP = 2, IAP = 3, NONE = 4 };

class UIMainMenu : public UIElementBase {
public:
    UIMainMenu() = default;
    explicit UIMainMenu(engine::GameObject* parent) { Construct(parent, {}); }
    ~UIMainMenu() override;
    std::string_view PrefabName() const override { return str::kPrefabMainMenu; }

    bool Initialize() override;
    // Activates the decoration unless the shop tab is on; recomputes the new-song mark.
    bool OnShow() override;
    // Stops listening to the seasonal messages.
    bool OnClose() override;
    // Activates the decoration, then fades as every element does.
    void Fade(std::function<void()> callback) override;

    engine::ui::Toggle* MainToggle() const { return mMainToggle.Get(); }
    engine::ui::Toggle* ChallengeToggle() const { return mChallengeToggle.Get(); }
    engine::ui::Toggle* ShopToggle() const { return mShopToggle.Get(); }
    engine::ui::Toggle* ItemShopToggle() const { return mItemShopToggle.Get(); }
    MainMenuTab CurTab() const { return mCurTab; }
    engine::GameObject* Decoration() const { return mDecoration.Get(); }

    // The item-shop toggle off and on, so its tab runs even when it was on.
    void GotoIAPWnd();
    // Opens the shop with `callback` as its after-open action.
    void OpenShopWnd(std::function<void()> callback);
    // The shop toggle on, unless the search window is visible.
    void GotoShop();
    // Every toggle off, their handlers running.
    void SetAllToggleOff();
    // Runs once after the next opening of the item shop through its tab (replacing a stored one).
    void AddOpenIAPWndAction(std::function<void()> action) { mOpenItemShopAction = std::move(action); }
    void SetActivityWindow(IWindow* window) { mActivityWindow = window; }
    // Close the activity window when one is stored.
    void UpdateSongModel();
    void UpdateSettingModel();
    void SetInitData() {}
    // Recounts the skins the owned cards can upgrade on the shop tab's count mark, which shows
    // itself when there are any.
    void CheckShopRedPoint();

    // The interface root's name for the activity window.
    IWindow*& mainActivityWindow = mActivityWindow;

private:
    void OnMainToggle(bool on);
    void OnChallengeToggle(bool on);
    void OnShopToggle(bool on);
    void OnItemShopToggle(bool on);
    void OnDecorationSwitch(core::Message&);
    void OnSeasonMessage(core::Message&) {}
    void RefreshRedPoints();
    void RefreshNewMark();
    bool ChallengeRedPointShown() const;
    void CloseActivityWindow();
    void ActivateDecoration();
    void ListenSeason(bool on);

    engine::Ref<engine::ui::ToggleGroup> mToggleGroup;
    IWindow* mActivityWindow = nullptr;
    MainMenuTab mCurTab = MainMenuTab::NONE;
    engine::Ref<engine::ui::Toggle> mMainToggle;
    engine::Ref<engine::ui::Toggle> mChallengeToggle;
    engine::Ref<engine::ui::Toggle> mShopToggle;
    engine::Ref<engine::ui::Toggle> mItemShopToggle;
    engine::Ref<engine::GameObject> mItemShopRedPoint;
    engine::Ref<engine::GameObject> mShopRedPoint;
    engine::Ref<screens::ShopRedPoint> mShopCardPoint;  // the count of upgradable skins
    engine::Ref<engine::GameObject> mChallengeNewMark;
    engine::Ref<engine::GameObject> mDecoration;
    engine::Ref<engine::GameObject> mChallengeRedPoint;
    engine::Ref<engine::GameObject> mHalloweenExtra;
    engine::Ref<engine::GameObject> mNormalDecoration;
    engine::Ref<engine::GameObject> mHalloweenDecoration;
    std::function<void()> mOpenItemShopAction;
    bool listening_ = false;
};

}  // namespace ui
