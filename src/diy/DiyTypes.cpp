/*
 * Registers the own-song component classes in a single call; a further component joins them by
 * being added to the list.
 */
#include "src/GameTypes.h"

#include "src/diy/BasicController.h"
#include "src/diy/DIYSongItem.h"
#include "src/diy/DIYStartItem.h"
#include "src/diy/analysis/BeatEventProvider.h"
#include "src/diy/analysis/Cadencer.h"

namespace diy {

void RegisterComponentTypes() {
    game::RegisterTypes<DIYSongItem, DIYStartItem, BasicController, analysis::Cadencer, analysis::BeatEventProvider>();
}

}  // namespace diy
