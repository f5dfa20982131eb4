#pragma once
// src/screens/shop/ShopItems.h — the cells of the shop's skin grid, of the reward card window and
// the shop's kind tabs: the record each shows and its icon name.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ConfigTable.h"
#include "src/data/ShopItemData.h"

namespace screens {

// A skin button of the shop's grid.
class ShopBtnItem : public engine::Component {
    ENGINE_COMPONENT(ShopBtnItem)
public:
    engine::Ref<engine::ui::Text> nameText;
    static void DeclareFields(engine::FieldList<ShopBtnItem>& f) { f.Add("nameText", &ShopBtnItem::nameText); }

    // Keeps and shows the skin; none changes nothing else.
    void SetData(data::ShopItemData* item);
    data::ShopItemData* Item() const { return item_; }

private:
    data::ShopItemData* item_ = nullptr;
};

// A card of the reward card window.
class CardRewardShowItem : public engine::Component {
    ENGINE_COMPONENT(CardRewardShowItem)
public:
    engine::Ref<engine::ui::Text> nameText;
    static void DeclareFields(engine::FieldList<CardRewardShowItem>& f) {
        f.Add("nameText", &CardRewardShowItem::nameText);
    }

    // Keeps the record and its skin view (none for a record of another kind) and shows it.
    void SetData(data::TableRecord* record);
    data::TableRecord* Record() const { return record_; }
    data::ShopItemData* Item() const { return item_; }

private:
    data::TableRecord* record_ = nullptr;
    data::ShopItemData* item_ = nullptr;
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
