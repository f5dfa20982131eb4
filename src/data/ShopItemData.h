#pragma once
// src/data/ShopItemData.h — what every shop item (actor, cloth, skate, sword) shares.
//
// The columns describe the item: model, lock types with their numbers, grade, levels, the bonus
// it gives in play and where its model stands in the shop windows. What the table loading
// derives from them (lock map, card needs, level-up prices, placements) is filled once by
// ShopItemManager::InitData. The player's progress with the item (unlocked, level, cards, try-on
// end ...) is kept in the saved settings under a per-kind prefix joined to the item id, read and
// written on every access.
//
// Lock types are one-letter texts (kLockType... in DataStrings.h); grades are "S", "A" and "B",
// ranked 3, 2 and 1. Records are owned by their table for the whole run. Main thread only.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "src/data/ConfigTable.h"
#include "src/data/Fields.h"

namespace data {

enum class SkinType : int { Null = 0, Actor = 1, Cloth = 2, Sword = 3, Skate = 4 };
DATA_ENUM_NAMES(SkinType, Null, Actor, Cloth, Sword, Skate)

enum class CostType : int {
    Free = 0, Flash = 1, Gem = 2, Shield = 3, SetBtn = 4, Key = 5, Card = 6, CardEndGame = 7, GemSettlement = 8, AdTicket = 9
};
DATA_ENUM_NAMES(CostType, Free, Flash, Gem, Shield, SetBtn, Key, Card, CardEndGame, GemSettlement, AdTicket)

// The unlock and progress state of an item, as the shop screens see it.
class IShopItemState {
public:
    virtual ~IShopItemState() = default;
    virtual bool IsUnlock() const = 0;
    virtual void SetIsUnlock(bool value) = 0;
    virtual int PassNum() const = 0;
    virtual void SetPassNum(int value) = 0;
    virtual int TagState() const = 0;
    virtual const std::map<std::string, int>& LockTypeDic() const = 0;
    virtual bool ClearanceUnlock() const = 0;
    virtual void SetClearanceUnlock(bool value) = 0;
    virtual int ClearanceNum() const = 0;
    virtual void SetClearanceNum(int value) = 0;
};

// Where an item's icon and model come from.
class IShopItemAsset {
public:
    virtual ~IShopItemAsset() = default;
    virtual std::string IconImageName() const = 0;
    virtual std::string ModelName() const = 0;
    virtual std::string IconPath() const = 0;  // the sprite atlas key of the icon
};

class ShopItemData : public TableRecord, public IShopItemState, public IShopItemAsset {
public:
    ~ShopItemData() override = default;
    ShopItemData(ShopItemData&&) = default;
    ShopItemData& operator=(ShopItemData&&) = default;

    // ---- saved-key prefixes (set by each kind's constructor) ----
    std::string UnlockKeyPrefix;
    std::string PassKeyPrefix;
    std::string AdKeyPrefix;
    std::string LevelKeyPrefix;
    // ---- columns ----
    int Id = 0;
    std::string Model;
    std::string LockType;  // lock types separated by "|"
    std::string LockNum;   // one number per lock type
    int Tag = 0;           // badge of the shop button: 2 the Christmas badge
    std::string Grade;
    int LvAddNum = 0;  // bonus added per level above 1
    int Lv = 0;        // highest level
    int Weight = 0;    // weight in weighted card picks
    std::string LvUpNum;  // diamonds for each level-up, separated by "|"
    int AddType = 0;      // bonus kind in play: 1 health, 2 score, 3 diamonds, 4 cards
    int AddNum = 0;       // bonus at level 1
    std::string Skill;
    std::string Itemname;
    std::string ShopPos;
    std::string ShopRotate;  // Euler degrees
    std::string ShopScale;
    std::string IconImage;
    int LoadMode = 0;  // 0: the model ships with the game; otherwise it is downloaded
    std::string IAPPos;
    std::string IAPRotate;
    std::string IAPScale;
    // ---- derived at load and run-time values ----
    int GetCardNum = 0;           // cards just won by a reward screen
    int UnlockNeedCardNum = 0;    // cards to unlock (card lock)
    int UpgradeNeedCardNum = 0;   // cards a level-up (by grade)
    bool CardUsedLock = false;    // takes part in the card system
    int Index = 0;                // position in its table
    engine::Vector3 ShopLocalPosition{0.0f};
    engine::Quaternion ShopLocalRotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 ShopLocalScale{0.0f};
    engine::Vector3 IAPLocalPosition{0.0f};
    engine::Quaternion IAPLocalRotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 IAPLocalScale{0.0f};
    int MaxGetCardNum = 0;  // computed by the manager's card queries
    std::map<std::string, int> lockTypeDic;  // lock types other than card and clearance
    std::vector<int> LvUpNumList;
    bool IsLoadingModel = false;
    float LoadingRate = 0.0f;

