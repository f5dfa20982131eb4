/*
 * Turns a file or memory block read by assimp into a shared Model, and builds object trees from
 * such a model. ModelBuilder fills the model from the imported scene, materials and meshes first
 * and the node tree last, converting axes, winding and texture coordinates on the way. The lists
 * refer to one another by index, so they keep the scene's order. Instantiate then walks the
 * finished lists in two passes, objects first and renderers second, and gives the same meshes and
 * materials to each tree it builds.
 */
#include "engine/scene3d/Model.h"

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <filesystem>
#include <functional>
#include <unordered_map>

#include "engine/content/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Renderer.h"

namespace engine {

namespace {

// The builder leans on these steps: triangulation splits polygons but leaves points and lines,
// which Meshes skips; the weight limit, four per vertex by default, fits the four slots of
// BoneWeight; normals are generated for meshes that have none.
constexpr unsigned kImportFlags = aiProcess_Triangulate | aiProcess_LimitBoneWeights | aiProcess_GenNormals |
                                  aiProcess_ValidateDataStructure;

// glTF is right-handed; mirroring X turns it into our left-handed axes.
Vector3 Mirror(const aiVector3D& v) { return {-v.x, v.y, v.z}; }

// Mirrors on both sides, S * M * S, rather than once. S is its own inverse, so the inner mirrors
// cancel when matrices are chained, and a product of converted matrices equals the converted
// product. A translation of (1, 2, 3) becomes (-1, 2, 3).
Matrix4x4 MirrorMatrix(const aiMatrix4x4& a) {
    // aiMatrix4x4 is row-major (a.a1..a.d4); GLM is column-major.
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m[c][r] = a[static_cast<unsigned>(r)][static_cast<unsigned>(c)];
    }
    const Matrix4x4 s = glm::scale(Matrix4x4(1.0f), Vector3(-1.0f, 1.0f, 1.0f));
    return s * m * s;
}

// Takes the lengths of the basis columns as the scale and what is left as the rotation. Shear has
// no place in the three results, so a sheared matrix is not reproduced exactly.
void Decompose(const Matrix4x4& m, Vector3& position, Quaternion& rotation, Vector3& scale) {
    position = Vector3(m[3]);
    scale = Vector3(glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2])));
    // An axis of length zero is divided by 1 instead, which keeps NaN out of the matrix.
    glm::mat3 r(Vector3(m[0]) / (scale.x > 0 ? scale.x : 1.0f), Vector3(m[1]) / (scale.y > 0 ? scale.y : 1.0f),
                Vector3(m[2]) / (scale.z > 0 ? scale.z : 1.0f));
    // A mirrored basis keeps its flip in the scale.
    if (glm::determinant(r) < 0.0f) {
        // The flip always goes to X, whichever axis was mirrored. For a scale of (1, 1, -1) the
        // lengths are (1, 1, 1) and the determinant is -1, so the result is scale (-1, 1, 1) with
        // a half turn about Y, which multiplies back to the same matrix.
        scale.x = -scale.x;
        r[0] = -r[0];
    }
    rotation = glm::normalize(glm::quat_cast(r));
}

}  // namespace

// Writes the private lists of Model as its friend. Build appends to the one model held here and
// returns that same object, so each load uses a new builder.
struct ModelBuilder {
    std::shared_ptr<Model> model = std::make_shared<Model>();
    // Folder against which external textures are resolved; empty means the model came from memory
    // and has none.
    std::string directory;
    std::string what;

