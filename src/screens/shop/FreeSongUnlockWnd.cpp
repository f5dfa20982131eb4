#include "src/screens/shop/FreeSongUnlockWnd.h"

#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"

namespace screens {

void FreeSongUnlockWnd::OnClose() { core::MessageDispatcher::SendMessage(core::EventNames::RefreshSongList); }

}  // namespace screens
