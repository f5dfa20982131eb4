#pragma once
// src/screens/shop/ShopItems.h — the cells of the shop's skin grid, of the reward card window and
// the shop's kind tabs: the record each shows and its icon name.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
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

// One kind's tab of the shop.
class ShopSkinTab : public engine::Component {
    ENGINE_COMPONENT(ShopSkinTab)
public:
    static void DeclareFields(engine::FieldList<ShopSkinTab>&) {}
    void SetActive(bool active);
};

}  // namespace screens
