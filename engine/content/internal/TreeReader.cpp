/*
 * Turns JSON descriptions into live game objects in two stages. Build walks a description from the
 * root down, creating objects, transforms, models and components, and setting names, tags, layers
 * and placement as it goes. Component fields are not read then: they are queued, because a field
 * may refer by id to something created later in the walk. Finish must follow Build; it reads the
 * queued fields against the completed id table and then runs the OnAfterDeserialize callbacks. Bad
 * input is logged with the file and object path, and the rest of the tree still loads.
 */
#include "engine/content/internal/TreeReader.h"

#include <initializer_list>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Json.h"
#include "engine/core/TypeImpl.h"

namespace engine::content_detail {
namespace {

using nlohmann::json;

// These lists only drive the unknown-key warnings; the values themselves are looked up by separate
// Find calls. A new key that Build reads must be added here too, or it would work and still be
// logged as ignored.
constexpr std::initializer_list<const char*> kObjectKeys = {"name",      "id",         "tag",      "layer", "active",
                                                           "transform", "components", "children", "model"};
constexpr std::initializer_list<const char*> kTransformKeys = {"type", "id", "position", "rotation", "scale", "fields"};
constexpr std::initializer_list<const char*> kComponentKeys = {"type", "id", "enabled", "fields"};

// One builder serves one document: ids, queued fields and components accumulate across each Build
// call, so roots built by the same instance can refer to each other. It also acts as the
// FieldReader passed to the field readers, which call back into it to resolve references and load
// assets.
class TreeBuilder final : public FieldReader {
public:
    TreeBuilder(Scene* scene, std::string where) : scene_(scene), where_(std::move(where)) {}

    // Creates one object and recurses into its children. A null return happens before anything of
    // this object is recorded, so a rejected description leaves no ids, fields or components
    // behind. The description must outlive Finish, since queued fields point into it.
    GameObject* Build(const json& description, Transform* parent, const std::string& parentPath, int depth = 1) {
        if (!description.is_object()) {
            Report("bad object", parentPath.empty() ? "(top level)" : parentPath, "", "expected a JSON object");
            return nullptr;
        }
        // The build recurses once a level: a description made in code (not read through
        // ParseJson) could still be deep enough to overflow the stack.
        if (depth > kMaxTreeDepth) {
            // The root counts as 1, so a node at depth 256 is built and its children, at 257, stop
            // here. The path reported is the parent's, as the rejected child has not been named
            // yet.
            Report("object tree too deep", parentPath, "children",
                   "more than " + std::to_string(kMaxTreeDepth) + " levels; the deeper objects are left out");
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = description.find("name"); it != description.end()) {
            if (it->is_string()) {
                name = it->get<std::string>();
            } else {
                Report("bad key", parentPath.empty() ? "(top level)" : parentPath, "name", "expected a text");
            }
        }
        // The path is used for messages only: a child "Gun" under root "Ship" is reported as
        // "Ship/Gun". Siblings may share a name, so it does not identify an object uniquely.
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        WarnUnknownKeys(description, kObjectKeys, path, "");

        const json* transform = Find(description, "transform");
        if (transform != nullptr && !transform->is_object()) {
            Report("bad key", path, "transform", "expected an object");
            // From here on a malformed transform is handled like an absent one: the object is
            // still created, with a plain Transform and no placement read.
            transform = nullptr;
        }
        const TypeInfo* transformType = &Transform::StaticType();
        if (transform != nullptr) transformType = TransformType(*transform, path);

        // The transform's type is an argument of creation, which is why it is worked out before
        // the object exists. The scene is needed just for roots; a child is created through its
        // parent.
        GameObject* go = parent != nullptr ? GameObject::Create(name, parent, *transformType)
                                           : GameObject::CreateInScene(name, scene_, *transformType);
        if (go == nullptr) {
            Report("cannot create object", path, "", "the engine refused it");
            return nullptr;
        }
        // The transform is recorded ahead of the object's components and children, so Finish calls
        // back in that order: transform, components as listed, then each child's subtree.
        components_.push_back(&go->GetTransform());
        RegisterId(description, go, path, "id");

        if (const json* tag = Find(description, "tag")) {
            if (tag->is_string()) {
                go->SetTag(tag->get<std::string>());
            } else {
                Report("bad key", path, "tag", "expected a text");
            }
        }
        if (const json* layer = Find(description, "layer")) {
            // The optional is tested before it is dereferenced. A layer of 31 is accepted; 32 or
            // -1 is reported and the layer stays as creation left it.
            if (const auto number = JsonInteger<int>(*layer); number && *number >= 0 && *number <= 31) {
                go->SetLayer(*number);
            } else {
                Report("bad key", path, "layer", "expected a whole number 0..31");
            }
        }
        bool active = true;
        if (const json* a = Find(description, "active")) {
            if (a->is_boolean()) {
                active = a->get<bool>();
            } else {
                Report("bad key", path, "active", "expected true or false");
            }
        }
        if (transform != nullptr) ReadPlacement(*transform, go->GetTransform(), path);
        if (const json* model = Find(description, "model")) AddModel(*model, *go, path);

        if (const json* list = Find(description, "components")) {
            if (list->is_array()) {
                for (const json& c : *list) AddComponent(c, *go, path);
            } else {
                Report("bad key", path, "components", "expected a list");
            }
        }
        if (const json* children = Find(description, "children")) {
            if (children->is_array()) {
                // The result is ignored on purpose of the loop: a child that cannot be built has
                // logged its reason, and its siblings are still built.
                for (const json& child : *children) Build(child, &go->GetTransform(), path, depth + 1);
            } else {
                Report("bad key", path, "children", "expected a list");
            }
        }
        // Applied last, so the model, components and children are all attached before the object
        // is made inactive.
        if (!active) go->SetActive(false);
        return go;
    }

