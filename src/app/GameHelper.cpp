#include "src/app/GameHelper.h"

#include <any>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/platform/Platform.h"
#include "src/app/StartUpWndMono.h"
#include "src/core/GameLog.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"

namespace app {

void GameHelper::LoadScene(std::string_view name) {
    const std::string scene(name);
    // The level is the heaviest scene: what the menus loaded and nobody holds goes first.
    if (name == core::str::kGameSceneName) engine::Resources::UnloadUnusedAssets();
    core::GameLog::Info(std::string(core::str::kLogLoadScene) + scene);
    if (StartUpWndMono::Instance() != nullptr) {
        engine::SceneManager::UnloadSceneAsync(std::string(core::str::kStartUpSceneName));
        engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
    } else {
        engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Single);
    }
}

std::string GameHelper::GetCountryCode() {
    if (countryCode_.empty()) countryCode_ = data::GameState::GetISOCountryCode();
    return countryCode_;
}

std::string GameHelper::GetSimCountryCode() { return engine::Platform::Device().SimCountryCode(); }

void GameHelper::UpdateResourceBar(int kind) {
    core::MessageDispatcher::SendMessage(std::any(), core::str::kMsgUpdateResourceBar, std::any(kind),
                                         core::MessageDelay::IMMEDIATE);
}

}  // namespace app
