/*
 * Reads JSON scene files, builds their objects into live scenes, and unloads, merges, activates
 * and looks up scenes. An immediate load and a queued one take the same two steps, ReadSceneFile
 * and then BuildAndActivate; the queued one spreads them over two PollScenes calls. The queue and
 * the settings of each scene, keyed by scene handle, live in the content state, so loading and
 * unloading need an Engine. A load or unload that cannot go ahead logs a line and ends as null or
 * as a failed operation.
 */
#include "engine/content/SceneManager.h"

#include <filesystem>

#include "engine/content/internal/ContentState.h"
#include "engine/content/internal/TreeReader.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeImpl.h"
#include "engine/store/Paths.h"

namespace engine {
namespace {

using nlohmann::json;

// "Level1" becomes "Scenes/Level1.json". An empty name would give "Scenes/.json", so callers test
// for it themselves.
std::string SceneFile(const std::string& name) { return "Scenes/" + name + ".json"; }

// Settings hold plain values only: nothing to refer to or load.
class PlainReader final : public FieldReader {
public:
    Object* ResolveReference(const json&, std::string& error) override {
        error = "scene settings cannot hold references";
        return nullptr;
    }
    std::shared_ptr<Asset> LoadAsset(const std::string&, const std::string&, std::string& error) override {
        error = "scene settings cannot hold assets";
        return nullptr;
    }
};

// Reads and checks the scene file; false (logged, `error` set) when it is missing or malformed.
bool ReadSceneFile(const std::string& name, json& document, std::string& error) {
    const std::string file = SceneFile(name);
    std::vector<std::uint8_t> bytes;
    if (name.empty() || !Resources::ReadFile(file, bytes)) {
        error = "scene not found: " + file;
        Log::Error("[content] scene not found: " + file + " (no such file under the resources folder)");
        return false;
    }
    std::string why;
    // The length is passed along because the bytes have no closing zero. The view does not copy
    // them.
    std::optional<json> parsed =
        ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why);
    if (!parsed) {
        error = "cannot parse scene: " + why;
        Log::Error("[content] cannot parse scene: " + file + " (" + why + ")");
        return false;
    }
    // The document is handed over before its shape is checked, so after a false return it may hold
    // the rejected content.
    document = std::move(*parsed);
    const char* problem = nullptr;
    // This order matters: the keys are looked up only once the top level is known to be an object,
    // and [] runs only after contains, since on a missing key it would insert a null. Both keys
    // are optional, so {} passes and gives an empty scene.
    if (!document.is_object()) {
        problem = "the top level is not an object";
    } else if (document.contains("objects") && !document["objects"].is_array()) {
        problem = "\"objects\" is not a list";
    } else if (document.contains("settings") && !document["settings"].is_object()) {
        problem = "\"settings\" is not an object";
    }
    if (problem != nullptr) {
        error = std::string("cannot parse scene: ") + problem;
        Log::Error("[content] cannot parse scene: " + file + " (" + problem + ")");
        return false;
    }
    return true;
}

SceneSettings ReadSettings(const json& document, const std::string& file) {
    SceneSettings settings;
    auto it = document.find("settings");
    if (it == document.end()) return settings;
    // The whole block is kept as it stands, so keys this code does not know can still be read
    // through GetSettings. A bad ambientColor is logged but does not stop the load.
    settings.values = *it;
    if (auto ambient = it->find("ambientColor"); ambient != it->end()) {
        PlainReader reader;
        std::string error;
        if (!FieldTraits<Color>::Read(settings.ambientColor, *ambient, reader, error)) {
            Log::Error("[content] bad scene setting: " + file + " ambientColor (" + error + ")");
        }
    }
    return settings;
}

// Settings of scenes no longer loaded go with them.
void PruneSettings(content_detail::State& state) {
    std::erase_if(state.settings, [](const auto& entry) { return Scene::FindByHandle(entry.first) == nullptr; });
}

// Builds the parsed scene inactive, swaps scenes for a single load, then activates it.
Scene* BuildAndActivate(content_detail::State& state, const std::string& name, LoadSceneMode mode,
                        const json& document) {
    const std::string file = SceneFile(name);
    SceneSettings settings = ReadSettings(document, file);
    // A shared empty list lets the choice below bind by reference, without copying the object
    // list.
    static const json kNoObjects = json::array();
    auto objects = document.find("objects");
    std::vector<GameObject*> built =
        content_detail::BuildObjects(objects != document.end() ? *objects : kNoObjects, state.HiddenScene(), file);
    // Unloading the old scenes can destroy some of the new objects before they are moved. A Ref
    // then gives null and the object is skipped, where a raw pointer would dangle.
    std::vector<Ref<GameObject>> roots(built.begin(), built.end());
    Scene* scene = Scene::Create(name);
    // Stored before the swap, so code that runs during it, and the SceneLoaded handlers, already
    // find the settings.
    state.settings[scene->Handle()] = std::move(settings);
    if (mode == LoadSceneMode::Single) {
        // The new scene takes over first, so unloading the old ones never leaves no scene behind.
        Scene::SetActive(scene);
        for (Scene* old : Scene::Loaded()) {
            if (old != scene) Scene::Unload(old);
        }
        PruneSettings(state);
    }
    for (auto& root : roots) {
        if (GameObject* go = root.Get()) Scene::MoveObject(go, scene);
    }
    // Handlers run once the objects are in place, but before LoadScene returns or the queued
    // operation completes.
    SceneManager::SceneLoaded.Invoke(scene, mode);
    return scene;
}

content_detail::State* StateOrLog(const std::string& what, const std::string& name) {
    content_detail::State* state = content_detail::Current();
    if (state == nullptr) Log::Error("[content] " + what + ": " + name + " (no Engine exists)");
    return state;
}

// A null scene is accepted: it is queued with handle -1 and fails in PollScenes, so callers get an
// operation in every case. The handle is kept instead of the pointer because the scene may be
// freed before its turn comes.
std::shared_ptr<AsyncOperation> QueueUnload(Scene* scene, const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    content_detail::State* state = StateOrLog("cannot unload scene", name);
    if (state == nullptr) {
        op->Fail("no Engine exists");
        return op;
    }
    auto entry = std::make_unique<content_detail::SceneOp>();
    entry->unload = true;
    entry->unloadOp = op;
    entry->name = name;
    entry->sceneHandle = scene != nullptr ? scene->Handle() : -1;
    state->sceneOps.push_back(std::move(entry));
    return op;
}

// Compares addresses without reading through the pointer, so a pointer to a freed scene may be
// passed in.
bool IsLoadedScene(const Scene* scene) {
    if (scene == nullptr) return false;
    for (Scene* s : Scene::Loaded()) {
        if (s == scene) return true;
    }
    return false;
}

}  // namespace

