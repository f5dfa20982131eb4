#include "src/GameTypes.h"

#include "src/data/FontManager.h"
#include "src/data/LocalizationText.h"
#include "src/data/SpriteManager.h"
#include "src/data/StyleClass.h"
#include "src/data/TableCheckStarter.h"
#include "src/data/ThemeManager.h"

namespace data {

void RegisterComponentTypes() {
    game::RegisterTypes<AutoFontSwitcher_UI, LocalizationFont, LocalizationLabel, LocalizationText, SpriteManager, StyleClass, TableCheckStarter, ThemeChanged>();
}

}  // namespace data
