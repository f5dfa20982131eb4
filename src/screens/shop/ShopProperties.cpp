/*
 * Works out a skin's bonus at its current level and writes it into the shop's HP, score, diamond
 * and combo-card rows. UpdateAddNum keeps the record and calls the row's Write only when the
 * record's AddType equals the row's Kind; Write then hands the finished string to SetTexts. The HP
 * row starts from the record's AddNum, the other three from the level-1 bonus that PercentBase
 * takes from the record's concrete type.
 */
#include "src/screens/shop/ShopProperties.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/data/CardRuleTable.h"
#include "src/data/ClothTable.h"
#include "src/data/SkateTable.h"
#include "src/data/SkinBonus.h"
#include "src/data/SwordTable.h"
#include "src/screens/shop/ShopStrings.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(IShopProperty, engine::Component)
ENGINE_DEFINE_COMPONENT(ShopHpProperty, IShopProperty)
ENGINE_DEFINE_COMPONENT(ShopScoreProperty, IShopProperty)
ENGINE_DEFINE_COMPONENT(ShopDiamondProperty, IShopProperty)
ENGINE_DEFINE_COMPONENT(ShopIncreaseCardProperty, IShopProperty)

void IShopProperty::DeclareFields(engine::FieldList<IShopProperty>& f) {
    f.Add("m_propertyDetailTxt", &IShopProperty::m_propertyDetailTxt);
    f.Add("m_propertyDetailAddTxt", &IShopProperty::m_propertyDetailAddTxt);
}

void ShopIncreaseCardProperty::DeclareFields(engine::FieldList<ShopIncreaseCardProperty>& f) {
    f.Add("m_comboTxt", &ShopIncreaseCardProperty::m_comboTxt);
}

// At level 1 the step term is zero and `base` comes out unchanged; base 10 with LvAddNum 5 at
// level 3 gives 10 + 5 × 2 = 20.
int IShopProperty::ValueAtLevel(const data::ShopItemData& record, int base) {
    return base + record.LvAddNum * (record.CurrentLv() - 1);
}

std::optional<int> IShopProperty::AddNumAddition(const data::ShopItemData& record) {
    if (const auto* cloth = dynamic_cast<const data::ClothData*>(&record)) return cloth->AddNumAddition();
    if (const auto* sword = dynamic_cast<const data::SwordData*>(&record)) return sword->AddNumAddition();
    if (const auto* skate = dynamic_cast<const data::SkateData*>(&record)) return skate->AddNumAddition();
    return std::nullopt;
}

void IShopProperty::UpdateAddNum(std::shared_ptr<data::ShopItemData> record) {
    // The record is replaced even when its kind does not match, so Record() may return a different
    // skin from the one the texts describe.
    record_ = std::move(record);
    if (record_ && record_->AddType == Kind()) Write(*record_);
}

void IShopProperty::SetTexts(const std::string& detail) {
    if (engine::ui::Text* add = m_propertyDetailAddTxt.Get()) add->SetText(std::string(str::kPropertyLabel));
    if (engine::ui::Text* text = m_propertyDetailTxt.Get()) text->SetText(detail);
}

namespace {

// The level-1 bonus of a kind only cloths, swords and skates carry; an actor record of such a kind
// has none, so the row keeps what it showed.
std::optional<int> PercentBase(const data::ShopItemData& record) {
    std::optional<int> base = IShopProperty::AddNumAddition(record);
    if (!base) engine::Log::Warning(engine::Format(str::kLogPropertyNoAddition, record.Id, record.AddType));
    return base;
}

}  // namespace

void ShopHpProperty::Write(const data::ShopItemData& record) {
    SetTexts(std::to_string(ValueAtLevel(record, record.AddNum)));
}

void IShopProperty::WritePercent(const data::ShopItemData& record) {
    if (auto base = PercentBase(record)) {
        SetTexts(std::to_string(data::ShownBonus(Kind(), ValueAtLevel(record, *base))) + std::string(str::kBonusSuffix));
    }
}

void ShopScoreProperty::Write(const data::ShopItemData& record) { WritePercent(record); }

void ShopDiamondProperty::Write(const data::ShopItemData& record) { WritePercent(record); }

void ShopIncreaseCardProperty::UpdateAddNum(std::shared_ptr<data::ShopItemData> record) {
    // The combo that earns cards shows whatever the record's kind.
    if (engine::ui::Text* combo = m_comboTxt.Get()) {
        combo->SetText(std::to_string(data::CardRuleTable::Instance().NeedCombo()) + std::string(str::kComboSuffix));
    }
    // A null record gets this far too: the combo text is already written, and the base then writes
    // nothing.
    IShopProperty::UpdateAddNum(std::move(record));
}

void ShopIncreaseCardProperty::Write(const data::ShopItemData& record) {
    if (auto base = PercentBase(record)) {
        // The table's card count for a reached combo is added once, outside the level formula:
        // base 1 with LvAddNum 1 at level 3 gives 3, and 2 from the table make it 5.
        const int value = ValueAtLevel(record, *base) + data::CardRuleTable::Instance().ReachComboGetCardNum();
        SetTexts(std::string(str::kCardPrefix) + std::to_string(value));
    }
}

}  // namespace screens
