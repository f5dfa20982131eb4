#include "src/screens/prepare/IPrepareBtnItem.h"

#include <string>

namespace screens {

ENGINE_DEFINE_COMPONENT(IPrepareBtnItem, engine::Component)

void IPrepareBtnItem::SetData(data::TableRecord* record) {
    record_ = record;
    item_ = dynamic_cast<data::ShopItemData*>(record);
    if (engine::ui::Text* t = levelText.Get()) t->SetText(item_ != nullptr ? std::to_string(item_->Lv) : std::string());
}

}  // namespace screens
