#pragma once
// engine/content/Template.h — object trees described in JSON, instantiated as scene objects.
//
// What it is for
//   A template is a file under resources/ (by convention Prefabs/...) holding one object tree. It is
//   loaded as a Resources kind (Resources::Load<Template>("Prefabs/Ring")): the tree is built
//   once, in a hidden scene where it never runs (no Awake, no Update, no finds), and every
//   Instantiate makes a deep copy of it (engine::Instantiate: declared fields copied, references
//   inside the tree pointing into the copy).
//
// The format (a sample lives in resources/Prefabs/Sample.json)
//   An object; every key but "name" may be left out:
//     {
//       "name": "Ring",                      object name (default "GameObject")
//       "id": "ring",                        local id, for references from fields
//       "tag": "Obstacle", "layer": 8,       tag (default "Untagged"), layer 0..31
//       "active": true,                      active-self flag (default true)
//       "transform": {                       placement, local to the parent
//         "type": "RectTransform",           a registered Transform type (default Transform)
//         "id": "ringT",
//         "position": [0, 1, 0],             default [0, 0, 0]
//         "rotation": [0, 90, 0],            Euler degrees, or [x, y, z, w]; default none
//         "scale": [1, 1, 1],                or one number; default 1
//         "fields": { ... }                  declared fields of the transform type
//       },
//       "components": [
//         {"type": "Spinner", "id": "spin", "enabled": true,
//          "fields": {"speed": 90, "target": {"ref": "tip"}, "icon": "Sprites/Star",
//                     "onHit": [{"target": {"ref": "ring"}, "component": "Ring", "method": "Flash"}]}}
//       ],
//       "model": "Models/Skater",            an instance of a model here (see below)
//       "children": [ <object>, ... ]
//     }
//   Components are created by their registered type name (Type.h); "fields" sets their declared
//   fields by name. Values: numbers, true/false, texts, arrays for vectors ([x, y, z]) and
//   colours ([r, g, b, a] in 0..1 or "#RRGGBB[AA]"), enum names or numbers, lists as arrays.
//   A reference is {"ref": "<id>"}: the object or component with that id; add
//   "component": "<Type>" to take that object's component of the type. An asset field holds a
//   resource path (null for none). Events (PersistentEvent.h) hold a list of calls.
//   Ids are local to the file; references cannot leave it.
//
// Models, materials and meshes
//   "model" names a Model resource (a glTF file, engine/scene3d/Model.h); its node tree is built
//   as the first children of the object, before "children", with a MeshFilter and MeshRenderer
//   (or SkinnedMeshRenderer) on mesh nodes. The model's top object is its root node: the file's
//   single top-level node, or "ROOT" holding them when the file has several. Fields refer to
//   nodes inside the instance by a node path below an id:
//     {"ref": "skater", "node": "Root/Hips/Foot.L"}                     the node's object
//     {"ref": "skater", "node": "Root/Body", "component": "SkinnedMeshRenderer"}
//   ("node" works below any object with an id; names are matched as Transform::Find does.)
//   These references, the renderers' bones and every other reference are remapped by each
//   Instantiate like the rest of the tree. Material and mesh fields hold resource paths like
//   every asset field: "Materials/Tunnel" (a .mat.json), a list of them for "materials",
//   "Models/Diamond#Diamond" (a mesh of a model), "Meshes/Strip" (a .mesh.json) or a built-in
//   primitive "Primitives/Cube" (engine/scene3d/MeshResources.h). The sample
//   resources/Prefabs/LookSample.json holds each of these.
//
// Errors
//   Malformed JSON or a file whose top level is not an object: the load fails (logged). Inside a
//   good file, an unknown component type, an unknown or wrongly typed field, a broken reference
//   or an asset that cannot load is logged with the file, the object's path and the field, e.g.
//     [content] bad field: Prefabs/Ring.json Ring/Arm Spinner.speed (expected a number)
//     [content] broken reference: Prefabs/Ring.json Ring Spinner.target (unknown id 'tip')
//   and skipped; the rest of the tree loads. OnAfterDeserialize runs on every component once all
//   fields of the tree are set.
//
// Ownership, lifetime, threads
//   A Template is a shared asset; it owns its hidden tree and destroys it when the last holder
//   lets go. The tree belongs to the Engine that loaded it: once that Engine is gone, Root() is
//   null and Instantiate logs and returns null. Main thread only; Instantiate runs Awake/OnEnable
//   of the copy inside the call (when it lands active), Start later.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

// An asset that a template holds as an instance ("model": path), as glTF models do.
class InstanceSource {
public:
    // The resource kind such assets are loaded as.
    static constexpr const char* kKind = "Model";
    virtual ~InstanceSource() = default;
    // Builds a fresh object tree under `parent`; returns its top object, null when it has none.
    virtual GameObject* InstantiateUnder(Transform& parent) const = 0;
};

class Template : public Asset {
    ENGINE_ASSET(Template)
public:
    // Builds a template from JSON text; `where` names the file in error lines. Null (logged) when
    // the text is not a JSON object or no Engine exists.
    static std::shared_ptr<Template> FromJson(std::string_view json, const std::string& where);
    ~Template() override;

    // The hidden original; null once its Engine is gone. Edit it only before instantiating.
    GameObject* Root() const { return root_.Get(); }

    // A copy under `parent` (root of the active scene when null), at the template's local
    // placement, or keeping its world placement with worldPositionStays. Null (logged) when the
    // template's tree is gone.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    // A copy at a world position and rotation.
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const;
    // A copy's root component of type T; null when the copy has none (the copy stays).
    template <typename T>
    T* Instantiate(Transform* parent = nullptr) const {
        GameObject* copy = Instantiate(parent, false);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    // Takes ownership of a tree built in a hidden scene (FromJson is the usual way to get one).
    explicit Template(GameObject* root) : root_(root) {}

private:
    Ref<GameObject> root_;
};

}  // namespace engine
