#pragma once
// src/data/ClothTable.h — cloths: every cloth belongs to one actor (its PlayerId).

#include <string>
#include <vector>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"
#include "src/data/ShopItemData.h"

namespace data {

class ClothData : public ShopItemData {
public:
    ClothData();

    std::string Name;
    int PlayerId = 0;  // the actor that owns the cloth

    TABLE_FIELDS_DERIVED(ClothData, ShopItemData, Name, PlayerId)

    int Key() override { return Id; }
    data::SkinType SkinType() const override { return data::SkinType::Cloth; }
    // Worn by any actor, selected or not.
    bool Equiped() const override;
    std::string IconPath() const override;
    std::string IconImageName() const override { return IconImage; }
    std::string ModelName() const override { return Model; }
    int AddTypeAddition() const { return AddType; }
    int AddNumAddition() const { return AddNum; }
    std::string GradeAddition() const { return Grade; }
};

class ClothTable : public ConfigTable<ClothData, ClothTable> {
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

protected:
    bool OnRecordLoaded(ClothData& record, int index) override;
};

}  // namespace data
