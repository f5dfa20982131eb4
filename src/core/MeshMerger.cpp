/*
 * Gathers meshes with their world matrices and combines them into new objects. MergeMesh groups
 * the meshes under a parent by material, builds one child per group below a new root and can then
 * have CombineToSubMeshes fold those children into the root. Renderers with materials A, B, A give
 * two groups, so two children, or with mergeAll one root mesh with two sub-meshes and two
 * materials.
 */
#include "src/core/MeshMerger.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Renderer.h"
#include "src/core/Strings.h"

namespace core {

namespace {
// Groups are keyed by name, so different materials sharing a name land in one group and are drawn
// with the first one met.
struct MaterialGroup {
    std::string name;
    std::shared_ptr<engine::Material> material;
    std::vector<engine::CombineInstance> meshes;
};
}  // namespace

engine::GameObject* MeshMerger::MergeMesh(engine::GameObject* parent, bool mergeAll, bool deleteChildren,
                                          bool /*mergeSubMeshes*/) {
    if (!engine::IsAlive(parent)) {
        engine::Log::Error(std::string(str::kMergeNoParent));
        return nullptr;
    }
    std::vector<MaterialGroup> groups;
    for (engine::MeshFilter* filter : parent->GetComponentsInChildren<engine::MeshFilter>()) {
        engine::GameObject& go = filter->GetGameObject();
        const auto* renderer = go.GetComponent<engine::MeshRenderer>();
        if (renderer == nullptr || !filter->GetSharedMesh()) continue;
        std::shared_ptr<engine::Material> material = renderer->GetSharedMaterial();
        if (!material) {
            engine::Log::Warning(std::string(str::kMergeNoMaterial) + go.Name());
            continue;
        }
        engine::CombineInstance instance;
        instance.mesh = filter->GetSharedMesh();
        instance.transform = go.GetTransform().LocalToWorldMatrix();
        MaterialGroup* group = nullptr;
        for (auto& g : groups) {
            if (g.name == material->Name()) group = &g;
        }
        // Adding a group may move the others in memory, so the pointer is looked up afresh for
        // each mesh.
        if (group == nullptr) group = &groups.emplace_back(MaterialGroup{material->Name(), material, {}});
        group->meshes.push_back(std::move(instance));
    }

    engine::GameObject* root = engine::GameObject::Create(std::string(str::kMergedRootName), &parent->GetTransform());
    for (const MaterialGroup& group : groups) {
        engine::GameObject* child = engine::GameObject::Create(group.name, &root->GetTransform());
        auto mesh = engine::Mesh::Create(group.name);
        mesh->CombineMeshes(group.meshes, true, true);
        child->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        child->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(group.material);
    }
    // Passing false keeps one sub-mesh per group, to match the list of materials.
    if (mergeAll) CombineToSubMeshes(*root, false);
    if (deleteChildren) {
        engine::Transform& p = parent->GetTransform();
        for (int i = p.ChildCount() - 1; i >= 0; --i) {
            engine::GameObject& child = p.GetChild(i)->GetGameObject();
            // The new root is itself a child of the parent, so it is spared by name, as is any
            // other child of that name.
            if (child.Name() != str::kMergedRootName) engine::Destroy(&child);
        }
    }
    return root;
}

// Materials and meshes come from two separate walks, so sub-mesh i pairs with material i only if
// each object contributes both, as the children built by MergeMesh do.
void MeshMerger::CombineToSubMeshes(engine::GameObject& root, bool mergeSubMeshes) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (auto material = renderer->GetSharedMaterial()) materials.push_back(std::move(material));
    }
    std::vector<engine::CombineInstance> meshes;
    std::vector<engine::Ref<engine::GameObject>> sources;
    for (engine::MeshFilter* filter : root.GetComponentsInChildren<engine::MeshFilter>()) {
        if (!filter->GetSharedMesh()) continue;
        engine::CombineInstance instance;
        instance.mesh = filter->GetSharedMesh();
        instance.transform = filter->GetTransform().LocalToWorldMatrix();
        meshes.push_back(std::move(instance));
        sources.emplace_back(&filter->GetGameObject());
    }
    for (auto& source : sources) {
        // A Ref turns empty once its object is gone, so a source already destroyed with its parent
        // is skipped.
        if (source) engine::DestroyImmediate(source.Get());
    }
    auto mesh = engine::Mesh::Create(root.Name());
    mesh->CombineMeshes(meshes, mergeSubMeshes, true);
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
}

}  // namespace core
