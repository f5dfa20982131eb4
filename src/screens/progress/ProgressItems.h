#pragma once
// src/screens/progress/ProgressItems.h — the entries of the level-up list and the cards of the
// challenge list: the record each shows and its texts. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/PlayerLevelTable.h"
#include "src/screens/progress/ChallengeSongCard.h"

namespace screens {

// One player level with its prize.
class LevelUpScrollItem : public engine::Component {
    ENGINE_COMPONENT(LevelUpScrollItem)
public:
    engine::Ref<engine::ui::Text> levelText;
    static void DeclareFields(engine::FieldList<LevelUpScrollItem>& f) {
        f.Add("levelText", &LevelUpScrollItem::levelText);
    }

    void SetData(data::LevelData* level);
    data::LevelData* Level() const { return level_; }

private:
    data::LevelData* level_ = nullptr;
};

}  // namespace screens
