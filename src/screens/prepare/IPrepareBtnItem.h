#pragma once
// src/screens/prepare/IPrepareBtnItem.h — the skin list of the preparation window: the button
// that shows one skin in the spinner, the tab toggles, and the group of tabs with the goods and
// close buttons.
//
// The spinner hands a button the record it shows; the button keeps its in-use marker and level
// text current on the skin messages while it lives. The tabs start closed; no operation shows the
// cloth tab or a red point (they only ever get hidden). Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ConfigTable.h"
#include "src/data/ShopItemData.h"
#include "src/screens/shop/HolidayObject.h"
#include "src/screens/shop/ShopDownloadObj.h"

namespace screens {

class IPrepareBtnItem : public engine::Component {
    ENGINE_COMPONENT(IPrepareBtnItem)
public:
    engine::Ref<engine::ui::Image> m_iconImage;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::GameObject> m_gradeAbgGo, m_gradeBbgGo, m_gradeCbgGo, m_gradeSbgGo;
    engine::Ref<engine::GameObject> m_gradeAGo, m_gradeBGo, m_gradeCGo, m_gradeSGo;
    engine::Ref<engine::ui::RectTransform> m_rts;
    engine::Ref<engine::GameObject> m_selectFlagGo;
    engine::Ref<engine::ui::Text> m_lvTxt;
    engine::Ref<engine::GameObject> m_tagHallweenGo;
    engine::Ref<HolidayObject> m_tagXmas;
    engine::Ref<ShopDownloadObj> m_downloadObj;

    static void DeclareFields(engine::FieldList<IPrepareBtnItem>& f);

    void Start() override;
    void OnDestroy() override;

    // Shows the record: in-use marker, grade, level text, tag and icon, and the download
    // indicator while the skin's model is not on the device. The record is kept.
    virtual void SetData(std::shared_ptr<data::TableRecord> record);

    data::TableRecord* TableItem() const { return tableItem.get(); }
    const std::shared_ptr<data::ShopItemData>& ShopItemData() const { return shopItem; }
    engine::ui::RectTransform* Rts() const { return m_rts.Get(); }
    ShopDownloadObj* DownloadObj() const { return m_downloadObj.Get(); }
    engine::GameObject* SelectFlagGo() const { return m_selectFlagGo.Get(); }
    // Kept without a caller: the item drawn a fifth larger.
    void Scale();
    void OnClickItem();

protected:
    void ShowItem(std::string_view iconFolder, int idInUse);

private:
    void ShowGrade(const std::string& grade);
    void ShowTag(int tag);
    void RefreshInUseMark();

    std::shared_ptr<data::TableRecord> tableItem;
    std::shared_ptr<data::ShopItemData> shopItem;
    core::MessageHandler unlocked_, used_, upgraded_;
    bool listening_ = false;
    int clickToken_ = 0;
};

// An actor's button: shows the actor in use once more after the base.
class ActorItem : public IPrepareBtnItem {
    ENGINE_COMPONENT(ActorItem)
public:
    void SetData(std::shared_ptr<data::TableRecord> record) override;
};

class PrepareSkinBtnItem : public IPrepareBtnItem {
    ENGINE_COMPONENT(PrepareSkinBtnItem)
};

class PrepareToggle : public engine::Component {
    ENGINE_COMPONENT(PrepareToggle)
public:
    engine::Ref<engine::GameObject> UnSelectedGo;
    engine::Ref<engine::GameObject> SelectedGo;
    engine::Ref<engine::GameObject> IconGo;
    engine::Ref<engine::ui::Image> IconImg;
    engine::Ref<engine::ui::Image> m_newImg;
    data::SkinType m_skinType = data::SkinType::Null;

    static void DeclareFields(engine::FieldList<PrepareToggle>& f);

    void Start() override;
    void OnClick();
    void UnClick();
    void SetActive(bool active) { GetGameObject().SetActive(active); }

private:
    void RefreshNewMark();
};

class PrepareToggleParent : public engine::Component {
    ENGINE_COMPONENT(PrepareToggleParent)
public:
    engine::Ref<PrepareToggle> GoodsBtn;
    engine::Ref<PrepareToggle> actorBtn, swordBtn, skateBtn, clothBtn;
    engine::Ref<PrepareToggle> closeBtn;
    engine::Ref<engine::GameObject> m_goodsBtnRedPoint, m_swordBtnRedPoint, m_skateBtnRedPoint, m_clothBtnRedPoint,
        m_actorBtnRedPoint;
    bool IsOpen = false;

    static void DeclareFields(engine::FieldList<PrepareToggleParent>& f);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnOpen();
    void OnClose();
    void OnTabOn(data::SkinType kind);

private:
    void RefreshGoodsRedPoint();
    void HideClothTab();

    core::MessageHandler previewed_, used_;
    bool listening_ = false;
};

}  // namespace screens