// Looked up on each call, so the result turns null once the scene is unloaded.
Scene* SceneLoadOperation::GetScene() const { return sceneHandle_ < 0 ? nullptr : Scene::FindByHandle(sceneHandle_); }

void SceneLoadOperation::Complete(Scene* scene) {
    // Set before Succeed, so whoever reacts to the completion can already get the scene.
    sceneHandle_ = scene != nullptr ? scene->Handle() : -1;
    Succeed();
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    content_detail::State* state = StateOrLog("cannot load scene", name);
    if (state == nullptr) return nullptr;
    json document;
    std::string error;
    // Nothing has been touched at this point, so a missing or malformed file leaves the loaded
    // scenes as they were.
    if (!ReadSceneFile(name, document, error)) return nullptr;
    return BuildAndActivate(*state, name, mode, document);
}

// Only queues the work; a wrong name shows up later as a failed operation.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>(name, mode);
    content_detail::State* state = StateOrLog("cannot load scene", name);
    if (state == nullptr) {
        op->Fail("no Engine exists");
        return op;
    }
    auto entry = std::make_unique<content_detail::SceneOp>();
    entry->load = op;
    entry->name = name;
    state->sceneOps.push_back(std::move(entry));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // The name is resolved now, so a scene of the same name loaded later is not the one unloaded.
    return QueueUnload(Scene::Find(name), name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    return QueueUnload(scene, scene != nullptr ? scene->Name() : "(null)");
}

