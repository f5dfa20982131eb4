#pragma once
// src/screens/prepare/IPrepareBtnItem.h — the skin buttons of the preparation window's strip:
// the record a button shows and its level text.
//
// The strip finds the component on a button's root and hands it the record it shows; buttons of
// one kind derive and redraw in their own way. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/data/ConfigTable.h"
#include "src/data/ShopItemData.h"

namespace screens {

class IPrepareBtnItem : public engine::Component {
    ENGINE_COMPONENT(IPrepareBtnItem)
public:
    engine::Ref<engine::ui::Text> levelText;

    static void DeclareFields(engine::FieldList<IPrepareBtnItem>& f) { f.Add("levelText", &IPrepareBtnItem::levelText); }

    // Keeps the record and its skin view (none for a record of another kind) and shows its level.
    virtual void SetData(data::TableRecord* record);

    data::TableRecord* Record() const { return record_; }
    data::ShopItemData* Item() const { return item_; }

private:
    data::TableRecord* record_ = nullptr;
    data::ShopItemData* item_ = nullptr;
};

}  // namespace screens
