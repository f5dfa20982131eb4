/*
 * Works out which actors are unlocked and which cloth each one wears from saved values at each
 * call, so the records hold no copy of that state. A change of cloth starts from the cloth id: the
 * cloth's record names its actor, and the choice is saved under that actor's id. Questions about
 * the current cloth start from the selected player id in GameState.
 */
#include "src/data/ActorTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/core/GameConst.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/data/ShopItemManager.h"

namespace data {

using engine::Prefs;

namespace {

bool ApproximatelyZero(float value) {
    // The relative part is a millionth of the value and so stays below it; only the floor of eight
    // denormal steps can make the test true. 0 passes, while 0.001 has a tolerance of 1e-9 and
    // fails.
    const float tolerance = std::max(1e-6f * std::fabs(value), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(value) < tolerance;
}

}  // namespace

// ---- ActorData ------------------------------------------------------------------------------

ActorData::ActorData() {
    LevelKeyPrefix = "";
    AdKeyPrefix = std::string(str::kActorAdTimes);
}

int ActorData::Key() {
    // The default is filled in here, so the radius still reads 0 until Key has run once. Later
    // calls find 8 and change nothing.
    if (ApproximatelyZero(Radius)) Radius = 8.0f;
    return Id;
}

bool ActorData::IsUnlock() const {
    // The free lock type is tested before the saved flag, so SetIsUnlock(false) cannot lock a free
    // actor.
    if (lockTypeDic.contains(std::string(str::kLockTypeFree))) return true;
    return ReadFlag(SavedKey(UnlockKey, str::kActorUnlock));
}

void ActorData::SetIsUnlock(bool value) { WriteFlag(SavedKey(UnlockKey, str::kActorUnlock), value); }

// The default is returned but not saved: an actor with no saved cloth follows a later change of
// DefaultClothId in the table.
int ActorData::ClothId() const { return Prefs::GetInt(PrefixKey(str::kActorCloth, Id), DefaultClothId); }
void ActorData::SetClothId(int value) { Prefs::SetInt(PrefixKey(str::kActorCloth, Id), value); }

bool ActorData::Equiped() const { return Id == GameState::SelectedPlayerId(); }

bool ActorData::PlayerModelLoaded() const { return LoadMode == 0 || SavedModelLoaded(); }

std::string ActorData::IconPath() const { return std::string(core::GameConst::ActorIconPath); }

// ---- ActorTable -----------------------------------------------------------------------------

bool ActorTable::OnRecordLoaded(ActorData& record, int index) {
    // The order matters: the shop manager gets only records that the base class has accepted, and
    // its own answer can still turn one down.
    return ConfigTable::OnRecordLoaded(record, index) && ShopItemManager::Instance().InitData(record, index);
}

int ActorTable::CurrentClothId() const {
    const auto actor = GetItem(GameState::SelectedPlayerId());
    return actor ? actor->ClothId() : 0;
}

int ActorTable::GetClothId(int actorId) const {
    const auto actor = GetItem(actorId);
    if (!actor) {
        engine::Log::Error(engine::Format(str::kLogNoActor, actorId));
        return 0;
    }
    return actor->ClothId();
}

void ActorTable::SetClothId(int clothId) {
    const auto cloth = ClothTable::Instance().GetItem(clothId);
    if (!cloth) return;
    // The actor comes from the cloth's record, not from the selection, so an actor cannot be given
    // a cloth that belongs to another.
    const auto actor = GetItem(cloth->PlayerId);
    if (!actor) return;
    actor->SetClothId(clothId);
}

int ActorTable::UnlockNum() const {
    // Counting through IsUnlock includes free actors, which need no saved flag.
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& a) { return a->IsUnlock(); }));
}

int ActorTable::GetIndexById(int actorId) const {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i]->Id == actorId) return static_cast<int>(i);
    }
    // 0 is also the index of the first actor, so the result alone does not tell a miss from a hit.
    return 0;
}

bool ActorTable::UseXmasCloth() const {
    // A selection without an actor gives cloth 0, which matches neither id, so the answer is
    // false.
    const int cloth = CurrentClothId();
    return cloth == 3110 || cloth == 3210;
}

bool ActorTable::UseHalloweenCloth() const {
    const int cloth = CurrentClothId();
    return cloth == 3111 || cloth == 3211;
}

}  // namespace data