    std::shared_ptr<Texture> LoadTexture(const aiScene& scene, const aiString& path) {
        if (const aiTexture* embedded = scene.GetEmbeddedTexture(path.C_Str())) {
            // In assimp a height of 0 marks a compressed image such as PNG or JPEG, and mWidth is
            // then its size in bytes, not pixels.
            if (embedded->mHeight == 0) {
                return Texture::LoadFromMemory(reinterpret_cast<const std::uint8_t*>(embedded->pcData),
                                               embedded->mWidth, what + ":" + path.C_Str());
            }
            auto t = Texture::Create(static_cast<int>(embedded->mWidth), static_cast<int>(embedded->mHeight));
            std::vector<Color32> pixels(static_cast<std::size_t>(embedded->mWidth) * embedded->mHeight);
            // Raw texels are copied channel by channel because aiTexel stores them in the order b,
            // g, r, a.
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                const aiTexel& tx = embedded->pcData[i];
                pixels[i] = {tx.r, tx.g, tx.b, tx.a};
            }
            t->SetPixels(std::move(pixels));
            return t;
        }
        if (directory.empty()) {
            Log::Warning("[scene3d] model texture not embedded: " + what + " (" + path.C_Str() + ")");
            return nullptr;
        }
        return Texture::LoadFromFile((std::filesystem::path(directory) / path.C_Str()).string());
    }

    // Adds one material per scene material in scene order, since a mesh's mMaterialIndex is used
    // unchanged as an index into this list.
    void Materials(const aiScene& scene) {
        for (unsigned i = 0; i < scene.mNumMaterials; ++i) {
            const aiMaterial& src = *scene.mMaterials[i];
            aiString name;
            src.Get(AI_MATKEY_NAME, name);
            auto m = Material::Create("Lit", name.length > 0 ? name.C_Str() : "Material");
            aiColor4D color(1, 1, 1, 1);
            // The diffuse colour is read only when there is no base colour; with neither, the
            // colour stays white.
            if (src.Get(AI_MATKEY_BASE_COLOR, color) != AI_SUCCESS) src.Get(AI_MATKEY_COLOR_DIFFUSE, color);
            m->SetMainColor(Color(color.r, color.g, color.b, color.a));
            aiString texture;
            if (src.GetTexture(aiTextureType_BASE_COLOR, 0, &texture) == AI_SUCCESS ||
                src.GetTexture(aiTextureType_DIFFUSE, 0, &texture) == AI_SUCCESS) {
                m->SetMainTexture(LoadTexture(scene, texture));
            }
            model->materials_.push_back(std::move(m));
        }
    }

    void Meshes(const aiScene& scene) {
        for (unsigned i = 0; i < scene.mNumMeshes; ++i) {
            const aiMesh& src = *scene.mMeshes[i];
            auto mesh = Mesh::Create(src.mName.length > 0 ? src.mName.C_Str() : "Mesh");
            const unsigned n = src.mNumVertices;
            std::vector<Vector3> positions(n), normals;
            for (unsigned v = 0; v < n; ++v) positions[v] = Mirror(src.mVertices[v]);
            mesh->SetVertices(std::move(positions));
            if (src.HasNormals()) {
                normals.resize(n);
                for (unsigned v = 0; v < n; ++v) normals[v] = Mirror(src.mNormals[v]);
                mesh->SetNormals(std::move(normals));
            }
            // Set 0 becomes uv and set 1 uv2; further sets are ignored. A v of 0.25 is stored as
            // 0.75.
            for (unsigned set = 0; set < 2; ++set) {
                if (!src.HasTextureCoords(set)) continue;
                std::vector<Vector2> uv(n);
                // glTF's texture origin is the top left; ours the bottom left.
                for (unsigned v = 0; v < n; ++v) uv[v] = {src.mTextureCoords[set][v].x, 1.0f - src.mTextureCoords[set][v].y};
                set == 0 ? mesh->SetUv(std::move(uv)) : mesh->SetUv2(std::move(uv));
            }
            if (src.HasVertexColors(0)) {
                std::vector<Color> colors(n);
                for (unsigned v = 0; v < n; ++v) {
                    const aiColor4D& c = src.mColors[0][v];
                    colors[v] = {c.r, c.g, c.b, c.a};
                }
                mesh->SetColors(std::move(colors));
            }
            std::vector<std::uint32_t> indices;
            indices.reserve(static_cast<std::size_t>(src.mNumFaces) * 3);
            for (unsigned f = 0; f < src.mNumFaces; ++f) {
                const aiFace& face = src.mFaces[f];
                // A point or line would break the grouping of the index list into threes. A kept
                // face 0, 1, 2 is stored as 0, 2, 1.
                if (face.mNumIndices != 3) continue;
                // The mirror flips winding; swap two corners to keep faces facing out.
                indices.insert(indices.end(), {face.mIndices[0], face.mIndices[2], face.mIndices[1]});
            }
            mesh->SetTriangles(std::move(indices));

            std::vector<std::string> boneNames;
            if (src.HasBones()) {
                std::vector<BoneWeight> weights(n);
                // Number of slots already filled for each vertex. Weights arrive bone by bone, so
                // a vertex's first influence takes slot 0, the next slot 1, and any after the
                // fourth is dropped.
                std::vector<int> used(n, 0);
                std::vector<Matrix4x4> bindposes;
                for (unsigned b = 0; b < src.mNumBones; ++b) {
                    const aiBone& bone = *src.mBones[b];
                    // The bone's position b links three things: its name here, its bind pose and
                    // the boneIndex values in the weights. Skipping a bone in one of them would
                    // shift the others.
                    boneNames.emplace_back(bone.mName.C_Str());
                    bindposes.push_back(MirrorMatrix(bone.mOffsetMatrix));
                    for (unsigned w = 0; w < bone.mNumWeights; ++w) {
                        const aiVertexWeight& vw = bone.mWeights[w];
                        if (vw.mVertexId >= n || used[vw.mVertexId] >= 4) continue;
                        BoneWeight& bw = weights[vw.mVertexId];
                        const int slot = used[vw.mVertexId]++;
                        const int index = static_cast<int>(b);
                        if (slot == 0) { bw.boneIndex0 = index; bw.weight0 = vw.mWeight; }
                        if (slot == 1) { bw.boneIndex1 = index; bw.weight1 = vw.mWeight; }
                        if (slot == 2) { bw.boneIndex2 = index; bw.weight2 = vw.mWeight; }
                        if (slot == 3) { bw.boneIndex3 = index; bw.weight3 = vw.mWeight; }
                    }
                }
                mesh->SetBoneWeights(std::move(weights));
                mesh->SetBindposes(std::move(bindposes));
            }
            // These three lists run in parallel: entry i of each describes mesh i. A rigid mesh
            // still adds an empty name list to keep them aligned.
            model->meshes_.push_back(std::move(mesh));
            model->meshMaterial_.push_back(static_cast<int>(src.mMaterialIndex));
            model->meshBones_.push_back(std::move(boneNames));
        }
    }

    // Appends a node before its children, depth first, so a parent's index is always lower than
    // its children's and the root is node 0. Instantiate depends on this order.
    void Nodes(const aiNode& node, int parent) {
        const int index = static_cast<int>(model->nodes_.size());
        model->nodes_.emplace_back();
        {
            // The reference lives only in this block, because the recursion below appends to
            // nodes_ and may move its elements.
            Model::Node& n = model->nodes_.back();
            n.name = node.mName.C_Str();
            n.parent = parent;
            Decompose(MirrorMatrix(node.mTransformation), n.position, n.rotation, n.scale);
            for (unsigned m = 0; m < node.mNumMeshes; ++m) n.meshes.push_back(static_cast<int>(node.mMeshes[m]));
        }
        if (parent >= 0) model->nodes_[static_cast<std::size_t>(parent)].children.push_back(index);
        for (unsigned c = 0; c < node.mNumChildren; ++c) Nodes(*node.mChildren[c], index);
    }

    std::shared_ptr<Model> Build(const aiScene& scene) {
        Materials(scene);
        Meshes(scene);
        if (scene.mRootNode != nullptr) Nodes(*scene.mRootNode, -1);
        return model;
    }
};

