#pragma once
// engine/core/GameObject.h — scene objects: a Transform, a list of components, a place in a tree.
//
// Ownership: a scene owns its root objects, an object owns its children and components. Keep an
// engine::Ref to an object you do not own. Destroy takes effect in the frame's delayed-destroy slot
// (or after its delay in scaled seconds); DestroyImmediate at once: OnDisable and OnDestroy run,
// every Ref reads empty, finds no longer see it, and its memory is freed once no engine call that
// might still be walking it is on the stack. Destroying a parent destroys its children (children's
// OnDestroy first). Activation and deactivation walk parent before children.
//
// Finds: GameObject::Find sees active objects of loaded scenes (name, or a "parent/child" path);
// Transform::Find looks below one object by path; FindDeep searches depth-first, ignoring case and
// seeing inactive objects.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject;
namespace detail {
std::size_t IndexOfComponent(const GameObject& object, const Component& component);
Component* ComponentAt(const GameObject& object, std::size_t index);
}  // namespace detail

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene, with a plain Transform.
    static GameObject* Create(const std::string& name = "GameObject");
    // A new object under `parent` (local position zero); root of the active scene when null.
    static GameObject* Create(const std::string& name, Transform* parent);
    // Same, with a Transform of a derived type (a RectTransform for interface objects).
    static GameObject* Create(const std::string& name, Transform* parent, const TypeInfo& transformType);
    // A new root object of a given scene (a hidden scene's objects never activate).
    static GameObject* CreateInScene(const std::string& name, Scene* scene, const TypeInfo& transformType);
    ~GameObject() override;

    Transform& GetTransform() const { return *transform_; }
    // The scene this object's root belongs to.
    Scene* GetScene() const;

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake/OnEnable down the tree, deactivating OnDisable and stops tasks.
    void SetActive(bool active);

    // ---- Components ----
    template <typename T>
    T* AddComponent();
    // A component by its type record; null (logged) for an abstract type.
    Component* AddComponent(const TypeInfo& type);
    template <typename T>
    T* GetComponent() const;
    Component* GetComponent(const TypeInfo& type) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    // Live components in order (the Transform first).
    std::vector<Component*> Components() const;
    std::size_t ComponentCount() const { return components_.size(); }

    // Calls the declared method `method` on every component of this object that has one; false
    // when none has it.
    bool SendMessage(const std::string& method, const MessageArg& arg = {});

    // ---- Finds ----
    // An active object of a loaded scene by name or "a/b/c" path; null when none.
    static GameObject* Find(const std::string& nameOrPath);
    // Every active object with the tag.
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    // Depth-first below (and including) this object, ignoring case, inactive objects included.
    GameObject* FindDeep(const std::string& name);

private:
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend struct EngineAccess;
    friend std::size_t detail::IndexOfComponent(const GameObject&, const Component&);
    friend Component* detail::ComponentAt(const GameObject&, std::size_t);

    explicit GameObject(const std::string& name);
    Component* AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    void RecomputeActive(bool parentActive);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // set on roots only
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
};

// ---- Lifetime ----
// Destroys an object or a component in this frame's delayed-destroy slot, or after `delay`
// scaled seconds; twice is harmless. A Transform cannot be destroyed alone (logged).
void Destroy(Object* object, float delay = 0.0f);
inline void Destroy(const Ref<GameObject>& object, float delay = 0.0f) { Destroy(object.Get(), delay); }
// Destroys at once (see the header's notes).
void DestroyImmediate(Object* object);
// Moves a root object (or the root of the given object) to the scene that survives single loads.
void DontDestroyOnLoad(GameObject* object);

// ---- Copies ----
// A deep copy of `original` (children, components, declared fields; references inside the copied
// tree point into the copy) under `parent`. With worldPositionStays the copy keeps the original's
// world placement, else its local placement is taken under the new parent. The copy is active
// when the original is active-self; Awake/OnEnable run inside this call, Start later.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
// The same at a world position and rotation.
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Copies the component's object; returns the copy's matching component.
template <typename T>
T* Instantiate(const T& component, Transform* parent = nullptr);

// ---- Finds of objects of a type ----
template <typename T>
T* FindObjectOfType(bool includeInactive = false);
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

namespace detail {
// Every object of the loaded scenes, depth-first, roots in scene order.
void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);
std::size_t IndexOfComponent(const GameObject& object, const Component& component);
Component* ComponentAt(const GameObject& object, std::size_t index);
}  // namespace detail

}  // namespace engine

// The member templates are defined at the end of Transform.h, where Transform is complete.
#include "engine/core/Transform.h"