void content_detail::PollScenes(State& state) {
    if (state.sceneOps.empty()) return;
    // Operations queued by callbacks during this step wait for the next frame.
    const std::size_t count = state.sceneOps.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Callbacks may grow the queue and move its pointers, but each entry is its own
        // allocation, so this reference holds.
        SceneOp& op = *state.sceneOps[i];
        if (op.unload) {
            if (op.unloadOp->IsDone()) continue;
            // With two unloads queued for one scene, the first succeeds and the second finds no
            // scene here and fails.
            Scene* scene = op.sceneHandle < 0 ? nullptr : Scene::FindByHandle(op.sceneHandle);
            if (scene == nullptr) {
                Log::Error("[content] cannot unload scene: " + op.name + " (not loaded)");
                op.unloadOp->Fail("scene not loaded: " + op.name);
                continue;
            }
            Scene::Unload(scene);
            PruneSettings(state);
            op.unloadOp->Succeed();
            continue;
        }
        if (op.load->IsDone()) continue;
        // A load takes two polls: the first reads and checks the file, the second builds the
        // scene. An unload takes one, so an unload queued right after a load runs before that
        // load's scene is built.
        if (op.stage == 0) {
            std::string error;
            if (!ReadSceneFile(op.name, op.document, error)) {
                op.load->Fail(error);
                continue;
            }
            op.stage = 1;
            op.load->SetProgress(0.5f);
            continue;
        }
        Scene* scene = BuildAndActivate(state, op.name, op.load->Mode(), op.document);
        op.document = json();
        op.load->Complete(scene);
    }
    // Finished entries go only after the loop, which keeps its indexes valid. Loads that have only
    // been read stay for the next poll.
    std::erase_if(state.sceneOps, [](const auto& op) {
        return op->unload ? op->unloadOp->IsDone() : op->load->IsDone();
    });
}

bool SceneManager::SetActiveScene(const std::string& name) {
    Scene* scene = Scene::Find(name);
    if (scene == nullptr) {
        Log::Error("[content] cannot make the scene active: " + name + " (not loaded)");
        return false;
    }
    return Scene::SetActive(scene);
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!IsLoadedScene(scene)) {
        // An unloaded scene is freed: only a pointer's being null can be told.
        Log::Error(std::string("[content] cannot make the scene active: ") + (scene ? "(not loaded)" : "(null)"));
        return false;
    }
    return Scene::SetActive(scene);
}

Scene* SceneManager::GetActiveScene() { return Scene::Active(); }

Scene* SceneManager::GetSceneByName(const std::string& name) { return Scene::Find(name); }

bool SceneManager::IsLoaded(const std::string& name) { return Scene::Find(name) != nullptr; }

int SceneManager::SceneCount() { return static_cast<int>(Scene::Loaded().size()); }

bool SceneManager::MergeScenes(Scene* source, Scene* destination) {
    if (!IsLoadedScene(source) || !IsLoadedScene(destination) || source == destination) {
        // An unloaded scene is freed: its name is read only while it is loaded.
        const auto nameOf = [](const Scene* scene) {
            return scene == nullptr ? std::string("(null)") : IsLoadedScene(scene) ? scene->Name() : std::string("(not loaded)");
        };
        Log::Error("[content] cannot merge scenes: " + nameOf(source) + " into " + nameOf(destination) +
                   " (both must be loaded and differ)");
        return false;
    }
    Scene::Merge(source, destination);
    // The destination keeps its own settings; those of a source that is gone are dropped, not
    // merged.
    if (content_detail::State* state = content_detail::Current()) PruneSettings(*state);
    return true;
}

// Looks only for the file in the resources folder, so true does not mean that it will parse. With
// the error code, a file system error gives false instead of an exception.
bool SceneManager::Exists(const std::string& name) {
    std::error_code ec;
    return !name.empty() && std::filesystem::is_regular_file(Paths::ResourcesPath() / SceneFile(name), ec);
}

int SceneManager::SettingsCount() {
    const content_detail::State* state = content_detail::Current();
    return state == nullptr ? 0 : static_cast<int>(state->settings.size());
}

// Points into the stored settings, so it must not be kept past the scene's unloading. A loaded
// scene without a "settings" block still has an entry, with defaults; a scene not loaded through
// this code gives null.
const SceneSettings* SceneManager::GetSettings(const Scene* scene) {
    content_detail::State* state = content_detail::Current();
    if (state == nullptr || scene == nullptr) return nullptr;
    auto it = state->settings.find(scene->Handle());
    return it == state->settings.end() ? nullptr : &it->second;
}

}  // namespace engine
