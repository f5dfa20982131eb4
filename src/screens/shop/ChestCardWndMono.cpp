/*
 * Rolls a grade, picks one item of it and adds the record's cards to that item. OnEnable rearms
 * the roll and RollCardChest spends it. A grade with no items passes the grant down, from S to A
 * to B; S and A items are drawn evenly, B items by weight. The result is null when B is empty too.
 */
#include "src/screens/shop/ChestCardWndMono.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/data/ShopItemManager.h"
#include "src/screens/shop/ShopStrings.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ChestCardWndMono, engine::Component)

namespace {

float Draw(float lo, float hi) {
    return ChestCardWndMono::DrawFloat ? ChestCardWndMono::DrawFloat(lo, hi) : engine::Random::Range(lo, hi);
}

std::vector<ChestCardWndMono::ItemPtr> OfGrade(std::string_view grade) {
    return data::ShopItemManager::Instance().GetAllCanUpgradeShopItemsByGrade(grade);
}

}  // namespace

void ChestCardWndMono::DeclareFields(engine::FieldList<ChestCardWndMono>& f) { f.Add("m_btn", &ChestCardWndMono::m_btn); }

void ChestCardWndMono::OnEnable() {
    rolled_ = false;
    if (!record) {
        const auto& rows = data::ChestCardTable::Instance().TableData();
        if (!rows.empty()) record = rows.front();
    }
    if (!m_btn) return;
    m_btn->SetInteractable(true);
    // bound_ outlives disabling, so enabling again does not add a second listener.
    if (bound_) return;
    bound_ = true;
    m_btn->onClick.AddListener([this] { RollCardChest(); }, this);
}

ChestCardWndMono::ItemPtr ChestCardWndMono::RollCardChest() {
    if (rolled_) return nullptr;
    // Spent before the record is checked, so a roll without a record also counts until the next
    // OnEnable.
    rolled_ = true;
    if (m_btn) m_btn->SetInteractable(false);
    if (!record) {
        engine::Log::Warning(std::string(str::kLogChestCardNone));
        return nullptr;
    }
    const float r = Draw(0.0f, 100.0f);
    // With RateB 70 and RateA 25, a draw of 70 gives B, 80 gives A and 96 gives S.
    if (r <= record->RateB) return GrantGradeB();
    if (r <= record->RateB + record->RateA) return GrantGradeA();
    return GrantGradeS();
}

ChestCardWndMono::ItemPtr ChestCardWndMono::GrantGradeS() {
    const auto items = OfGrade(str::kGradeS);
    return items.empty() ? GrantGradeA() : GrantRandomCard(items);
}

ChestCardWndMono::ItemPtr ChestCardWndMono::GrantGradeA() {
    const auto items = OfGrade(str::kGradeA);
    return items.empty() ? GrantGradeB() : GrantRandomCard(items);
}

ChestCardWndMono::ItemPtr ChestCardWndMono::GrantGradeB() {
    ItemPtr winner = PickWeighted(OfGrade(str::kGradeB), Draw(0.0f, 100.0f));
    Give(winner);
    return winner;
}

ChestCardWndMono::ItemPtr ChestCardWndMono::PickWeighted(std::vector<ItemPtr> items, float r) {
    if (items.empty()) return nullptr;
    std::stable_sort(items.begin(), items.end(), [](const ItemPtr& a, const ItemPtr& b) { return a->Weight > b->Weight; });
    float sum = 0.0f;
    for (const auto& item : items) sum += static_cast<float>(item->Weight);
    // What the weights leave of 100 is split evenly: weights 30, 20 and 10 leave 40, so the shares
    // are about 43.3, 33.3 and 23.3, and r = 50 picks the second. Rounding may leave total just
    // below 100, hence the fallback after the loop.
    const float base = (100.0f - sum) / static_cast<float>(items.size());
    float total = 0.0f;
    for (const auto& item : items) {
        total += base + static_cast<float>(item->Weight);
        if (r <= total) return item;
    }
    return items.front();
}

ChestCardWndMono::ItemPtr ChestCardWndMono::GrantRandomCard(const std::vector<ItemPtr>& items) {
    // Needs a non-empty list, which both callers check. Draw may return its top end: with 3 items,
    // 3.0 becomes index 3 and is held to 2.
    const int pick = std::clamp(static_cast<int>(Draw(0.0f, static_cast<float>(items.size()))), 0,
                                static_cast<int>(items.size()) - 1);
    ItemPtr winner = items[static_cast<std::size_t>(pick)];
    Give(winner);
    return winner;
}

void ChestCardWndMono::Give(const ItemPtr& item) {
    if (item && record) item->SetCurrentCardNum(item->CurrentCardNum() + record->Num);
}

}  // namespace screens
