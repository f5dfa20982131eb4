#include "src/screens/shop/ChallengeSettlementWnd.h"

#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/gameplay/Gamer.h"

namespace screens {

void ChallengeSettlementWnd::OnReviveClick() {
    Close();
    core::MessageDispatcher::SendMessage(core::EventNames::Revive);
}

void ChallengeSettlementWnd::OnRestartClick() {
    Close();
    if (auto* gamer = gameplay::Gamer::Instance()) gamer->ClearGameDataAndCloseInGameWnd();
    core::MessageDispatcher::SendMessage(core::EventNames::RestartGame);
}

}  // namespace screens
