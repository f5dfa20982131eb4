/*
 * Hands the shop's types to game::RegisterTypes from one function, RegisterShopTypes. The calls
 * hold no logic of their own: each passes a batch of classes as template arguments, from grid
 * items and panels to whole window views, and nothing is returned or stored here. The headers
 * above supply the classes those arguments name.
 */
#include "src/GameTypes.h"

#include "src/screens/shop/AdTicketRewardWnd.h"
#include "src/screens/shop/AdiUnlockSongWndMono.h"
#include "src/screens/shop/CardDetailWnd.h"
#include "src/screens/shop/CardUnlockedWnd.h"
#include "src/screens/shop/ChallengeSettlementWnd.h"
#include "src/screens/shop/ChestCardWndMono.h"
#include "src/screens/shop/ComStar.h"
#include "src/screens/shop/CornerMark.h"
#include "src/screens/shop/HolidayObject.h"
#include "src/screens/shop/IAPWnd.h"
#include "src/screens/shop/NotEnoughWnd.h"
#include "src/screens/shop/RewardItem.h"
#include "src/screens/shop/RewardPopWnd.h"
#include "src/screens/shop/ShopCards.h"
#include "src/screens/shop/ShopDownloadObj.h"
#include "src/screens/shop/ShopItems.h"
#include "src/screens/shop/ShopProperties.h"
#include "src/screens/shop/ShopSkinPanels.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/screens/shop/SingleItemPopWnd.h"
#include "src/screens/shop/SongCD.h"
#include "src/screens/shop/SongDataTableWnd.h"

namespace screens {

// A new shop type joins by its header above and its name in one of these lists. The batches only
// group the names, since RegisterTypes takes lists of different lengths.
void RegisterShopTypes() {
    game::RegisterTypes<ShopBtnItem, CardRewardShowItem, ShopSkinTab, ShopUnlockPanel, ShopDownloadObj>();
    game::RegisterTypes<ShopEquipPanel, ShopUpgradePanel, ShopInUsePanel, ShopHpProperty, ShopScoreProperty,
                        ShopDiamondProperty, ShopIncreaseCardProperty>();
    // ShopWndMono is the shop's view; its logic object, ShopWnd, is not in these lists.
    game::RegisterTypes<ShopWndMono, CardDetailWndMono, CardDetailOtherInfo, CardDetailCardInfo>();
    game::RegisterTypes<ShopCardSlider, ShopShowItem, ShopRedPoint, CardUnlockedWndMono, SingleItemPopWndMono>();
    game::RegisterTypes<IAPFreeDiamondItem, IAPFreeFlashItem, IAPFreeShieldItem, IAPDiamondPanel, IAPFlashPanel,
                        IAPWndMono, NotEnoughTopFreeItem, NotEnoughTopPanel, NotEnoughWndMono>();
    game::RegisterTypes<RewardItem, AdiUnlockSongWndMono, RewardPopItem, RewardPopWndMono, CornerMark, HolidayObject>();
    game::RegisterTypes<AdTicketRewardWndMono, ComStar, ChallengeSettlement, SongDataTableItem, ChestCardWndMono, SongCD>();
}

}  // namespace screens
