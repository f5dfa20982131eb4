#pragma once
// src/data/ActorTable.h — actors, the human models the player rides as.
//
// Every actor wears one cloth (ClothTable.h): its saved cloth, else its default one. Choosing a
// cloth always writes to the cloth's own actor, whichever actor is selected.

#include <string>
#include <vector>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"
#include "src/data/ShopItemData.h"

namespace data {

class ActorData : public ShopItemData {
public:
    ActorData();

    std::string Decription;
    std::string Name;
    int DefaultClothId = 0;
    float Radius = 0.0f;  // hit radius; 8 when the table leaves it 0

    TABLE_FIELDS_DERIVED(ActorData, ShopItemData, Decription, Name, DefaultClothId, Radius)

    // Id; a radius of (about) 0 becomes 8 the first time.
    int Key() override;
    data::SkinType SkinType() const override { return data::SkinType::Actor; }

    bool IsUnlock() const override;  // free actors always; others by their saved flag
    void SetIsUnlock(bool value) override;
    // Actors keep these in memory only, apart from the lock parse.
    int PassNum() const override { return passNum_; }
    void SetPassNum(int value) override { passNum_ = value; }
    int TagState() const override { return 0; }
    bool ClearanceUnlock() const override { return actorClearanceUnlock_; }
    void SetClearanceUnlock(bool value) override { actorClearanceUnlock_ = value; }
    int ClearanceNum() const override { return actorClearanceNum_; }
    void SetClearanceNum(int value) override { actorClearanceNum_ = value; }

    // The cloth this actor wears (saved; default DefaultClothId).
    int ClothId() const;
    void SetClothId(int value);

    bool Equiped() const override;  // the selected actor
    bool PlayerModelLoaded() const override;
    std::vector<std::string> DownloadKeys() const override { return {Model}; }
    std::string IconPath() const override;
    std::string IconImageName() const override { return IconImage; }
    std::string ModelName() const override { return Model; }

private:
    int passNum_ = 0;
    bool actorClearanceUnlock_ = false;
    int actorClearanceNum_ = 0;
};

class ActorTable : public ConfigTable<ActorData, ActorTable> {
public:
    ActorTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableActor); }

    // The cloth of the selected actor; 0 when the selection names no actor.
    int CurrentClothId() const;
    int GetClothId(const ActorData& actor) const { return actor.ClothId(); }
    // The cloth of an actor; 0 with an error line when no actor has the id.
    int GetClothId(int actorId) const;
    // Puts the cloth on its own actor; nothing when the cloth or its actor is missing.
    void SetClothId(int clothId);
    void ChangeId(int clothId) { SetClothId(clothId); }
    int UnlockNum() const;
    // Index of the first actor with the id; 0 when none has it.
    int GetIndexById(int actorId) const;
    bool UseXmasCloth() const;
    bool UseHalloweenCloth() const;

protected:
    bool OnRecordLoaded(ActorData& record, int index) override;
};

}  // namespace data
