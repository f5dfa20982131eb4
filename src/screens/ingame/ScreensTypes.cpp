#include "src/GameTypes.h"

#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/shop/AdiUnlockSongWndMono.h"

namespace screens {

void RegisterComponentTypes() {
    game::RegisterTypes<IngameWndMono, ReviveTimePanel, AdiUnlockSongWndMono>();
}

}  // namespace screens