    // Second and third passes, once every object and id exists.
    void Finish() {
        // All fields of all components are read before the first callback, so OnAfterDeserialize
        // can look at other components in the document and find their fields already filled in.
        for (const Pending& p : pending_) ReadFields(p);
        for (const Ref<Component>& ref : components_) {
            Component* c = ref.Get();
            // The list holds Refs, and each is checked just before use because an earlier callback
            // may have destroyed the component.
            if (c == nullptr) continue;
            try {
                c->OnAfterDeserialize();
            } catch (const std::exception& e) {
                Report("exception in OnAfterDeserialize", PathOf(c->GetGameObject()), c->GetType().Name(), e.what());
            }
        }
    }

    // ---- FieldReader ----

    Object* ResolveReference(const json& reference, std::string& error) override {
        Object* found = Resolve(reference, error);
        // Remembers that the failure came from a reference, so ReadFields can log "broken
        // reference" instead of "bad field". A failed asset load does not set this and is logged
        // as a bad field.
        if (found == nullptr) referenceFailed_ = true;
        return found;
    }

    std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::string& kind, std::string& error) override {
        return Resources::TryLoad(path, kind, error);
    }

private:
    // A "fields" object waiting for Finish. The fields pointer refers into the caller's JSON,
    // which must stay alive and unmodified until then; the path is copied for error messages.
    struct Pending {
        Ref<Component> component;
        const json* fields;
        std::string path;
    };

