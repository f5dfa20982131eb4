// Meshes, materials and models as resources: primitives by name, the JSON mesh and material
// forms with their errors, a model's mesh by "#name", and the asynchronous path of both.

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "engine/content/Resources.h"
#include "engine/content/Texture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshResources.h"
#include "engine/scene3d/Model.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

// Builds on the content fixture, which supplies the engine, the resource folder root_, Write for
// adding files to it and Step for running a frame.
class MeshResourcesTest : public testing::ContentFixture {
protected:
    void SetUp() override {
        // The base goes first: it prepares the content side before the scene part is installed
        // into its engine.
        ContentFixture::SetUp();
        Scene3D::Install(engine);
        // One property of each type, so material files can be checked against every kind. Defaults
        // are written as a Vector4 whatever the type; a float reads the first component, so
        // _Amount starts at 0.5.
        Shader::Register("Test/Look",
                         {{"_Color", ShaderPropertyType::Color, Vector4(1.0f)},
                          {"_Amount", ShaderPropertyType::Float, Vector4(0.5f, 0, 0, 0)},
                          {"_Steps", ShaderPropertyType::Int, Vector4(0.0f)},
                          {"_Wind", ShaderPropertyType::Vector, Vector4(0.0f)},
                          {"_MainTex", ShaderPropertyType::Texture, Vector4(0.0f)}},
                         RenderQueue::Geometry);
    }
    // The shipped sample model: Root -> Gem (mesh "Diamond"), Root -> Hips -> Foot.L.
    void CopySampleModel(const std::string& file) {
        // copy_file does not create folders, so the parent has to exist before the copy.
        std::filesystem::create_directories((root_ / file).parent_path());
        std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "resources/Models/Diamond.glb", root_ / file);
    }
};

TEST_F(MeshResourcesTest, PrimitivesAreSharedClosedAndFaceOutwards) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    // Sizes are full extents along x, y and z, not half extents: the plane is 10 by 10 and flat in
    // y, the cylinder is 2 high and 1 across.
    const Case cases[] = {{PrimitiveType::Quad, {1, 1, 0}},
                          {PrimitiveType::Plane, {10, 0, 10}},
                          {PrimitiveType::Cube, {1, 1, 1}},
                          {PrimitiveType::Sphere, {1, 1, 1}},
                          {PrimitiveType::Cylinder, {1, 2, 1}}};
    for (const Case& c : cases) {
        const std::string path = MeshResources::PrimitivePath(c.type);
        auto mesh = Resources::Load<Mesh>(path);
        ASSERT_NE(mesh, nullptr) << path;
        // Compares pointers: a second load has to return the same object, not an equal one.
        EXPECT_EQ(Resources::Load<Mesh>(path), mesh) << "one shared mesh per name";
        EXPECT_TRUE(Resources::Exists(path, Mesh::StaticKind()));
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(mesh->GetBounds().Size()[axis], c.size[axis], 1e-4f) << path;
        EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size());
        EXPECT_EQ(mesh->Uv().size(), mesh->Vertices().size());
        // Front faces wind clockwise seen from outside: the face normal from the winding agrees
        // with the vertex normals (the backend culls the other side).
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& idx = mesh->Indices();
        ASSERT_FALSE(idx.empty());
        int inward = 0;
        // Takes three indices per triangle and compares the cross product of two edges with the
        // sum of the three corner normals. Triangles of almost no area are skipped because their
        // cross product has no usable direction. A product of exactly zero counts as inward too,
        // so missing normals cannot pass.
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            const Vector3 face = glm::cross(v[idx[i + 1]] - v[idx[i]], v[idx[i + 2]] - v[idx[i]]);
            if (glm::length(face) > 1e-9f && glm::dot(face, n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]]) <= 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0) << path;
    }
    // The quad faces -Z, towards a viewer who stands at negative z and looks along +Z.
    EXPECT_EQ(Resources::Load<Mesh>("Primitives/Quad")->Normals().front(), Vector3(0, 0, -1));
}

