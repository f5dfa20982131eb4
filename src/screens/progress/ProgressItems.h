#pragma once
// src/screens/progress/ProgressItems.h — the entries of the progression lists: the level list's
// row (its marker and prize item are in LevelItems.h) and the challenge list's cards
// (ChallengeSongCard.h). Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/PlayerLevelTable.h"
#include "src/screens/progress/ChallengeSongCard.h"
#include "src/screens/progress/LevelItems.h"

namespace screens {

// One row of the level list: a marker and a prize item.
class LevelUpScrollItem : public engine::Component {
    ENGINE_COMPONENT(LevelUpScrollItem)
public:
    engine::Ref<LevelShowItem> m_levelShowItem;
    engine::Ref<screens::LevelSmallPrizeItem> m_levelPrizeItem;
    static void DeclareFields(engine::FieldList<LevelUpScrollItem>& f);

    screens::LevelSmallPrizeItem* LevelSmallPrizeItem() const { return m_levelPrizeItem.Get(); }
    void SetData(data::LevelData* levelData);
    data::LevelData* Level() const { return level_; }

private:
    data::LevelData* level_ = nullptr;
};

}  // namespace screens
