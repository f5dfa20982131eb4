#include "src/GameTypes.h"

#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/shop/AdiUnlockSongWndMono.h"
#include "src/screens/prepare/IPrepareBtnItem.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/screens/shop/ShopItems.h"
#include "src/screens/shop/ShopSkinPanels.h"
#include "src/screens/songs/SongItem.h"

namespace screens {

void RegisterComponentTypes() {
    game::RegisterTypes<IngameWndMono, ReviveTimePanel, AdiUnlockSongWndMono>();
    game::RegisterTypes<SongItem, IPrepareBtnItem, ShopBtnItem, CardRewardShowItem, ShopSkinTab, LevelUpScrollItem,
                        ChallengeSongCard>();
    game::RegisterTypes<ShopUnlockPanel>();
}

}  // namespace screens
