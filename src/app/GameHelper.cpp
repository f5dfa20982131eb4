/*
 * Implements the part of the game facade that changes scenes, shows the loading window, equips
 * skins and reads small saved values. Most methods are thin static calls into the engine or a
 * singleton, while the rest add a choice by id, a cache or a fallback. The cached country code,
 * channel flag, theme, loading flag and event system are static members shared by the whole run,
 * without locks, so calls belong on the main thread. Skin changes run inside a scope object around
 * the changer, and scene loads finish after the call has returned.
 */
#include "src/app/GameHelper.h"

#include <any>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/LoadingWnd.h"
#include "src/app/StartUpWndMono.h"
#include "src/ui/UIRoot.h"
#include "src/assets/ResourceLoader.h"
#include "src/core/GameLog.h"
#include "src/diy/DiySongPrefsRecord.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/Strings.h"
#include "src/data/AdConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/GroupThemeTable.h"
#include "src/data/SavedValues.h"
#include "src/data/SongData.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/ClothChangers.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/SkinUtils.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "src/core/EventNames.h"
#include "src/data/LanguageManager.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/ui/ToastWnd.h"

namespace app {

// Delivery is immediate, so handlers run inside this call and may change state before the caller's
// next line.
void GameHelper::SendMessage(std::any sender, const core::MessageRecipient& filter, std::string_view name,
                             std::any data) {
    core::MessageDispatcher::SendMessage(std::move(sender), filter, name, std::move(data), core::MessageDelay::IMMEDIATE);
}

void GameHelper::UnloadActiveScene() {
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) engine::SceneManager::UnloadSceneAsync(scene);
}

std::shared_ptr<engine::SceneLoadOperation> GameHelper::LoadScene(std::string_view name, engine::LoadSceneMode mode) {
    return engine::SceneManager::LoadSceneAsync(std::string(name), mode);
}

// Unlike the overload with a mode, this one drops the load operation, so the caller has nothing to
// wait on.
void GameHelper::LoadScene(std::string_view name) {
    const std::string scene(name);
    // The level is the heaviest scene: what the menus loaded and nobody holds goes first.
    if (name == core::str::kGameSceneName) engine::Resources::UnloadUnusedAssets();
    engine::Log::Error(std::string(core::str::kLogLoadScene) + scene);
    // The start-up window's existence decides the mode: a Single load would replace the start-up
    // scene that still holds it, so the new scene is added beside it.
    if (StartUpWndMono::Instance() != nullptr) {
        // A cold start: the start-up scene stays until its window folds it into this one.
        if (engine::SceneManager::IsLoaded(std::string(core::str::kHomeSceneName))) {
            // An additive load removes nothing, so a home scene already loaded has to be unloaded
            // explicitly or it would stay beside the new one.
            engine::SceneManager::UnloadSceneAsync(std::string(core::str::kHomeSceneName));
        }
        engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    } else {
        engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Single);
    }
}

void GameHelper::ShowLoading(bool show) {
    // The flag records the request, not the screen: after a hide it reads false while the hide
    // routine is still running.
    isLoadingShown_ = show;
    if (show) {
        OpenWnd<LoadingWnd>();
    } else if (LoadingWnd::Exist()) {
        // On the interface root, so that the scene change does not stop it.
        if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(LoadingWnd::Instance().HideRoutine());
    }
}

bool GameHelper::SetActiveScene(std::string_view name) { return engine::SceneManager::SetActiveScene(std::string(name)); }

void GameHelper::SetTouchEventEnable(bool active) {
    if (!active) {
        if (engine::ui::EventSystem* current = engine::ui::EventSystem::Current()) {
            // Kept so that the same event system can be switched on again without relying on
            // Current() while it is disabled. A second off call that finds no current system
            // leaves this reference as it was.
            savedEventSystem_ = current;
            current->SetEnabled(false);
        }
    } else if (savedEventSystem_) {
        savedEventSystem_->SetEnabled(true);
    }
}

int GameHelper::GetDIYSongId(std::string_view name) { return diy::DiySongPrefsRecord::GetDIYSongId(name); }

std::string GameHelper::GetCountryCode() {
    // Only a non-empty answer ends the asking; an empty one is returned and the game state is
    // asked again on the next call.
    if (countryCode_.empty()) countryCode_ = data::GameState::GetISOCountryCode();
    return countryCode_;
}

std::string GameHelper::GetSimCountryCode() { return engine::Platform::Device().SimCountryCode(); }

void GameHelper::SetChannelJava(std::string_view channel) {
    // An empty channel does not use up the single handover, but after a real one later channels
    // are ignored, even different ones.
    if (channelHandedOver_ || channel.empty()) return;
    channelHandedOver_ = true;
    engine::Platform::SetSetting(std::string(data::str::kPlatformChannelSetting), std::string(channel));
}

bool GameHelper::InternetReachability() { return engine::Platform::Network().IsReachable(); }

void GameHelper::UpdateResourceBar(int kind) {
    // The datum is stored as an int inside std::any, so a receiver must cast it to exactly int.
    core::MessageDispatcher::SendMessage(std::any(), core::str::kMsgUpdateResourceBar, std::any(kind),
                                         core::MessageDelay::IMMEDIATE);
}

// ---- skins and character changes ----

