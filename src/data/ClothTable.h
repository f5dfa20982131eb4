#pragma once
// src/data/ClothTable.h — cloths: every cloth belongs to one actor (its PlayerId).

#include <string>
#include <vector>

#include "src/data/DataStrings.h"
#include "src/data/SkinItemTable.h"

namespace data {

class ClothData : public SkinItemData {
public:
    ClothData();

    int PlayerId = 0;  // the actor that owns the cloth

    TABLE_FIELDS_DERIVED(ClothData, SkinItemData, PlayerId)

    // Worn by any actor, selected or not.
    bool Equiped() const override;
};

class ClothTable : public SkinItemTable<ClothData, ClothTable> {
public:
    static constexpr std::string_view ClothPrefName = "SKIN_CLOTH";
    static constexpr int DefaultClothId = 3203;

    ClothTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableCloth); }

    // The cloths of an actor, in table order (both return the same).
    std::vector<std::shared_ptr<ClothData>> GetAllItemsByPlayerId(int actorId) const;
    std::vector<std::shared_ptr<ClothData>> GetItemsByPlayerId(int actorId) const { return GetAllItemsByPlayerId(actorId); }
    int SelectedPlayerCount() const;
    int UnlockCount() const;
    // The cloth worn before a try-on began (saved, default 3203).
    int LastClothId() const;
    void SetLastClothId(int value);
};

}  // namespace data