std::shared_ptr<Model> Model::Load(const std::string& path) {
    // The importer owns the scene and frees it on return, so the builder copies what the model
    // keeps.
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(path, kImportFlags);
    if (scene == nullptr || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || scene->mRootNode == nullptr) {
        Log::Error("[scene3d] cannot load model: " + path + " (" + importer.GetErrorString() + ")");
        return nullptr;
    }
    ModelBuilder builder;
    builder.directory = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent path. The current folder stands in for it, as an empty
    // directory would make LoadTexture treat the model as loaded from memory.
    if (builder.directory.empty()) builder.directory = ".";
    builder.what = path;
    auto model = builder.Build(*scene);
    model->SetPath(path);
    model->SetName(std::filesystem::path(path).stem().string());
    return model;
}

std::shared_ptr<Model> Model::LoadFromMemory(const void* data, std::size_t size, const std::string& formatHint,
                                             const std::string& what) {
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFileFromMemory(data, size, kImportFlags, formatHint.c_str());
    if (scene == nullptr || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || scene->mRootNode == nullptr) {
        Log::Error("[scene3d] cannot load model: " + what + " (" + importer.GetErrorString() + ")");
        return nullptr;
    }
    // The directory stays empty here, so a texture that is not embedded gives a warning and no
    // texture, while the model still loads.
    ModelBuilder builder;
    builder.what = what;
    auto model = builder.Build(*scene);
    model->SetName(what);
    return model;
}

