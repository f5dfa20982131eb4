#include "src/GameTypes.h"

#include "src/screens/ingame/IngameWnd.h"

namespace screens {

void RegisterIngameTypes() {
    game::RegisterTypes<IngameWndMono, ReviveTimePanel>();
}

}  // namespace screens
