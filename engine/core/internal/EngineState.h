#pragma once
// The engine's private state, shared by the core's source files. Not part of the public API.

#include <array>
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {

struct TaskState {
    std::uint32_t id = 0;
    Component* host = nullptr;
    Task::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double deadline = 0.0;
    int waitFrame = 0;
    FrameSlot waitSlot = FrameSlot::None;
    // A copy: the awaiter that held it may not outlive the suspension on every compiler.
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::uint32_t otherTask = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

}  // namespace detail

struct InvokeEntry {
    Ref<Component> host;
    std::string name;
    std::function<void()> action;
    double due = 0.0;
    float rate = 0.0f;
    bool repeating = false;
    bool cancelled = false;
};

struct DestroyRequest {
    Ref<Object> target;
    double due = 0.0;
};

struct SystemEntry {
    int token;
    std::string name;
    std::function<void()> run;
};

struct Engine::State {
    Engine* owner = nullptr;
    std::unique_ptr<Clock> clock;
    int maxFixedSteps = 8;

    // Time.
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double fixedAccumulator = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    int targetFrameRate = -1;
    FrameSlot slot = FrameSlot::None;

    // Application.
    bool paused = false;
    bool quitRequested = false;

    // Scenes.
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::unique_ptr<Scene>> hiddenScenes;
    std::unique_ptr<Scene> survivors;
    Scene* active = nullptr;
    int nextSceneHandle = 1;

    // Per-frame lists of components; null entries are holes filled in by Compact.
    std::vector<Component*> updateList;
    std::vector<Component*> lateUpdateList;
    std::vector<Component*> fixedUpdateList;
    std::vector<Component*> guiList;
    bool listsDirty = false;
    std::vector<Ref<Component>> startQueue;

    // Tasks in start order.
    std::vector<detail::TaskState*> tasks;
    std::unordered_map<std::uint32_t, std::unique_ptr<detail::TaskState>> tasksById;
    // Records of ended tasks with their map nodes, reused by later starts so that starting a task
    // allocates nothing once as many have run at the same time before.
    std::vector<decltype(tasksById)::node_type> spareTasks;
    bool tasksDirty = false;

    std::vector<InvokeEntry> invokes;
    std::vector<DestroyRequest> destroys;

    // Memory of destroyed objects, freed when no engine walk is on the stack.
    std::vector<GameObject*> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    int walkDepth = 0;

    std::array<std::vector<SystemEntry>, static_cast<std::size_t>(FrameSlot::Count)> systems;
    int nextSystemToken = 1;
};

// The core's private entry points, used across its source files.
struct EngineAccess {
    static Engine::State& S();
    static bool HasEngine();

    // Lifecycle dispatch with exceptions caught and logged.
    template <typename F>
    static void SafeCall(Component& c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogException(c, what, e.what());
        } catch (...) {
            LogException(c, what, "unknown exception");
        }
    }
    static void LogException(Component& c, const char* what, const char* message);

    static void EnableComponent(Component& c);
    static void DisableComponent(Component& c);
    static void ActivateComponent(Component& c);  // Awake if needed, then enable if enabled
    static void AddToLists(Component& c);
    static void RemoveFromLists(Component& c);
    static void CompactLists();

    static void DestroyObjectNow(GameObject& go);
    static void DestroyComponentNow(Component& c);
    static void FreeDead();

    static void StopTasksOf(Component& c);
    // A fresh record under `id`, a spare one when there is one.
    static detail::TaskState& AddTaskRecord(std::uint32_t id);
    static void RunTaskStep(detail::TaskState& t);
    static void FinishTask(detail::TaskState& t);
    static void RunTasks(bool endOfFrame);

    static std::vector<GameObject*>& SiblingsOf(GameObject& go);
    static GameObject* MakeObject(const std::string& name, Transform* parent, const TypeInfo& transformType,
                                  Scene* scene);
    static void MarkSurvivor(GameObject& root) { root.dontDestroyOnLoad_ = true; }
    static void RunStarts(Engine::State& s);
    static void RunPass(std::vector<Component*>& list, const char* what, void (*call)(Component&));

    static GameObject* CloneTree(const GameObject& source, CloneMap& map,
                                 std::vector<std::pair<const Component*, Component*>>& pairs);
    static GameObject* InstantiateTree(const GameObject& original, Transform* parent, bool worldPositionStays,
                                       const Vector3* position, const Quaternion* rotation);
};

// Keeps freed memory away while an engine walk holds raw pointers.
struct WalkGuard {
    WalkGuard();
    ~WalkGuard();
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
};

}  // namespace engine
