#pragma once
// src/screens/shop/RewardPopWnd.h — the reward pop-up: a row of reward slots (or a character
// head) for what the caller has already granted. Close hides it, flies each shown resource to its
// counter on the resource bar one after another, and then closes it, running closeEvent.
//
// The flights run on the interface root, because the hidden window's own tasks stop with it.
// They hold only weak handles: a window closed meanwhile ends them.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/ShopItemData.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabRewardPopWnd = "Prefabs/UI/RewardPopWnd";

// One reward slot: a skin, a resource with its count, or the no-adverts grant.
class RewardPopItem : public engine::Component {
    ENGINE_COMPONENT(RewardPopItem)
public:
    // What a slot flies on close: none (a fresh slot, a skin, the no-adverts grant) or a resource.
    enum Kind : int { None = -1, Flash = 1, Diamond = 2, Shield = 3, AdTicket = 4 };

    static void DeclareFields(engine::FieldList<RewardPopItem>& f);

    void SetShopData(const data::ShopItemData& item);
    void SetFlash(int num) { SetResource(Flash, num); }
    void SetDiamond(int num) { SetResource(Diamond, num); }
    void SetShield(int num) { SetResource(Shield, num); }
    void SetAdTicket(int num) { SetResource(AdTicket, num); }
    // Shows the no-adverts icon; the kind and amount stay as they were.
    void SetNoAd();

    int RewardType = None;
    int RewardNum = 0;

    engine::Ref<engine::ui::Image> m_skinImg;
    engine::Ref<engine::GameObject> m_diamondImgGo;
    engine::Ref<engine::GameObject> m_flashImgGo;
    engine::Ref<engine::GameObject> m_shieldImgGo;
    engine::Ref<engine::GameObject> m_adTicketImgGo;
    engine::Ref<engine::GameObject> m_noAdImgGo;
    engine::Ref<engine::GameObject> m_gradeAGo;
    engine::Ref<engine::GameObject> m_gradeBGo;
    engine::Ref<engine::GameObject> m_gradeCGo;
    engine::Ref<engine::GameObject> m_gradeSGo;
    engine::Ref<engine::ui::Text> m_numTxt;
    engine::Ref<engine::GameObject> m_iconPanelGo;
    engine::Ref<engine::GameObject> m_bgSkin;
    engine::Ref<engine::GameObject> m_bgRes;
    engine::Ref<engine::GameObject> m_hpAddIconGo;
    engine::Ref<engine::GameObject> m_scoreAddIconGo;
    engine::Ref<engine::GameObject> m_diamondAddIconGo;

private:
    void SetResource(Kind kind, int num);
    void ShowResourceIcon(const engine::Ref<engine::GameObject>& shown);
    void ShowGrades(bool a, bool b, bool c, bool s);
    void SetNum(const std::string& text);
};

// The view on the pop-up's template.
class RewardPopWndMono : public engine::Component {
    ENGINE_COMPONENT(RewardPopWndMono)
public:
    static void DeclareFields(engine::FieldList<RewardPopWndMono>& f);

    // Skins first, then each known reward code in the callers' order; unknown codes take no slot
    // and what does not fit is dropped. The unused slots are hidden.
    void SetData(const std::vector<std::shared_ptr<data::ShopItemData>>& shopItems, const std::vector<int>& codes,
                 const std::vector<int>& nums);
    void SetHuman();

    // The slots in order, the close button, the close hint (its rectangle and its opacity group's
    // object), the slot panel, the character-head panel, and the view's group (unused).
    std::vector<engine::Ref<RewardPopItem>> m_rewardPopItems;
    engine::Ref<engine::ui::Button> m_closeBtn;
    engine::Ref<engine::ui::RectTransform> m_closeTextPanelRts;
    engine::Ref<engine::GameObject> m_itemPanel;
    engine::Ref<engine::GameObject> m_humanHeadPanel;
    engine::Ref<engine::GameObject> m_CG;

    void OnEnable() override;

private:
    engine::Task CloseHintTask();
    bool started_ = false;
};

class RewardPopWnd : public ui::WindowBase<RewardPopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabRewardPopWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }

    // The rewards to show: skins, then the codes and amounts of the other rewards, by position.
    void SetData(std::vector<std::shared_ptr<data::ShopItemData>> shopItemDatas, std::vector<int> rewardTypeArr,
                 std::vector<int> rewardNumArr);
    // Shows the character-head panel instead of the slots.
    void SetHuman();

    RewardPopWndMono* View() const { return view_.Get(); }

    // Runs once as the window closes.
    std::function<void()> closeEvent;

    std::vector<std::shared_ptr<data::ShopItemData>> shopItems;
    std::vector<int> rewardTypes;
    std::vector<int> rewardNums;
    bool humanHead = false;

    // Hides the window, flies the shown slots' resources 0.3 s apart and closes it; started on
    // the interface root by the close button.
    static engine::Task FlyTask(engine::Ref<RewardPopWndMono> view);

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    engine::Ref<RewardPopWndMono> view_;
    engine::Ref<engine::GameObject> scalePanel_;
};

}  // namespace screens
