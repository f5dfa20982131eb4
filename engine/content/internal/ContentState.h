#pragma once
// The content module's per-Engine state, shared by its source files. Not part of the public API.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class Engine;
class Scene;
class Template;

namespace content_detail {

struct ResourceLoad {
    std::shared_ptr<ResourceRequest> request;
    int stage = 0;
    std::string file;
    std::vector<std::uint8_t> bytes;
};

struct SceneOp {
    bool unload = false;
    std::shared_ptr<SceneLoadOperation> load;
    std::shared_ptr<AsyncOperation> unloadOp;
    std::string name;
    int sceneHandle = -1;  // the scene to unload (-1: none was loaded by that name)
    int stage = 0;
    nlohmann::json document;
};

// A copy in a pool's queue, with its id so a destroyed copy can be forgotten.
struct PooledCopy {
    Ref<GameObject> object;
    std::int64_t id = 0;
};

struct Pool {
    Ref<GameObject> original;
    std::shared_ptr<Template> keepAlive;
    // FIFO of recycled copies: live entries are [head, size).
    std::vector<PooledCopy> queue;
    std::size_t head = 0;
};

struct CopyRecord {
    Pool* pool = nullptr;
    Ref<GameObject> object;
    bool spawned = false;
};

struct State {
    Engine* engine = nullptr;
    Scene* hidden = nullptr;
    Ref<GameObject> staging;
    std::vector<std::unique_ptr<ResourceLoad>> loads;
    std::vector<std::unique_ptr<SceneOp>> sceneOps;
    // By scene handle; a scene's entry goes when the scene is unloaded (PruneSettings).
    std::unordered_map<int, SceneSettings> settings;
    std::unordered_map<std::int64_t, std::unique_ptr<Pool>> pools;
    std::unordered_map<std::int64_t, CopyRecord> copies;
    std::size_t pruneCopiesAt = 64;

    ~State();
    // The hidden scene of templates and waiting copies; made on first use.
    Scene* HiddenScene();
    // An inactive object in the hidden scene that waiting copies are parented to.
    Transform* Staging();
};

// The state of the current Engine, installing the content system on first use; null without
// an Engine.
State* Current();

// Per-frame steps, run by the content system.
void PollResources(State& state);
void PollScenes(State& state);
// Drops cached assets that own scene objects (their Engine is going).
void DropSceneBoundAssets();

}  // namespace content_detail
}  // namespace engine
