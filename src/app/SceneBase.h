#pragma once
// src/app/SceneBase.h — the controller every scene carries: makes sure the start-up component
// has initialised, waits until it is Ready, closes the previous scene's windows (the loading
// window stays), runs the scene's loading step and reports back.
//
//     class EntryScene : public app::SceneBase { ... std::string SceneName() const override; ... };
//
// Awake calls Initialize (the start-up component's one-time initialisation); the first Start runs
// the start routine as a task on this controller, so it stops with the scene. The base LoadRoutine
// reports the scene through MainScript::LevelLoadFinish. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"

namespace app {

class SceneBase : public engine::Component {
    ENGINE_COMPONENT(SceneBase)
public:
    // The controller's scene name, compared by the start-up component on entry.
    virtual std::string SceneName() const = 0;
    // The scene's loading step; the base reports the scene to the start-up component.
    virtual engine::Task LoadRoutine();
    // Runs when the controller is created; the base initialises the start-up component.
    virtual void Initialize();

    void Awake() override;
    void Start() override;

private:
    engine::Task StartRoutine();
};

// The entry scene's controller: once the game is ready it replaces itself by the home scene, and
// never reports back.
class EntryScene : public SceneBase {
    ENGINE_COMPONENT(EntryScene)
public:
    std::string SceneName() const override;
    engine::Task LoadRoutine() override;
};

}  // namespace app
