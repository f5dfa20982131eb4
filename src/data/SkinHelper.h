#pragma once
// src/data/SkinHelper.h — small skin services shared by the shop, the preparation and result
// screens and the start-up: items by id, the bar-separated lists of the tables, the first locked
// item of a list, unlock checks, putting an item on the character with its change effect, the
// reward pop-up that offers an item, and the time of the game's first opening.
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "src/data/ShopItemData.h"

namespace screens {
class ChestRewardWnd;
}
namespace ui {
enum class PopListType : int;
enum class PayButtonKind : int;
}

namespace data {

class SkinHelper {
public:
    // The cloth (3101 to 3999), sword (4101 to 4999) or skate (5101 to 5999) of the id; null otherwise.
    static std::shared_ptr<ShopItemData> GetTableItemById(int id);
    // Split at "|" with empty pieces kept; a piece that is not a number gives 0.
    static std::vector<int> IntArray(std::string_view text);
    static std::vector<std::string> StringArray(std::string_view text);
    // The first item of the list (default: a fixed list) that exists and is still locked; null when none is.
    static std::shared_ptr<ShopItemData> GetNoUnlockData(const std::optional<std::vector<int>>& ids = std::nullopt);
    // Lock type 1 is always unlocked; type 6 also unlocks once the seconds since the first opening
    // reach the lock number; every other type by the saved flag under prefix + id.
    static bool CheckUnlock(std::string_view keyPrefix, int id, int lockType, int lockNum);
    // Seconds since the first opening.
    static float GetTimeByFirstOpen();
    // Records the first opening (or moves it to now when the clock went back before it).
    static void SetTimeWhenFirstOpen();

    // Puts the item on the character: it becomes the selection of its kind (a cloth goes to its
    // actor) and is shown on the current character. Other records change nothing.
    static void ChangeSkin(const ShopItemData& item);
    // Runs the effect action (when given) every time; plays the change sound at most once in 0.1 s,
    // and only when asked while the loading window exists and is hidden. Nothing while effects are off.
    static void PlayChangeSkinEffect(const std::function<void()>& effect, bool playSound);

    // Queues the gift reward pop-up for `item` in the registry's `type` queue. When the queue opens
    // it: a purple claim button (key, kind, advert position and type), the close control allowed,
    // the item's icon; claiming moves the character out of view, puts the item on and runs
    // `continueAction`; closing runs `closeAction`, the button's click `buttonAction`; then
    // `openAction` gets the window.
    static void PopGrWnd(std::shared_ptr<ShopItemData> item, ui::PopListType type, std::string adPosition,
                         std::string adPositionType, ui::PayButtonKind kind, std::string buttonKey,
                         std::function<void()> continueAction, std::function<void()> closeAction,
                         std::function<void(screens::ChestRewardWnd&)> openAction,
                         std::function<void()> buttonAction);

    static bool CanPlayEffect() { return canPlayEffect_; }
    static void SetCanPlayEffect(bool value) { canPlayEffect_ = value; }

private:
    static long long SecondsSinceReference();
    static long long SavedFirstOpen();
    static engine::Task AllowSoundLater();

    static inline bool canPlayEffect_ = true;
    static inline bool soundAllowed_ = true;
    static inline engine::TaskHandle soundGuard_;
};

}  // namespace data
