/*
 * Fills one row of the level list by handing the level number of its data to the marker and the
 * prize item.
 */
#include "src/screens/progress/ProgressItems.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(LevelUpScrollItem, engine::Component)

void LevelUpScrollItem::DeclareFields(engine::FieldList<LevelUpScrollItem>& f) {
    f.Add("m_levelShowItem", &LevelUpScrollItem::m_levelShowItem);
    f.Add("m_levelPrizeItem", &LevelUpScrollItem::m_levelPrizeItem);
}

void LevelUpScrollItem::SetData(data::LevelData* levelData) {
    // The pointer is kept, not a copy, so the data must outlive its use here. Null empties level_
    // but leaves the two items as they were.
    level_ = levelData;
    if (levelData == nullptr) return;
    if (LevelShowItem* marker = m_levelShowItem.Get()) marker->ShowItem(levelData->Lv);
    if (screens::LevelSmallPrizeItem* prize = m_levelPrizeItem.Get()) prize->ShowItem(levelData->Lv);
}

}  // namespace screens
