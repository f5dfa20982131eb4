#pragma once
// GPU copies of meshes and of render textures, made once and kept until their source changes
// or goes away. Private to the backend.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/Gpu.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace engine::backend::internal {

// Interleaved vertex of uploaded meshes.
struct MeshVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
    Vector3 normal;
};

struct GpuMesh {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ibo = 0;
    std::size_t vboBytes = 0;
    std::size_t iboBytes = 0;
    std::uint64_t version = 0;
    int indexCount = 0;
};

class MeshCache {
public:
    static constexpr int kIdleFrames = 120;
    ~MeshCache();

    // The GPU copy of `mesh`, uploaded when new or when its Version() moved on; null for an empty
    // mesh. `owner` (may be null) lets Collect drop the copy as soon as the mesh is freed.
    const GpuMesh* Get(const Mesh& mesh, const std::shared_ptr<Mesh>* owner);
    // Ends a frame: drops copies of freed or long unused meshes.
    void Collect();
    int Uploads() const { return uploads_; }
    int Size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        GpuMesh gpu;
        std::weak_ptr<Mesh> mesh;
        bool weak = false;
        int lastUsed = 0;
    };
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, Entry> entries_;
    std::vector<MeshVertex> scratch_;
    int uploads_ = 0;
    int frame_ = 0;
};

}  // namespace engine::backend::internal
