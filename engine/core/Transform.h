#pragma once
// engine/core/Transform.h — position, rotation, scale and the place in the object tree.
//
// Every GameObject has exactly one Transform, its first component (a RectTransform for interface
// objects). World values are derived from the parents on each read. Sibling order is draw order
// for interface objects; roots keep their order in their scene.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
    ENGINE_COMPONENT(Transform)
public:
    Transform() = default;

    // ---- Local and world placement ----
    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionEuler(degrees)); }

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 GetEulerAngles() const { return EulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(QuaternionEuler(degrees)); }
    // Scale in world space, ignoring skew.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * vec3::Forward; }
    Vector3 Right() const { return Rotation() * vec3::Right; }
    Vector3 Up() const { return Rotation() * vec3::Up; }

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    // ---- Conversions ----
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    // Rotation and scale.
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // ---- Motion ----
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    // Turns +Z toward the target point.
    void LookAt(const Vector3& target, const Vector3& up = vec3::Up);
    void LookAt(const Transform& target, const Vector3& up = vec3::Up) { LookAt(target.Position(), up); }

    // ---- Tree ----
    Transform* Parent() const { return parent_; }
    // Moves under `parent` (null: the root of the object's scene). worldPositionStays keeps the world
    // placement, else the local values are kept. Refused (logged) when it would make a cycle.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null (logged) when out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by "a/b/c" path of names (inactive ones too); null when none.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& other) const;
    // Moves every child to the root of the scene, keeping world placement.
    void DetachChildren();

    // Copies placement from another transform (used when a Transform is replaced by a derived one).
    virtual void CopyPlacementFrom(const Transform& other);

protected:
    // Told when this transform's local placement changed (derived transforms mark layout dirty).
    virtual void OnPlacementChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    friend struct EngineAccess;

    void NotifyParentChanged();

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = QuaternionIdentity();
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine

// ---- GameObject member templates (need the complete Transform) ----

namespace engine {

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    static_assert(std::is_same_v<typename T::ThisType, T>, "the component type needs ENGINE_COMPONENT");
    if constexpr (std::is_base_of_v<Transform, T>) {
        auto transform = std::make_unique<T>();
        T* raw = transform.get();
        ReplaceTransform(std::move(transform));
        return raw;
    } else {
        Ref<Component> added = AttachComponent(std::unique_ptr<Component>(new T()));
        return static_cast<T*>(added.Get());
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (T* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (T* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_->Children()) {
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::function<void(const GameObject&)> walk = [&](const GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy_) return;
        for (T* c : go.GetComponents<T>()) out.push_back(c);
        for (Transform* child : go.transform_->Children()) walk(child->GetGameObject());
    };
    walk(*this);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
        if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Instantiate(const T& component, Transform* parent) {
    const GameObject& source = component.GetGameObject();
    const std::size_t index = detail::IndexOfComponent(source, component);
    GameObject* copy = Instantiate(source, parent, false);
    if (copy == nullptr) return nullptr;
    return dynamic_cast<T*>(detail::ComponentAt(*copy, index));
}

template <typename T>
T* FindObjectOfType(bool includeInactive) {
    T* result = nullptr;
    detail::ForEachObject(includeInactive, [&](GameObject& go) {
        result = go.GetComponent<T>();
        return result == nullptr;
    });
    return result;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::ForEachObject(includeInactive, [&](GameObject& go) {
        for (T* c : go.GetComponents<T>()) out.push_back(c);
        return true;
    });
    return out;
}

}  // namespace engine