TEST_F(MeshResourcesTest, JsonMeshesAndTheirErrors) {
    // The three colours use the three accepted forms: a hex string, RGB with alpha left out, and
    // RGBA. No normals are given, so the loader has to compute them.
    Write("Meshes/Tri.mesh.json", R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "uv": [[0, 0], [0, 1], [1, 0]],
                                      "colors": ["#FF0000", [0, 1, 0], [0, 0, 1, 0.5]], "triangles": [0, 1, 2]})");
    // Here "submeshes" takes the place of "triangles", with one index list per submesh. Both lists
    // index the same four vertices.
    Write("Meshes/Two.mesh.json", R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0], [1, 1, 0]],
                                      "submeshes": [[0, 1, 2], [2, 1, 3]]})");
    auto tri = Resources::Load<Mesh>("Meshes/Tri");
    ASSERT_NE(tri, nullptr);
    // The name is the file name without its folder and without ".mesh.json".
    EXPECT_EQ(tri->Name(), "Tri");
    EXPECT_EQ(tri->Colors()[2], Color(0, 0, 1, 0.5f));
    // The edges from the first vertex are (0, 1, 0) and (1, 0, 0), and their cross product is (0,
    // 0, -1).
    EXPECT_EQ(tri->Normals()[0], Vector3(0, 0, -1)) << "smooth normals from the triangles";
    auto two = Resources::Load<Mesh>("Meshes/Two");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->SubMeshCount(), 2);
    EXPECT_EQ(two->GetTriangles(1), (std::vector<std::uint32_t>{2, 1, 3}));

    struct Bad {
        const char* json;
        const char* reason;
    };
    // Each entry breaks one rule: the root must be an object, a vertex needs three numbers, uv
    // must match the vertex count, an index must be below the vertex count, indices come in
    // threes, and the text must parse. In the fifth entry both indices are valid, so only their
    // number can be at fault.
    const Bad bad[] = {
        {"[1, 2]", "expected {\"vertices\""},
        {R"({"vertices": [[0, 0]]})", "vertices[0]"},
        {R"({"vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]]})", "uv has 2 entries for 1 vertices"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 5]})", "not a vertex index below 1"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0]})", "three per triangle"},
        {"{", "parse"},
    };
    for (const Bad& b : bad) {
        LogCapture log;
        // Muting keeps the expected errors out of the normal output; the capture still receives
        // them, as the checks below rely on.
        Log::SetDefaultSinkMuted(true);
        // The text is passed in directly and no such file is written; the path serves to name the
        // source in the error.
        EXPECT_EQ(MeshResources::FromJson(b.json, "Meshes/Bad.mesh.json"), nullptr) << b.json;
        Log::SetDefaultSinkMuted(false);
        EXPECT_TRUE(log.Contains(LogChannel::Error, "[scene3d] cannot load mesh: Meshes/Bad.mesh.json")) << b.json;
        EXPECT_TRUE(log.Contains(b.reason)) << b.json;
    }
}

TEST_F(MeshResourcesTest, AModelsMeshByNameIsTheMeshItsInstancesDraw) {
    CopySampleModel("Models/Diamond.glb");
    // The part before '#' is the model's path and the part after it is the name of a mesh inside
    // the model.
    auto mesh = Resources::Load<Mesh>("Models/Diamond#Diamond");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(Resources::Load<Mesh>("Models/Diamond.glb#Diamond"), mesh) << "the extension may be written";
    // The stored path has no extension, whichever way it was written, and both spellings lead to
    // one shared mesh.
    EXPECT_EQ(mesh->Path(), "Models/Diamond#Diamond");
    EXPECT_EQ(mesh->VertexCount(), 24);
    auto model = Resources::Load<Model>("Models/Diamond");
    ASSERT_NE(model, nullptr);
    // The model hands out the same object, so a mesh loaded by name and the model's instances do
    // not hold two copies.
    EXPECT_EQ(model->FindMesh("Diamond"), mesh);

    LogCapture log;
    Log::SetDefaultSinkMuted(true);
    // Four ways to miss: a mesh the model lacks, a model that does not exist, an empty part name,
    // and a type that has no parts. Each returns null and logs its own reason; for the missing
    // model the error names the model, not the mesh.
    EXPECT_EQ(Resources::Load<Mesh>("Models/Diamond#Ruby"), nullptr);
    EXPECT_EQ(Resources::Load<Mesh>("Models/Nope#Diamond"), nullptr);
    EXPECT_EQ(Resources::Load<Mesh>("Models/Diamond#"), nullptr);
    EXPECT_EQ(Resources::Load<Material>("Models/Diamond#Gem"), nullptr);
    Log::SetDefaultSinkMuted(false);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[content] resource part not found: Models/Diamond#Ruby (no mesh named "
                                                "'Ruby' in Models/Diamond)"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[content] resource not found: Models/Nope (no Model file)"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "no part name after '#'"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Material has no parts"));

    // Parts, built-ins and files all complete asynchronous loads.
    auto part = Resources::LoadAsync<Mesh>("Models/Diamond#Diamond");
    auto cube = Resources::LoadAsync<Mesh>("Primitives/Cube");
    // The requests are read only after a frame has run, since that is when they are completed.
    Step();
    EXPECT_EQ(part->AssetAs<Mesh>(), mesh);
    EXPECT_NE(cube->AssetAs<Mesh>(), nullptr);
}

