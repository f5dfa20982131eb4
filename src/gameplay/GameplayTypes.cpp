#include "src/GameTypes.h"

#include "src/gameplay/Gamer.h"
#include "src/gameplay/LineShape.h"
#include "src/gameplay/LineSpawner.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerHuman.h"

namespace gameplay {

void RegisterComponentTypes() {
    game::RegisterTypes<Gamer, LineShape, LineSpawner, MusicPlayer, PlayerHuman>();
}

}  // namespace gameplay
