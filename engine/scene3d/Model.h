#pragma once
// engine/scene3d/Model.h — glTF 2.0 models: meshes, skins and materials from a file.
//
// Model::Load reads a .gltf (with its buffers and images, embedded or beside it) or a .glb through
// assimp into engine meshes (one per primitive, bones and bind poses included), materials on the
// "Lit" shader (base colour and base-colour texture) and the node tree. A model is a shared asset;
// Instantiate builds a fresh object tree from it each time: nodes become objects with their
// placement, mesh nodes get a MeshFilter and MeshRenderer, skinned ones a SkinnedMeshRenderer whose
// bones are the objects of the skin's joints. glTF's right-handed axes are mirrored on X into the
// engine's (+X right, +Y up, +Z forward). A bad file logs "[scene3d] cannot load model: <path>
// (<reason>)" and gives null. Main thread only.
//
// As a resource, a model is the kind "Model" (.glb, or .gltf with its buffers and images embedded):
// Resources::Load<Model>("Models/Diamond"); a template instantiates one with "model" (Template.h)
// and takes single meshes of it by name ("Models/Diamond#Diamond", MeshResources.h).
//
// Animations: glTF animations are not imported; the engine's clips stay JSON (AnimationClip.h's
// form). A tool that wants them reads the file with assimp itself and writes one clip file per
// aiAnimation: for each channel, the path of its node below the model's root node as the curve
// path, type "Transform", and its keys as curves localPosition.x|y|z, localRotation.x|y|z|w and
// localScale.x|y|z (times in seconds, mTime / mTicksPerSecond; mirrored on X as Model does:
// position x negated, rotation y and z negated).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Material;
class Mesh;
class Transform;

class Model final : public Asset, public InstanceSource {
    ENGINE_ASSET(Model)
public:
    struct Node {
        std::string name;
        Vector3 position{0.0f};
        Quaternion rotation = QuaternionIdentity();
        Vector3 scale{1.0f};
        // -1 for the root.
        int parent = -1;
        std::vector<int> children;
        // Indices into Meshes().
        std::vector<int> meshes;
    };

    // Null (logged) when the file is missing or not a readable model.
    static std::shared_ptr<Model> Load(const std::string& path);
    // `formatHint` is the file extension ("gltf" or "glb"); `what` names the data in errors.
    // External files of a .gltf cannot be reached from memory: embed them (data URIs).
    static std::shared_ptr<Model> LoadFromMemory(const void* data, std::size_t size, const std::string& formatHint,
                                                 const std::string& what);

    const std::vector<std::shared_ptr<Mesh>>& Meshes() const { return meshes_; }
    // The material of each mesh (index into Materials()).
    const std::vector<int>& MeshMaterials() const { return meshMaterial_; }
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
    // Joint node names of each mesh, in bone-index order (empty for rigid meshes).
    const std::vector<std::vector<std::string>>& MeshBones() const { return meshBones_; }
    // Node 0 is the root.
    const std::vector<Node>& Nodes() const { return nodes_; }

    // The mesh of that name (the glTF mesh's name), or null.
    std::shared_ptr<Mesh> FindMesh(const std::string& name) const;

    // A new object tree under `parent` (scene root when null); returns its root object.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* InstantiateUnder(Transform& parent) const override { return Instantiate(&parent); }

private:
    friend struct ModelBuilder;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    std::vector<int> meshMaterial_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<std::vector<std::string>> meshBones_;
    std::vector<Node> nodes_;
};

}  // namespace engine
