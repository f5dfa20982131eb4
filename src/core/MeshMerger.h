#pragma once
// src/core/MeshMerger.h — combines the meshes under an object into one object per material, or
// into one object with one sub-mesh per material.
//
// Meshes are grouped by their renderer's material name, in hierarchy order; a renderer without a
// material is left out (logged). The merged objects' vertices are in world space.

#include "engine/core/GameObject.h"

namespace core {

class MeshMerger {
public:
    // Builds the merged root under `parent` and returns it; null (logged) without a parent.
    // `mergeAll` folds the per-material objects into the root's sub-meshes; `deleteChildren`
    // destroys (at the end of the frame) every other child of `parent`. `mergeSubMeshes` has no
    // effect.
    static engine::GameObject* MergeMesh(engine::GameObject* parent, bool mergeAll, bool deleteChildren,
                                         bool mergeSubMeshes);

    // Replaces the mesh objects under `root` by one mesh on `root` with one sub-mesh per source
    // mesh (or one in all with `mergeSubMeshes`) and the materials in hierarchy order.
    static void CombineToSubMeshes(engine::GameObject& root, bool mergeSubMeshes);
};

}  // namespace core
