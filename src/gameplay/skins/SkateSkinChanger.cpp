/*
 * Resolves a skate id through SkateTable, has SkinUtils create the board under the given parent
 * and, where the board is to be ridden, passes its ISkate component to the current human. ShowSkin
 * is the preview half of a pair: it stores the resolved id in savedChangeId, and ChangeSkinInCache
 * later equips that id with its buff, callback and handover. The two parameterless resets take the
 * id from the table and the parent from the human, so they do nothing without one.
 */
#include "src/gameplay/skins/SkateSkinChanger.h"

#include "src/app/GameHelper.h"
#include "src/core/GameConst.h"
#include "src/data/SkateTable.h"
#include "src/data/SkinHelper.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/SkinTasks.h"

namespace gameplay::skins {

namespace {

// A missing board or a current character that is not human ends this without a call, so the human
// is not told of a failed load.
void HandOver(engine::GameObject* model) {
    if (model == nullptr) return;
    if (PlayerHuman* human = CurrentHuman()) human->OnChangeSkate(model->GetComponent<ISkate>());
}

std::string ModelOf(int id) {
    const auto record = data::SkateTable::Instance().GetItem(id);
    return record ? record->Model : std::string();
}

// An id without a record makes no ChangeBuff call at all. The local record pointer keeps the
// record alive while its raw pointer is in use.
void ApplyBuff(SkinUtils& utils, int id) {
    if (const auto record = data::SkateTable::Instance().GetItem(id)) {
        utils.ChangeBuff(data::SkinType::Skate, record->AddType, BuffAmount(*record), record.get());
    }
}
}  // namespace

engine::GameObject* SkateSkinChanger::ChangeSkin(int changeId, const std::string& folderName, const std::string&,
                                                 engine::Transform* parent, const ChangeAction& changeAction,
                                                 bool playEffect) {
    // The table may answer with another id than the one asked for. Buff, pose, model and callback
    // below all use the resolved id, so they describe the same board.
    const int id = data::SkateTable::Instance().CheckCanDownloadAndSet(changeId);
    ApplyBuff(Utils(), id);
    if (playEffect) PlaySkateEffect(parent, true);
    app::GameHelper::SetSkateParentPos(id);
    engine::GameObject* model = Utils().LoadSkinModel(id, folderName, ModelOf(id), parent);
    // Runs even when no model was created, and before the human receives the board.
    if (changeAction) changeAction(id);
    HandOver(model);
    return model;
}

engine::GameObject* SkateSkinChanger::ShowSkin(int changeId, const std::string& folderName, const std::string&,
                                               engine::Transform* parent, bool playSound, bool playEffect) {
    const int id = data::SkateTable::Instance().CheckCanDownloadAndSet(changeId);
    // Saves the resolved id, not the requested one, because ChangeSkinInCache equips it without
    // checking again.
    savedChangeId = id;
    if (playEffect) PlaySkateEffect(parent, playSound);
    app::GameHelper::SetSkateParentPos(id);
    return Utils().LoadSkinModel(id, folderName, ModelOf(id), parent);
}

engine::GameObject* SkateSkinChanger::RresetSkin(int changeId, const std::string& folderName, const std::string&,
                                                 engine::Transform* parent) {
    const int id = data::SkateTable::Instance().CheckCanDownloadAndSet(changeId);
    engine::GameObject* model = Utils().LoadSkinModel(id, folderName, ModelOf(id), parent);
    HandOver(model);
    return model;
}

// The id argument is ignored in favour of savedChangeId, so ShowSkin has to come first. The skate
// parent is not posed again here, and the buff follows the callback, whereas ChangeSkin applies it
// before.
engine::GameObject* SkateSkinChanger::ChangeSkinInCache(int, const std::string& folderName, const std::string& model,
                                                        engine::Transform* parent, const ChangeAction& changeAction,
                                                        bool playEffect) {
    const int id = savedChangeId;
    engine::GameObject* go = Utils().LoadSkinModel(id, folderName, model, parent);
    if (changeAction) changeAction(id);
    ApplyBuff(Utils(), id);
    if (playEffect) PlaySkateEffect(parent, true);
    HandOver(go);
    return go;
}

void SkateSkinChanger::ResetSkin() {
    PlayerHuman* human = CurrentHuman();
    if (human == nullptr) return;
    const int id = data::SkateTable::Instance().CheckCanDownloadAndSet(data::SkateTable::Instance().SkateId());
    app::GameHelper::SetSkateParentPos(id);
    HandOver(Utils().LoadSkinModel(id, std::string(core::GameConst::SkateFolderName), ModelOf(id), human->SkateParent.Get()));
}

// Uses the saved id as it stands, without the availability check of ResetSkin. The board is not
// handed to the human; it only gets its default colour.
void SkateSkinChanger::ResetSkinInSongList() {
    PlayerHuman* human = CurrentHuman();
    if (human == nullptr) return;
    const int id = data::SkateTable::Instance().SkateId();
    engine::GameObject* model =
        Utils().LoadSkinModel(id, std::string(core::GameConst::SkateFolderName), ModelOf(id), human->SkateParent.Get());
    if (ISkate* skate = model != nullptr ? model->GetComponent<ISkate>() : nullptr) skate->ChangeDefaultColor();
}

void SkateSkinChanger::PlaySkateEffect(engine::Transform* parent, bool playSound) {
    SkinTasks::PlayChangeEffect(parent, playSound, &IPlayer::PlayChangeSkateEffect);
}

}  // namespace gameplay::skins
