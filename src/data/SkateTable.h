#pragma once
// src/data/SkateTable.h — skates, the boards the character rides; one is selected.
//
// The seasonal skate 5113 is dropped while the seasonal holiday has not opened. A skate whose
// model is not on the device is replaced by the default skate when a skin changer asks
// (CheckCanDownloadAndSet).

#include <string>
#include <vector>

#include "src/data/DataStrings.h"
#include "src/data/SkinItemTable.h"

namespace data {

class SkateData : public SkinItemData {
public:
    SkateData();

    bool Equiped() const override;
    bool PlayerModelLoaded() const override { return LoadMode == 0 || SavedModelLoaded(); }
    // The model; skates above 5106 also their four extra parts.
    std::vector<std::string> DownloadKeys() const override;
};

class SkateTable : public SkinItemTable<SkateData, SkateTable> {
public:
    static constexpr std::string_view SkatePrefName = "SKIN_SKATE";
    static constexpr int DefaultSkateId = 5101;
    static constexpr int SeasonalSkateId = 5113;

    SkateTable();
    std::string TableName() override { return std::string(str::kTableSkate); }

    // The selected skate; a saved 5102 to 5106 reads as 5101.
    int SkateId() const;
    void SetSkateId(int value);
    int LastSkateId() const;  // as saved, no mapping
    void SetLastSkateId(int value);
    // Model of the selected skate; empty when it is not in the table.
    std::string Model() const;
    void ChangeId(int newId) { SetSkateId(newId); }
    int GetIndexById(int skateId) const;
    int UnlockCount() const;
    // The id when the model is on the device, else 5101 (offline, the selection becomes 5101).
    int CheckCanDownloadAndSet(int skateId);
};

}  // namespace data