TEST_F(MeshResourcesTest, MaterialFilesSetTypedValuesByName) {
    Write("Materials/Floor.mat.json", R"({
        "shader": "Test/Look", "renderQueue": 2450, "keywords": ["FOG", "GLOW"],
        "colors": {"_Color": "#FF8000"}, "floats": {"_Amount": 0.25}, "ints": {"_Steps": 3},
        "vectors": {"_Wind": [1, 2, 3, 4]},
        "textures": {"_MainTex": {"texture": null, "offset": [0.5, 0], "scale": [2, 2]}}})");
    auto m = Resources::Load<Material>("Materials/Floor");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Name(), "Floor");
    EXPECT_EQ(m->GetShader(), Shader::Find("Test/Look"));
    // The file's queue wins over the Geometry queue the shader was registered with.
    EXPECT_EQ(m->GetRenderQueue(), 2450);
    EXPECT_TRUE(m->IsKeywordEnabled("GLOW"));
    // Hex 80 is 128, so green is 128/255, slightly more than 0.5. The alpha is not written and
    // becomes 1.
    EXPECT_EQ(m->GetColor("_Color"), Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(m->GetFloat("_Amount"), 0.25f);
    EXPECT_EQ(m->GetInt("_Steps"), 3);
    EXPECT_EQ(m->GetVector("_Wind"), Vector4(1, 2, 3, 4));
    // The offset and scale are kept even though the texture itself is null.
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), Vector2(0.5f, 0.0f));
    EXPECT_EQ(m->GetTextureScale("_MainTex"), Vector2(2.0f));
    EXPECT_EQ(Resources::Load<Material>("Materials/Floor"), m) << "shared through the cache";

    // Bad values are skipped with the file and property named; the rest loads.
    Write("Materials/Odd.mat.json", R"({"shader": "Test/Look", "floats": {"_Amount": "lots", "_Color": 1, "_Extra": 2},
                                        "textures": {"_MainTex": "Sprites/Missing"}, "tint": 1})");
    LogCapture log;
    Log::SetDefaultSinkMuted(true);
    auto odd = Resources::Load<Material>("Materials/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_FLOAT_EQ(odd->GetFloat("_Amount"), 0.5f) << "the shader's default stays";
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[scene3d] bad material property: Materials/Odd.mat.json _Amount"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Materials/Odd.mat.json _Color (listed under floats"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Materials/Odd.mat.json _MainTex (resource not found"));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "material property not in its shader: Materials/Odd.mat.json _Extra"));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "unknown key ignored: Materials/Odd.mat.json (tint)"));
    // An undeclared property has no type to contradict, so its value is stored, unlike _Color,
    // whose declared type differs.
    EXPECT_FLOAT_EQ(odd->GetFloat("_Extra"), 2.0f) << "kept for a shader that reads it";

    // A material without a shader it can draw with does not load.
    Write("Materials/Lost.mat.json", R"({"shader": "Test/Nowhere"})");
    // Lost names a shader that is not registered, Blank names none. Both must return null, but
    // with different reasons in the log.
    Write("Materials/Blank.mat.json", R"({"colors": {}})");
    EXPECT_EQ(Resources::Load<Material>("Materials/Lost"), nullptr);
    EXPECT_EQ(Resources::Load<Material>("Materials/Blank"), nullptr);
    Log::SetDefaultSinkMuted(false);
    EXPECT_TRUE(log.Contains("cannot load material: Materials/Lost.mat.json (unknown shader 'Test/Nowhere')"));
    EXPECT_TRUE(log.Contains("cannot load material: Materials/Blank.mat.json (no shader name)"));
}

}  // namespace
}  // namespace engine
