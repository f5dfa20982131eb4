/*
 * Holds the sorting layers, the base renderer with its materials, the mesh, skinned and sprite
 * renderers with their bounds, and the groups that sort a subtree together. A renderer enters one
 * global list on construction and leaves it on destruction. Materials and meshes are copied on
 * write: the shared setters store the asset itself, while GetMaterial, GetMaterials and GetMesh
 * first swap in a private clone and remember that in an ownership flag. Layer names are checked
 * when set but turned into sort values on each request, so a later SetLayers reorders existing
 * objects too.
 */
#include "engine/scene3d/Renderer.h"

#include <algorithm>

#include "engine/content/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"

namespace engine {

// ---- Sorting layers ------------------------------------------------------------------------

namespace {
std::vector<std::string>& SortingLayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}

int LayerValueOrDefault(const std::string& name) {
    const int v = SortingLayer::GetLayerValueFromName(name);
    // A name that was valid when set can vanish with a later SetLayers; it then sorts as Default
    // instead of as -1, which would put it before every layer.
    return v < 0 ? SortingLayer::GetLayerValueFromName("Default") : v;
}

std::string CheckedLayerName(const std::string& name, const char* who) {
    if (SortingLayer::GetLayerValueFromName(name) >= 0) return name;
    Log::Warning(std::string("[scene3d] unknown sorting layer: ") + name + " (" + who + " uses Default)");
    return "Default";
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // A layer's value is its index here, so "Default" must be present for the fallbacks to work.
    // {"Back", "Front"} becomes {"Default", "Back", "Front"} with Back at 1, while {"Back",
    // "Default"} is kept as given, so Back at 0 sorts before Default at 1.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    SortingLayerNames() = std::move(names);
}

const std::vector<std::string>& SortingLayer::Layers() { return SortingLayerNames(); }

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    const auto& names = SortingLayerNames();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string SortingLayer::GetLayerName(int value) {
    const auto& names = SortingLayerNames();
    if (value < 0 || value >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(value)];
}

// ---- Renderer ------------------------------------------------------------------------------

namespace {
std::vector<Renderer*>& RendererList() {
    // Raw pointers in creation order, which erasing keeps. Creating or destroying a renderer
    // changes this vector, so code looping over All() must not do either inside the loop.
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

ENGINE_DEFINE_COMPONENT(Renderer, Component)

Renderer::Renderer() { RendererList().push_back(this); }

Renderer::~Renderer() { std::erase(RendererList(), this); }

const std::vector<Renderer*>& Renderer::All() { return RendererList(); }

std::shared_ptr<Material> Renderer::GetSharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Templates fill materials_ directly; the ownership flags catch up here.
    ownMaterial_.resize(materials_.size(), false);
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownMaterial_.push_back(false);
    } else {
        // Replaces the first slot alone; further materials and their flags stay. Clearing the flag
        // makes the next GetMaterial clone the new material instead of handing out the shared one.
        materials_.front() = std::move(material);
        ownMaterial_.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownMaterial_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    ownMaterial_.resize(materials_.size(), false);
    if (materials_.empty() || !materials_.front()) return nullptr;
    // Cloned on the first call only; later calls return the same object, so changes made through
    // it add up and leave other users of the original untouched.
    if (!ownMaterial_.front()) {
        materials_.front() = materials_.front()->Clone();
        ownMaterial_.front() = true;
    }
    return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    ownMaterial_.resize(materials_.size(), false);
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        // Each slot gets its own clone, even when two slots shared one material. Null slots stay
        // null and unowned.
        if (materials_[i] && !ownMaterial_[i]) {
            materials_[i] = materials_[i]->Clone();
            ownMaterial_[i] = true;
        }
    }
    return materials_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // SetSharedMaterial leaves at least one slot, so front() is valid here. The flag makes
    // GetMaterial return this very object without cloning it.
    ownMaterial_.front() = true;
}

void Renderer::SetSortingLayerName(const std::string& name) { sortingLayerName_ = CheckedLayerName(name, "renderer"); }

int Renderer::SortingLayerValue() const { return LayerValueOrDefault(sortingLayerName_); }

// Fallback for renderers with nothing to measure: a box of zero size at the object's position.
Bounds Renderer::GetBounds() const { return Bounds(GetTransform().Position(), Vector3(0.0f)); }

void Renderer::DeclareFields(FieldList<Renderer>& f) {
    f.Add("materials", &Renderer::materials_);
    f.AddProperty("sortingLayerName", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName);
    f.Add("sortingOrder", &Renderer::sortingOrder_);
}

// ---- MeshFilter and MeshRenderer -----------------------------------------------------------

ENGINE_DEFINE_COMPONENT(MeshFilter, Component)

namespace {

// Copy on write, for both holders of a mesh: a shared mesh is copied on the first use that may
// change it, so that the change touches this object alone; no mesh yet gives a new empty one.
const std::shared_ptr<Mesh>& OwnMesh(std::shared_ptr<Mesh>& mesh, bool& own) {
    if (!mesh) {
        mesh = Mesh::Create();
        own = true;
    } else if (!own) {
        // The flag must belong to the same holder as the pointer. The old mesh stays with its
        // other holders, and later calls return this clone unchanged.
        mesh = mesh->Clone();
        own = true;
    }
    return mesh;
}

}  // namespace

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownMesh_ = false;
}

