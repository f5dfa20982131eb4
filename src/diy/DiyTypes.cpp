#include "src/GameTypes.h"

#include "src/diy/DIYSongItem.h"

namespace diy {

void RegisterComponentTypes() {
    game::RegisterTypes<DIYSongItem>();
}

}  // namespace diy
