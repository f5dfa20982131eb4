#pragma once
// src/screens/shop/ShopCards.h — the small components around a skin's cards: its progress bar,
// which counts won cards in and unlocks the skin when they reach its unlock number; a cell that
// shows a skin and opens its card detail; and the red dot counting the skins the owned cards can
// upgrade.
//
// The bar counts 0.05 cards a frame against the bound record's saved count, so cards spent
// meanwhile end the count at once; the unlock goes through the item manager's one card-unlock
// operation. The red point counts on the interface root, one table a frame, so a hidden dot still
// finishes. Main thread only.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ConfigTable.h"
#include "src/data/ShopItemData.h"

namespace screens {

class ShopCardSlider : public engine::Component {
    ENGINE_COMPONENT(ShopCardSlider)
public:
    engine::Ref<engine::GameObject> m_gradeS;
    engine::Ref<engine::GameObject> m_gradeB;
    engine::Ref<engine::GameObject> m_gradeA;
    engine::Ref<engine::ui::Slider> m_slider;
    engine::Ref<engine::ui::RectTransform> m_fillGreen;
    engine::Ref<engine::ui::RectTransform> m_fillYellow;
    engine::Ref<engine::ui::Text> m_sliderTxt;
    engine::Ref<engine::GameObject> m_effectGo;
    static void DeclareFields(engine::FieldList<ShopCardSlider>& f);

    // Binds the record, shows its cards against its maximum and starts the shown count there.
    void SetShopItemData(std::shared_ptr<data::ShopItemData> record);
    void SetToCurrentShopItemDataCardNum();
    // Counts the record's new cards in; `onNewUnlock` runs when they unlocked it, `onDone` at the
    // end. A record that needs no cards is not counted and calls neither.
    void ChangeCardNum(std::shared_ptr<data::ShopItemData> record, std::function<void()> onNewUnlock,
                       std::function<void()> onDone);
    bool IsChangingSlider() const { return changing_; }
    float ShownCount() const { return shown_; }
    const std::shared_ptr<data::ShopItemData>& Record() const { return record_; }

    // The cards a record counts towards: its upgrade number once unlocked, else its unlock number.
    static int MaxOf(const data::ShopItemData& record);

    void Start() override;

private:
    engine::Task CountUpRoutine(std::shared_ptr<data::ShopItemData> r, std::function<void()> onNewUnlock,
                                std::function<void()> onDone);
    void ShowCountText(float count, int maximum);
    void SetValue(float value);
    void RefreshValue();
    void RefreshFill();
    void ShowGradeMarks();

    std::shared_ptr<data::ShopItemData> record_;
    float shown_ = 0.0f;
    bool changing_ = false;
    // What the count text shows now.
    engine::Ref<engine::ui::Text> shownText_;
    int shownWhole_ = -1;
    int shownMax_ = -1;
    bool shownTop_ = false;
};

// A cell showing one skin; a tap opens its card detail.
class ShopShowItem : public engine::Component {
    ENGINE_COMPONENT(ShopShowItem)
public:
    int m_wndType = 0;
    engine::Ref<engine::ui::Image> m_icomImage;
    engine::Ref<engine::GameObject> m_gradeABgGo;
    engine::Ref<engine::GameObject> m_gradeBBgGo;
    engine::Ref<engine::GameObject> m_gradeSBgGo;
    engine::Ref<engine::ui::Text> m_lvTxt;
    engine::Ref<engine::GameObject> m_upgradeIconGo;
    engine::Ref<engine::ui::Button> m_btn;
    static void DeclareFields(engine::FieldList<ShopShowItem>& f);

    void SetData(std::shared_ptr<data::TableRecord> item);
    const std::shared_ptr<data::TableRecord>& TableItem() const { return tableItem_; }
    const std::shared_ptr<data::ShopItemData>& Record() const { return record_; }
    void OpenCardDetail();

    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<data::TableRecord> tableItem_;
    std::shared_ptr<data::ShopItemData> record_;
    core::MessageHandler upgraded_;
    bool listening_ = false;
};

// The count of skins that can be upgraded with the cards already owned.
class ShopRedPoint : public engine::Component {
    ENGINE_COMPONENT(ShopRedPoint)
public:
    engine::Ref<engine::ui::Text> m_txt;
    engine::Ref<engine::ui::Image> m_bgImg;
    static void DeclareFields(engine::FieldList<ShopRedPoint>& f);

    void CheckCardNum();
    void SetActive(bool active);
    int Count() const { return count_; }
    bool Counting() const { return task_.IsRunning(); }

    void Start() override;
    void OnDestroy() override;

private:
    static engine::Task CountRoutine(engine::Ref<ShopRedPoint> self);
    template <typename Records>
    static int Upgradable(const Records& records);

    int count_ = 0;
    bool counted_ = false;
    engine::TaskHandle task_;
    core::MessageHandler recount_;
    bool listening_ = false;
};

}  // namespace screens
