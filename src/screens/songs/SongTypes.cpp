#include "src/GameTypes.h"

#include "src/screens/songs/HumanPanels.h"
#include "src/screens/songs/SongItem.h"
#include "src/screens/songs/SongListWnd.h"

namespace screens {

void RegisterSongTypes() {
    game::RegisterTypes<SongItem, SongItemSimple, SongCardStarPanel, SongListWndMono, HumanUnlockPanel, HumanTabPanel,
                           LevelItemContainer>();
}

}  // namespace screens
