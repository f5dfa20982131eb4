#pragma once
// src/data/CardRuleTable.h — the in-game card rules: combos that earn cards, for new and other players.

#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class CardRuleIngame : public TableRecord {
public:
    int Id = 0;  // only the rule 1001 is used
    int NewUserNeedCombo = 0;
    int NotNewUserNeedCombo = 0;
    int NURComboCardNum = 0;
    int NNURComboCardNum = 0;
    int NUAddNum = 0;
    int NNUAddNum = 0;

    TABLE_FIELDS(CardRuleIngame, Id, NewUserNeedCombo, NotNewUserNeedCombo, NURComboCardNum, NNURComboCardNum,
                 NUAddNum, NNUAddNum)
    int Key() override { return Id; }
};

class CardRuleTable : public ConfigTable<CardRuleIngame, CardRuleTable> {
public:
    static constexpr int RuleId = 1001;

    CardRuleTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableCardRule); }

    // The rule 1001, or null (logged) when the table lacks it.
    std::shared_ptr<CardRuleIngame> GetCardRuleIngame() const;
    // From the rule: the new-player column while fewer than 3 results were shown, else the other.
    // 0 when the rule is missing.
    int NeedCombo() const;
    int ReachComboGetCardNum() const;
    int AddNum() const;
};

}  // namespace data
