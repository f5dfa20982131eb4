#pragma once
// src/screens/shop/ShopItems.h — the cells of the shop's skin grid, of the reward card window and
// the grid's kind titles.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ConfigTable.h"
#include "src/data/ShopItemData.h"
#include "src/screens/shop/ShopCards.h"
#include "src/screens/shop/ShopDownloadObj.h"

namespace screens {

// The window an item cell stands in.
enum class ItemWndType : int { ShopWnd = 0, RewardCardWnd = 1, PrepareWnd = 2, SongListWnd = 3 };

// A skin button: icon, grade, holiday tag, in-use flag, selection and lock marks (the last three
// only while the shop exists), a new-unlock mark, an add-number mark for cards just won, a card
// bar and a download mark. A tap selects the skin in the shop, or downloads its model first.
class ShopBtnItem : public engine::Component {
    ENGINE_COMPONENT(ShopBtnItem)
public:
    int m_wndType = 0;
    engine::Ref<engine::ui::RectTransform> m_viewsRts;
    engine::Ref<engine::ui::Image> m_icomImage;
    engine::Ref<engine::GameObject> m_gradeABgGo;
    engine::Ref<engine::GameObject> m_gradeBBgGo;
    engine::Ref<engine::GameObject> m_gradeSBgGo;
    engine::Ref<engine::GameObject> m_gradeAIconGo;
    engine::Ref<engine::GameObject> m_gradeBIconGo;
    engine::Ref<engine::GameObject> m_gradeSIconGo;
    engine::Ref<engine::GameObject> m_gradSEffectGo;
    engine::Ref<engine::ui::Button> m_btn;
    engine::Ref<engine::ui::Text> m_lvTxt;
    engine::Ref<ShopCardSlider> m_cardSlider;
    engine::Ref<engine::GameObject> m_upgradeIconGo;
    engine::Ref<engine::GameObject> m_xmasTagGo;
    engine::Ref<engine::GameObject> m_newImgGo;
    engine::Ref<engine::GameObject> m_grayImgGo;
    engine::Ref<engine::GameObject> m_addNumImgGo;
    engine::Ref<engine::ui::RectTransform> m_addNumImgRts;
    engine::Ref<engine::ui::Text> m_addNumTxt;
    engine::Ref<engine::GameObject> m_selectFlagGo;
    engine::Ref<engine::GameObject> m_lockPanelGo;
    engine::Ref<engine::GameObject> m_upgradeEffectGo;
    engine::Ref<ShopDownloadObj> m_shopDownLoadObj;
    engine::Ref<engine::GameObject> m_selectImage;
    // The skin's name, where the cell's template shows one.
    engine::Ref<engine::ui::Text> nameText;
    static void DeclareFields(engine::FieldList<ShopBtnItem>& f);

    // Keeps and shows the skin (binding its card bar to it); none changes nothing else.
    void SetData(std::shared_ptr<data::ShopItemData> item);
    data::ShopItemData* Item() const { return item_.get(); }
    const std::shared_ptr<data::ShopItemData>& ShopItemData() const { return item_; }
    ShopCardSlider* CardSlider() const { return m_cardSlider.Get(); }
    engine::ui::RectTransform* ViewRts() const { return m_viewsRts.Get(); }
    void SetIsMovingPos(bool moving) { movingPos_ = moving; }

    // Shows the add-number mark and counts it up to `mul` × the cards just won.
    void ShowAddNum(int mul);
    int ShownAddCount() const { return shownAdd_; }
    void UpdateByTag(int tag);
    void UpdateIcon(std::string_view path, const std::string& name);
    void UpdateGrade(const std::string& grade);
    void UpdateLv(const data::ShopItemData& item);
    void UpdateCardSlider(const data::ShopItemData& item);
    void SetToCurrentGetCardNum();
    void OnItemClick();
    void OnCardsGranted();

    void Start() override;
    void OnDestroy() override;

private:
    void ShowInUseFlag(int id);
    void ShowSelectMark(int id);
    void RefreshLockPanel();
    void RefreshLevel();
    void RefreshInUse();
    void RefreshSelection();
    void OnNewUnlock();
    void OnCardCountDone();
    engine::Task AddNumTweenRoutine(int mul);
    void WriteAddNum(int count);
    void AddListeners();
    void RemoveListeners();

    std::shared_ptr<data::ShopItemData> item_;
    int shownAdd_ = 0;
    int targetAdd_ = 0;
    bool movingPos_ = false;
    bool listening_ = false;
    core::MessageHandler selected_, unlocked_, used_, upgraded_, granted_, vip_;
};

// A card of a reward card list: the skin's icon, grade, level, upgrade mark and the cards the
// reward gives, with the unlock mark when those cards reach the unlock threshold. It only shows:
// the unlock itself is the card system's, so binding the cell again and again writes nothing.
// A tap opens the card detail window on the skin.
class CardRewardShowItem : public engine::Component {
    ENGINE_COMPONENT(CardRewardShowItem)
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Image> m_icomImage;
    engine::Ref<engine::GameObject> m_gradeABgGo;
    engine::Ref<engine::GameObject> m_gradeBBgGo;
    engine::Ref<engine::GameObject> m_gradeSBgGo;
    engine::Ref<engine::ui::Text> m_lvTxt;
    engine::Ref<engine::GameObject> m_upgradeIconGo;
    engine::Ref<engine::ui::Button> m_btn;
    engine::Ref<engine::GameObject> m_unlockedTxtGo;
    engine::Ref<engine::ui::Text> m_numTxt;
    engine::Ref<engine::GameObject> m_unlockEffect;
    int m_wndType = 0;
    static void DeclareFields(engine::FieldList<CardRewardShowItem>& f);

    // Keeps the record and its skin view (none for a record of another kind) and shows it.
    void SetData(data::TableRecord* record);
    data::TableRecord* Record() const { return record_; }
    data::TableRecord* TableItem() const { return record_; }
    void SetTableItem(data::TableRecord* record) { SetData(record); }
    data::ShopItemData* Item() const { return item_; }

    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowLevel();
    void OpenDetail();

    data::TableRecord* record_ = nullptr;
    data::ShopItemData* item_ = nullptr;
    bool bound_ = false;
};

// A section title of the shop's grid: one kind's icon, name and unlocked count. It refills itself
// on the membership and skin-unlocked messages.
class ShopSkinTab : public engine::Component {
    ENGINE_COMPONENT(ShopSkinTab)
public:
    engine::Ref<engine::GameObject> m_actorIconGo;
    engine::Ref<engine::GameObject> m_clothIconGo;
    engine::Ref<engine::GameObject> m_swordIconGo;
    engine::Ref<engine::GameObject> m_skateIconGo;
    engine::Ref<engine::ui::Text> m_skinTxt;
    engine::Ref<engine::ui::Text> m_unlockTxt;
    static void DeclareFields(engine::FieldList<ShopSkinTab>& f);

    // Keeps the kind and shows it; kinds other than actor, cloth, sword and skate change nothing.
    void SetData(int kind);
    void SetActive(bool active);
    int SkinType() const { return skinType_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Fill();
    int skinType_ = 0;
    std::string unlockLabel_;
    core::MessageHandler refill_;
    bool listening_ = false;
};

}  // namespace screens
