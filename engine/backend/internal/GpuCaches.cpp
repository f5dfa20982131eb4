/*
 * Keeps one vertex array with its vertex and index buffer per mesh, keyed by the mesh's address.
 * Get finds or creates the entry, marks it used in the current frame and calls Upload when the
 * mesh's version differs from the stored one. Collect ends the frame by advancing the counter and
 * releasing entries whose mesh has gone. Creation, upload and release all call GL, so the context
 * must be current, in the destructor too.
 */
#include "engine/backend/internal/GpuCaches.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/scene3d/Mesh.h"

namespace engine::backend::internal {

MeshCache::~MeshCache() {
    for (auto& [key, e] : entries_) Release(e.gpu);
}

void MeshCache::Release(GpuMesh& gpu) {
    if (gpu.vao != 0) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vbo != 0) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.ibo != 0) glDeleteBuffers(1, &gpu.ibo);
    gpu = GpuMesh{};
}

const GpuMesh* MeshCache::Get(const Mesh& mesh, const std::shared_ptr<Mesh>* owner) {
    if (mesh.VertexCount() == 0 || mesh.Indices().empty()) return nullptr;
    // The result points into the map: it stays valid while other meshes are added, but not past a
    // Collect that drops this entry.
    Entry& e = entries_[&mesh];
    if (e.weak && owner != nullptr && e.mesh.lock() != *owner) {
        // A new mesh at a freed mesh's address.
        Release(e.gpu);
        e = Entry{};
    }
    // The first call with an owner ties the entry to the mesh's lifetime; until then only the idle
    // count can remove it.
    if (owner != nullptr && !e.weak) {
        e.mesh = *owner;
        e.weak = true;
    }
    e.lastUsed = frame_;
    if (e.gpu.vao == 0 || e.gpu.version != mesh.Version()) Upload(mesh, e.gpu);
    return &e.gpu;
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const bool fresh = gpu.vao == 0;
    if (fresh) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    const auto& positions = mesh.Vertices();
    const auto& uvs = mesh.Uv();
    const auto& colors = mesh.Colors();
    const auto& normals = mesh.Normals();
    // The scratch vector is a member so that its capacity is reused from one upload to the next.
    scratch_.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        MeshVertex& v = scratch_[i];
        v.position = positions[i];
        // Shorter attribute arrays are allowed: vertices past their end get uv 0, white and a
        // normal towards -Z.
        v.uv = i < uvs.size() ? uvs[i] : Vector2(0.0f);
        v.color = i < colors.size() ? ToColor32(colors[i]) : Color32{255, 255, 255, 255};
        v.normal = i < normals.size() ? normals[i] : Vector3(0.0f, 0.0f, -1.0f);
    }
    glBindVertexArray(gpu.vao);
    const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    const std::size_t vbytes = scratch_.size() * sizeof(MeshVertex);
    // Buffers grow but never shrink: after 100 vertices, an upload of 60 rewrites the front of the
    // same storage, and 101 would reallocate it.
    if (vbytes > gpu.vboBytes) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), scratch_.data(), usage);
        gpu.vboBytes = vbytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), scratch_.data());
    }
    // The element buffer binding is stored in the vertex array, so this must happen while gpu.vao
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    const auto& indices = mesh.Indices();
    const std::size_t ibytes = indices.size() * sizeof(std::uint32_t);
    if (ibytes > gpu.iboBytes) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), indices.data(), usage);
        gpu.iboBytes = ibytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices.data());
    }
    // The attribute layout is recorded in the vertex array once; it stays right later because
    // reallocating storage keeps the buffer's name.
    if (fresh) {
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(kAttrPosition);
        glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(kAttrUv);
        glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(kAttrColor);
        // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, color)));
        glEnableVertexAttribArray(kAttrNormal);
        glVertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    }
    glBindVertexArray(0);
    gpu.version = mesh.Version();
    gpu.indexCount = static_cast<int>(indices.size());
    ++uploads_;
}

void MeshCache::Collect() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        // With 120 idle frames, an ownerless mesh last used in frame 10 goes when the counter
        // reaches 131, as 121 is the first difference above the limit.
        const bool gone = e.weak ? e.mesh.expired() : frame_ - e.lastUsed > kIdleFrames;
        if (gone) {
            Release(e.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::backend::internal