void GameHelper::ChangeCloth(int clothId, const std::string& model, gameplay::PlayerHuman* playerHuman, bool playEffect) {
    using namespace gameplay::skins;
    if (playerHuman == nullptr) return;
    // The branch follows the reviewed actor's id in the game state, not playerHuman's own Id, so
    // both should refer to the same actor when this is called.
    switch (data::GameState::ReviewPlayerId) {
        case 3020: {
            ClothModelChanger& changer = ClothModelChanger::Instance();
            const SkinUtilScope bracket(changer);
            // Only this branch uses `model`, and it passes the table update as a callback, leaving
            // the changer to decide when the new id is recorded.
            changer.ChangeSkin(clothId, core::GameConst::ClothFolderName(), model, playerHuman->ClothParent.Get(),
                               [](int id) { data::ActorTable::Instance().ChangeId(id); }, playEffect);
            break;
        }
        case 3001: {
            ClothMaterialChanger& changer = ClothMaterialChanger::Instance();
            const SkinUtilScope bracket(changer);
            changer.ChangeSkin(playerHuman->BodyRenderer.Get(), clothId, playEffect);
            break;
        }
        default: {
            DownloadedClothChanger& changer = DownloadedClothChanger::Instance();
            const SkinUtilScope bracket(changer);
            changer.ChangeSkin(playerHuman->BodyRenderer.Get(), clothId, playEffect);
            break;
        }
    }
}

void GameHelper::ChangeSword(int key, const std::string& model, engine::Transform* weaponParent, bool playEffect,
                             bool isSelect) {
    using namespace gameplay::skins;
    SwordSkinChanger& changer = SwordSkinChanger::Instance();
    engine::GameObject* go = nullptr;
    {
        const SkinUtilScope bracket(changer);
        // An empty action means nothing is written to the sword table, which is how a sword that
        // is merely selected stays unsaved.
        ChangeAction action;
        if (!isSelect) action = [](int id) { data::SwordTable::Instance().ChangeId(id); };
        // The inner block ends right after this call, so the bracket is closed before the sword's
        // sprite is touched below.
        go = changer.ChangeSkin(key, std::string(core::GameConst::SwordFolderName), model, weaponParent, action, playEffect);
    }
    // The changer may return no object, or one without an ISword component; either way the default
    // look is skipped.
    if (ISword* sword = go != nullptr ? go->GetComponent<ISword>() : nullptr) sword->ChangeDefaultSprite();
}

void GameHelper::SetSkateParentPos(int skateId) {
    gameplay::PlayerHuman* human = gameplay::skins::CurrentHuman();
    if (human == nullptr || human->Id == 3033 || !human->SkateParent) return;
    // Default offset for ids from 5107 up, except 5110. For example, 5106 gets (0, 0.009, 0.111),
    // 5107 keeps this value and 5110 has its own sideways, lowered position.
    engine::Vector3 position{0.0f, 0.011f, 0.131f};
    if (skateId < 5107) position = {0.0f, 0.009f, 0.111f};
    else if (skateId == 5110) position = {0.09f, -0.25f, 0.19f};
    human->SkateParent->SetLocalPosition(position);
}

engine::DateTime GameHelper::GetDateTimeInSettings(std::string_view key) {
    // A missing key is an ordinary case and returns quietly, whereas unreadable text is logged
    // below. Both give the earliest date, so a caller measuring elapsed time sees a very long gap.
    if (!engine::Prefs::HasKey(key)) return engine::DateTime::MinValue();
    const std::string text = engine::Prefs::GetString(key, "");
    engine::DateTime value;
    if (engine::DateTime::TryParse(text, data::Now().Date(), value)) return value;
    engine::Log::Warning(
        engine::Format(data::str::kLogBadSavedDate, key, text, engine::DateTime::MinValue().ToString()));
    return engine::DateTime::MinValue();
}

void GameHelper::SaveDateTimeInSettings(std::string_view key, const engine::DateTime& value) {
    engine::Prefs::SetString(key, value.ToString());
}

int GameHelper::CurrentTheme() {
    // -1 marks a theme not yet read. A missing group 1 is cached as 0, so the table is not asked
    // again unless the value is reset to -1.
    if (currentTheme_ == -1) {
        const auto group = data::GroupThemeTable::Instance().GetItem(1);
        currentTheme_ = group ? group->ThemeId : 0;
    }
    return currentTheme_;
}

std::optional<std::string> GameHelper::GetExpertNote(const data::SongData& song) {
    if (song.Expert < 1) return std::nullopt;
    const int level = song.UnlockExpertLevel();
    // These bounds also keep the index below within the three cells.
    if (level < 0 || level > 3) return std::nullopt;
    // The highest filled cell at or below the level.
    const std::string* cells[] = {&song.NoteExpert, &song.NoteExpert2, &song.NoteExpert3};
    // Levels 0 and 1 share the first cell; without the special case level 0 would start at -1 and
    // find nothing. Level 3 starts at index 2, and if NoteExpert3 and NoteExpert2 are both empty
    // it ends at NoteExpert.
    for (int i = level <= 1 ? 0 : level - 1; i >= 0; --i) {
        if (!cells[i]->empty()) return *cells[i];
    }
    return std::nullopt;
}

// Clears the loader's tasks as a whole; the argument cannot limit it to one name.
void GameHelper::StopBackgroudLoad(std::string_view /*unused*/) { assets::ResourceLoader::Instance().ClearTask(); }

}  // namespace app
