#include "src/GameTypes.h"

#include "src/gameplay/skins/PlayerManager.h"

namespace gameplay::skins {

void RegisterComponentTypes() {
    game::RegisterTypes<PlayerManager>();
}

}  // namespace gameplay::skins
