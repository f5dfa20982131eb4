#pragma once
// src/screens/shop/ChestCardWndMono.h — the card chest: one button that rolls a card grade by the
// chest-card record's chances and adds its cards to one skin of that grade still able to level
// up. It takes the first chest-card row; without one it grants nothing. Each time it becomes
// active it rolls once, then its button is off. Main thread only.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Selectable.h"
#include "src/data/ChestCardTable.h"
#include "src/data/ShopItemData.h"

namespace screens {

class ChestCardWndMono : public engine::Component {
    ENGINE_COMPONENT(ChestCardWndMono)
public:
    using ItemPtr = std::shared_ptr<data::ShopItemData>;
    static void DeclareFields(engine::FieldList<ChestCardWndMono>& f);

    // The draw, replaceable for tests: a float from lo to hi, both included.
    static inline std::function<float(float lo, float hi)> DrawFloat;

    // Rolls the grade and grants; the skin that got the cards, or null.
    ItemPtr RollCardChest();
    // The B-grade pick: shares of (100 − sum of weights) / n + weight, heaviest first; the first
    // record whose running total reaches r wins, else the first one.
    static ItemPtr PickWeighted(std::vector<ItemPtr> items, float r);

    engine::Ref<engine::ui::Button> m_btn;
    std::shared_ptr<data::ChestCardData> record;

    void OnEnable() override;

private:
    ItemPtr GrantGradeS();
    ItemPtr GrantGradeA();
    ItemPtr GrantGradeB();
    ItemPtr GrantRandomCard(const std::vector<ItemPtr>& items);
    void Give(const ItemPtr& item);

    bool bound_ = false;
    bool rolled_ = false;
};

}  // namespace screens
