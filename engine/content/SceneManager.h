#pragma once
// engine/content/SceneManager.h — scenes loaded from files, single or additive, at once or async.
//
// What it is for
//   A scene is the file resources/Scenes/<Name>.json:
//       {"settings": {"ambientColor": [0.2, 0.2, 0.25]},
//        "objects": [ <object>, <object>, ... ]}
//   where each <object> is written as in a template (Template.h): name, id, tag, layer, active,
//   transform, components with fields, children; references between objects of the file use
//   local ids. "settings" is optional; keys other than ambientColor are kept for other modules
//   (SceneSettings::values).
//
// How a load runs
//   The file is read and its whole tree is built inactive, outside the loaded scenes. In Single
//   mode the new scene is made active and every other loaded scene is unloaded (objects moved
//   with engine::DontDestroyOnLoad stay). Then the tree is activated root by root: every Awake and
//   OnEnable of the scene runs inside that step, every Start later, in the engine's Update slot
//   (the core's rule), so all Awakes come before any Start. Last, SceneLoaded fires.
//   A missing or malformed file logs one line, the load fails (null, or an operation that ends
//   as failed) and nothing is unloaded. Bad objects or fields inside a good file are logged and
//   skipped; the rest loads.
//
// Threads and frames
//   Main thread only. LoadScene works at once. LoadSceneAsync and UnloadSceneAsync return
//   operations that the content system (Content.h, MainThreadQueue slot) advances: a load reads
//   and parses the file in the first frame after the call (progress 0.5) and builds and
//   activates the scene in the second, when it completes; an unload happens and completes in the
//   first frame after the call. Tasks wait for either with `co_await op`.
//
// Index
//   [SECTION] Loading and unloading
//   [SECTION] The scene list
//   [SECTION] Scene settings

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// The "settings" block of a scene file.
struct SceneSettings {
    Color ambientColor{0.2f, 0.2f, 0.2f, 1.0f};
    // Every key of the block, as written, for settings other modules read.
    nlohmann::json values = nlohmann::json::object();
};

// An asynchronous scene load; GetScene() answers once it has succeeded, while that scene stays
// loaded.
class SceneLoadOperation : public AsyncOperation {
public:
    // Made by SceneManager::LoadSceneAsync.
    SceneLoadOperation(std::string name, LoadSceneMode mode) : name_(std::move(name)), mode_(mode) {}
    const std::string& SceneName() const { return name_; }
    LoadSceneMode Mode() const { return mode_; }
    // The loaded scene after success; null before, after a failure and once it is unloaded.
    Scene* GetScene() const;

    // For the content system: completes the operation with its scene.
    void Complete(Scene* scene);

private:
    std::string name_;
    LoadSceneMode mode_;
    int sceneHandle_ = -1;
};

class SceneManager {
public:
    // ---- [SECTION] Loading and unloading -----------------------------------------------------

    // Loads Scenes/<name>.json now; the new scene, or null (logged, nothing unloaded) on failure.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over the next two frames (see the header notes); never null.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the first loaded scene of that name in the next frame; the operation fails (logged)
    // when no such scene is loaded then.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    // Fires after a scene has been loaded and activated, with the mode it was loaded in.
    static inline Event<Scene*, LoadSceneMode> SceneLoaded;

    // ---- [SECTION] The scene list ------------------------------------------------------------

    // Makes the loaded scene of that name active; false (logged) when none is loaded.
    static bool SetActiveScene(const std::string& name);
    static bool SetActiveScene(Scene* scene);
    // The scene new objects go to; null without an Engine.
    static Scene* GetActiveScene();
    // The first loaded scene of that name, or null.
    static Scene* GetSceneByName(const std::string& name);
    static bool IsLoaded(const std::string& name);
    // Loaded scenes, survivors' scene excluded.
    static int SceneCount();
    // Moves every root of `source` into `destination` and unloads `source`; false (logged) when
    // either is not loaded or both are the same.
    static bool MergeScenes(Scene* source, Scene* destination);
    // True when a scene file of that name exists (no log).
    static bool Exists(const std::string& name);

    // ---- [SECTION] Scene settings ------------------------------------------------------------

    // The settings of a loaded scene read from a file; null for scenes made in code.
    static const SceneSettings* GetSettings(const Scene* scene);
    // How many scenes' settings are kept: one for each loaded scene read from a file.
    static int SettingsCount();
};

}  // namespace engine
