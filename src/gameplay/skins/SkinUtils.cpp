/*
 * Puts skin models under a parent transform and swaps the player buffs that go with them. The four
 * ISkinChanger methods all end in LoadSkinModel, which checks record, name and template in turn
 * and returns null at the first failure. Buffs take a separate path: BuffAmount works out the
 * amount, and ChangeBuff stores the buff made from it in the current player's SkinBuffDic. Nothing
 * is kept here between calls; the player is looked up afresh through PlayerManager.
 */
#include "src/gameplay/skins/SkinUtils.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "src/core/GameLog.h"
#include "src/data/ActorTable.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkinStrings.h"

namespace gameplay::skins {

// Level 1 gives AddNum alone: with AddNum 10, LvAddNum 5 and CurrentLv 3 the result is 10 + 5 × 2
// = 20. The level is not clamped, so a CurrentLv of 0 would give 5.
int BuffAmount(const data::ShopItemData& record) { return record.AddNum + record.LvAddNum * (record.CurrentLv() - 1); }

bool IsPlainModelName(const std::string& name, std::string_view where) {
    // The ".." test covers the whole name, so "a..b" is refused too, while a single dot inside, as
    // in "a.b", passes.
    const bool plain = !name.empty() && name != "." && name.find("..") == std::string::npos &&
                       name.find_first_of("/\\:") == std::string::npos;
    if (!plain) core::GameLog::Error(str::kLogUnsafeModel, name, where);
    return plain;
}

IPlayer* CurrentPlayer() {
    PlayerManager* manager = PlayerManager::Instance();
    // Null has two sources, no manager or a manager with an empty player reference, and callers
    // treat both alike.
    return manager != nullptr ? manager->player.Get() : nullptr;
}

PlayerHuman* CurrentHuman() { return dynamic_cast<PlayerHuman*>(CurrentPlayer()); }

void RefreshAntlersFor(bool isPreview, int savedChangeId) {
    IPlayer* player = CurrentPlayer();
    if (player == nullptr) return;
    // In a preview only the tried id counts: an id other than 3110 hides the antlers even if the
    // festive cloth is in use.
    const bool show = isPreview ? savedChangeId == 3110 : data::ActorTable::Instance().UseXmasCloth();
    player->SetAntlerParentActive(show);
}

engine::GameObject* SkinUtils::LoadSkinModel(int changeId, const std::string& folderName, const std::string& model,
                                             engine::Transform* parent) {
    // Clearing comes before the checks, so a failed load still takes the old model away. Old
    // children last until the frame ends and share the parent with the new instance for that time.
    ClearParent(parent);
    const auto record = data::ShopItemManager::Instance().GetDataById(changeId);
    if (!record) {
        core::GameLog::Error(str::kLogNoShopRecord, changeId, model);
        return nullptr;
    }
    if (!IsPlainModelName(model, std::to_string(changeId))) return nullptr;
    std::shared_ptr<engine::Template> templ;
    const data::SkinType kind = record->SkinType();
    PlayerManager* manager = PlayerManager::Instance();
    // Another kind with LoadMode 1 takes the resource path below. A cache miss returns null
    // without a log entry and does not fall back to the built-in resources.
    if ((kind == data::SkinType::Skate || kind == data::SkinType::Sword) && record->LoadMode == 1) {
        if (manager == nullptr) return nullptr;
        const auto& cache = kind == data::SkinType::Skate ? manager->allSkates : manager->allSwords;
        auto it = cache.find(model);
        if (it == cache.end() || !it->second) return nullptr;
        templ = it->second;
    } else {
        const std::string path = std::string(str::kSkinModelPrefix) + folderName + std::string(str::kPathSeparator) + model;
        std::string error;
        // A null result and an asset that is not a Template both end as a null templ, so one test
        // and one log entry cover both.
        templ = std::dynamic_pointer_cast<engine::Template>(
            engine::Resources::TryLoad(path, engine::Template::StaticKind(), error));
        if (!templ) {
            core::GameLog::Error(str::kLogSkinModelMissing, folderName, model, changeId);
            return nullptr;
        }
    }
    engine::GameObject* instance = templ->Instantiate(parent, false);
    if (instance == nullptr) return nullptr;
    instance->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    instance->GetTransform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    return instance;
}

void SkinUtils::ClearParent(engine::Transform* parent) {
    if (parent == nullptr) return;
    // Counting down keeps the remaining indices valid even if a destroyed child were to leave the
    // list at once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) {
        engine::Transform* child = parent->GetChild(i);
        if (child == nullptr) {
            core::GameLog::Error(str::kLogMissingChildTransform, parent->GetGameObject().Name());
            continue;
        }
        engine::Destroy(&child->GetGameObject());
    }
}

std::unique_ptr<SkinBuff> SkinUtils::CreateBuff(IPlayer& player, int addType, int addNum) {
    switch (addType) {
        case 1: return std::make_unique<HpBuff>(player, addNum);
        case 2: return std::make_unique<ScoreBuff>(player, addNum);
        case 3: return std::make_unique<DiamondBuff>(player, addNum);
        case 4: return std::make_unique<CardNumBuff>(player, addNum);
        default: return nullptr;
    }
}

void SkinUtils::ChangeBuff(data::SkinType kind, int addType, int addNum, const data::ShopItemData* record) {
    IPlayer* player = CurrentPlayer();
    if (player == nullptr) return;
    auto& slot = player->SkinBuffDic[static_cast<int>(kind)];
    // RemoveEvent must run while the old buff still exists, and the slot is emptied before
    // CreateBuff builds the next one, so the slot never holds both. An addType outside 1 to 4
    // gives null, which simply takes the buff off.
    if (slot) slot->RemoveEvent();
    slot.reset();
    slot = CreateBuff(*player, addType, addNum);
    // The record's own SkinType decides here, not the kind argument; other records leave SkinSkill
    // as it was.
    if (record != nullptr && record->SkinType() == data::SkinType::Sword) player->SkinSkill = record->Skill;
}

engine::GameObject* SkinUtils::ShowSkin(int changeId, const std::string& folderName, const std::string& model,
                                        engine::Transform* parent, bool, bool) {
    return LoadSkinModel(changeId, folderName, model, parent);
}

engine::GameObject* SkinUtils::RresetSkin(int changeId, const std::string& folderName, const std::string& model,
                                          engine::Transform* parent) {
    return LoadSkinModel(changeId, folderName, model, parent);
}

engine::GameObject* SkinUtils::ChangeSkin(int changeId, const std::string& folderName, const std::string& model,
                                          engine::Transform* parent, const ChangeAction& changeAction, bool) {
    engine::GameObject* go = LoadSkinModel(changeId, folderName, model, parent);
    // The callback runs even when the load failed, and it receives only the id, so it cannot tell
    // the two cases apart.
    if (changeAction) changeAction(changeId);
    return go;
}

engine::GameObject* SkinUtils::ChangeSkinInCache(int savedChangeId, const std::string& folderName,
                                                 const std::string& model, engine::Transform* parent,
                                                 const ChangeAction& changeAction, bool) {
    engine::GameObject* go = LoadSkinModel(savedChangeId, folderName, model, parent);
    if (changeAction) changeAction(savedChangeId);
    return go;
}

}  // namespace gameplay::skins