// Searches in mesh order, so the first of several meshes with the same name is returned.
std::shared_ptr<Mesh> Model::FindMesh(const std::string& name) const {
    for (const auto& mesh : meshes_) {
        if (mesh->Name() == name) return mesh;
    }
    return nullptr;
}

GameObject* Model::Instantiate(Transform* parent) const {
    if (nodes_.empty()) return nullptr;
    std::vector<GameObject*> objects(nodes_.size(), nullptr);
    std::unordered_map<std::string, Transform*> byName;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        // The parent object already exists, since parents come before their children in nodes_.
        Transform* p = n.parent >= 0 ? &objects[static_cast<std::size_t>(n.parent)]->GetTransform() : parent;
        GameObject* go = GameObject::Create(n.name.empty() ? Name() : n.name, p);
        go->GetTransform().SetLocalPosition(n.position);
        go->GetTransform().SetLocalRotation(n.rotation);
        go->GetTransform().SetLocalScale(n.scale);
        objects[i] = go;
        // Joints are looked up by object name. emplace keeps the first entry, so of two nodes with
        // the same name the earlier one is used.
        byName.emplace(go->Name(), &go->GetTransform());
    }
    // Renderers need a second pass because a skinned mesh's node can come before the nodes of its
    // joints.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        for (std::size_t k = 0; k < n.meshes.size(); ++k) {
            const int meshIndex = n.meshes[k];
            if (meshIndex < 0 || meshIndex >= static_cast<int>(meshes_.size())) continue;
            // One renderer per object: further meshes of a node go on child objects.
            GameObject* host = objects[i];
            // For a node "Body" with three meshes, the first sits on the object itself and the
            // others on children named "Body_1" and "Body_2".
            if (k > 0) host = GameObject::Create(n.name + "_" + std::to_string(k), &objects[i]->GetTransform());
            const auto& mesh = meshes_[static_cast<std::size_t>(meshIndex)];
            const int mat = meshMaterial_[static_cast<std::size_t>(meshIndex)];
            std::shared_ptr<Material> material =
                mat >= 0 && mat < static_cast<int>(materials_.size()) ? materials_[static_cast<std::size_t>(mat)] : nullptr;
            const auto& bones = meshBones_[static_cast<std::size_t>(meshIndex)];
            if (!bones.empty()) {
                auto* skinned = host->AddComponent<SkinnedMeshRenderer>();
                skinned->SetSharedMesh(mesh);
                skinned->SetSharedMaterial(material);
                std::vector<Ref<Transform>> boneRefs;
                for (const std::string& b : bones) {
                    auto it = byName.find(b);
                    // A joint without an object keeps its place as a null entry, so later bones
                    // still match the mesh's bone indices.
                    boneRefs.emplace_back(it == byName.end() ? nullptr : it->second);
                }
                if (!boneRefs.empty() && boneRefs.front()) skinned->SetRootBone(boneRefs.front().Get());
                skinned->SetBones(std::move(boneRefs));
            } else {
                host->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
                host->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
            }
        }
    }
    return objects.front();
}

}  // namespace engine
