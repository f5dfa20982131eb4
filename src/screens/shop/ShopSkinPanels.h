#pragma once
// src/screens/shop/ShopSkinPanels.h — the action panels under a selected skin (first version: the
// unlock panel).
//
// A window hands a panel the skin record to show (SetTableState); the panel shows its buttons
// from the record and binds them itself. The unlock panel offers one or two ways from the
// record's unlock ways, in the order of the record's lock columns: diamonds, flashes or adverts.
// Paying with a currency switches the interface's input off until the rising price text has gone,
// so a second tap cannot pay twice. Main thread only.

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
#include "src/app/IAdRewardReceiver.h"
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

class ShopUnlockPanel : public ShopSkinPanelBase, public app::IAdRewardReceiver {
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

    // The rewarded advert asked for by UnlockByAdverts paid out.
    void OnAdRewarded() override;
    std::string ToString() const override;

    void OnDestroy() override;

protected:
    void RefreshPanel() override;

private:
    void HideButtons();
    void Place(const std::string& way, int number, float x);
    void WriteAdCount(int adverts);
    // One more advert watched towards the unlock: the count, or the unlock at the last one.
    void CountAdvert(int adverts);
    // Pays `price` of a currency shown at `button`: input off until the price text has risen.
    void PayWithPopText(int price, engine::ui::Button* button);
    void Unlock();

    // Adverts the pending rewarded advert counts towards (0: none asked).
    int advertsAsked_ = 0;
};

}  // namespace screens
