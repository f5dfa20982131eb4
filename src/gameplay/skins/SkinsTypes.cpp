#include "src/GameTypes.h"

#include "src/gameplay/skins/ModifyColorrrrr.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkinItems.h"

namespace gameplay::skins {

void RegisterComponentTypes() {
    game::RegisterTypes<PlayerManager, ModifyColorrrrr, ISword, ISkate, SwordSkinChanger, ClothModelChanger>();
}

}  // namespace gameplay::skins