    // Returns null only for a missing key. A key written as JSON null is found, so it goes on to
    // the caller's type check and is reported as a bad value, not treated as absent.
    static const json* Find(const json& object, const char* key) {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    void Report(const std::string& what, const std::string& path, const std::string& field,
                const std::string& detail) const {
        Log::Error("[content] " + what + ": " + where_ + " " + path + (field.empty() ? "" : " " + field) + " (" +
                   detail + ")");
    }

    void WarnUnknownKeys(const json& object, std::initializer_list<const char*> known, const std::string& path,
                         const std::string& owner) const {
        for (const auto& item : object.items()) {
            bool ok = false;
            for (const char* k : known) ok = ok || item.key() == k;
            if (!ok) {
                Log::Warning("[content] unknown key ignored: " + where_ + " " + path +
                             (owner.empty() ? "" : " " + owner) + " (" + item.key() + ")");
            }
        }
    }

    // Rebuilds the path from the live parent chain, since components_ stores no path. It therefore
    // shows where the object is when the callback fails, even if it was moved after being built.
    std::string PathOf(const GameObject& go) const {
        std::string path = go.Name();
        for (const Transform* t = go.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
            path = t->GetGameObject().Name() + "/" + path;
        }
        return path;
    }

    // Objects, transforms and components share one id table, so an id must be unique among all
    // three and across the whole document. A missing id is fine; an empty one is rejected.
    void RegisterId(const json& description, Object* object, const std::string& path, const std::string& owner) {
        const json* id = Find(description, "id");
        if (id == nullptr) return;
        if (!id->is_string() || id->get<std::string>().empty()) {
            Report("bad key", path, owner.empty() ? "id" : owner + ".id", "expected a non-empty text");
            return;
        }
        // emplace leaves an existing entry untouched, so references to a repeated id resolve to
        // the first holder. The second object is still built, just not reachable by that id.
        auto [it, added] = ids_.emplace(id->get<std::string>(), Ref<Object>(object));
        if (!added) Report("duplicate id", path, owner, "'" + it->first + "' is already used; the first one keeps it");
    }

    // Always yields a type that can be created: a missing, non-text, unknown, abstract or
    // non-Transform type falls back to the plain Transform, so a bad type never costs the object
    // its subtree.
    const TypeInfo* TransformType(const json& transform, const std::string& path) {
        const json* type = Find(transform, "type");
        if (type == nullptr) return &Transform::StaticType();
        if (!type->is_string()) {
            Report("bad key", path, "transform.type", "expected a type name");
            return &Transform::StaticType();
        }
        const std::string name = type->get<std::string>();
        const TypeInfo* found = TypeRegistry::Find(name);
        if (found == nullptr) {
            Report("unknown component type", path, "transform", name + "; a plain Transform is used");
        } else if (!found->IsA(Transform::StaticType()) || found->IsAbstract()) {
            Report("bad transform type", path, "transform", name + " is not a Transform one can create");
            found = nullptr;
        }
        return found != nullptr ? found : &Transform::StaticType();
    }

    // Placement is applied at once because it needs no other object, while "fields" is queued like
    // any component's. Queued transform fields are thus read after position, rotation and scale
    // have been set.
    void ReadPlacement(const json& transform, Transform& t, const std::string& path) {
        WarnUnknownKeys(transform, kTransformKeys, path, "transform");
        RegisterId(transform, &t, path, "transform");
        std::string error;
        if (const json* p = Find(transform, "position")) {
            Vector3 v{0.0f};
            if (FieldTraits<Vector3>::Read(v, *p, *this, error)) {
                t.SetLocalPosition(v);
            } else {
                Report("bad field", path, "transform.position", error);
            }
        }
        if (const json* r = Find(transform, "rotation")) {
            Quaternion q = QuaternionIdentity();
            if (FieldTraits<Quaternion>::Read(q, *r, *this, error)) {
                t.SetLocalRotation(q);
            } else {
                Report("bad field", path, "transform.rotation", error);
            }
        }
        if (const json* s = Find(transform, "scale")) {
            Vector3 v{1.0f};
            // Scale may be a single number, used for every axis, or a full vector: 2 is the same
            // as a scale of 2 in x, y and z.
            if (s->is_number()) {
                t.SetLocalScale(Vector3(s->get<float>()));
            } else if (FieldTraits<Vector3>::Read(v, *s, *this, error)) {
                t.SetLocalScale(v);
            } else {
                Report("bad field", path, "transform.scale", error);
            }
        }
        if (const json* fields = Find(transform, "fields")) pending_.push_back({&t, fields, path});
    }

    // The model's object tree goes under the object before its own children, so node paths are
    // fixed by the model alone.
    void AddModel(const json& model, GameObject& go, const std::string& path) {
        if (!model.is_string()) {
            Report("bad key", path, "model", "expected a resource path");
            return;
        }
        std::string error;
        std::shared_ptr<Asset> asset = Resources::TryLoad(model.get<std::string>(), InstanceSource::kKind, error);
        // dynamic_cast of a null pointer gives null, so a failed load and an asset of the wrong
        // class share the branch below; whether asset is set picks the message. Objects made by
        // the model are not added to components_, so Finish does not call back on them.
        const auto* source = dynamic_cast<const InstanceSource*>(asset.get());
        if (source == nullptr) {
            Report("bad model", path, "model", model.get<std::string>() + ": " + (asset ? "not a model" : error));
            return;
        }
        if (source->InstantiateUnder(go.GetTransform()) == nullptr) {
            Report("bad model", path, "model", model.get<std::string>() + ": it has no nodes");
        }
    }

    void AddComponent(const json& description, GameObject& go, const std::string& path) {
        if (!description.is_object()) {
            Report("bad component", path, "", "expected {\"type\": ..., \"fields\": {...}}");
            return;
        }
        const json* type = Find(description, "type");
        if (type == nullptr || !type->is_string()) {
            Report("bad component", path, "", "no type name");
            return;
        }
        const std::string typeName = type->get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(typeName);
        if (info == nullptr) {
            Report("unknown component type", path, "", typeName);
            return;
        }
        // The object got its transform at creation, so a Transform type in the component list is
        // refused instead of being added as a second one.
        if (info->IsA(Transform::StaticType())) {
            Report("bad component", path, typeName, "a Transform type goes in \"transform\"");
            return;
        }
        if (info->IsAbstract()) {
            Report("bad component", path, typeName, "abstract type");
            return;
        }
        WarnUnknownKeys(description, kComponentKeys, path, typeName);
        Component* c = go.AddComponent(*info);
        if (c == nullptr) {
            Report("bad component", path, typeName, "the engine refused it");
            return;
        }
        // Recorded even when there is no "fields" key, so the component still gets its
        // OnAfterDeserialize call.
        components_.push_back(c);
        RegisterId(description, c, path, typeName);
        if (const json* enabled = Find(description, "enabled")) {
            if (enabled->is_boolean()) {
                c->SetEnabled(enabled->get<bool>());
            } else {
                Report("bad key", path, typeName + ".enabled", "expected true or false");
            }
        }
        if (const json* fields = Find(description, "fields")) pending_.push_back({c, fields, path});
    }

    // Each field stands alone: an unknown name, a failed read or an exception is logged and the
    // loop moves on to the next key.
    void ReadFields(const Pending& p) {
        Component* c = p.component.Get();
        if (c == nullptr) return;
        const std::string& typeName = c->GetType().Name();
        if (!p.fields->is_object()) {
            Report("bad key", p.path, typeName + ".fields", "expected an object of field values");
            return;
        }
        // nlohmann::json keeps object keys sorted, so fields are read in alphabetical order, not
        // the order written in the file. Fields should not depend on one another's order here.
        for (const auto& item : p.fields->items()) {
            const std::string fieldName = typeName + "." + item.key();
            const FieldInfo* field = c->GetType().FindField(item.key());
            if (field == nullptr) {
                Report("unknown field", p.path, fieldName, typeName + " declares no such field");
                continue;
            }
            std::string error;
            // Cleared for each field; otherwise one broken reference would mislabel later,
            // unrelated errors.
            referenceFailed_ = false;
            bool ok = false;
            try {
                ok = field->read(*c, item.value(), *this, error);
            } catch (const std::exception& e) {
                error = e.what();
            }
            if (!ok) Report(referenceFailed_ ? "broken reference" : "bad field", p.path, fieldName, error);
        }
    }

    // Narrows a reference in steps: the id, then an optional node below it, then an optional
    // component on the result. For {"ref": "ship", "node": "Gun", "component": "Turret"} it finds
    // the object registered as ship, goes to its node Gun and returns the Turret there. With only
    // "ref" it returns whatever was registered, object or component.
    Object* Resolve(const json& reference, std::string& error) {
        const json* id = reference.is_object() ? Find(reference, "ref") : nullptr;
        if (id == nullptr || !id->is_string()) {
            error = "expected {\"ref\": \"<id>\"}";
            return nullptr;
        }
        auto it = ids_.find(id->get<std::string>());
        // An id that was never registered and one whose object has since been destroyed both end
        // up null and give the same error.
        Object* object = it == ids_.end() ? nullptr : it->second.Get();
        if (object == nullptr) {
            error = "unknown id '" + id->get<std::string>() + "'";
            return nullptr;
        }
        if (const json* node = Find(reference, "node")) {
            GameObject* go = dynamic_cast<GameObject*>(object);
            // The static_cast relies on RegisterId being given nothing but GameObjects and
            // Components. Registering another kind of Object would make this cast, and the one
            // further down, undefined behaviour.
            if (go == nullptr) go = &static_cast<Component*>(object)->GetGameObject();
            if (!node->is_string()) {
                error = "node is a path of object names";
                return nullptr;
            }
            Transform* found = go->GetTransform().Find(node->get<std::string>());
            if (found == nullptr) {
                error = "'" + id->get<std::string>() + "' has no node '" + node->get<std::string>() + "'";
                return nullptr;
            }
            // A node always resolves to its GameObject, even when the id named a component; add
            // "component" to the reference to get a component of that node.
            object = &found->GetGameObject();
        }
        const json* component = Find(reference, "component");
        if (component == nullptr) return object;
        if (!component->is_string()) {
            error = "component is a type name";
            return nullptr;
        }
        const TypeInfo* type = TypeRegistry::Find(component->get<std::string>());
        if (type == nullptr) {
            error = "unknown component type '" + component->get<std::string>() + "'";
            return nullptr;
        }
        GameObject* go = dynamic_cast<GameObject*>(object);
        if (go == nullptr) go = &static_cast<Component*>(object)->GetGameObject();
        Component* found = go->GetComponent(*type);
        if (found == nullptr) error = "'" + id->get<std::string>() + "' has no " + type->Name();
        return found;
    }

    Scene* scene_;
    std::string where_;
    // Filled during Build and read during Finish, which is what lets a field refer forward to an
    // object described later.
    std::unordered_map<std::string, Ref<Object>> ids_;
    std::vector<Pending> pending_;
    std::vector<Ref<Component>> components_;
    bool referenceFailed_ = false;
};

}  // namespace

// One builder takes all the descriptions and Finish runs once after the last, so references may
// cross from one root to another. The result keeps the input order but skips failures, so its
// indexes need not match those of the array.
std::vector<GameObject*> BuildObjects(const json& objects, Scene* scene, const std::string& where) {
    std::vector<GameObject*> roots;
    TreeBuilder builder(scene, where);
    std::vector<Ref<GameObject>> built;
    for (const json& description : objects) {
        if (GameObject* go = builder.Build(description, nullptr, "")) built.emplace_back(go);
    }
    builder.Finish();
    // Roots are held as Refs until now because field reading and OnAfterDeserialize can run
    // component code that destroys one; such a root is dropped from the result.
    for (auto& ref : built) {
        if (GameObject* go = ref.Get()) roots.push_back(go);
    }
    return roots;
}

GameObject* BuildObject(const json& object, Scene* scene, const std::string& where) {
    TreeBuilder builder(scene, where);
    // A Ref again, so a root destroyed during Finish comes back as null. When Build fails, Finish
    // has nothing queued and does no work.
    Ref<GameObject> root = builder.Build(object, nullptr, "");
    builder.Finish();
    return root.Get();
}

}  // namespace engine::content_detail
