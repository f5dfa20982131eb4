/*
 * Swaps the sword model together with its buff, colour assets and tint, partly at once and partly
 * in tasks. An equip loads the model and installs the buff synchronously, then starts two tasks:
 * one loads the colour assets and ends the change, the other tints the model once it has
 * registered. Previews and resets skip the asset load and leave inChangeSkin_ as it is. Each kind
 * of task has its own handle, so a restart replaces only the previous task of that kind.
 */
#include "src/gameplay/skins/SwordSkinChanger.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Texture.h"
#include "engine/core/GameObject.h"
#include "src/assets/AssetCatalog.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/data/SkinHelper.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/SkinStrings.h"
#include "src/gameplay/skins/SkinTasks.h"

namespace gameplay::skins {

namespace {

// A null model gives null, so the result of a failed load can be passed straight in.
ISword* SwordOf(engine::GameObject* model) { return model != nullptr ? model->GetComponent<ISword>() : nullptr; }
ModifyColorObj* TintOf(engine::GameObject* model) {
    return model != nullptr ? model->GetComponent<ModifyColorObj>() : nullptr;
}
}  // namespace

// Unlisted ids get 1, the same colour that SetDefaultColorWhenReady sets; for example 4125 tints
// with 3 and 4127 with 1.
int SwordSkinChanger::ColorIndexOf(int id) {
    switch (id) {
        case 4120: case 4125: case 4131: return 3;
        case 4122: case 4124: case 4134: case 4136: return 0;
        case 4123: case 4133: return 2;
        default: return 1;
    }
}

// 4125 uses the textures of 4123 and 4133 those of 4132, while 4134 keeps its own id. Materials
// are not shared this way: LoadColorMaterials passes the sword's own id.
int SwordSkinChanger::TextureIdOf(int id) {
    if (id >= 4123 && id <= 4126) return 4123;
    if (id == 4132 || id == 4133 || id == 4135) return 4132;
    return id;
}

void SwordSkinChanger::Position(ISword* sword) const {
    IPlayer* player = CurrentPlayer();
    // Only a present player with Id 3033 prevents the move; with no player at all ChangePosition
    // is still called.
    if (sword == nullptr || (player != nullptr && player->Id == 3033)) return;
    sword->ChangePosition();
}

void SwordSkinChanger::HandOver(ISword* sword) const {
    if (PlayerHuman* human = CurrentHuman()) human->OnChangeSword(sword);
}

void SwordSkinChanger::RestartLoad(int id, ISword* sword) {
    // The raw pointer becomes an engine::Ref here, because the coroutine goes on after this call
    // returns.
    SkinTasks::Restart(m_loadColorTask, LoadColorTextures(id, sword));
}

void SwordSkinChanger::RestartDelayColor(int id, engine::GameObject* model) {
    SkinTasks::Restart(m_delayColorTask, _DelayChangeColor(id, TintOf(model)));
}

engine::GameObject* SwordSkinChanger::ChangeSkin(int changeId, const std::string& folderName, const std::string&,
                                                 engine::Transform* parent, const ChangeAction& changeAction,
                                                 bool playEffect) {
    // The returned id replaces changeId for all that follows, the callback included, so a caller
    // must not assume that the requested sword was equipped.
    const int id = data::SwordTable::Instance().CheckCanDownloadAndSet(changeId);
    const auto record = data::SwordTable::Instance().GetItem(id);
    inChangeSkin_ = true;
    // Done before LoadSkinModel destroys the old model, so the player does not go on pointing at
    // it; the load task hands over the new sword later.
    if (IPlayer* player = CurrentPlayer()) player->SetSword(nullptr);
    // The caller's model name is ignored in favour of the record's. Without a record the empty
    // name loads nothing, yet the parent is still cleared.
    engine::GameObject* model = Utils().LoadSkinModel(id, folderName, record ? record->Model : std::string(), parent);
    if (changeAction) changeAction(id);
    // The buff depends on the record alone and is installed even when the model failed to load.
    if (record) Utils().ChangeBuff(data::SkinType::Sword, record->AddType, BuffAmount(*record), record.get());
    if (model == nullptr) {
        // Nothing will finish a load for this equip: end the change so colours reach swords again.
        SkinTasks::Stop(m_loadColorTask);
        inChangeSkin_ = false;
        return nullptr;
    }
    RestartLoad(id, SwordOf(model));
    if (playEffect) PlaySwordEffect(parent, true);
    RestartDelayColor(id, model);
    return model;
}

engine::GameObject* SwordSkinChanger::ShowSkin(int changeId, const std::string& folderName, const std::string&,
                                               engine::Transform* parent, bool playSound, bool playEffect) {
    const int id = data::SwordTable::Instance().CheckCanDownloadAndSet(changeId);
    const auto record = data::SwordTable::Instance().GetItem(id);
    // Remembered for ChangeSkinInCache, which equips this id instead of its own argument;
    // EndSkinUtil also reads it for the antlers.
    savedChangeId = id;
    if (playEffect) PlaySwordEffect(parent, playSound);
    engine::GameObject* model = Utils().LoadSkinModel(id, folderName, record ? record->Model : std::string(), parent);
    if (model == nullptr) return nullptr;
    RestartDelayColor(id, model);
    Position(SwordOf(model));
    return model;
}

engine::GameObject* SwordSkinChanger::RresetSkin(int changeId, const std::string& folderName, const std::string&,
                                                 engine::Transform* parent) {
    const int id = data::SwordTable::Instance().CheckCanDownloadAndSet(changeId);
    const auto record = data::SwordTable::Instance().GetItem(id);
    engine::GameObject* model = Utils().LoadSkinModel(id, folderName, record ? record->Model : std::string(), parent);
    if (model == nullptr) return nullptr;
    HandOver(SwordOf(model));
    Position(SwordOf(model));
    SkinTasks::Restart(m_resetColorTask, SetDefaultColorWhenReady(TintOf(model)));
    return model;
}

engine::GameObject* SwordSkinChanger::ChangeSkinInCache(int, const std::string& folderName, const std::string& model,
                                                        engine::Transform* parent, const ChangeAction& changeAction,
                                                        bool playEffect) {
    // The id comes from savedChangeId, but the model name is the caller's. A missing record skips
    // ChangeBuff, so the previous buff stays.
    const int id = savedChangeId;
    inChangeSkin_ = true;
    engine::GameObject* go = Utils().LoadSkinModel(id, folderName, model, parent);
    if (changeAction) changeAction(id);
    if (const auto record = data::SwordTable::Instance().GetItem(id)) {
        Utils().ChangeBuff(data::SkinType::Sword, record->AddType, BuffAmount(*record), record.get());
    }
    if (go == nullptr) {
        SkinTasks::Stop(m_loadColorTask);
        inChangeSkin_ = false;
        return nullptr;
    }
    RestartLoad(id, SwordOf(go));
    if (playEffect) PlaySwordEffect(parent, true);
    RestartDelayColor(id, go);
    return go;
}

void SwordSkinChanger::ResetSkinInSongList() {
    PlayerHuman* human = CurrentHuman();
    if (human == nullptr) return;
    const int id = data::SwordTable::Instance().SwordId();
    const auto record = data::SwordTable::Instance().GetItem(id);
    engine::GameObject* model = Utils().LoadSkinModel(id, std::string(core::GameConst::SwordFolderName),
                                                      record ? record->Model : std::string(), human->WeaponParent.Get());
    if (ISword* sword = SwordOf(model)) {
        sword->ChangeDefaultSprite();
        human->OnChangeSword(sword);
        Position(sword);
    }
    // Tinting needs only a model, so one without an ISword is coloured too.
    if (model != nullptr) RestartDelayColor(id, model);
}

void SwordSkinChanger::FinishLoad(engine::Ref<ISword> sword) {
    HandOver(sword.Get());
    Position(sword.Get());
    // The flag is cleared before the event, so listeners find the sword handed over, placed and
    // open to colour changes.
    inChangeSkin_ = false;
    OnSwordSpriteLoaded.Invoke();
}

engine::Task SwordSkinChanger::LoadColorTextures(int changeId, engine::Ref<ISword> sword) {
    // The stores hold one sword's assets at a time. Emptying them first matters most for
    // ColorSpriteDic, since try_emplace would keep an old texture under an existing key.
    ColorSpriteDic.clear();
    ColorMaterials.clear();
    ColorMaterialDefault.reset();
    ColorSpriteDefault.reset();
    const auto record = data::SwordTable::Instance().GetItem(changeId);
    if (!record) {
        FinishLoad(sword);
        m_loadColorTask = {};
        co_return;
    }
    if (record->Color == 3) {
        co_await LoadColorMaterials(changeId, sword, record);
        m_loadColorTask = {};
        co_return;
    }
    // Color 1 loads no extra assets, so the stores stay empty. Unlike in FinishLoad, the event is
    // raised before Position.
    if (record->Color == 1) {
        HandOver(sword.Get());
        inChangeSkin_ = false;
        OnSwordSpriteLoaded.Invoke();
        m_loadColorTask = {};
        Position(sword.Get());
        co_return;
    }
    // LoadColorAssets can return without calling put, on a refused Model or another LoadMode;
    // FinishLoad still runs then and ends the change with empty stores.
    co_await LoadColorAssets(record, TextureIdOf(changeId), engine::Texture::StaticKind(),
                             [this](int i, std::shared_ptr<engine::Asset> asset) {
                                 auto texture = std::dynamic_pointer_cast<engine::Texture>(asset);
                                 if (i == 0) ColorSpriteDefault = std::move(texture);
                                 else ColorSpriteDic.try_emplace(i, std::move(texture));
                             });
    FinishLoad(sword);
    m_loadColorTask = {};
}

engine::Task SwordSkinChanger::LoadColorMaterials(int changeId, engine::Ref<ISword> sword,
                                                  std::shared_ptr<data::SwordData> record) {
    co_await LoadColorAssets(record, changeId, engine::Material::StaticKind(),
                             [this](int i, std::shared_ptr<engine::Asset> asset) {
                                 auto material = std::dynamic_pointer_cast<engine::Material>(asset);
                                 // Colours arrive in order, so colour i lands at index i - 1; a
                                 // failed cast pushes null, which keeps the later ones in place.
                                 if (i == 0) ColorMaterialDefault = std::move(material);
                                 else ColorMaterials.push_back(std::move(material));
                             });
    FinishLoad(sword);
}

// The parameters are taken by value so that the coroutine owns them across each co_await; a
// reference could dangle once the caller's object is gone.
engine::Task SwordSkinChanger::LoadColorAssets(std::shared_ptr<data::SwordData> record, int assetId, std::string kind,
                                               std::function<void(int, std::shared_ptr<engine::Asset>)> put) {
    if (!IsPlainModelName(record->Model, std::to_string(record->Id))) co_return;
    if (record->LoadMode != 0 && record->LoadMode != 1) co_return;
    const std::string base = std::string(str::kSwordTexturePrefix) + std::to_string(assetId);
    // Colours 1 to 4, then the default (reported as 0).
    for (int i = 1; i <= 5; ++i) {
        const bool isDefault = i == 5;
        if (record->LoadMode == 1) {
            auto load = assets::AssetCatalog::Instance().LoadAssetAsync(
                record->Model + (isDefault ? std::string(str::kSwordDownloadedDefaultSuffix)
                                           : std::string(str::kSwordColorSeparator) + std::to_string(i)));
            co_await load;
            put(isDefault ? 0 : i, load->Value());
        } else {
            // For sword 4125 with LoadMode 0 and textures, i = 2 asks for the prefix, 4123, the
            // separator and 2; i = 5 puts the default suffix after 4123 instead.
            auto request = engine::Resources::LoadAsync(
                base + (isDefault ? std::string(str::kSwordBuiltinDefaultSuffix)
                                  : std::string(str::kPathSeparator) + std::to_string(i)),
                kind);
            co_await request;
            // Asset is read only once IsDone holds; until then the request is polled once a frame,
            // with a log entry each time.
            while (!request->IsDone()) {
                core::GameLog::Error(str::kLogRequestNotDone, record->Model, request->Progress());
                co_await engine::NextFrame();
            }
            put(isDefault ? 0 : i, request->Asset());
        }
    }
}

engine::Task SwordSkinChanger::_DelayChangeColor(int id, engine::Ref<ModifyColorObj> modifyColorObj) {
    // SetSwordColor goes to the registry, not to one model, so the new model's tint object has to
    // be registered first or it would miss the colour.
    co_await SkinTasks::WaitRegistered(modifyColorObj);
    if (ModifyColorManager* registry = ModifyColorManager::Instance()) registry->SetSwordColor(ColorIndexOf(id));
    m_delayColorTask = {};
}

engine::Task SwordSkinChanger::SetDefaultColorWhenReady(engine::Ref<ModifyColorObj> modifyColorObj) {
    co_await SkinTasks::WaitRegistered(modifyColorObj);
    if (ModifyColorManager* registry = ModifyColorManager::Instance()) registry->SetSwordColor(1);
    m_resetColorTask = {};
}

void SwordSkinChanger::PlaySwordEffect(engine::Transform* parent, bool playSound) {
    SkinTasks::PlayChangeEffect(parent, playSound, &IPlayer::PlayChangeSwordEffect);
}

}  // namespace gameplay::skins
