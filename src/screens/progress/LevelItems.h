#pragma once
// src/screens/progress/LevelItems.h — one row of the level list: the level marker, the prize item
// with its reward entries, and the row component that fills both.
//
// A level's prize is unreached (above the player's level), claimable (reached, not claimed) or
// claimed (saved). Claiming adds diamonds and flashes at once with their flying effects, but only
// picks the cards it grants: they wait in the prize item's ShopItemDataDic until the level-up
// songs window adds them to the player's items. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/ShopItemData.h"

namespace screens {

// Cards by item, in the order they were first entered.
using ShopItemCards = engine::OrderedMap<std::shared_ptr<data::ShopItemData>, int>;

// The level number and the stars it needs.
class LevelShowItem : public engine::Component {
    ENGINE_COMPONENT(LevelShowItem)
public:
    engine::Ref<engine::ui::RectTransform> m_rts;
    engine::Ref<engine::GameObject> m_enableGo;
    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::ui::Text> m_levelTxt;
    engine::Ref<engine::ui::Text> m_needStarTxt;
    engine::Ref<engine::ui::RectTransform> m_starImgRts;
    engine::Ref<engine::ui::RectTransform> m_needStarTxtRts;
    static void DeclareFields(engine::FieldList<LevelShowItem>& f);

    engine::ui::RectTransform* Rts() const { return m_rts.Get(); }
    // A level without a record hides the marker.
    void ShowItem(int itemLevel);
    // The claimed look.
    void OnGetted();

private:
    void AdjustStarLayout();
    std::shared_ptr<data::LevelData> record_;
};

// A reward entry: its count text, shown or hidden as a whole.
class ILevelUpGetItem : public engine::Component {
    ENGINE_COMPONENT(ILevelUpGetItem)
public:
    engine::Ref<engine::ui::Text> m_addTxt;
    static void DeclareFields(engine::FieldList<ILevelUpGetItem>& f);

    virtual void SetData(std::shared_ptr<data::ShopItemData> /*shopItemData*/, int /*num*/) {}
    virtual void SetData(int /*num*/) {}
    void SetActive(bool active);

protected:
    void ShowCount(int num);
};

class LevelUpGetCommonItem : public ILevelUpGetItem {
    ENGINE_COMPONENT(LevelUpGetCommonItem)
public:
    using ILevelUpGetItem::SetData;
    void SetData(int num) override { ShowCount(num); }
};

class LevelUpGetShopItem : public ILevelUpGetItem {
    ENGINE_COMPONENT(LevelUpGetShopItem)
public:
    engine::Ref<engine::ui::Text> m_nameTxt;
    engine::Ref<engine::ui::Image> m_iconImg;
    static void DeclareFields(engine::FieldList<LevelUpGetShopItem>& f);

    using ILevelUpGetItem::SetData;
    void SetData(std::shared_ptr<data::ShopItemData> shopItemData, int num) override;
};

class ILevelPrizeItem : public engine::Component {
    ENGINE_COMPONENT(ILevelPrizeItem)
public:
    engine::Ref<engine::ui::RectTransform> m_rts;
    engine::Ref<LevelShowItem> m_levelShowItem;
    engine::Ref<engine::ui::CanvasGroup> m_showCanvasGroup;
    engine::Ref<engine::GameObject> m_diamondGetEffect;
    engine::Ref<engine::GameObject> m_gettedGo;
    static void DeclareFields(engine::FieldList<ILevelPrizeItem>& f);

    engine::ui::RectTransform* Rts() const { return m_rts.Get(); }
    engine::ui::CanvasGroup* ShowCanvasGroup() const { return m_showCanvasGroup.Get(); }
    const std::shared_ptr<data::LevelData>& LevelData() const { return levelData_; }
    // The cards the last claim picked; Part of the hand-over to the level-up songs window.
    const ShopItemCards& ShopItemDataDic() const { return shopItemDataDic_; }

    virtual void GetReward() = 0;
    virtual bool Rewarded() = 0;
    virtual bool HasReward() = 0;
    virtual void ShowItem(int itemLevel) = 0;

    void Awake() override;
    void Start() override;

protected:
    std::shared_ptr<data::LevelData> levelData_;
    ShopItemCards shopItemDataDic_;
};

class LevelSmallPrizeItem : public ILevelPrizeItem {
    ENGINE_COMPONENT(LevelSmallPrizeItem)
public:
    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::GameObject> m_enableGo;
    engine::Ref<LevelUpGetCommonItem> m_diamondItem;
    engine::Ref<LevelUpGetCommonItem> m_flashItem;
    engine::Ref<LevelUpGetCommonItem> m_cardAItem;
    engine::Ref<LevelUpGetCommonItem> m_cardBItem;
    engine::Ref<LevelUpGetCommonItem> m_songItem;
    engine::Ref<LevelUpGetShopItem> m_cardShopItem;
    static void DeclareFields(engine::FieldList<LevelSmallPrizeItem>& f);

    void ShowItem(int itemLevel) override;
    void GetReward() override;
    // The claimed mark is on.
    bool Rewarded() override;
    // Claimable: the claimed mark off and the claimable mark on.
    bool HasReward() override;

    // Picks `cardNum` cards of the grade into ShopItemDataDic. When the drawn pool is empty the
    // other one serves; picking stops only when both are empty.
    void PickUpgradeCards(std::string_view grade, int cardNum);

private:
    void ShowRewards(const data::LevelData& record);
    void ClaimReward(int multiplier);
    void GrantRewards(const data::LevelData& record, int multiplier);
    void Fly(int kind);
    void AddCards(const std::shared_ptr<data::ShopItemData>& item, int count);
};

}  // namespace screens
