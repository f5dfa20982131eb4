/*
 * Picks the combo and card numbers from one fixed rule, choosing the column by how many results
 * the player has been shown. Each getter fetches the rule again, so a missing rule is logged at
 * each call.
 */
#include "src/data/CardRuleTable.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/data/GameState.h"

namespace data {

namespace {

// Counts of 0, 1 and 2 are new; at 3 all the getters change to the other columns together.
bool IsNewPlayer() { return GameState::SettlementTimes() < 3; }

}  // namespace

std::shared_ptr<CardRuleIngame> CardRuleTable::GetCardRuleIngame() const {
    auto rule = GetItem(RuleId);
    if (!rule) engine::Log::Error(engine::Format(str::kLogMissingRecord, str::kTableCardRule, RuleId));
    return rule;
}

int CardRuleTable::NeedCombo() const {
    const auto rule = GetCardRuleIngame();
    if (!rule) return 0;
    return IsNewPlayer() ? rule->NewUserNeedCombo : rule->NotNewUserNeedCombo;
}

int CardRuleTable::ReachComboGetCardNum() const {
    const auto rule = GetCardRuleIngame();
    if (!rule) return 0;
    return IsNewPlayer() ? rule->NURComboCardNum : rule->NNURComboCardNum;
}

int CardRuleTable::AddNum() const {
    const auto rule = GetCardRuleIngame();
    if (!rule) return 0;
    return IsNewPlayer() ? rule->NUAddNum : rule->NNUAddNum;
}

}  // namespace data
