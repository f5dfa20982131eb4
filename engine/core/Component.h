#pragma once
// engine/core/Component.h — behaviour attached to a GameObject.
//
// Lifecycle (see Engine.h for the frame order):
//   Awake        once, when the object is first active in the hierarchy: inside AddComponent or
//                Instantiate for an active object, else inside the SetActive(true) that activates it.
//                It may destroy its own object: AddComponent then returns null.
//   OnEnable     after Awake, and on every change to active-and-enabled.
//   Start        once, before the component's first Update, never inside the call that created it:
//                at the start of the Update slot of the first frame that begins after the component
//                became active and enabled (made during frame N's Update, tasks or LateUpdate: it
//                starts in frame N + 1; made before a frame or in its time/input/fixed slots: in it).
//   Update / LateUpdate / FixedUpdate   once a frame (FixedUpdate once per fixed step) while started,
//                active and enabled. Only types that override them take part in those passes.
//   OnDisable    when it stops being active-and-enabled (deactivation, disabling, destroy).
//   OnDestroy    once, when destroyed, if it had been awoken.
//   OnApplicationPause(bool) / OnApplicationFocus(bool) / OnApplicationQuit   to active components.
//   OnPreRender / OnPostRender   cameras' hooks, called by the renderer; OnGUI  the debug drawing pass.
//   OnTransformParentChanged / OnTransformChildrenChanged   after hierarchy edits.
//   OnAfterDeserialize   after a template loader has read the declared fields.
// An exception escaping any of these is caught and logged with the object's name; the frame goes on.
//
// The enabled flag: disabling calls OnDisable and stops Start/Update for the component, and keeps
// its tasks and invokes; enabling calls OnEnable. Invokes survive deactivation and disabling; they
// are dropped when the component is destroyed.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
public:
    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const;
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    // Whether the component's own enabled flag is set.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    // ---- Lifecycle hooks (override what you need) ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    virtual void OnGUI() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    // After a template loader has set the declared fields (not called for Instantiate copies).
    virtual void OnAfterDeserialize() {}
    // After an animation wrote one of the declared fields, which bypasses the setters.
    virtual void OnFieldAnimated() {}

    // ---- Components of the same object, its children and parents ----
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // ---- Tasks ----
    // Starts a task hosted by this component; its first step runs now. Empty handle (logged) when
    // the object is inactive or the task is empty.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle handle);
    // Stops every task this component hosts.
    void StopAllTasks();

    // ---- Invokes (scaled time) ----
    // Calls the declared method `name` after `delay` seconds; logged and ignored when unknown.
    void Invoke(const std::string& name, float delay);
    // Calls `action` after `delay` seconds, under `name` for IsInvoking/CancelInvoke.
    void Invoke(const std::string& name, std::function<void()> action, float delay);
    // Calls it after `delay`, then every `rate` seconds (rate <= 0: once).
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void InvokeRepeating(const std::string& name, std::function<void()> action, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

protected:
    Component();

private:
    friend class GameObject;
    friend class Engine;
    friend struct EngineAccess;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // Set while OnEnable has run without a matching OnDisable.
    bool enabledCalled_ = false;
    // Positions in the engine's per-frame lists; -1 when absent.
    int updateIndex_ = -1;
    int lateUpdateIndex_ = -1;
    int fixedUpdateIndex_ = -1;
    int guiIndex_ = -1;
    // Tasks hosted here that have not finished; the tasks themselves are found in the engine's list,
    // so a component's first task allocates nothing.
    int taskCount_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
