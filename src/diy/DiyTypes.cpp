#include "src/GameTypes.h"

#include "src/diy/BasicController.h"
#include "src/diy/DIYSongItem.h"

namespace diy {

void RegisterComponentTypes() {
    game::RegisterTypes<DIYSongItem, BasicController>();
}

}  // namespace diy
