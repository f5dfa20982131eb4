#include "src/screens/shop/ShopItems.h"

#include "engine/core/GameObject.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ShopBtnItem, engine::Component)
ENGINE_DEFINE_COMPONENT(CardRewardShowItem, engine::Component)
ENGINE_DEFINE_COMPONENT(ShopSkinTab, engine::Component)

void ShopBtnItem::SetData(data::ShopItemData* item) {
    item_ = item;
    if (item == nullptr) return;
    if (engine::ui::Text* t = nameText.Get()) t->SetText(item->Itemname);
}

void CardRewardShowItem::SetData(data::TableRecord* record) {
    record_ = record;
    item_ = dynamic_cast<data::ShopItemData*>(record);
    if (engine::ui::Text* t = nameText.Get()) t->SetText(item_ != nullptr ? item_->Itemname : std::string());
}

void ShopSkinTab::SetActive(bool active) { GetGameObject().SetActive(active); }

}  // namespace screens
