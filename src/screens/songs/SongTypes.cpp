/*
 * Hands the component types of the song screens to game::RegisterTypes in one call.
 */
#include "src/GameTypes.h"

#include "src/screens/songs/ChallengeItem.h"
#include "src/screens/songs/HumanPanels.h"
#include "src/screens/songs/MusicWaver.h"
#include "src/screens/songs/SongItem.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongTypePanels.h"

namespace screens {

void RegisterSongTypes() {
    // The list is fixed at compile time: a new song component joins this call only by being named
    // here, with its header included above.
    game::RegisterTypes<SongItem, SongItemSimple, SongCardStarPanel, SongListWndMono, HumanUnlockPanel, HumanTabPanel,
                           LevelItemContainer, SongTypeScrollView, SongTypeSecondPanel, SearchUnlockItemBtn,
                           FavoritesPanel, UnlockPanel, GenresPanel, ModePanel, ChallengeItem, MusicWaver,
                           MusicWaverSongItem>();
}

}  // namespace screens
