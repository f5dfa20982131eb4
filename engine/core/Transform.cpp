/*
 * Keeps each object's placement relative to its parent and derives world values by walking up the
 * parent chain on every call. World setters convert their argument into the parent's space and
 * hand it to the local setters, which store it and call OnPlacementChanged. The hierarchy is held
 * twice, as parent_ and as the parent's children_; a root is listed in its scene's roots_ instead.
 * SetParent changes both sides together and then reports the change to components.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/core/TypeImpl.h"
#include "engine/core/internal/EngineState.h"

namespace engine {

ENGINE_DEFINE_COMPONENT(Transform, Component)

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    OnPlacementChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Keeps the stored rotation at unit length, so rounding errors do not build up over repeated
    // Rotate calls.
    localRotation_ = glm::normalize(q);
    OnPlacementChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    OnPlacementChanged();
}

// The product is translation * rotation * scale, so a point is scaled first, then rotated, then
// moved.
Matrix4x4 Transform::LocalMatrix() const {
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    m = glm::scale(m, localScale_);
    return m;
}

// Nothing is cached: the cost grows with depth, and a parent's change shows at once in its
// descendants.
Matrix4x4 Transform::LocalToWorldMatrix() const {
    return parent_ != nullptr ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::Position() const {
    // The parent's matrix applies, not this one's, because localPosition_ is expressed in the
    // parent's space.
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for local; the order matters because quaternion products do not
    // commute.
    SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const {
    // A component-wise product that leaves out rotation, so it is exact only while rotations in
    // the chain keep the scale axes aligned.
    return parent_ != nullptr ? parent_->LossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f));
}
// Uses rotation alone, so the length of d is kept whatever the scale.
Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const {
    // With w = 0 the translation drops out, while rotation and scale still apply.
    return Vector3(LocalToWorldMatrix() * Vector4(v, 0.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(WorldToLocalMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, Space space) {
    // In Self space delta is turned but not scaled: its length is in world units.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion q = QuaternionEuler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * QuaternionAngleAxis(degrees, axis));
    } else {
        SetRotation(QuaternionAngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 dir = target - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-8f) return;
    SetRotation(QuaternionLookRotation(dir, up));
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return t;
}

// The walk starts at this, so a transform counts as a child of itself. SetParent relies on that to
// refuse itself as parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (IsDestroyed()) return;
    // Accepting a descendant would close a loop in the parent chain, and the upward walks would
    // never end.
    if (parent != nullptr && (parent->IsDestroyed() || parent->IsChildOf(*this))) {
        Log::Error("[core] SetParent refused for '" + GetGameObject().Name() + "': the parent is itself or below it");
        return;
    }
    if (parent == parent_) return;
    WalkGuard guard;
    GameObject& go = GetGameObject();
    // Read before parent_ changes, since these values are computed through the old parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    Scene* scene = go.GetScene();
    Transform* oldParent = parent_;
    if (oldParent != nullptr) {
        std::erase(oldParent->children_, this);
    } else if (go.scene_ != nullptr) {
        std::erase(go.scene_->roots_, &go);
        // scene_ is set on roots only; a child has it cleared.
        go.scene_ = nullptr;
    }
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    } else {
        // The scene was read before unlinking, so a detached object stays in it; the active scene
        // serves when there was none.
        go.scene_ = scene != nullptr ? scene : Scene::Active();
        go.scene_->roots_.push_back(&go);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Dividing by the parent's scale undoes it: world scale 6 under a parent scale of 2 gives
        // local 3. A zero axis gives 0 instead of a division by zero.
        const Vector3 ps = parent != nullptr ? parent->LossyScale() : Vector3(1.0f);
        SetLocalScale(Vector3(ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                              ps.z != 0 ? worldScale.z / ps.z : 0.0f));
    } else {
        OnPlacementChanged();
    }
    Ref<GameObject> self(&go);
    // A child takes its active state from the parent object, a root from whether its scene is
    // hidden.
    go.RecomputeActive(parent != nullptr ? parent->GetGameObject().ActiveInHierarchy() : !go.scene_->IsHidden());
    // Nothing of this object may be touched once the reference tests empty.
    if (!self) return;
    NotifyParentChanged();
    auto notifyChildren = [](Transform* t) {
        if (t == nullptr || t->IsDestroyed()) return;
        for (Component* c : t->GetGameObject().Components()) {
            EngineAccess::SafeCall(*c, "OnTransformChildrenChanged", [&] { c->OnTransformChildrenChanged(); });
        }
    };
    // Both parents hear of the change, after the moved subtree has; a null one is skipped.
    notifyChildren(oldParent);
    notifyChildren(parent);
}

void Transform::NotifyParentChanged() {
    for (Component* c : GetGameObject().Components()) {
        EngineAccess::SafeCall(*c, "OnTransformParentChanged", [&] { c->OnTransformParentChanged(); });
    }
    // Walks a copy because a callback may reparent a child and so change children_ during the
    // loop.
    auto children = children_;
    for (Transform* child : children) {
        if (!child->IsDestroyed()) child->NotifyParentChanged();
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Error("[core] GetChild(" + std::to_string(index) + ") out of range on '" + GetGameObject().Name() + "'");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const GameObject& go = GetGameObject();
    if (go.scene_ == nullptr) return 0;
    auto& roots = go.scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), &go);
    return static_cast<int>(it - roots.begin());
}

namespace {
template <typename T>
void MoveTo(std::vector<T>& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, so index is the final position: moving A to 2 in A B C D gives B
    // C A D.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_ != nullptr) {
        MoveTo(parent_->children_, this, index);
        WalkGuard guard;
        for (Component* c : parent_->GetGameObject().Components()) {
            EngineAccess::SafeCall(*c, "OnTransformChildrenChanged", [&] { c->OnTransformChildrenChanged(); });
        }
        OnPlacementChanged();
        return;
    }
    GameObject& go = GetGameObject();
    // Reordering roots sends no callbacks, unlike the branch for children.
    if (go.scene_ != nullptr) MoveTo(go.scene_->roots_, &go, index);
}

void Transform::SetAsLastSibling() {
    const int count = parent_ != nullptr ? parent_->ChildCount() : (GetGameObject().scene_ ? GetGameObject().scene_->RootCount() : 0);
    // The count is one past the last position; MoveTo clamps it after taking the item out.
    SetSiblingIndex(count);
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* t = this;
    std::size_t start = 0;
    // start may equal the size after a trailing slash; the empty name then stays in place, so "a/"
    // finds the same as "a".
    while (t != nullptr && start <= path.size()) {
        const auto slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        if (name.empty() || name == ".") {
            next = t;
        } else if (name == "..") {
            // Going above a root gives null, which ends the loop and is returned.
            next = t->parent_;
        } else {
            // The first living child with the name wins, in sibling order; there is no
            // backtracking to a later namesake.
            for (const Transform* child : t->children_) {
                if (!child->IsDestroyed() && child->GetGameObject().Name() == name) {
                    next = child;
                    break;
                }
            }
        }
        t = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // An empty path finds nothing, though "." gives this transform.
    return const_cast<Transform*>(t == this && path.empty() ? nullptr : t);
}

void Transform::DetachChildren() {
    // SetParent erases each child from children_, so the loop needs its own copy.
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

// Copies local values, so the world placement matches only under parents placed alike.
// OnPlacementChanged is not called here.
void Transform::CopyPlacementFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

}  // namespace engine
