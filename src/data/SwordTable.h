#pragma once
// src/data/SwordTable.h — swords, the blades the character holds; one is selected.
//
// The seasonal sword 4119 is dropped while the seasonal holiday has not opened. A sword whose
// model is not on the device is replaced by the default sword when a skin changer asks.

#include <string>
#include <vector>

#include "src/data/DataStrings.h"
#include "src/data/SkinItemTable.h"

namespace data {

class SwordData : public SkinItemData {
public:
    SwordData();

    int Color = 0;  // 2: keeps its default look; otherwise takes the player's colour

    TABLE_FIELDS_DERIVED(SwordData, SkinItemData, Color)

    bool Equiped() const override;
    bool PlayerModelLoaded() const override { return LoadMode == 0 || SavedModelLoaded(); }
    std::vector<std::string> DownloadKeys() const override { return {Model}; }
};

class SwordTable : public SkinItemTable<SwordData, SwordTable> {
public:
    static constexpr std::string_view SwordPrefName = "SKIN_SWORD";
    static constexpr int DefaultSwordId = 4101;
    static constexpr int SeasonalSwordId = 4119;

    SwordTable();
    std::string TableName() override { return std::string(str::kTableSword); }

    int SwordId() const;
    void SetSwordId(int value);
    int LastSwordId() const;
    void SetLastSwordId(int value);
    std::string Model() const;
    void ChangeId(int newId) { SetSwordId(newId); }
    int GetIndexById(int swordId) const;
    int UnlockCount() const;
    // The id when the model is on the device, else 4101; nothing is saved.
    int CheckCanDownloadAndSet(int swordId) const;

    int IdInUse = -1;  // the sword of the running level

protected:
    bool OnRecordLoaded(SwordData& record, int index) override;
};

}  // namespace data
