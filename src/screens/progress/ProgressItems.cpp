#include "src/screens/progress/ProgressItems.h"

#include <string>

namespace screens {

ENGINE_DEFINE_COMPONENT(LevelUpScrollItem, engine::Component)

void LevelUpScrollItem::SetData(data::LevelData* level) {
    level_ = level;
    if (engine::ui::Text* t = levelText.Get()) t->SetText(level != nullptr ? std::to_string(level->Lv) : std::string());
}

}  // namespace screens
