#pragma once
// src/screens/shop/ShopSkinPanels.h — the action panels under a selected skin: unlock, upgrade,
// equip, and the shop's in-use panel.
//
// A window hands a panel the skin record to show (SetTableState); the panel shows its buttons
// from the record and binds them itself. The unlock panel offers the record's unlock ways in the
// order of its lock columns: diamonds, flashes or adverts; every refresh hides all three first,
// so no button of an earlier skin stays live. Paying with a currency switches the interface's
// input off until the rising price text has gone, so a second tap cannot pay twice; payment and
// grant happen in one call. A rewarded advert pays through the advert manager's one after-advert
// action, which holds the panel weakly and the record it was asked for: an unlock advert counts
// towards that record even when its panel has gone (the count is saved), and an upgrade advert
// levels up only while the same panel still shows the same record. Prices read from the tables
// are checked: a negative one is refused with a log line. Equipping acts only on an unlocked
// skin or a running timed unlock; it never unlocks. Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/core/Task.h"
#include "src/core/MessageDispatcher.h"
#include "src/ui/UnlockWidgets.h"
#include "src/data/ShopItemData.h"

namespace screens {

class ShopSkinPanelBase : public engine::Component {
    ENGINE_COMPONENT(ShopSkinPanelBase)
public:
    // Keeps `record` and shows it.
    void SetTableState(std::shared_ptr<data::ShopItemData> record) {
        tableState_ = std::move(record);
        RefreshPanel();
    }
    const std::shared_ptr<data::ShopItemData>& TableState() const { return tableState_; }

protected:
    virtual void RefreshPanel() = 0;
    std::shared_ptr<data::ShopItemData> tableState_;
};

class ShopUnlockPanel : public ShopSkinPanelBase {
    ENGINE_COMPONENT(ShopUnlockPanel)
public:
    // The x of the two ways when a skin has two, and of the one way when it has one.
    static constexpr float kTwoWaysX = 264.0f;

    engine::Ref<engine::ui::Button> m_diamondBtn;
    engine::Ref<engine::ui::Button> m_flashBtn;
    engine::Ref<engine::ui::Button> m_adBtn;
    engine::Ref<engine::ui::RectTransform> m_diamondBtnRts;
    engine::Ref<engine::ui::RectTransform> m_flashBtnRts;
    engine::Ref<engine::ui::RectTransform> m_adBtnRts;
    engine::Ref<engine::ui::Text> m_diamondTxt;
    engine::Ref<engine::ui::Text> m_flashTxt;
    engine::Ref<engine::ui::Text> m_adTxt;
    engine::Ref<engine::GameObject> m_adTicketGo;
    engine::Ref<engine::GameObject> m_adIcon;

    static void DeclareFields(engine::FieldList<ShopUnlockPanel>& f);

    // The record's unlock ways the panel can offer, in the order of its lock columns, with their
    // numbers (price, or adverts to watch).
    static std::vector<std::pair<std::string, int>> UnlockWays(const data::ShopItemData& record);

    // The ways' clicks (bound by RefreshPanel).
    void UnlockByDiamonds(int price);
    void UnlockByFlash(int price);
    void UnlockByAdverts(int adverts);

    void OnDestroy() override;

protected:
    void RefreshPanel() override;

private:
    void HideButtons();
    void Place(const std::string& way, int number, float x);
    void WriteAdCount(int adverts);
    // One more advert watched towards the unlock: the count, or the unlock at the last one.
    void CountAdvert(int adverts);
    // The same for a record the panel may no longer show (`shown` null: no text to rewrite).
    static void CountAdvertFor(data::ShopItemData& record, int adverts, ShopUnlockPanel* shown);
    static void UnlockRecord(data::ShopItemData& record);
    // Pays `price` of a currency shown at `button`: input off until the price text has risen.
    void PayWithPopText(int price, engine::ui::Button* button);
    void Unlock();

};

// Equips a skin: at once, or for an actor a frame after the character's run command. Shared by
// the equip and upgrade panels. Only an unlocked skin or a running timed unlock is equipped.
bool CanEquip(const data::ShopItemData& record);
void Equip(const data::ShopItemData& record);

class ShopEquipPanel : public ShopSkinPanelBase {
    ENGINE_COMPONENT(ShopEquipPanel)
public:
    engine::Ref<engine::ui::Button> m_equipBtn;
    engine::Ref<engine::GameObject> m_equipedGo;
    engine::Ref<ui::UnlockTimingPanel> m_unlockTimingPanel;

    static void DeclareFields(engine::FieldList<ShopEquipPanel>& f);

    // The equip task of the panel, not started: a frame's wait, then the equip.
    engine::Task _EquipBtn();
    void OnEquipClick();
    void OnDestroy() override;

protected:
    void RefreshPanel() override;
};

class ShopUpgradePanel : public ShopSkinPanelBase {
    ENGINE_COMPONENT(ShopUpgradePanel)
public:
    engine::Ref<engine::ui::Button> m_equipBtn;
    engine::Ref<engine::ui::RectTransform> m_equipedRts;
    engine::Ref<engine::ui::RectTransform> m_equipBtnRts;
    engine::Ref<engine::ui::Button> m_upgradeBtn;
    // The template's visible upgrade control: every refresh hides m_upgradeBtn, so the window's
    // template carries this one, bound to the same click.
    engine::Ref<engine::ui::Button> m_upgradeCtl;

    static void DeclareFields(engine::FieldList<ShopUpgradePanel>& f);

    void Start() override;
    engine::Task _EquipBtn();
    void OnEquipClick();
    // Levels the skin up: by diamonds and cards, or when diamonds are short by an advert ticket
    // or a rewarded advert; with too few cards the refusal message only.
    void OnUpgradeClick();
    void OnDestroy() override;

protected:
    void RefreshPanel() override;

private:
    void ShowEquipState();
    // Pays `price` diamonds and `cards` cards for the next level, when the record still allows it.
    void Upgrade(int price, int cards);
    // The level, price and cards of the next level-up; false (logged) when the record has none.
    bool NextLevel(int& level, int& price, int& cards) const;
};

// The shop's in-use panel: its three item buttons stay hidden, also after each equip.
class ShopInUsePanel : public engine::Component {
    ENGINE_COMPONENT(ShopInUsePanel)
public:
    engine::Ref<engine::Component> m_shopBtnItemCloth;
    engine::Ref<engine::Component> m_shopBtnItemSword;
    engine::Ref<engine::Component> m_shopBtnItemSkate;

    static void DeclareFields(engine::FieldList<ShopInUsePanel>& f);

    void Start() override;
    void OnDestroy() override;

private:
    void HideItems();
    core::MessageHandler used_;
    bool listening_ = false;
};

}  // namespace screens
