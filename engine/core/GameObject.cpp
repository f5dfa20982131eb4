/*
 * Builds, activates, searches, destroys and copies the object tree, in which an object owns its
 * components and hangs in the tree through its Transform. MakeObject and CloneTree keep two rules
 * the rest relies on: slot 0 of components_ holds the Transform, and only an object without a
 * parent has a scene_ and an entry in that scene's roots_. RecomputeActive carries changes of the
 * active state down the tree and runs the component callbacks. Those callbacks may destroy or
 * toggle what is being walked, so walks hold Refs and check them again after calls. Destroyed
 * things are unlinked and put on dead lists in the engine state instead of being freed on the
 * spot.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/core/internal/EngineState.h"

namespace engine {

// Makes a shell without a Transform. The caller must fill components_[0] and transform_ before
// using the object, because the methods below read transform_ without a null check.
GameObject::GameObject(const std::string& name) : Object(name) {}

GameObject::~GameObject() {
    // Components are released before the object's own slot so their refs empty first.
    components_.clear();
}

// Creates an object with a transform of the given type and links it before any callback runs, so
// activation already sees the owner, the parent or scene, and the tree around it. Returns null
// after logging when there is no engine or the type yields no Transform.
GameObject* EngineAccess::MakeObject(const std::string& name, Transform* parent, const TypeInfo& transformType,
                                     Scene* scene) {
    if (!EngineAccess::HasEngine()) {
        Log::Error("[core] cannot create '" + name + "': no Engine exists");
        return nullptr;
    }
    std::unique_ptr<Component> made = transformType.Create();
    auto* rawTransform = dynamic_cast<Transform*>(made.get());
    // Catches two cases at once: Create() returned nothing, since a dynamic_cast of null is null,
    // or the component is of another kind. In the second case the unique_ptr still owns it and
    // frees it on return.
    if (rawTransform == nullptr) {
        Log::Error("[core] cannot create '" + name + "': " + transformType.Name() + " is not a Transform");
        return nullptr;
    }
    // Ownership is let go only after the cast has succeeded; components_ takes it over two lines
    // below.
    made.release();
    auto* go = new GameObject(name);
    go->components_.emplace_back(rawTransform);
    rawTransform->gameObject_ = go;
    go->transform_ = rawTransform;
    if (parent != nullptr && IsAlive(parent)) {
        rawTransform->parent_ = parent;
        parent->children_.push_back(rawTransform);
    } else {
        // A root needs a scene to be listed in. Null means the active one, which is how the Create
        // overloads reach it.
        if (scene == nullptr) scene = Scene::Active();
        go->scene_ = scene;
        scene->roots_.push_back(go);
    }
    {
        WalkGuard guard;
        // The starting state comes from above: from the parent's state in the hierarchy, or for a
        // root from its scene, so a root made in a hidden scene starts inactive.
        go->RecomputeActive(parent != nullptr ? parent->GetGameObject().ActiveInHierarchy() : !go->scene_->IsHidden());
        if (parent != nullptr) {
            for (Component* c : parent->GetGameObject().Components()) {
                EngineAccess::SafeCall(*c, "OnTransformChildrenChanged", [&] { c->OnTransformChildrenChanged(); });
            }
        }
    }
    return go;
}

GameObject* GameObject::Create(const std::string& name) {
    return EngineAccess::MakeObject(name, nullptr, Transform::StaticType(), nullptr);
}
GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return EngineAccess::MakeObject(name, parent, Transform::StaticType(), nullptr);
}
GameObject* GameObject::Create(const std::string& name, Transform* parent, const TypeInfo& transformType) {
    return EngineAccess::MakeObject(name, parent, transformType, nullptr);
}
// The one factory that picks the scene; the object has no parent and so becomes a root there.
GameObject* GameObject::CreateInScene(const std::string& name, Scene* scene, const TypeInfo& transformType) {
    return EngineAccess::MakeObject(name, nullptr, transformType, scene);
}

// Climbs to the root because children carry no scene_ of their own. DestroyObjectNow clears both
// parent_ and scene_, so a destroyed object gives null.
Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->transform_->parent_ != nullptr) root = root->transform_->parent_->gameObject_;
    return root->scene_;
}

// Stores the object's own flag, then derives the effective state from it and the parent. Under an
// inactive parent, SetActive(true) only changes the flag: true && false is still false, so
// RecomputeActive returns early and no callback runs. They run later, when the parent becomes
// active.
void GameObject::SetActive(bool active) {
    if (IsDestroyed() || activeSelf_ == active) return;
    activeSelf_ = active;
    WalkGuard guard;
    const Transform* parent = transform_->parent_;
    RecomputeActive(parent != nullptr ? parent->gameObject_->activeInHierarchy_
                                      : (scene_ == nullptr || !scene_->IsHidden()));
}

namespace {
// Shared scratch stacks for activation walks: each call works on its own range at the top and
// cuts the stack back to where it found it, so nested walks need no allocation of their own.
std::vector<Ref<Component>>& ComponentScratch() {
    static std::vector<Ref<Component>> scratch;
    return scratch;
}
std::vector<Ref<GameObject>>& ObjectScratch() {
    static std::vector<Ref<GameObject>> scratch;
    return scratch;
}
}  // namespace

// Sets the effective state and, only if it changed, passes it to the components first and then to
// the children, so a parent's components are enabled or disabled before those below it. An
// unchanged state ends the walk here, and the subtree is not visited.
void GameObject::RecomputeActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    // Stored before any callback, so that a nested call compares against the new state and the
    // checks below can tell when a callback has switched it again.
    activeInHierarchy_ = now;
    // A callback may destroy this very object; the Ref shows that without touching freed memory.
    Ref<GameObject> self(this);
    auto& components = ComponentScratch();
    const std::size_t componentBase = components.size();
    // Walks a copy of the list, since callbacks can add or remove components and so invalidate
    // iterators into components_.
    for (auto& c : components_) components.emplace_back(c.get());
    const std::size_t componentEnd = components.size();
    // Goes by index, not by iterator or reference: a nested walk appends to the same scratch
    // vector and may reallocate it. With 3 entries already present and 2 components here, this
    // call works on 3 and 4, and a nested one starts at 5.
    for (std::size_t i = componentBase; i < componentEnd; ++i) {
        Component* c = components[i].Get();
        if (c == nullptr) continue;
        // If a callback destroyed the object or toggled it back, a nested call has already dealt
        // with the newer state; going on would apply the old state over it.
        if (!self || activeInHierarchy_ != now) break;
        if (now) {
            EngineAccess::ActivateComponent(*c);
        } else {
            EngineAccess::DisableComponent(*c);
            EngineAccess::StopTasksOf(*c);
        }
    }
    // Runs after a break too, so the range of an enclosing walk is again at the top of the stack.
    components.resize(componentBase);
    if (!self || activeInHierarchy_ != now) return;
    auto& children = ObjectScratch();
    const std::size_t childBase = children.size();
    for (Transform* t : transform_->children_) children.emplace_back(t->gameObject_);
    const std::size_t childEnd = children.size();
    for (std::size_t i = childBase; i < childEnd; ++i) {
        GameObject* go = children[i].Get();
        if (go == nullptr) continue;
        if (!self) break;
        // Passes the current state rather than `now`: if one child's callback toggles this object,
        // the remaining children get the new state and not the outdated one.
        go->RecomputeActive(activeInHierarchy_);
    }
    children.resize(childBase);
}

// ---- Components ----

Component* GameObject::AddComponent(const TypeInfo& type) {
    // An object has exactly one Transform, so adding a Transform type swaps the existing one and
    // keeps its place in the tree. Other types are appended.
    if (type.IsA(Transform::StaticType())) {
        std::unique_ptr<Component> made = type.Create();
        if (!made) {
            Log::Error("[core] cannot add " + type.Name() + " to '" + Name() + "': abstract type");
            return nullptr;
        }
        auto* t = static_cast<Transform*>(made.release());
        ReplaceTransform(std::unique_ptr<Transform>(t));
        return t;
    }
    std::unique_ptr<Component> made = type.Create();
    if (!made) {
        Log::Error("[core] cannot add " + type.Name() + " to '" + Name() + "': abstract type");
        return nullptr;
    }
    return AttachComponent(std::move(made));
}

// Takes ownership. On a destroyed object the component is freed when the parameter goes out of
// scope, so a caller must not keep a raw pointer to it after a null result.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (IsDestroyed()) {
        Log::Error("[core] cannot add a component to a destroyed object");
        return nullptr;
    }
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    // Activation runs the component's own code, which may remove it again; the result is then null
    // instead of a stale pointer.
    Ref<Component> ref(c);
    {
        WalkGuard guard;
        if (activeInHierarchy_) EngineAccess::ActivateComponent(*c);
    }
    return ref.Get();
}

// Puts a new Transform in the place of the old one. All links (owner, parent, children, sibling
// slot, slot 0) are moved before any callback runs, so OnDisable of the old one and activation of
// the new one both see a consistent tree.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    Transform* old = transform_;
    Transform* t = transform.get();
    t->gameObject_ = this;
    t->CopyPlacementFrom(*old);
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared to leave the
    // old transform without children.
    old->children_.clear();
    for (Transform* child : t->children_) child->parent_ = t;
    if (t->parent_ != nullptr) {
        auto& siblings = t->parent_->children_;
        // Replaced in place, so the object keeps its position among its siblings. A root needs no
        // such step, as roots_ lists objects and not transforms.
        std::replace(siblings.begin(), siblings.end(), old, t);
    }
    transform_ = t;
    std::unique_ptr<Component> oldOwned = std::move(components_[0]);
    components_[0] = std::move(transform);
    WalkGuard guard;
    EngineAccess::DisableComponent(*old);
    old->MarkDestroyed();
    // The old transform is handed to the dead list rather than freed, so it still exists when this
    // method returns.
    EngineAccess::S().deadComponents.push_back(std::move(oldOwned));
    if (activeInHierarchy_) EngineAccess::ActivateComponent(*t);
}

// Returns the first match in the order of attachment; types derived from the one asked for match
// too. Null if there is none.
Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_) {
        if (!c->IsDestroyed() && c->GetType().IsA(type)) return c.get();
    }
    return nullptr;
}

// Returns a separate list, so callers can run callbacks over it while components_ itself changes.
std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) {
        if (!c->IsDestroyed()) out.push_back(c.get());
    }
    return out;
}

// Calls the named method on every component that has it, provided the object is active. A
// component's own enabled flag is not consulted. The result tells whether a method was found, not
// how the call went, since it is set before the call.
bool GameObject::SendMessage(const std::string& method, const MessageArg& arg) {
    if (IsDestroyed() || !activeInHierarchy_) return false;
    WalkGuard guard;
    bool received = false;
    std::vector<Ref<Component>> targets;
    // The receivers are fixed beforehand: components added by a handler do not get this message,
    // and those whose Ref has emptied are skipped.
    for (auto& c : components_) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (c == nullptr) continue;
        if (const MethodInfo* m = c->GetType().FindMethod(method)) {
            received = true;
            EngineAccess::SafeCall(*c, method.c_str(), [&] { m->call(*c, arg); });
        }
    }
    return received;
}

// ---- Finds ----

void detail::ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    // Visits objects depth first, parents before children: the scenes in their order, then the
    // survivors. A visitor returning false ends the whole search, through the flag that all levels
    // of the recursion share.
    if (!EngineAccess::HasEngine()) return;
    auto& s = EngineAccess::S();
    bool go_on = true;
    std::function<void(GameObject&)> walk = [&](GameObject& go) {
        if (!go_on || go.IsDestroyed()) return;
        // Skips the whole subtree, not just this object, because nothing below an inactive object
        // can be active.
        if (!includeInactive && !go.ActiveInHierarchy()) return;
        if (!visit(go)) {
            go_on = false;
            return;
        }
        for (Transform* child : go.GetTransform().Children()) {
            walk(child->GetGameObject());
            if (!go_on) return;
        }
    };
    for (auto& scene : s.scenes) {
        for (GameObject* root : scene->RootObjects()) {
            walk(*root);
            if (!go_on) return;
        }
    }
    for (GameObject* root : s.survivors->RootObjects()) {
        walk(*root);
        if (!go_on) return;
    }
}

// Finds the first active object by name or path, or null. A leading '/' ties the first name to a
// root; otherwise the path may start at any depth. "/Body/Arm/Hand" gives rootName "Body" and rest
// "Arm/Hand"; "Body/" leaves rest empty and so means Body itself.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    const auto slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        const bool absolute = slash == 0;
        const std::string path = absolute ? nameOrPath.substr(1) : nameOrPath;
        const auto first = path.find('/');
        const std::string rootName = path.substr(0, first);
        const std::string rest = first == std::string::npos ? "" : path.substr(first + 1);
        GameObject* found = nullptr;
        detail::ForEachObject(false, [&](GameObject& go) {
            if (absolute && go.GetTransform().Parent() != nullptr) return true;
            if (go.Name() != rootName) return true;
            Transform* t = rest.empty() ? &go.GetTransform() : go.GetTransform().Find(rest);
            // The first part being active says nothing about the end of the path, so the target is
            // checked as well. On a miss the search goes on, since another object of the same name
            // may have the wanted child.
            if (t != nullptr && t->GetGameObject().ActiveInHierarchy()) {
                found = &t->GetGameObject();
                return false;
            }
            return true;
        });
        return found;
    }
    GameObject* found = nullptr;
    detail::ForEachObject(false, [&](GameObject& go) {
        if (go.Name() == nameOrPath) {
            found = &go;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    detail::ForEachObject(false, [&](GameObject& go) {
        if (go.CompareTag(tag)) out.push_back(&go);
        return true;
    });
    return out;
}

// Searches this object and everything below it, depth first. Unlike Find it ignores letter case
// and also returns inactive objects.
GameObject* GameObject::FindDeep(const std::string& name) {
    if (EqualsIgnoreCase(Name(), name)) return this;
    for (Transform* child : transform_->children_) {
        if (GameObject* found = child->gameObject_->FindDeep(name)) return found;
    }
    return nullptr;
}

// Positions count live components only, as Components() lists them.
std::size_t detail::IndexOfComponent(const GameObject& object, const Component& component) {
    std::size_t i = 0;
    for (const auto& c : object.components_) {
        if (c->IsDestroyed()) continue;
        if (c.get() == &component) return i;
        ++i;
    }
    // Also the result when the component is not on the object, and then the same as the position
    // of the first live one; callers must pass a component that belongs to it.
    return 0;
}

Component* detail::ComponentAt(const GameObject& object, std::size_t index) {
    for (const auto& c : object.components_) {
        if (c->IsDestroyed()) continue;
        // The inverse of IndexOfComponent. With live, destroyed, live, index 1 skips the destroyed
        // one and returns the third entry. The count cannot wrap into a false match, as reaching 0
        // returns at once.
        if (index-- == 0) return c.get();
    }
    return nullptr;
}

// ---- Lifetime ----

std::vector<GameObject*>& EngineAccess::SiblingsOf(GameObject& go) {
    // One shared empty list stands in for objects that are not roots, whose siblings are kept as
    // transforms in the parent. Callers must not add to the returned list, or the entry would show
    // up for every such object.
    static std::vector<GameObject*> none;
    if (go.transform_->parent_ != nullptr) return none;
    return go.scene_ != nullptr ? go.scene_->roots_ : none;
}

// Destroys the object and its subtree at once: deactivate, destroy the children, send OnDestroy,
// unlink, mark, and queue for release. The Ref is checked after each stage that runs callbacks,
// because one of them may already have destroyed this object.
void EngineAccess::DestroyObjectNow(GameObject& go) {
    if (go.IsDestroyed()) return;
    WalkGuard guard;
    Ref<GameObject> self(&go);
    // Deactivate the whole tree first: OnDisable parent before children, tasks stop.
    if (go.activeInHierarchy_) {
        const bool keepSelf = go.activeSelf_;
        // While this is false, a RecomputeActive started from an OnDisable callback, say by a
        // parent being switched on, cannot bring the object back to life. The flag gets its former
        // value afterwards.
        go.activeSelf_ = false;
        go.RecomputeActive(false);
        go.activeSelf_ = keepSelf;
        if (!self) return;
    }
    // Children first.
    std::vector<Ref<GameObject>> children;
    // Copied first, because each child erases itself from children_ as it is destroyed, and its
    // callbacks may destroy siblings too.
    for (Transform* t : go.transform_->children_) children.emplace_back(t->gameObject_);
    for (auto& child : children) {
        if (GameObject* c = child.Get()) DestroyObjectNow(*c);
    }
    if (!self) return;
    for (auto& c : go.components_) {
        if (c->IsDestroyed()) continue;
        StopTasksOf(*c);
        // Only components that have been awoken get OnDestroy; one on an object that was never
        // active does not.
        if (c->awoken_) SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    if (!self) return;
    // Leave the tree.
    Transform* parent = go.transform_->parent_;
    if (parent != nullptr) {
        // Unlinked only after OnDestroy, so those callbacks can still reach the parent and the
        // scene.
        std::erase(parent->children_, go.transform_);
        go.transform_->parent_ = nullptr;
    } else if (go.scene_ != nullptr) {
        std::erase(go.scene_->roots_, &go);
        go.scene_ = nullptr;
    }
    for (auto& c : go.components_) {
        RemoveFromLists(*c);
        c->MarkDestroyed();
    }
    go.MarkDestroyed();
    S().deadObjects.push_back(&go);
    // Sent after unlinking, so the parent's components no longer find this object among the
    // children. As children go before their parent, destroying an object with three children
    // notifies its own components three times first.
    if (parent != nullptr && !parent->IsDestroyed()) {
        for (Component* c : parent->GetGameObject().Components()) {
            SafeCall(*c, "OnTransformChildrenChanged", [&] { c->OnTransformChildrenChanged(); });
        }
    }
}

// Removes one component in the order disable, stop tasks, OnDestroy, unlist, mark. Transforms are
// refused, because the object could not work without one.
void EngineAccess::DestroyComponentNow(Component& c) {
    if (c.IsDestroyed()) return;
    if (dynamic_cast<Transform*>(&c) != nullptr) {
        Log::Error("[core] cannot destroy the Transform of '" + c.GetGameObject().Name() + "'; destroy the object");
        return;
    }
    WalkGuard guard;
    Ref<Component> self(&c);
    DisableComponent(c);
    StopTasksOf(c);
    if (!self) return;
    if (c.awoken_) SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    if (!self) return;
    RemoveFromLists(c);
    GameObject& go = c.GetGameObject();
    c.MarkDestroyed();
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it != go.components_.end()) {
        S().deadComponents.push_back(std::move(*it));
        // The slot was emptied by the move and must go, since the loops over components_
        // dereference each entry unchecked.
        go.components_.erase(it);
    }
}

// Only queues the request, with the engine time at which it falls due; the object stays alive when
// this returns. The Ref in the entry lets it be destroyed earlier by other means.
void Destroy(Object* object, float delay) {
    if (object == nullptr || object->IsDestroyed() || !EngineAccess::HasEngine()) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Error("[core] cannot destroy the Transform of '" + t->GetGameObject().Name() + "'; destroy the object");
        return;
    }
    auto& s = EngineAccess::S();
    // A negative delay counts as none: at time 10, a delay of -2 is due at 10 and not at 8.
    s.destroys.push_back({Ref<Object>(object), s.time + std::max(0.0f, delay)});
}

// Acts before returning, so pointers the caller holds into the object's tree are dead afterwards.
// Null and already destroyed objects are ignored.
void DestroyImmediate(Object* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        EngineAccess::DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        EngineAccess::DestroyComponentNow(*c);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object) || !EngineAccess::HasEngine()) return;
    // Scenes list only roots, so a child cannot be kept alone: its whole tree is moved to the
    // survivors.
    GameObject* root = &object->GetTransform().Root()->GetGameObject();
    EngineAccess::MarkSurvivor(*root);
    Scene::MoveObject(root, EngineAccess::S().survivors.get());
}

// ---- Copies ----

GameObject* EngineAccess::CloneTree(const GameObject& source, CloneMap& map,
                                    std::vector<std::pair<const Component*, Component*>>& pairs) {
    // First half of a copy: builds the objects and components of the subtree and links them,
    // without running callbacks or copying reflected fields. It records each source and its copy
    // in `map` and `pairs` for InstantiateTree. The returned root has no parent and no scene yet.
    std::unique_ptr<Component> madeTransform = source.transform_->GetType().Create();
    auto* transform = dynamic_cast<Transform*>(madeTransform.get());
    if (transform == nullptr) return nullptr;
    madeTransform.release();
    auto* go = new GameObject(source.Name());
    go->tag_ = source.tag_;
    go->layer_ = source.layer_;
    go->activeSelf_ = source.activeSelf_;
    go->components_.emplace_back(transform);
    go->transform_ = transform;
    transform->gameObject_ = go;
    transform->CopyPlacementFrom(*source.transform_);
    map[&source] = go;
    map[source.transform_] = transform;
    pairs.emplace_back(source.transform_, transform);
    // Starts at 1 because slot 0 is the Transform, which was copied above.
    for (std::size_t i = 1; i < source.components_.size(); ++i) {
        const Component* from = source.components_[i].get();
        if (from->IsDestroyed()) continue;
        std::unique_ptr<Component> made = from->GetType().Create();
        if (!made) {
            Log::Error("[core] Instantiate: cannot copy " + from->GetType().Name() + " of '" + source.Name() +
                       "' (abstract type)");
            continue;
        }
        made->gameObject_ = go;
        made->enabled_ = from->enabled_;
        map[from] = made.get();
        pairs.emplace_back(from, made.get());
        go->components_.push_back(std::move(made));
    }
    for (const Transform* child : source.transform_->children_) {
        if (child->gameObject_->IsDestroyed()) continue;
        GameObject* copy = CloneTree(*child->gameObject_, map, pairs);
        if (copy == nullptr) continue;
        copy->transform_->parent_ = transform;
        transform->children_.push_back(copy->transform_);
    }
    return go;
}

// Copies a tree and places it. Activation comes last, so the callbacks of the copies find names,
// fields, placement and parent already set.
GameObject* EngineAccess::InstantiateTree(const GameObject& original, Transform* parent, bool worldPositionStays,
                                          const Vector3* position, const Quaternion* rotation) {
    if (original.IsDestroyed() || !HasEngine()) {
        Log::Error("[core] Instantiate of a destroyed object");
        return nullptr;
    }
    if (parent != nullptr && parent->IsDestroyed()) parent = nullptr;
    WalkGuard guard;
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    GameObject* root = CloneTree(original, map, pairs);
    if (root == nullptr) return nullptr;
    root->SetName(original.Name() + "(Clone)");
    for (auto& [from, to] : pairs) {
        // A second pass, run once the whole tree exists: a field of the first object may refer to
        // one created last, and only now does `map` hold every pair.
        for (const FieldInfo* field : from->GetType().AllFields()) field->copy(*to, *from, map);
    }
    Transform* t = root->transform_;
    const Vector3 worldPosition = position ? *position : original.transform_->Position();
    const Quaternion worldRotation = rotation ? *rotation : original.transform_->Rotation();
    if (parent != nullptr) {
        t->parent_ = parent;
        parent->children_.push_back(t);
    } else {
        root->scene_ = Scene::Active();
        root->scene_->roots_.push_back(root);
    }
    // Otherwise the local placement taken over by CopyPlacementFrom stands, now relative to the
    // new parent. A rotation takes effect only under this condition, so it is to be passed
    // together with a position, as the second Instantiate does.
    if (position != nullptr || worldPositionStays || parent == nullptr) {
        t->SetPosition(worldPosition);
        t->SetRotation(worldRotation);
    }
    if (worldPositionStays && parent != nullptr) {
        const Vector3 lossy = original.transform_->LossyScale();
        const Vector3 parentScale = parent->LossyScale();
        // Divides the parent's scale out so that the copy keeps its world size: 6 under a parent
        // of 2 gives a local 3. A parent scale of 0 has no inverse and gives 0.
        t->SetLocalScale(Vector3(parentScale.x != 0 ? lossy.x / parentScale.x : 0.0f,
                                 parentScale.y != 0 ? lossy.y / parentScale.y : 0.0f,
                                 parentScale.z != 0 ? lossy.z / parentScale.z : 0.0f));
    }
    Ref<GameObject> ref(root);
    root->RecomputeActive(parent == nullptr || parent->gameObject_->activeInHierarchy_);
    if (ref && parent != nullptr) {
        for (Component* c : parent->gameObject_->Components()) {
            SafeCall(*c, "OnTransformChildrenChanged", [&] { c->OnTransformChildrenChanged(); });
        }
    }
    // Null when a callback destroyed the copy while it was being activated.
    return ref.Get();
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return EngineAccess::InstantiateTree(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    // Passing true here also keeps the original's world scale under a parent, besides setting the
    // given position and rotation.
    return EngineAccess::InstantiateTree(original, parent, true, &position, &rotation);
}

}  // namespace engine
