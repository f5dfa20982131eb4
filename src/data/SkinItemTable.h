#pragma once
// src/data/SkinItemTable.h — what the skate, sword and cloth tables share: the record of a skin
// item (its saved-key prefixes, its icon atlas and the shop answers read from its own cells) and
// the table of such records, each record given its saved shop state as it is read.
//
// A kind names its keys once in a SkinItemKind; its record adds its own cells, its table its own
// operations, built from the helpers below. Main thread only.

#include <string>
#include <string_view>

#include "engine/store/Prefs.h"
#include "src/data/ConfigTable.h"
#include "src/data/Fields.h"
#include "src/data/HolidayTable.h"
#include "src/data/ShopItemData.h"
#include "src/data/ShopItemManager.h"
#include "src/data/internal/RecordLists.h"

namespace data {

// What a cloth, skate or sword tells of its unlock by finished songs.
class IClearanceState {
public:
    virtual ~IClearanceState() = default;
    virtual bool IsUnlock() const = 0;
    virtual bool ClearanceUnlock() const = 0;
    virtual int PassNum() const = 0;  // finished songs counted so far
    virtual int ClearanceNum() const = 0;  // finished songs needed
};

// Where a cloth's, skate's or sword's icon is found.
class IIconInfo {
public:
    virtual ~IIconInfo() = default;
    virtual std::string IconPath() const = 0;
    virtual std::string IconImageName() const = 0;
};

// The bonus a cloth, skate or sword gives in play.
class IAdditionInfo {
public:
    virtual ~IAdditionInfo() = default;
    virtual int AddTypeAddition() const = 0;  // 1 health, 2 score, 3 diamonds, 4 cards
    virtual int AddNumAddition() const = 0;   // for score and diamonds a percentage, 100 no bonus
};

// The saved-key prefixes and the icon atlas of one kind of skin item.
struct SkinItemKind {
    data::SkinType type;
    std::string_view unlockKey, passKey, adTimesKey, levelKey;
    std::string_view iconPath;
};

class SkinItemData : public ShopItemData, public IClearanceState, public IIconInfo, public IAdditionInfo {
public:
    std::string Name;

    TABLE_FIELDS_DERIVED(SkinItemData, ShopItemData, Name)

    int Key() override { return Id; }
    data::SkinType SkinType() const override { return type_; }
    std::string IconPath() const override { return std::string(iconPath_); }
    std::string IconImageName() const override { return IconImage; }
    std::string ModelName() const override { return Model; }
    int AddTypeAddition() const override { return AddType; }
    int AddNumAddition() const override { return AddNum; }
    bool IsUnlock() const override { return ShopItemData::IsUnlock(); }
    bool ClearanceUnlock() const override { return ShopItemData::ClearanceUnlock(); }
    int PassNum() const override { return ShopItemData::PassNum(); }
    int ClearanceNum() const override { return ShopItemData::ClearanceNum(); }
    std::string GradeAddition() const { return Grade; }

protected:
    explicit SkinItemData(const SkinItemKind& kind) : type_(kind.type), iconPath_(kind.iconPath) {
        UnlockKeyPrefix = std::string(kind.unlockKey);
        PassKeyPrefix = std::string(kind.passKey);
        AdKeyPrefix = std::string(kind.adTimesKey);
        LevelKeyPrefix = std::string(kind.levelKey);
    }

private:
    data::SkinType type_;
    std::string_view iconPath_;
};

template <typename Record, typename Table>
class SkinItemTable : public ConfigTable<Record, Table> {
protected:
    using Base = ConfigTable<Record, Table>;

    bool OnRecordLoaded(Record& record, int index) override {
        return Base::OnRecordLoaded(record, index) && ShopItemManager::Instance().InitData(record, index);
    }
    // The seasonal item is left out until its holiday has opened.
    void DropUntilHoliday(int seasonalId) {
        if (!HolidayTable::Instance().IsExceedHolidayDate(HolidayTable::SeasonalHolidayId)) {
            this->SetRecords(internal::Without(this->records, seasonalId));
        }
    }
    int IndexOf(int id) const { return internal::IndexById(this->records, id); }
    int UnlockedCount() const { return internal::CountUnlocked(this->records); }
    // The model of item `id`; empty when it is not in the table.
    std::string ModelOf(int id) const {
        const auto record = this->GetItem(id);
        return record ? record->Model : std::string();
    }
    // The id saved under `key`, `fallback` when none is.
    static int SavedId(std::string_view key, int fallback) { return engine::Prefs::GetInt(key, fallback); }
    static void SaveId(std::string_view key, int id) { engine::Prefs::SetInt(key, id); }
};

}  // namespace data