std::shared_ptr<Mesh> MeshFilter::GetMesh() { return OwnMesh(mesh_, ownMesh_); }

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Taken as this object's own, so GetMesh hands it back without a copy.
    ownMesh_ = true;
}

void MeshFilter::DeclareFields(FieldList<MeshFilter>& f) { f.Add("mesh", &MeshFilter::mesh_); }

ENGINE_DEFINE_COMPONENT(MeshRenderer, Renderer)

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // Reads the shared mesh, so asking for bounds or geometry does not trigger a clone.
    return filter ? filter->GetSharedMesh() : nullptr;
}

bool MeshRenderer::HasGeometry() const {
    const std::shared_ptr<Mesh> mesh = DrawnMesh();
    return mesh && mesh->VertexCount() > 0;
}

Bounds MeshRenderer::GetBounds() const {
    const std::shared_ptr<Mesh> mesh = DrawnMesh();
    if (!mesh) return Renderer::GetBounds();
    return mesh->GetBounds().Transformed(GetTransform().LocalToWorldMatrix());
}

// ---- SkinnedMeshRenderer -------------------------------------------------------------------

ENGINE_DEFINE_COMPONENT(SkinnedMeshRenderer, Renderer)

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownMesh_ = false;
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::GetMesh() { return OwnMesh(mesh_, ownMesh_); }

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!mesh_) {
        out.Clear();
        return;
    }
    const Mesh& src = *mesh_;
    const auto& weights = src.BoneWeights();
    const auto& bindposes = src.Bindposes();
    const Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
    // One skinning matrix per bone, from mesh space at bind time to this renderer's space.
    std::vector<Matrix4x4> skin(bindposes.size(), Matrix4x4(1.0f));
    for (std::size_t b = 0; b < bindposes.size(); ++b) {
        const Transform* bone = b < bones_.size() ? bones_[b].Get() : nullptr;
        // Applied right to left: mesh to bone space, bone to world, world to this renderer. With
        // pure shifts along x, a bind pose of -3, the bone at 5 and the renderer at 2, a vertex at
        // 4 goes to 1, 6 and back to 4; moving the bone to 6 gives 5. A missing bone counts as
        // identity.
        skin[b] = bone ? toLocal * bone->LocalToWorldMatrix() * bindposes[b] : Matrix4x4(1.0f);
    }
    std::vector<Vector3> positions = src.Vertices();
    std::vector<Vector3> normals = src.Normals();
    if (!weights.empty() && !skin.empty()) {
        auto matrixAt = [&](int index) -> const Matrix4x4& {
            static const Matrix4x4 identity(1.0f);
            return index >= 0 && index < static_cast<int>(skin.size()) ? skin[static_cast<std::size_t>(index)] : identity;
        };
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const BoneWeight& w = weights[i];
            // The blend is not divided by the total, so weights are expected to add up to 1.
            const Matrix4x4 m = matrixAt(w.boneIndex0) * w.weight0 + matrixAt(w.boneIndex1) * w.weight1 +
                                matrixAt(w.boneIndex2) * w.weight2 + matrixAt(w.boneIndex3) * w.weight3;
            const float total = w.weight0 + w.weight1 + w.weight2 + w.weight3;
            // A vertex without weights would collapse to the origin under an all-zero matrix; it
            // keeps its bind position instead.
            if (total <= 0.0f) continue;
            positions[i] = Vector3(m * Vector4(src.Vertices()[i], 1.0f));
            if (i < normals.size()) {
                // The 3 x 3 part leaves out translation, which must not affect a direction.
                // Blending can change the length, hence the normalising; a near-zero result keeps
                // the old normal.
                const Vector3 n = glm::mat3(m) * normals[i];
                const float len = glm::length(n);
                normals[i] = len > 1e-12f ? n / len : normals[i];
            }
        }
    }
    // From here on the source is still read, so `out` must not be the renderer's own mesh.
    out.Clear();
    out.SetVertices(std::move(positions));
    out.SetNormals(std::move(normals));
    out.SetUv(src.Uv());
    out.SetUv2(src.Uv2());
    out.SetColors(src.Colors());
    out.SetTangents(src.Tangents());
    out.SetSubMeshCount(src.SubMeshCount());
    for (int s = 0; s < src.SubMeshCount(); ++s) out.SetIndices(src.GetTriangles(s), src.GetSubMesh(s).topology, s);
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    if (!mesh_) return Renderer::GetBounds();
    // Bones move the skin: measure around the root bone, allowing for the pose to reach out.
    const Transform* root = rootBone_.Get();
    Bounds b = mesh_->GetBounds().Transformed(root ? root->LocalToWorldMatrix() : GetTransform().LocalToWorldMatrix());
    // The margin is a quarter of the box's diagonal: a size of (3, 4, 0) has length 5 and passes
    // 1.25.
    b.Expand(glm::length(b.Size()) * 0.25f);
    return b;
}

