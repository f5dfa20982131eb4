// The facade's skin operations beyond the cloth and sword equips of GameHelper.cpp: the kind
// dispatch with its bus message, actors, previews, the cloth reset, skates and the seasonal
// unlock checks.

#include <any>
#include <memory>
#include <string>

#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/ShopItemData.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/ClothChangers.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/SkateSkinChanger.h"
#include "src/gameplay/skins/SwordSkinChanger.h"

namespace app {

namespace {

// Works for any table whose records have IsUnlock. An id without a record counts as locked, so a
// missing seasonal item does no harm to the checks below.
template <typename Table>
bool IsUnlocked(int id) {
    const auto record = Table::Instance().GetItem(id);
    return record && record->IsUnlock();
}

void ApplyDefaultSprite(engine::GameObject* go) {
    // Takes null, so the result of a ShowSkin call can be passed on unchecked; an object without
    // an ISword is left as it is.
    if (auto* sword = go != nullptr ? go->GetComponent<gameplay::skins::ISword>() : nullptr) sword->ChangeDefaultSprite();
}

}  // namespace

void GameHelper::ChangeSkin(data::SkinType skinType, int id, const std::string& model,
                            gameplay::PlayerHuman* playerHuman, bool playEffect, bool isSelect) {
    // Listeners read one type whatever the kind; an id or kind without a record sends it empty.
    std::shared_ptr<data::ShopItemData> record;
    // Each kind is applied before its record is fetched and the message goes out last, so
    // listeners run after the change has been made.
    switch (skinType) {
        case data::SkinType::Actor:
            ChangeActor(id, isSelect);
            record = data::ActorTable::Instance().GetItem(id);
            break;
        case data::SkinType::Cloth:
            ChangeCloth(id, model, playerHuman, playEffect);
            record = data::ClothTable::Instance().GetItem(id);
            break;
        case data::SkinType::Sword:
            // Checked here because the weapon parent is read from the human. Without one the sword
            // stays as it is, but the record is still fetched and the message still sent.
            if (playerHuman != nullptr) ChangeSword(id, model, playerHuman->WeaponParent.Get(), playEffect, isSelect);
            record = data::SwordTable::Instance().GetItem(id);
            break;
        case data::SkinType::Skate:
            ChangeSkate(id, model, playerHuman, playEffect, isSelect);
            record = data::SkateTable::Instance().GetItem(id);
            if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->SetSkateParent(true, true);
            break;
        default:
            break;
    }
    // The any holds a shared_ptr to ShopItemData, not to the table's own record type. any_cast
    // needs the exact type, so listeners must ask for that one. isSelect decides which of the two
    // events they hear.
    core::MessageDispatcher::SendMessage(std::any(),
                                         isSelect ? core::EventNames::Skin_SelectSkinItem : core::EventNames::Skin_ChangeSkin,
                                         std::any(record), core::MessageDelay::IMMEDIATE);
}

void GameHelper::ChangeActor(int id, bool isSelect) {
    if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->ChangeHumanModel(id);
    // A mere selection has changed the model by now but leaves the saved player id alone, so the
    // earlier choice is kept.
    if (isSelect) return;
    // Saving the choice never unlocks: the panels equip only unlocked or tried-on actors.
    data::GameState::SetSelectedPlayerId(id);
}

void GameHelper::ShowCloth(int clothId, const std::string& model, gameplay::PlayerHuman* playerHuman, bool playSound,
                           bool playEffect) {
    using namespace gameplay::skins;
    if (playerHuman == nullptr) return;
    // The previewed actor decides how cloth is shown: 3020 hangs a model under the cloth parent,
    // 3001 works on the body renderer through the material changer, and the rest use the
    // downloaded changer.
    switch (data::GameState::ReviewPlayerId) {
        case 3020: {
            ClothModelChanger& changer = ClothModelChanger::Instance();
            // The scope object lasts until the end of the case block, so the whole ShowSkin call
            // falls inside it. Keep it declared before the call and named; an unnamed temporary
            // would end at once.
            const SkinUtilScope bracket(changer);
            changer.ShowSkin(clothId, core::GameConst::ClothFolderName(), model, playerHuman->ClothParent.Get(),
                             playSound, playEffect);
            break;
        }
        case 3001: {
            ClothMaterialChanger& changer = ClothMaterialChanger::Instance();
            const SkinUtilScope bracket(changer);
            changer.ShowSkin(playerHuman->BodyRenderer.Get(), clothId, playSound, playEffect);
            break;
        }
        default: {
            // These actors look the same in every cloth, so the effect always shows that the
            // preview happened; the sound goes with the caller's effect wish.
            DownloadedClothChanger& changer = DownloadedClothChanger::Instance();
            const SkinUtilScope bracket(changer);
            changer.ShowSkin(playerHuman->BodyRenderer.Get(), clothId, playEffect, true);
            break;
        }
    }
}

void GameHelper::ResetCloth() {
    using namespace gameplay::skins;
    // Must pick the changer by the same ids as ShowCloth, or the reset would go to a changer that
    // did not put the cloth on.
    const int actorId = data::GameState::ReviewPlayerId;
    switch (actorId) {
        case 3020: {
            ClothModelChanger& changer = ClothModelChanger::Instance();
            const SkinUtilScope bracket(changer);
            changer.ResetSkin(actorId, true);
            break;
        }
        case 3001:
            // The reset brackets its own buff change.
            ClothMaterialChanger::Instance().RresetSkin(actorId, true);
            break;
        default: {
            DownloadedClothChanger& changer = DownloadedClothChanger::Instance();
            const SkinUtilScope bracket(changer);
            changer.RresetSkin(actorId, true);
            break;
        }
    }
}

void GameHelper::ShowSword(int key, const std::string& model, engine::Transform* weaponParent, bool playSound,
                           bool playEffect) {
    using namespace gameplay::skins;
    SwordSkinChanger& changer = SwordSkinChanger::Instance();
    engine::GameObject* go = nullptr;
    {
        // The inner block ends the scope before the default sprite is applied, so that last step
        // lies outside the bracket.
        const SkinUtilScope bracket(changer);
        go = changer.ShowSkin(key, std::string(core::GameConst::SwordFolderName), model, weaponParent, playSound, playEffect);
    }
    ApplyDefaultSprite(go);
}

void GameHelper::ChangeSkate(int skateId, const std::string& model, gameplay::PlayerHuman* playerHuman,
                             bool playEffect, bool isSelect) {
    using namespace gameplay::skins;
    // Unlike for swords, the null test sits here, so ChangeSkin can hand its human on unchecked.
    if (playerHuman == nullptr) return;
    SkateSkinChanger& changer = SkateSkinChanger::Instance();
    engine::GameObject* go = nullptr;
    {
        const SkinUtilScope bracket(changer);
        // The action is what saves the skate id. For a mere selection it stays empty, so the skate
        // is shown without becoming the stored choice.
        ChangeAction action;
        if (!isSelect) action = [](int id) { data::SkateTable::Instance().ChangeId(id); };
        go = changer.ChangeSkin(skateId, std::string(core::GameConst::SkateFolderName), model,
                                playerHuman->SkateParent.Get(), action, playEffect);
    }
    // Runs after the bracket has closed, as with swords, and is skipped when no object came back
    // or it has no ISkate.
    if (ISkate* skate = go != nullptr ? go->GetComponent<ISkate>() : nullptr) skate->ChangeDefaultColor();
}

bool GameHelper::CheckUnlockXmasItem() {
    // One unlocked item of the two is enough; the sword table is asked only if the skate is still
    // locked.
    return IsUnlocked<data::SkateTable>(5115) || IsUnlocked<data::SwordTable>(4131);
}

bool GameHelper::CheckUnlockHalloweenItem() {
    // Same rule over three tables, with an actor added: the first unlocked item settles it.
    return IsUnlocked<data::ActorTable>(3031) || IsUnlocked<data::SkateTable>(5114) ||
           IsUnlocked<data::SwordTable>(4130);
}

}  // namespace app
