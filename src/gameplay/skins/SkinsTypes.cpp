#include "src/GameTypes.h"

#include "src/gameplay/skins/MaterialColorFader.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/ModifyColorrrrr.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkinItems.h"

namespace gameplay::skins {

void RegisterComponentTypes() {
    game::RegisterTypes<PlayerManager, ModifyColorrrrr, ModifyColorManager, ModifyColorObj, MaterialColorFader, ISword,
                        ISkate, SwordSkinChanger, ClothModelChanger>();
}

}  // namespace gameplay::skins