void SkinnedMeshRenderer::DeclareFields(FieldList<SkinnedMeshRenderer>& f) {
    f.Add("mesh", &SkinnedMeshRenderer::mesh_);
    f.Add("bones", &SkinnedMeshRenderer::bones_);
    f.Add("rootBone", &SkinnedMeshRenderer::rootBone_);
}

// ---- SpriteRenderer ------------------------------------------------------------------------

ENGINE_DEFINE_COMPONENT(SpriteRenderer, Renderer)

namespace {
std::shared_ptr<Material> DefaultSpriteMaterial() {
    // One material for all sprite renderers; GetMaterial gives a sprite its own clone before it is
    // changed.
    static std::shared_ptr<Material> m = Material::Create("Sprites/Default", "Sprites-Default");
    return m;
}
}  // namespace

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultSpriteMaterial()); }

Vector2 SpriteRenderer::Size() const {
    if (!sprite_) return Vector2(0.0f);
    // The fallback of 100 avoids dividing by zero. A 64 x 32 pixel sprite at 32 pixels per unit
    // measures 2 x 1, before the transform's scale.
    const float ppu = sprite_->PixelsPerUnit() > 0.0f ? sprite_->PixelsPerUnit() : 100.0f;
    return sprite_->GetRect().Size() / ppu;
}

Bounds SpriteRenderer::GetBounds() const {
    if (!sprite_) return Renderer::GetBounds();
    const Vector2 size = Size();
    // The pivot is a fraction of the size and lands on the local origin: with size 2 x 1, pivot
    // (0.5, 0.5) gives corners (-1, -0.5) and (1, 0.5).
    const Vector2 lo = -sprite_->Pivot() * size;
    const Bounds local = Bounds::FromMinMax(Vector3(lo, 0.0f), Vector3(lo + size, 0.0f));
    return local.Transformed(GetTransform().LocalToWorldMatrix());
}

void SpriteRenderer::DeclareFields(FieldList<SpriteRenderer>& f) {
    f.Add("sprite", &SpriteRenderer::sprite_);
    f.Add("color", &SpriteRenderer::color_);
    f.Add("flipX", &SpriteRenderer::flipX_);
    f.Add("flipY", &SpriteRenderer::flipY_);
}

// ---- SortingGroup --------------------------------------------------------------------------

ENGINE_DEFINE_COMPONENT(SortingGroup, Component)

void SortingGroup::SetSortingLayerName(const std::string& name) {
    sortingLayerName_ = CheckedLayerName(name, "sorting group");
}

int SortingGroup::SortingLayerValue() const { return LayerValueOrDefault(sortingLayerName_); }

SortingGroup* SortingGroup::Of(const GameObject& object) {
    // Starts at the object itself and climbs to the root, so the nearest enabled group wins over
    // outer ones, and a disabled group is passed over.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (SortingGroup* g = t->GetGameObject().GetComponent<SortingGroup>(); g && g->Enabled()) return g;
    }
    return nullptr;
}

void SortingGroup::DeclareFields(FieldList<SortingGroup>& f) {
    // Goes through the setter, so a loaded name gets the same check as one set from code.
    f.AddProperty("sortingLayerName", &SortingGroup::SortingLayerName, &SortingGroup::SetSortingLayerName);
    f.Add("sortingOrder", &SortingGroup::sortingOrder_);
}

}  // namespace engine
