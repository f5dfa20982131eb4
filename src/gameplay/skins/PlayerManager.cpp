/*
 * Loads character, skate and sword templates, puts one character on screen, and dresses, places
 * and previews it. The preload coroutines fill the template maps; LoadPlayer takes an actor's
 * template out of its map, instantiates it and keeps the model in m_actorModels for later
 * switches. SwitchActor wraps LoadPlayer: it carries the pose over, starts a run or idle command,
 * applies the buff and announces the change. Placement and preview work on the shared player
 * reference and skip that work while it is empty. A preview begun by ViewPlayer is undone by
 * UnViewPlayer.
 */
#include "src/gameplay/skins/PlayerManager.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameHelper.h"
#include "src/assets/AssetCatalog.h"
#include "src/core/ConfigJsonLoader.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/rings/CharacterCombine.h"
#include "src/gameplay/skins/SkateSkinChanger.h"
#include "src/gameplay/skins/SkinStrings.h"
#include "src/gameplay/skins/SkinUtils.h"
#include "src/gameplay/skins/SkinWindows.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/ToastWnd.h"

namespace gameplay::skins {

ENGINE_DEFINE_COMPONENT(PlayerManager, engine::Component)

namespace {
// The preview's last frame is left to finish before the models move.
constexpr float kRestoreDelay = 0.05f;

// Returns null when there is no PlayerParent. LoadPlayer then makes the new model persistent
// instead of parenting it, and PutPlayerBack leaves the models under their present parents.
engine::Transform* PlayerParentTs() {
    PlayerParent* parent = PlayerParent::Instance();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}
}  // namespace

PlayerManager::PlayerManager() = default;

// ---- [Character] ------------------------------------------------------------------------------

engine::Task PlayerManager::DownloadCheck(data::ShopItemData& item, bool& onDevice) {
    // The answer goes out through the reference, since the coroutine's return value is the task.
    // It starts as false so that an early exit reads as not on the device. The record and the flag
    // must both stay alive until the task ends.
    onDevice = false;
    if (!IsPlainModelName(item.Model, std::to_string(item.Id))) co_return;
    assets::AssetCatalog& catalog = assets::AssetCatalog::Instance();
    // At start nothing has read the saved catalogue yet: without it every package looks missing.
    if (catalog.Version() == 0) {
        auto init = catalog.InitializeAsync();
        co_await init;
    }
    auto size = catalog.GetDownloadSizeAsync({item.Model});
    co_await size;
    // Nothing left to fetch means the package is present: a size of 0 gives true, 2048 gives
    // false. A failed query counts as absent, and its value is not read.
    onDevice = size->Succeeded() && size->Value() <= 0;
    // This check can clear the record's loaded flag but does not set it; PreloadNewPlayer sets it
    // once a load has succeeded.
    if (!onDevice) item.SetPlayerModelLoaded(false);
}

engine::Task PlayerManager::LoadInto(const std::string& model, TemplateMap& target, bool onlyWhenAbsent) {
    auto load = assets::AssetCatalog::Instance().LoadAssetAsync(model);
    co_await load;
    // A missing asset and an asset of another kind both cast to null, and the target map is then
    // left alone.
    auto templ = std::dynamic_pointer_cast<engine::Template>(load->Value());
    if (!templ) co_return;
    // The map may have gained this model while the load was awaited. With onlyWhenAbsent the
    // earlier entry stays; otherwise the new template replaces it.
    if (onlyWhenAbsent) target.try_emplace(model, std::move(templ));
    else target[model] = std::move(templ);
}

// Loads synchronously and returns true once the template is in m_actorTemplates. LoadPlayer relies
// on that when it looks the name up again straight after the call.
bool PlayerManager::AddBuiltinActor(const std::string& model) {
    if (!IsPlainModelName(model, str::kActorModelFolder)) return false;
    std::string error;
    auto templ = std::dynamic_pointer_cast<engine::Template>(engine::Resources::TryLoad(
        std::string(str::kActorModelFolder) + model, engine::Template::StaticKind(), error));
    if (!templ) {
        core::GameLog::Error(str::kLogBuiltinActorMissing, model);
        return false;
    }
    m_actorTemplates[model] = std::move(templ);
    return true;
}

engine::Task PlayerManager::PreloadAllInUseItem() {
    // The actor, sword and skate in use are handled one after the other, and a stage that finds
    // nothing does not stop the next. Mode 0 actors come from the built-in resources and mode 1
    // actors from the catalogue. Swords and skates are loaded here just for mode 1.
    if (const auto actor = data::ActorTable::Instance().GetItem(data::GameState::SelectedPlayerId());
        actor && !m_actorTemplates.contains(actor->Model)) {
        if (actor->LoadMode == 0) {
            AddBuiltinActor(actor->Model);
        } else if (actor->LoadMode == 1) {
            bool onDevice = false;
            co_await DownloadCheck(*actor, onDevice);
            if (onDevice) co_await LoadInto(actor->Model, m_actorTemplates, false);
        }
    }
    if (const auto sword = data::SwordTable::Instance().GetItem(data::SwordTable::Instance().SwordId());
        sword && sword->LoadMode == 1) {
        bool onDevice = false;
        co_await DownloadCheck(*sword, onDevice);
        if (onDevice) co_await LoadInto(sword->Model, allSwords, true);
    }
    if (const auto skate = data::SkateTable::Instance().GetItem(data::SkateTable::Instance().SkateId());
        skate && skate->LoadMode == 1) {
        bool onDevice = false;
        co_await DownloadCheck(*skate, onDevice);
        if (onDevice) co_await LoadInto(skate->Model, allSkates, true);
    }
}

engine::Task PlayerManager::PreloadDownloaded(bool skates) {
    // Copying the records into one vector of the base type lets a single loop serve both tables,
    // and the shared pointers keep the records alive across the awaits.
    std::vector<std::shared_ptr<data::ShopItemData>> records;
    if (skates) {
        for (const auto& r : data::SkateTable::Instance().GetAllItem()) records.push_back(r);
    } else {
        for (const auto& r : data::SwordTable::Instance().GetAllItem()) records.push_back(r);
    }
    TemplateMap& target = skates ? allSkates : allSwords;
    for (const auto& record : records) {
        if (record->LoadMode == 0) continue;
        bool onDevice = false;
        co_await DownloadCheck(*record, onDevice);
        // The loaded flag is read after DownloadCheck because that call may have just cleared it.
        // A package that is on the device but not flagged as loaded is passed over.
        if (onDevice && record->PlayerModelLoaded()) co_await LoadInto(record->Model, target, true);
    }
}

engine::Task PlayerManager::PreLoadAllSkate() { return PreloadDownloaded(true); }
engine::Task PlayerManager::PreloadAllSword() { return PreloadDownloaded(false); }

engine::Task PlayerManager::PreloadAllNewDownloadedPlayer() {
    const auto records = data::ActorTable::Instance().GetAllItem();
    for (const auto& actor : records) {
        // Checked per actor as the loop reaches it, so a template added during an earlier await is
        // not loaded again.
        if (m_actorTemplates.contains(actor->Model)) continue;
        if (actor->LoadMode == 0) {
            AddBuiltinActor(actor->Model);
        } else if (actor->LoadMode == 1 && actor->PlayerModelLoaded()) {
            // The loaded flag was tested first here, which spares actors that are not flagged a
            // size query.
            bool onDevice = false;
            co_await DownloadCheck(*actor, onDevice);
            if (onDevice) co_await LoadInto(actor->Model, m_actorTemplates, false);
        }
    }
}

void PlayerManager::PreloadNewPlayer(data::ShopItemData& shopItemData, std::function<void(int)> callback,
                                     std::function<void(int)> failCallback) {
    // The completion handler keeps this bare pointer, so the caller's record must outlive the
    // load.
    data::ShopItemData* item = &shopItemData;
    // Shared by both failure paths. The loading flag is cleared before failCallback runs, so a
    // callback that looks at the record no longer sees it as loading.
    auto fail = [item, failCallback] {
        item->IsLoadingModel = false;
        if (failCallback) failCallback(item->Id);
        ui::ToastWnd::Show(data::TextLookup::Name(str::kModelLoadFailedText), false);
    };
    if (!IsPlainModelName(item->Model, std::to_string(item->Id))) {
        fail();
        return;
    }
    auto load = assets::AssetCatalog::Instance().LoadAssetAsync(item->Model);
    // When this reference is empty at completion, the template is not stored, yet the record is
    // still marked as loaded and the callback still runs.
    engine::Ref<PlayerManager> self = this;
    load->OnCompleted([self, item, load, callback, fail](engine::AsyncOperation&) {
        auto templ = std::dynamic_pointer_cast<engine::Template>(load->Value());
        if (!templ) {
            fail();
            return;
        }
        if (self) {
            // The skin type picks the map. An entry already there is kept, and a type outside
            // these three is stored in none of them.
            switch (item->SkinType()) {
                case data::SkinType::Actor: self->m_actorTemplates.try_emplace(item->Model, templ); break;
                case data::SkinType::Skate: self->allSkates.try_emplace(item->Model, templ); break;
                case data::SkinType::Sword: self->allSwords.try_emplace(item->Model, templ); break;
                default: break;
            }
        }
        item->SetPlayerModelLoaded(true);
        item->IsLoadingModel = false;
        if (callback) callback(item->Id);
    });
}

void PlayerManager::LoadPlayer(const std::string& name, const data::ActorData& actorData, bool setPos,
                               bool playChangeEffect) {
    engine::GameObject* model = nullptr;
    // A model made earlier is reused. An entry whose reference has gone empty counts as missing,
    // and the actor is instantiated again.
    if (auto it = m_actorModels.find(name); it != m_actorModels.end() && it->second) model = it->second.Get();
    if (model == nullptr) {
        auto it = m_actorTemplates.find(name);
        // A built-in actor is on the device whatever was preloaded: its template is taken now
        // rather than leaving the scene without a character.
        if ((it == m_actorTemplates.end() || !it->second) && actorData.LoadMode == 0 && AddBuiltinActor(name)) {
            // The iterator has to be fetched again: the old one was taken before the insertion and
            // may be the end position.
            it = m_actorTemplates.find(name);
        }
        if (it == m_actorTemplates.end() || !it->second) {
            core::GameLog::Error(str::kLogNoActorTemplate, name, player ? player->GetGameObject().Name() : std::string());
            return;
        }
        // This copy keeps the template alive after the erase. The map entry is used up by one
        // instantiation; later switches to the same actor find the model in m_actorModels.
        std::shared_ptr<engine::Template> templ = it->second;
        m_actorTemplates.erase(it);
        engine::Transform* parent = PlayerParentTs();
        model = templ->Instantiate(parent, false);
        if (model == nullptr) return;
        if (parent == nullptr) engine::DontDestroyOnLoad(model);
        m_actorModels[name] = model;
    }
    // The outgoing character is hidden unless it is the very model about to be shown, which avoids
    // switching one object off and on again.
    if (player && &player->GetGameObject() != model) player->GetGameObject().SetActive(false);
    model->SetActive(true);
    model->GetTransform().SetLocalScale({m_playScale, m_playScale, m_playScale});
    if (engine::Camera* camera = engine::Camera::Main(); setPos && camera != nullptr) {
        model->GetTransform().SetLocalPosition(camera->GetTransform().LocalPosition());
    }
    player = model->GetComponent<IPlayer>();
    if (!player) return;
    // Must come before SetSkateParent, which chooses its placement branch from player->Id.
    player->Id = actorData.Id;
    playerRotater = model->GetComponentInChildren<RotateController>(true);
    SetSkateParent(true, false);
    auto* human = dynamic_cast<PlayerHuman*>(player.Get());
    if (human == nullptr) return;
    CharacterCombine = model->GetComponentInChildren<rings::CharacterCombine>(true);
    // A visible shop, or no visible prepare window, dresses the character through ResetSkin. A
    // visible prepare window without a visible shop takes the other branch, where that window
    // applies the skins from its cache.
    if ((SkinWindows::ShopExists() && SkinWindows::ShopVisible()) || !SkinWindows::PrepareVisible()) {
        ResetSkin(playChangeEffect);
    } else {
        SkinWindows::PrepareChangeSkinInCache();
    }
    // The commands are bound to one PlayerHuman, so they are rebuilt for the new model.
    // SwitchActor uses them right after LoadPlayer returns.
    playerHandle = std::make_shared<PlayerAnimCommands>(human);
}

void PlayerManager::SwitchActor(int actorId, bool previewRules, bool playChangeEffect) {
    // Written before LoadPlayer because ResetSkin, further down that call, reads it to find the
    // actor's cloth. It keeps the new id even when the table has no such actor and the method
    // returns below.
    data::GameState::ReviewPlayerId = actorId;
    const auto actor = data::ActorTable::Instance().GetItem(actorId);
    if (!actor) return;
    engine::Vector3 position{0.0f}, angles{0.0f}, modelAngles{0.0f};
    const bool had = static_cast<bool>(player);
    // The pose is read now because LoadPlayer points player at another model. With no earlier
    // character there is nothing to carry over, and the new one keeps the pose it was loaded with.
    if (had) {
        position = player->GetTransform().Position();
        angles = player->GetTransform().LocalEulerAngles();
        if (player->ModelTs) modelAngles = player->ModelTs->LocalEulerAngles();
    }
    LoadPlayer(actor->Model, *actor, false, playChangeEffect);
    if (player && had) {
        player->GetTransform().SetLocalEulerAngles(angles);
        player->GetTransform().SetPosition(position);
        if (player->ModelTs) player->ModelTs->SetLocalEulerAngles(modelAngles);
    }
    auto run = [this](bool idle) {
        if (!playerHandle) return;
        ICommand* cmd = idle ? playerHandle->idleNormalCmd.get() : playerHandle->runCmd.get();
        if (cmd != nullptr) cmd->Excute();
    };
    auto rebindLevel = [] {
        if (Gamer* gamer = Gamer::Instance()) {
            gamer->InitPlayerData();
            gamer->ReloadEffect();
        }
    };
    // The two rule sets differ in their fallbacks. With none of these windows present, a real
    // change makes the character run and a preview makes it idle. A visible in-game window counts
    // just for a real change, and LevelUpSongs keeps a preview from calling ViewPlayer but does
    // not affect a real change.
    if (!previewRules) {
        if (SkinWindows::PrepareExists() || SkinWindows::IngameExistsAndVisible()) {
            run(false);
            rebindLevel();
        } else if (SkinWindows::SongListVisible()) {
            run(true);
            screens::SongListWnd::Instance().ViewPlayer();
        } else {
            run(false);
        }
    } else if (SkinWindows::PrepareExists()) {
        run(false);
        rebindLevel();
    } else if (SkinWindows::SongListVisible() && !SkinWindows::LevelUpSongsExists()) {
        run(true);
        screens::SongListWnd::Instance().ViewPlayer();
    } else {
        run(true);
    }
    ChangeBuff(*actor);
    // Sent last, so listeners find the new model loaded, posed and given its buff.
    core::MessageDispatcher::SendMessage(core::EventNames::ChangePlayerHumanModel);
}

void PlayerManager::ChangeHumanModel(int actorId) { SwitchActor(actorId, false, true); }

void PlayerManager::ReviewHumanModel(int actorId, bool forceView, bool playChangeEffect) {
    // SwitchActor stores the id for real changes too, so previewing the character that was just
    // chosen does nothing unless forceView is set.
    if (actorId == data::GameState::ReviewPlayerId && !forceView) return;
    SwitchActor(actorId, true, playChangeEffect);
}

void PlayerManager::UnlockHuman2(int playerid) {
    ChangeHumanModel(playerid);
    if (const auto actor = data::ActorTable::Instance().GetItem(playerid)) actor->SetIsUnlock(true);
    data::GameState::SetSelectedPlayerId(playerid);
}

void PlayerManager::ResetSkin(bool playChangeEffect) {
    auto* human = dynamic_cast<PlayerHuman*>(player.Get());
    if (human == nullptr) return;
    // The cloth follows the actor under review, while skate and sword come from the ids their own
    // tables hold. A record that is not found is passed on as an empty model name.
    const int clothId = data::ActorTable::Instance().GetClothId(data::GameState::ReviewPlayerId);
    const auto cloth = data::ClothTable::Instance().GetItem(clothId);
    app::GameHelper::ChangeCloth(clothId, cloth ? cloth->Model : std::string(), human, playChangeEffect);

    auto& skateTable = data::SkateTable::Instance();
    const int skateId = skateTable.SkateId();
    const auto skate = skateTable.GetItem(skateId);
    SkateSkinChanger& skates = SkateSkinChanger::Instance();
    {
        // The inner braces end this scope object right after the skate change, before the sword is
        // handled.
        const SkinUtilScope bracket(skates);
        skates.ChangeSkin(skateId, std::string(core::GameConst::SkateFolderName), skate ? skate->Model : std::string(),
                          human->SkateParent.Get(), [](int id) { data::SkateTable::Instance().ChangeId(id); },
                          playChangeEffect);
    }

    const int swordId = data::SwordTable::Instance().SwordId();
    const auto sword = data::SwordTable::Instance().GetItem(swordId);
    app::GameHelper::ChangeSword(swordId, sword ? sword->Model : std::string(), human->WeaponParent.Get(),
                                 playChangeEffect, false);
}

void PlayerManager::ChangeBuff(const data::ActorData& data) {
    SkinUtils utils;
    utils.ChangeBuff(data::SkinType::Actor, data.AddType, BuffAmount(data), &data);
}

// ---- [Placement] ------------------------------------------------------------------------------

float PlayerManager::SongListOffset(int s) {
    // Sideways offset of the model in the song list, by skate id. Skate 5114 gives 1.45; an id
    // outside 5101 to 5115 gets 1.18, the same as 5102 to 5106.
    if (s == 5101) return 1.4f;
    if (s >= 5102 && s <= 5106) return 1.18f;
    if (s == 5107) return 1.25f;
    if (s >= 5108 && s <= 5110) return 1.3f;
    if (s == 5111 || s == 5112) return 1.35f;
    if (s >= 5113 && s <= 5115) return 1.45f;
    return 1.18f;
}

float PlayerManager::SizeFactor(int s) {
    // SetSkateParent applies this factor to the standing poses; its running branches return before
    // using it.
    switch (s) {
        case 5107: case 5108: case 5109: case 5110: case 5112: case 5113: return 0.75f;
        default: return 1.0f;
    }
}

void PlayerManager::SetSkateParent(bool isRunAnim, bool isselectid) {
    if (!player) return;
    int s = data::SkateTable::Instance().SkateId();
    // A skate picked in the shop overrides the one in use, and 0 stands for no pick.
    if (isselectid && SkinWindows::ShopSelectSkateId() != 0) s = SkinWindows::ShopSelectSkateId();
    if (SkinWindows::SongListExists() && player->ModelTs) {
        engine::Transform& model = *player->ModelTs;
        model.SetLocalPosition({SongListOffset(s), 0.02f, 3.965f});
        // The tilt replaces x alone; y and z are read back so that the model keeps its present
        // turn.
        const engine::Vector3 e = model.LocalEulerAngles();
        model.SetLocalEulerAngles({-25.0f, e.y, e.z});
    }
    const float f = SizeFactor(s);
    auto* human = dynamic_cast<PlayerHuman*>(player.Get());
    if (human == nullptr || !human->SkateParent) return;
    engine::Transform& P = *human->SkateParent;
    auto scale = [&P](float k) { P.SetLocalScale({k, k, k}); };
    // Works on the scale already set, unlike the helper above, so it has to follow a call to
    // scale.
    auto shrink = [&P] { P.SetLocalScale(P.LocalScale() * 0.8f); };
    const int actor = player->Id;
    if (actor == 3033) {
        P.SetLocalPosition({-0.398f, s == 5110 ? -0.005f : 0.011f, 0.0f});
        if (isRunAnim) {
            P.SetLocalEulerAngles({-92.0f, 19.0f, -117.5f});
            scale(0.201f);
            return;
        }
        P.SetLocalEulerAngles(s == 5109 ? engine::Vector3(-132.0f, 5.0f, -100.0f) : engine::Vector3(-98.4f, 64.4f, -168.0f));
        // Skate 5110 gives 0.201 * 0.78 * 0.75, about 0.118. Skate 5115 has factor 1 and is then
        // shrunk by 0.8, ending near 0.125.
        scale(0.201f * 0.78f * f);
        if (s == 5115) {
            P.SetLocalPosition({-0.399f, -0.01f, 0.113f});
            shrink();
        }
        if (s == 5114) P.SetLocalEulerAngles({-182.3f, 66.0f, -39.6f});
        return;
    }
    if (actor == 3001) {
        if (isRunAnim) {
            P.SetLocalEulerAngles({-6.594f, -0.583f, -85.67f});
            scale(1.0f);
            P.SetLocalPosition({-0.2f, -0.05f, 0.01f});
            return;
        }
        // Same pattern as for 3033: a general standing pose first, then the exceptions for 5115
        // and 5114 written over it. Moving the exceptions ahead of the general values would lose
        // them.
        P.SetLocalEulerAngles(s == 5109 ? engine::Vector3(23.0f, -0.583f, 95.8f) : engine::Vector3(-6.594f, -0.583f, 95.8f));
        scale(0.98f * f);
        P.SetLocalPosition({0.85f, -0.05f, 0.01f});
        if (s == 5115) {
            P.SetLocalPosition({0.78f, 0.92f, -0.54f});
            shrink();
        }
        if (s == 5114) P.SetLocalEulerAngles({22.09f, 89.7f, 206.2f});
        return;
    }
    if (isRunAnim) {
        // Skate 5108 gets 0.21 outside a level and 0.3 inside one; 5103 gets 0.3 in both cases.
        scale(s < 5107 || data::GameState::IsInGame ? 0.3f : 0.21f);
        P.SetLocalEulerAngles({0.0f, 0.0f, 5.5f});
        app::GameHelper::SetSkateParentPos(s);
        // Set after SetSkateParentPos so that this position is the one that stays for 5110.
        if (s == 5110) P.SetLocalPosition({0.067f, 0.003f, 0.046f});
        return;
    }
    P.SetLocalPosition({0.03f, 0.018f, 0.258f});
    P.SetLocalEulerAngles(s == 5108 || s == 5109 ? engine::Vector3(0.0f, 17.0f, 180.0f) : engine::Vector3(180.0f, 180.0f, 0.0f));
    // For 5107 this is 0.3 * 0.68 * 0.75 = 0.153; for 5115 it is 0.204, which shrink takes down to
    // about 0.163.
    scale(0.3f * 0.68f * f);
    if (s == 5115) {
        P.SetLocalPosition({-0.213f, 0.013f, 0.266f});
        shrink();
    }
    if (s == 5114) {
        P.SetLocalPosition({0.03f, 0.018f, 0.258f});
        P.SetLocalEulerAngles({-80.0f, 150.0f, 180.0f});
    }
}

void PlayerManager::SetPlayScale(float scale) {
    // Kept for models that LoadPlayer shows later; the loop rescales the ones that already exist,
    // hidden ones included.
    m_playScale = scale;
    for (auto& [name, model] : m_actorModels) {
        if (model) model->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

void PlayerManager::MovePlayer(const engine::Vector3& pos) {
    // The caller's z is ignored, and the character stays at a fixed depth.
    if (player) player->GetTransform().SetPosition({pos.x, pos.y, -3.56f});
}

void PlayerManager::ViewPlayer(const engine::Vector3& pos, bool active, bool rotate, engine::Transform* parent) {
    if (!player) return;
    engine::Transform& root = player->GetTransform();
    root.SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    root.SetPosition({pos.x, pos.y, -5.3f});
    if (player->ModelTs) player->ModelTs->SetLocalEulerAngles({180.0f, 0.0f, 90.0f});
    player->GetGameObject().SetActive(active);
    if (rotate) RotatePlayer();
    if (parent != nullptr) {
        player->SetParent(parent);
        m_previewParent = parent;
    }
    // Set after the parent change, so the local scale ends at 1.5 whatever the reparenting did to
    // it.
    root.SetLocalScale({1.5f, 1.5f, 1.5f});
    if (!player->ModelTs) return;
    const int s = data::SkateTable::Instance().SkateId();
    float x = SongListOffset(s);
    // Under a preview parent a separate set of offsets applies: skate 5113 sits at 1.35 instead of
    // 1.45, and 5114 at 1.3.
    if (parent != nullptr) {
        if (s == 5113 || s == 5115) x = 1.35f;
        else if (s == 5101 || s == 5114) x = 1.3f;
        else if (s == 5109 || s == 5111 || s == 5112) x = 1.25f;
        else x = 1.18f;
    }
    engine::Transform& model = *player->ModelTs;
    model.SetLocalPosition({x, 0.02f, 3.965f});
    const engine::Vector3 e = model.LocalEulerAngles();
    model.SetLocalEulerAngles({-25.0f, e.y, e.z});
}

void PlayerManager::UnViewPlayer() {
    if (!player) return;
    // Without a shop the return is delayed by RestorePlayer; with one it happens within this call.
    if (!SkinWindows::ShopExists()) {
        StartTask(RestorePlayer());
        return;
    }
    PutPlayerBack();
}

engine::Task PlayerManager::RestorePlayer() {
    co_await engine::WaitForSeconds(kRestoreDelay);
    PutPlayerBack();
}

void PlayerManager::PutPlayerBack() {
    engine::Transform* home = PlayerParentTs();
    // Covers all the cached models, not just the current one, because a character that was
    // switched away from may still hang under a preview parent.
    for (auto& [name, model] : m_actorModels) {
        if (model && home != nullptr) model->GetTransform().SetParent(home, true);
    }
    // Done before the player test so the turning ends even with no character, and before the
    // angles are reset so that no later frame turns the model away from them.
    StopRotatePlayer();
    if (!player) return;
    player->ShowPlayerInGame();
    if (player->ModelTs) player->ModelTs->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
}

void PlayerManager::RotatePlayer() {
    // The setting may be a number or text. Text "30" gives 30, while text that does not start with
    // a number makes std::stof throw and brings the default back, as does an entry that is missing
    // or of another type.
    float speed = str::kDefaultPreviewRotateSpeed;
    if (const nlohmann::json* entry = core::ConfigJsonLoader::getConfigJson(str::kPreviewRotateSpeedKey)) {
        if (entry->is_number()) {
            speed = entry->get<float>();
        } else if (entry->is_string()) {
            try {
                speed = std::stof(entry->get<std::string>());
            } catch (const std::exception&) {
                speed = str::kDefaultPreviewRotateSpeed;
            }
        }
    }
    // An older turn is ended first; two tasks running together would add up their speeds.
    StopRotatePlayer();
    m_rotateTask = StartTask(RotateTask(speed));
}

void PlayerManager::StopRotatePlayer() {
    if (m_rotateTask) StopTask(m_rotateTask);
    // Clearing the handle makes a second stop harmless and lets RotatePlayer call this when
    // nothing is turning.
    m_rotateTask = {};
}

engine::Task PlayerManager::RotateTask(float speed) {
    co_await engine::NextFrame();
    while (true) {
        // The loop has no exit of its own and runs until StopRotatePlayer stops it. It reads
        // player afresh each frame, so a character switched in during a preview goes on turning.
        // Scaling by frame time keeps the pace even: speed 30 over a 0.02 s frame turns it by 0.6.
        if (player && player->ModelTs) player->ModelTs->Rotate({0.0f, speed * engine::Time::DeltaTime(), 0.0f});
        co_await engine::NextFrame();
    }
}

void PlayerManager::ChangePlayerPosAnchorPosition(engine::ui::RectTransform* playerPosRts) {
    // A width of 0 would make the ratio below a division by zero.
    if (playerPosRts == nullptr || engine::Screen::Width() == 0) return;
    // Height over width, relative to a 16:9 portrait screen. At 1080 by 1920 r is about 1; at 1080
    // by 2400 it is about 1.25, so y = 200 becomes 250, or 350 on a pad.
    const float r = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width()) / 1.7778f;
    engine::Vector2 p = playerPosRts->AnchoredPosition();
    p.y = core::GameUtils::IsPad() ? 100.0f + r * p.y : r * p.y;
    // The result overwrites the value it was computed from, so a second call on the same transform
    // scales it again.
    playerPosRts->SetAnchoredPosition(p);
}

}  // namespace gameplay::skins
