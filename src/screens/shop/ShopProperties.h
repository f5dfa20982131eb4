#pragma once
// src/screens/shop/ShopProperties.h — the property rows of the shop: each row shows one bonus kind
// of a skin at its current level.
//
// A row is handed the skins of the current actor, sword and skate in turn (UpdateAddNum); it
// writes its texts only for a record of its own kind, so it keeps showing the last matching one.
// The value at level L is the level-1 bonus plus LvAddNum × (L − 1), the formula the character's
// bonus in play uses; score and diamond rows show it over the table's 100 (data::ShownBonus).
// Main thread only.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/data/ShopItemData.h"

namespace screens {

class IShopProperty : public engine::Component {
    ENGINE_COMPONENT(IShopProperty)
public:
    engine::Ref<engine::ui::Text> m_propertyDetailTxt;
    engine::Ref<engine::ui::Text> m_propertyDetailAddTxt;

    static void DeclareFields(engine::FieldList<IShopProperty>& f);

    // Keeps the record and, when it is of this row's kind, writes the row's texts.
    virtual void UpdateAddNum(std::shared_ptr<data::ShopItemData> record);
    const std::shared_ptr<data::ShopItemData>& Record() const { return record_; }

    // The bonus a record gives at its current level: `base` + LvAddNum × (CurrentLv − 1).
    static int ValueAtLevel(const data::ShopItemData& record, int base);
    // The level-1 bonus of a cloth, sword or skate record; none for any other kind.
    static std::optional<int> AddNumAddition(const data::ShopItemData& record);

protected:
    // The bonus kind (AddType) the row shows; 0 for the base, which shows none.
    virtual int Kind() const { return 0; }
    // Writes the texts for a record of the row's kind.
    virtual void Write(const data::ShopItemData&) {}
    void SetTexts(const std::string& detail);
    // Writes a score or diamond record's bonus at its level as shown, over the table's 100.
    void WritePercent(const data::ShopItemData& record);

    std::shared_ptr<data::ShopItemData> record_;
};

// Extra HP.
class ShopHpProperty : public IShopProperty {
    ENGINE_COMPONENT(ShopHpProperty)
protected:
    int Kind() const override { return 1; }
    void Write(const data::ShopItemData& record) override;
};

// Extra score, in per cent.
class ShopScoreProperty : public IShopProperty {
    ENGINE_COMPONENT(ShopScoreProperty)
protected:
    int Kind() const override { return 2; }
    void Write(const data::ShopItemData& record) override;
};

// Extra diamonds, in per cent.
class ShopDiamondProperty : public IShopProperty {
    ENGINE_COMPONENT(ShopDiamondProperty)
protected:
    int Kind() const override { return 3; }
    void Write(const data::ShopItemData& record) override;
};

// Extra cards for a reached combo; also shows the combo that earns them.
class ShopIncreaseCardProperty : public IShopProperty {
    ENGINE_COMPONENT(ShopIncreaseCardProperty)
public:
    engine::Ref<engine::ui::Text> m_comboTxt;
    static void DeclareFields(engine::FieldList<ShopIncreaseCardProperty>& f);

    void UpdateAddNum(std::shared_ptr<data::ShopItemData> record) override;

protected:
    int Kind() const override { return 4; }
    void Write(const data::ShopItemData& record) override;
};

}  // namespace screens