    TABLE_FIELDS(ShopItemData, UnlockKeyPrefix, PassKeyPrefix, AdKeyPrefix, LevelKeyPrefix, Id, Model, LockType,
                 LockNum, Tag, Grade, LvAddNum, Lv, Weight, LvUpNum, AddType, AddNum, Skill, Itemname, ShopPos,
                 ShopRotate, ShopScale, IconImage, LoadMode, IAPPos, IAPRotate, IAPScale, GetCardNum,
                 UnlockNeedCardNum, UpgradeNeedCardNum, CardUsedLock, Index, ShopLocalPosition, ShopLocalRotation,
                 ShopLocalScale, IAPLocalPosition, IAPLocalRotation, IAPLocalScale, MaxGetCardNum, LvUpNumList,
                 IsLoadingModel, LoadingRate)

    // ---- derived ----
    virtual data::SkinType SkinType() const { return data::SkinType::Null; }
    // Display order of the kinds: actor 1, skate 2, cloth 3, sword 4, none 0.
    int SkinTypeLevel() const;
    // 3, 2 or 1 for the grades S, A and B; 0 for any other text.
    int GradeLevel() const;
    int SkinAddType() const { return AddType; }
    int LoadModeType() const { return LoadMode; }
    int LockTypeState() const { return 0; }

    // ---- IShopItemState ----
    // Free items and running try-ons read unlocked, unless the item has no level display.
    bool IsUnlock() const override;
    void SetIsUnlock(bool value) override;
    int PassNum() const override;
    void SetPassNum(int value) override;
    int TagState() const override { return Tag; }
    const std::map<std::string, int>& LockTypeDic() const override { return lockTypeDic; }
    bool ClearanceUnlock() const override { return clearanceUnlock_; }
    void SetClearanceUnlock(bool value) override { clearanceUnlock_ = value; }
    int ClearanceNum() const override { return clearanceNum_; }
    void SetClearanceNum(int value) override { clearanceNum_ = value; }

    // ---- saved progress ----
    int AdUnlockShowTimes() const;
    void SetAdUnlockShowTimes(int value);
    int CurrentLv() const;  // from 1 up to Lv
    void SetCurrentLv(int value);
    int CurrentCardNum() const;
    void SetCurrentCardNum(int value);
    // End of the running try-on; the earliest date when none was ever started.
    engine::DateTime TimeUnlockEndTime() const;
    void SetTimeUnlockEndTime(const engine::DateTime& value);
    // Whether the item is the one in use.
    virtual bool Equiped() const = 0;
    // Whether the item's model is on the device: always for the base; kinds with downloads check.
    virtual bool PlayerModelLoaded() const { return true; }
    void SetPlayerModelLoaded(bool value);
    // Asset names to download for the item; none for the base.
    virtual std::vector<std::string> DownloadKeys() const { return {}; }

protected:
    ShopItemData() = default;
    ShopItemData(const ShopItemData&) = default;
    // The saved model flag (kinds that download their model read it).
    bool SavedModelLoaded() const;

    // The saved-setting keys of the item, built once per prefix and id: the shop reads them every
    // frame of its counts, which then make no text.
    enum KeySlot : std::size_t { UnlockKey, PassKey, AdKey, LevelKey, CardKey, TryOnKey, ModelKey, KeyCount };
    const std::string& SavedKey(KeySlot slot, std::string_view prefix) const;

private:

    bool clearanceUnlock_ = false;
    int clearanceNum_ = 0;
    mutable std::array<std::string, KeyCount> keys_;
};

}  // namespace data
