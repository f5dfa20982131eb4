#pragma once
// engine/scene3d/MeshResources.h — meshes as resources: built-in primitives, the JSON mesh form,
// and single meshes of a model.
//
// A mesh field of a template, or Resources::Load<Mesh>, takes one of:
//   "Primitives/Quad"        1 x 1 in the XY plane, facing -Z (towards a camera behind it)
//   "Primitives/Plane"       10 x 10 in the XZ plane, facing +Y, 10 x 10 cells
//   "Primitives/Cube"        1 x 1 x 1
//   "Primitives/Sphere"      diameter 1, 24 segments around, 16 rings
//   "Primitives/Cylinder"    height 2, diameter 1, 24 segments, capped
//                            (all centred on the origin, with normals and uvs; one shared mesh
//                            per name: take a renderer's own copy before writing to it)
//   "Meshes/Strip"           a .mesh.json file (below)
//   "Models/Diamond#Diamond" the mesh named Diamond of the model Models/Diamond (Model.h; the
//                            model's extension may be written: "Models/Diamond.glb#Diamond");
//                            the same mesh object the model's instances draw
// The JSON form: every key but "vertices" may be left out; each per-vertex list has one entry per
// vertex; normals default to smooth ones from the triangles.
//   {"vertices": [[x, y, z], ...], "normals": [[x, y, z], ...], "uv": [[u, v], ...],
//    "uv2": [[u, v], ...], "colors": [[r, g, b, a] or "#RRGGBB[AA]", ...],
//    "triangles": [0, 1, 2, ...]  or  "submeshes": [[0, 1, 2, ...], [...]]}
// Errors: a malformed file or a list of the wrong length logs "[scene3d] cannot load mesh: <file>
// (<reason>)" and the load fails. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene3d/Mesh.h"

namespace engine {

enum class PrimitiveType : std::uint8_t { Quad, Plane, Cube, Sphere, Cylinder };

class MeshResources {
public:
    // A new mesh of the primitive (named "Quad", "Plane", ...).
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // The resource path of a primitive ("Primitives/Cube").
    static std::string PrimitivePath(PrimitiveType type);
    // A mesh from the JSON form; null (logged with `where`) when it cannot be read.
    static std::shared_ptr<Mesh> FromJson(std::string_view json, const std::string& where);
    // Registers the Mesh, Material and Model resource kinds, the primitives and model parts (once
    // per run; Scene3D::Install calls it).
    static void RegisterLoaders();
};

}  // namespace engine
