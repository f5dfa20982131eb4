#include "src/GameTypes.h"

#include "src/screens/ingame/IngameCard.h"
#include "src/screens/ingame/InGamePanel.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/ingame/ReviveWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/ChallengePopWnd.h"

namespace screens {

void RegisterIngameTypes() {
    game::RegisterTypes<IngameWndMono, ReviveTimePanel, IngameHpObj, IngameShieldBtn>();
    game::RegisterTypes<ReviveWndBaseMono, ReviveWndMono, ReviveExpertWndMono>();
    game::RegisterTypes<SettlementWndMono, SettlementBottom, IngameCard, InGamePanel>();
    // The challenge pop-up over the result screen runs the result's free-song check on closing.
    ChallengePopWnd::ResultFreeSongCheck = [] {
        if (SettlementWnd::Exist()) SettlementWnd::Instance().CheckGetFreeSong();
    };
}

}  // namespace screens
