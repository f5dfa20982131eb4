#include "src/screens/shop/AdiUnlockSongWndMono.h"

#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/gameplay/Gamer.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(AdiUnlockSongWndMono, engine::Component)

void AdiUnlockSongWndMono::LeaveLevel() {
    core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::GameOver, -1.0f, core::MessageDelay::IMMEDIATE);
    if (auto* gamer = gameplay::Gamer::Instance()) gamer->ClearGameDataAndCloseInGameWnd();
}

}  // namespace screens
