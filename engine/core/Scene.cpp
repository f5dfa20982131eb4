/*
 * Keeps the engine's lists of loaded and hidden scenes and moves root objects between scenes. The
 * lists own the scenes, and callers get plain pointers that die with Unload. Lookups by name or
 * handle search only the loaded list, so hidden scenes and the survivors' scene are not found
 * there. Unload and Merge both rely on MoveObject to keep an object's scene pointer and the
 * scenes' root lists in step.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/internal/EngineState.h"

namespace engine {

Scene* Scene::Create(const std::string& name) {
    if (!EngineAccess::HasEngine()) return nullptr;
    auto& s = EngineAccess::S();
    // The handle counter is shared with CreateHidden, so a handle is never given to both a loaded
    // and a hidden scene.
    s.scenes.push_back(std::unique_ptr<Scene>(new Scene(name, s.nextSceneHandle++)));
    return s.scenes.back().get();
}

Scene* Scene::CreateHidden(const std::string& name) {
    if (!EngineAccess::HasEngine()) return nullptr;
    auto& s = EngineAccess::S();
    s.hiddenScenes.push_back(std::unique_ptr<Scene>(new Scene(name, s.nextSceneHandle++)));
    s.hiddenScenes.back()->hidden_ = true;
    return s.hiddenScenes.back().get();
}

Scene* Scene::Active() { return EngineAccess::HasEngine() ? EngineAccess::S().active : nullptr; }

bool Scene::SetActive(Scene* scene) {
    // HasEngine() must be tested before S() is reached. The loaded_ flag is read through the
    // pointer, so it cannot reveal a scene that was already freed; look such a scene up by handle
    // first.
    if (scene == nullptr || !scene->loaded_ || !EngineAccess::HasEngine() ||
        scene == EngineAccess::S().survivors.get()) {
        Log::Error("[core] SetActive: the scene is not loaded");
        return false;
    }
    EngineAccess::S().active = scene;
    return true;
}

Scene* Scene::Find(const std::string& name) {
    if (!EngineAccess::HasEngine()) return nullptr;
    for (auto& scene : EngineAccess::S().scenes) {
        if (scene->name_ == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> Scene::Loaded() {
    std::vector<Scene*> out;
    if (!EngineAccess::HasEngine()) return out;
    for (auto& scene : EngineAccess::S().scenes) out.push_back(scene.get());
    return out;
}

Scene* Scene::FindByHandle(int handle) {
    if (!EngineAccess::HasEngine()) return nullptr;
    for (auto& scene : EngineAccess::S().scenes) {
        if (scene->handle_ == handle) return scene.get();
    }
    return nullptr;
}

int Scene::RecordCount() {
    if (!EngineAccess::HasEngine()) return 0;
    const auto& s = EngineAccess::S();
    return static_cast<int>(s.scenes.size() + s.hiddenScenes.size()) + (s.survivors ? 1 : 0);
}

Scene* Scene::DontDestroyOnLoadScene() {
    return EngineAccess::HasEngine() ? EngineAccess::S().survivors.get() : nullptr;
}

void Scene::Unload(Scene* scene) {
    if (scene == nullptr || !EngineAccess::HasEngine() || !scene->loaded_) return;
    auto& s = EngineAccess::S();
    if (scene == s.survivors.get()) return;
    // The scene that takes over is chosen first (the most recently loaded other one, or a new
    // empty one), so that an object made while this scene's objects are destroyed (in an
    // OnDestroy) goes there and not to the scene that is freed below.
    if (s.active == scene) {
        Scene* next = nullptr;
        // Walks from the newest scene back: with A, B and C loaded in that order, unloading an
        // active C picks B, and unloading an active A picks C.
        for (auto it = s.scenes.rbegin(); it != s.scenes.rend() && next == nullptr; ++it) {
            if (it->get() != scene) next = it->get();
        }
        s.active = next != nullptr ? next : Create("Untitled");
    }
    {
        WalkGuard guard;
        // Again while an OnDestroy hung a new root here; what still stays moves to the active scene.
        constexpr int kPasses = 4;
        // The limit ends the loop even when each OnDestroy adds another root. Each pass walks a
        // copy, since roots_ can change during destruction.
        for (int pass = 0; pass < kPasses && !scene->roots_.empty(); ++pass) {
            auto roots = scene->roots_;
            for (GameObject* go : roots) EngineAccess::DestroyObjectNow(*go);
        }
        // A copy again, because MoveObject erases from roots_ while this loop runs.
        auto left = scene->roots_;
        for (GameObject* go : left) MoveObject(go, s.active);
    }
    scene->loaded_ = false;
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const auto& p) { return p.get() == scene; });
    // Erasing the owning pointer frees the scene, so `scene` dangles from here on.
    if (it != s.scenes.end()) s.scenes.erase(it);
}

void Scene::Merge(Scene* source, Scene* destination) {
    if (source == nullptr || destination == nullptr || source == destination) return;
    auto roots = source->roots_;
    for (GameObject* go : roots) MoveObject(go, destination);
    // The source has no roots left to destroy by now. If it was active, Unload chooses the
    // successor by its own rule, which need not be `destination`. The survivors' scene is only
    // emptied, as Unload refuses it.
    Unload(source);
}

void Scene::MoveObject(GameObject* root, Scene* scene) {
    if (!IsAlive(root) || scene == nullptr || root->GetTransform().Parent() != nullptr) return;
    if (root->scene_ == scene) return;
    // The object leaves the old list before it joins the new one, where it becomes the last root.
    if (root->scene_ != nullptr) std::erase(root->scene_->roots_, root);
    root->scene_ = scene;
    scene->roots_.push_back(root);
    WalkGuard guard;
    root->RecomputeActive(!scene->hidden_);
}

}  // namespace engine
