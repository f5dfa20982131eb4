/*
 * Takes a scene from creation to its report. Awake makes sure the run's initialisation has been
 * asked for, and Start launches a task that waits for readiness, closes the old windows and then
 * awaits the virtual loading step. A derived controller replaces just that last step, so its
 * loading begins after the wait and the clearing.
 */
#include "src/app/SceneBase.h"

#include <typeindex>

#include "engine/content/SceneManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/app/AppStrings.h"
#include "src/app/LoadingWnd.h"
#include "src/app/MainScript.h"
#include "src/app/StartUpWndMono.h"
#include "src/core/Strings.h"
#include "src/data/SavedValues.h"
#include "src/ui/WindowRegistry.h"

namespace app {

ENGINE_DEFINE_COMPONENT(SceneBase, engine::Component)
ENGINE_DEFINE_COMPONENT(EntryScene, SceneBase)

void SceneBase::Awake() { Initialize(); }

void SceneBase::Initialize() {
    if (MainScript* script = MainScript::Instance()) script->Initialize();
}

void SceneBase::Start() { StartTask(StartRoutine()); }

engine::Task SceneBase::LoadRoutine() {
    if (MainScript* script = MainScript::Instance()) script->LevelLoadFinish(this);
    co_return;
}

engine::Task SceneBase::StartRoutine() {
    co_await MainScript::WaitForReady();
    // The loading and transition windows stay: they cover the scene change.
    ui::WindowRegistry::CloseAll(
        std::vector<ui::IWindow*>{LoadingWnd::InstanceNoWndObj(), TransitionWnd::InstanceNoWndObj()});
    const engine::DateTime start = data::Now();
    co_await LoadRoutine();
    // The fraction of a millisecond is cut off, not rounded: 0.0127 s is logged as 12.
    const auto ms = static_cast<long long>(data::Now().SecondsSince(start) * 1000.0);
    engine::Log::Info(engine::Format(str::kLogSceneLoaded, SceneName(), ms));
}

std::string EntryScene::SceneName() const { return std::string(str::kEntrySceneName); }

engine::Task EntryScene::LoadRoutine() {
    // Not awaited, since a single load removes this scene together with the controller running the
    // task.
    engine::SceneManager::LoadSceneAsync(std::string(core::str::kHomeSceneName), engine::LoadSceneMode::Single);
    co_return;
}

}  // namespace app
