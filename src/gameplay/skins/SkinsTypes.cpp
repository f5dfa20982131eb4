/*
 * Registers the component classes of the skins with the game's type registry in three calls: the
 * player and colour components, the skates and the swords.
 */
#include "src/GameTypes.h"

#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/MaterialColorFader.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/ModifyColorrrrr.h"
#include "src/gameplay/skins/PlayerManager.h"

namespace gameplay::skins {

// The lists are written by hand and nothing here discovers a class, so a new skate or sword has to
// be added to its call, with its header included above.
void RegisterComponentTypes() {
    game::RegisterTypes<PlayerManager, ModifyColorrrrr, ModifyColorManager, ModifyColorObj, MaterialColorFader>();
    game::RegisterTypes<ISkate, SkateArrayBase, SkateNormal, SkateRocket, SkateShark, SkateDuck, SkateCloud, SkateFish,
                        SkateBorad, SkateHalloween, SkateSleigh, SkateHalloween2024, SkateBiscuite>();
    game::RegisterTypes<ISword, Sword12Effect, SwordR2, SwordW, SwordE1, Sower0, Sword1, Sword2, Sword3, Sword4, Sword5,
                        Sword6, Sword7, Sword8, Sword9, Sword10, Sword11, Sword12, Sword13, Sword14, Sword15, Sword16,
                        Sword17, Sword18, Sword19, Sword20, Sword21, Sword22, Sword23, Sword24, Sword25, Sword26,
                        Sword27, Sword28, Sword29, Sword30, Sword31, Sword32, Sword33, Sword34>();
}

}  // namespace gameplay::skins
