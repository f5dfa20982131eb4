/*
 * Checks that a skinned glTF model survives the way from JSON text to a posed mesh, and that
 * unreadable models give null and a logged error. The helpers pack vertex, joint and matrix data
 * into one byte buffer, encode it as a base64 data URI and wrap it in glTF JSON. The first test
 * writes that text to disk, loads it, instantiates the model and bakes the skin before and after
 * moving a bone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Model.h"
#include "engine/scene3d/Renderer.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

// Each three bytes form a 24-bit number that is cut into four 6-bit table indices. Bytes missing
// from the last group count as zero and show as '=': the single byte 0x01 gives indices 0 and 16,
// so "AQ==".
std::string Base64(const std::vector<std::uint8_t>& data) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::uint32_t b = (data[i] << 16) | ((i + 1 < data.size() ? data[i + 1] : 0) << 8) |
                                (i + 2 < data.size() ? data[i + 2] : 0);
        out += table[(b >> 18) & 63];
        out += table[(b >> 12) & 63];
        out += i + 1 < data.size() ? table[(b >> 6) & 63] : '=';
        out += i + 2 < data.size() ? table[b & 63] : '=';
    }
    return out;
}

// Appends the value's bytes in the host's order, so T decides how many go in. glTF buffers are
// little-endian, which this matches only on a little-endian host.
template <typename T>
void Put(std::vector<std::uint8_t>& buf, const T& v) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    buf.insert(buf.end(), p, p + sizeof(T));
}

// One triangle skinned to two joints: Hip (origin) and Arm (one up). The top vertex follows Arm.
std::string SkinnedTriangleGltf() {
    std::vector<std::uint8_t> buf;
    for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f}) Put(buf, f);      // 0: positions, 36 bytes
    // The list holds ints; the uint16_t loop variable is what makes Put write two bytes per index.
    for (std::uint16_t i : {0, 1, 2}) Put(buf, i);                                   // 36: indices, 6 bytes
    Put(buf, std::uint16_t{0});                                                      // pad to 44
    for (std::uint8_t j : {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}) Put(buf, j);         // 44: joints, 12 bytes
    for (float w : {1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f}) Put(buf, w);  // 56: weights, 48
    // 104: two inverse bind matrices of 64 bytes each, column by column, so the translation sits
    // in elements 12 to 14. Hip's is the identity; Arm's shifts y by -1 to undo its bind position
    // of 1.
    for (float m : {1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f}) Put(buf, m);
    for (float m : {1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, -1.f, 0.f, 1.f}) Put(buf, m);
    // The buffer views repeat the offsets of the pushes above and must change with them; only the
    // total length, 232 here, is taken from the buffer.
    return R"({
 "asset": {"version": "2.0"},
 "scene": 0, "scenes": [{"nodes": [0]}],
 "nodes": [{"name": "Root", "children": [1, 2]},
           {"name": "Body", "mesh": 0, "skin": 0},
           {"name": "Hip", "children": [3]},
           {"name": "Arm", "translation": [0, 1, 0]}],
 "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3},
                                           "indices": 1, "material": 0}]}],
 "materials": [{"name": "Red", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
 "skins": [{"joints": [2, 3], "inverseBindMatrices": 4}],
 "buffers": [{"byteLength": )" +
           std::to_string(buf.size()) + R"(, "uri": "data:application/octet-stream;base64,)" + Base64(buf) + R"("}],
 "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                 {"buffer": 0, "byteOffset": 36, "byteLength": 6},
                 {"buffer": 0, "byteOffset": 44, "byteLength": 12},
                 {"buffer": 0, "byteOffset": 56, "byteLength": 48},
                 {"buffer": 0, "byteOffset": 104, "byteLength": 128}],
 "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
               {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
               {"bufferView": 2, "componentType": 5121, "count": 3, "type": "VEC4"},
               {"bufferView": 3, "componentType": 5126, "count": 3, "type": "VEC4"},
               {"bufferView": 4, "componentType": 5126, "count": 2, "type": "MAT4"}]
})";
}

TEST(ModelTest, SkinnedGltfLoadsAndItsBonesMoveTheSkin) {
    Engine engine;
    const std::filesystem::path path = std::filesystem::path(GAME_BINARY_DIR) / "scene3d_skinned_triangle.gltf";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Load opens it.
    std::ofstream(path) << SkinnedTriangleGltf();
    std::shared_ptr<Model> model = Model::Load(path.string());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->Meshes().size(), 1u);
    const Mesh& mesh = *model->Meshes()[0];
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_EQ(mesh.Indices().size(), 3u);
    EXPECT_EQ(model->MeshBones()[0], (std::vector<std::string>{"Hip", "Arm"}));
    ASSERT_EQ(mesh.Bindposes().size(), 2u);
    EXPECT_NEAR(mesh.Bindposes()[1][3].y, -1.0f, 1e-6f);
    const int material = model->MeshMaterials()[0];
    // Stops on a negative index, which the cast below would turn into a huge one.
    ASSERT_GE(material, 0);
    EXPECT_EQ(model->Materials()[static_cast<std::size_t>(material)]->GetMainColor(), Color::Red());

    GameObject* root = model->Instantiate();
    ASSERT_NE(root, nullptr);
    auto* skin = root->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->Bones().size(), 2u);
    Transform* arm = root->GetTransform().Find("Hip/Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(skin->Bones()[1].Get(), arm);

    auto baked = Mesh::Create();
    skin->BakeMesh(*baked);
    // glTF's +X becomes our -X.
    EXPECT_NEAR(baked->Vertices()[1].x, -1.0f, 1e-5f);
    EXPECT_NEAR(baked->Vertices()[2].y, 1.0f, 1e-5f);
    // Arm's bind matrix takes the top vertex from y 1 to 0 and the bone then adds its own height:
    // 1 - 1 + 2 = 2. Vertex 1 hangs on Hip and must not move.
    arm->SetLocalPosition({0, 2, 0});
    skin->BakeMesh(*baked);
    EXPECT_NEAR(baked->Vertices()[2].y, 2.0f, 1e-5f);
    EXPECT_NEAR(baked->Vertices()[1].x, -1.0f, 1e-5f);
}

TEST(ModelTest, BadModelFilesAreLoggedAndGiveNull) {
    test_support::ExpectedErrors log;
    EXPECT_EQ(Model::Load("/nonexistent/model.gltf"), nullptr);
    // Well-formed JSON with a string where glTF wants an array, so the load has to fail on
    // structure, not syntax.
    const std::string junk = R"({"asset": {"version": "2.0"}, "meshes": [{"primitives": "nope"}]})";
    EXPECT_EQ(Model::LoadFromMemory(junk.data(), junk.size(), "gltf", "Models/junk.gltf"), nullptr);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[scene3d] cannot load model: /nonexistent/model.gltf"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[scene3d] cannot load model: Models/junk.gltf"));
}

}  // namespace
}  // namespace engine
