#pragma once
// engine/core/Scene.h — a loaded scene: a name and its root objects.
//
// Scenes are owned by the engine. Objects made at run time belong to the active scene. One extra
// scene, "DontDestroyOnLoad", holds the objects that survive single-mode loads; it is never
// active and never unloaded by loads. Loading scenes from files is the content module's work;
// this is the bookkeeping it stands on.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& Name() const { return name_; }
    // Unique per scene made in this run: keep it, not the pointer, to ask later whether the
    // scene is still loaded (FindByHandle).
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    // Root objects in order (destroyed ones excluded).
    const std::vector<GameObject*>& RootObjects() const { return roots_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }

    // ---- The scene list ----
    // A new empty loaded scene (not made active).
    static Scene* Create(const std::string& name);
    // A scene outside the loaded list whose objects never become active (no lifecycle calls, no
    // finds): loaded templates live in one. Never unloaded by scene loads.
    static Scene* CreateHidden(const std::string& name);
    bool IsHidden() const { return hidden_; }
    static Scene* Active();
    // False (logged) when the scene is not loaded or is the survivors' scene.
    static bool SetActive(Scene* scene);
    // The first loaded scene of that name, or null.
    static Scene* Find(const std::string& name);
    // The loaded scene of that handle; null once it is unloaded (or for a handle never made).
    static Scene* FindByHandle(int handle);
    // Loaded scenes in load order (the survivors' scene excluded).
    static std::vector<Scene*> Loaded();
    static Scene* DontDestroyOnLoadScene();
    // Every scene the engine holds: loaded, hidden and the survivors' scene.
    static int RecordCount();
    // Destroys the scene's objects at once and removes it; a new active scene is chosen when the
    // active one goes (the most recently loaded, or a new empty one). The scene itself is freed,
    // so that a long run of loads keeps nothing of the scenes it left: a pointer to it is not to
    // be used afterwards.
    static void Unload(Scene* scene);
    // Moves every root of `source` into `destination` and removes `source`.
    static void Merge(Scene* source, Scene* destination);
    // Moves a root object into `scene`.
    static void MoveObject(GameObject* root, Scene* scene);

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend struct EngineAccess;
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    std::string name_;
    int handle_ = 0;
    bool loaded_ = true;
    bool hidden_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
