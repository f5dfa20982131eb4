#include "src/screens/ingame/ReviveWnd.h"

#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/ScoreManager.h"

namespace screens {

void ReviveLogic::OnOpen() { gameplay::ScoreManager::Instance().HP = 0; }

void ReviveLogic::DoRevive() {
    gameplay::ScoreManager::Instance().HP = 1;
    core::MessageDispatcher::SendMessage(core::EventNames::Revive);
}

void ReviveLogic::TimeOut() {
    if (auto* gamer = gameplay::Gamer::Instance()) gamer->ShowGameOver(true);
}

int ReviveLogic::DiamondAmount() { return gameplay::ScoreManager::Instance().ScoreByCompute() / 200; }

}  // namespace screens
