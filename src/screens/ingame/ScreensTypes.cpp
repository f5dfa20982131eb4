/*
 * Registers four screen component types with the game's type registration, in-game ones first,
 * then progress ones.
 */
#include "src/GameTypes.h"

#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/progress/ProgressItems.h"

namespace screens {

void RegisterComponentTypes() {
    game::RegisterTypes<IngameWndMono, ReviveTimePanel>();
    game::RegisterTypes<LevelUpScrollItem, ChallengeSongCard>();
}

}  // namespace screens
