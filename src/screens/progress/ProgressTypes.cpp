/*
 * Hands the component classes of the progression screens to game::RegisterTypes through one
 * function, in five calls that group related classes. It keeps no state and creates no objects.
 */
#include "src/GameTypes.h"

#include "src/screens/progress/AchievementPanel.h"
#include "src/screens/progress/ChallengePopWnd.h"
#include "src/screens/progress/ChallengeSongCard.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/screens/progress/LevelItems.h"
#include "src/screens/progress/LevelUpGetItemWnd.h"
#include "src/screens/progress/LevelUpGetSongsWnd.h"
#include "src/screens/progress/LimitTimeTxtShow.h"
#include "src/screens/progress/PreparePopWnds.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/screens/progress/UnlockExpertSongWnd.h"

namespace screens {

// Nothing here discovers classes by itself: a new component has to be added to one of these lists
// by hand, with its header included above.
void RegisterProgressTypes() {
    game::RegisterTypes<LevelUpScrollItem, ChallengeSongCard, AchievementPanel, AchievementDetail, UnlockExpertSongWndMono,
                        LimitTimeTxtShow, TutorialWndMono, FlashImage>();
    game::RegisterTypes<ChallengePopItem, ChallengePopWndMono>();
    game::RegisterTypes<ChallengeWndMono, ChallengeBottom>();
    game::RegisterTypes<LevelShowItem, LevelUpGetCommonItem, LevelUpGetShopItem, LevelSmallPrizeItem, LevelUpGetItemWndMono>();
    game::RegisterTypes<LevelUpCellGroupCard, LevelUpCellGroupSong, LevelUpGetSongsWndMono>();
}

}  // namespace screens
