#include "src/GameTypes.h"

#include "src/screens/prepare/IPrepareBtnItem.h"
#include "src/screens/prepare/PrepareWndMono.h"

namespace screens {

void RegisterPrepareTypes() { game::RegisterTypes<IPrepareBtnItem, PrepareWndMono>(); }

}  // namespace screens
