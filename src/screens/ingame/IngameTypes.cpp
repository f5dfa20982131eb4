#include "src/GameTypes.h"

#include "src/screens/ingame/IngameCard.h"
#include "src/screens/ingame/InGamePanel.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/ingame/ReviveWnd.h"
#include "src/screens/ingame/SettlementWnd.h"

namespace screens {

void RegisterIngameTypes() {
    game::RegisterTypes<IngameWndMono, ReviveTimePanel, IngameHpObj, IngameShieldBtn>();
    game::RegisterTypes<ReviveWndBaseMono, ReviveWndMono, ReviveExpertWndMono>();
    game::RegisterTypes<SettlementWndMono, SettlementBottom, IngameCard, InGamePanel>();
}

}  // namespace screens
