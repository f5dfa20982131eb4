#pragma once
// engine/content/ObjectPool.h — reusable copies of template objects.
//
// What it is for
//   Rings, obstacles, list items and effects are spawned and recycled many times a level. A pool
//   belongs to one template object — a loaded Template or a live GameObject — and keeps the
//   copies that were recycled:
//   - CreatePool(original, n) makes n inactive copies ahead of time;
//   - Spawn takes the first pooled copy that still exists (copies destroyed meanwhile, e.g. with
//     their old parent, are skipped and forgotten), else makes a new copy; an original without a
//     pool gets one on first use. The copy is put under the parent (root of the active scene
//     when null) at the given local placement, and only then activated, so its OnEnable (and
//     Awake, for a new copy) sees its place;
//   - Recycle deactivates a spawned copy and keeps it where it is for the next Spawn; an object
//     that did not come from a pool is destroyed instead (engine::Destroy).
//
// Ownership and lifetime
//   Copies are ordinary scene objects: spawned ones belong to their parent's scene; copies made
//   ahead of time wait inactive in a hidden scene. A pool keeps a Template alive. Pools belong to
//   the Engine that was current when they were made and vanish with it.
//
// Threads and frames
//   Main thread only; all work happens inside the calls. In steady state (enough copies pooled)
//   Spawn and Recycle allocate nothing of their own.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Template;

class ObjectPool {
public:
    // Makes a pool for `original` holding `initialSize` inactive copies (tops an existing pool up
    // to that many pooled copies). Logged and ignored when the original is gone.
    static void CreatePool(const GameObject& original, int initialSize);
    static void CreatePool(const std::shared_ptr<Template>& original, int initialSize);

    // A pooled or new copy of `original` under `parent` at the local placement, active; null
    // (logged) when the original is gone.
    static GameObject* Spawn(const GameObject& original, Transform* parent, const Vector3& localPosition,
                             const Quaternion& localRotation, const Vector3& localScale);
    // The same at the original's own local placement.
    static GameObject* Spawn(const GameObject& original, Transform* parent = nullptr);
    static GameObject* Spawn(const std::shared_ptr<Template>& original, Transform* parent,
                             const Vector3& localPosition, const Quaternion& localRotation,
                             const Vector3& localScale);
    static GameObject* Spawn(const std::shared_ptr<Template>& original, Transform* parent = nullptr);

    // Spawns the object of the component `original` and returns the copy's matching component.
    template <typename T>
    static T* Spawn(const T& original, Transform* parent, const Vector3& localPosition,
                    const Quaternion& localRotation, const Vector3& localScale) {
        const GameObject& source = original.GetGameObject();
        GameObject* copy = Spawn(source, parent, localPosition, localRotation, localScale);
        if (copy == nullptr) return nullptr;
        return dynamic_cast<T*>(detail::ComponentAt(*copy, detail::IndexOfComponent(source, original)));
    }
    // Spawns a template and returns the copy's root component of type T (null when it has none).
    template <typename T>
    static T* Spawn(const std::shared_ptr<Template>& original, Transform* parent, const Vector3& localPosition,
                    const Quaternion& localRotation, const Vector3& localScale) {
        GameObject* copy = Spawn(original, parent, localPosition, localRotation, localScale);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    // Deactivates a spawned copy and keeps it; destroys an object that is not from a pool.
    // Recycling a copy twice is harmless.
    static void Recycle(GameObject* instance);
    static void Recycle(Component* component) {
        if (component != nullptr) Recycle(&component->GetGameObject());
    }

    // Copies of `original` waiting in its pool (existing ones only); 0 without a pool.
    static int CountPooled(const GameObject& original);
    static int CountPooled(const std::shared_ptr<Template>& original);
    // Copies of `original` spawned and not recycled (existing ones only).
    static int CountSpawned(const GameObject& original);
    static int CountSpawned(const std::shared_ptr<Template>& original);
    // True when `instance` is a copy from a pool that is spawned now.
    static bool IsSpawned(const GameObject* instance);
};

}  // namespace engine
