/*
 * Checks mesh data and the helpers around it: combining, validation of arrays, refilling storage,
 * submesh ranges, texture packing and bounds. Vertices come first in a mesh, because the other
 * arrays are checked against the vertex count when they are set and again when the count changes.
 * A refused array leaves the mesh as it was and logs an error, which the tests count. Most mesh
 * tests start from the same small cube, which has UVs but no normals.
 */
#include <gtest/gtest.h>

#include "engine/content/Texture.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Mesh.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

// A unit cube centred on the origin: 8 vertices, 12 triangles.
std::shared_ptr<Mesh> Cube() {
    auto m = Mesh::Create("Cube");
    std::vector<Vector3> v;
    // The bits of i choose the side on each axis: bit 0 for x, bit 1 for y, bit 2 for z. Vertex 5
    // (binary 101) is (0.5, -0.5, 0.5), and vertices 0 to 3 are the face at z = -0.5, which later
    // tests use.
    for (int i = 0; i < 8; ++i) v.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    m->SetVertices(v);
    m->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6,
                     1, 3, 5, 3, 7, 5});
    m->SetUv(std::vector<Vector2>(8, Vector2(0.5f)));
    return m;
}

TEST(MeshTest, CombineWithTransformsGivesBoundsAndCounts) {
    auto a = Cube(), b = Cube();
    // The first cube moves to x 2.5..3.5. The second is scaled before it is moved, so it spans
    // -1..1 in x and z and -3..-1 in y. Together they give the bounds checked below.
    std::vector<CombineInstance> parts{
        {a, -1, glm::translate(Matrix4x4(1.0f), Vector3(3, 0, 0))},
        {b, -1, glm::scale(glm::translate(Matrix4x4(1.0f), Vector3(0, -2, 0)), Vector3(2.0f))},
    };
    auto merged = Mesh::Create();
    merged->CombineMeshes(parts, true, true);
    EXPECT_EQ(merged->VertexCount(), 16);
    EXPECT_EQ(merged->SubMeshCount(), 1);
    // Two cubes of 12 triangles with 3 indices each.
    EXPECT_EQ(merged->GetTriangles(0).size(), 72u);
    // The second half indexes the second cube's vertices.
    EXPECT_EQ(merged->Indices()[36], 8u);
    const Bounds& bounds = merged->GetBounds();
    EXPECT_EQ(bounds.Min(), Vector3(-1.0f, -3.0f, -1.0f));
    EXPECT_EQ(bounds.Max(), Vector3(3.5f, 0.5f, 1.0f));

    auto split = Mesh::Create();
    // Without merging, each part keeps a submesh of its own. Without transforms, both cubes stay
    // at the origin on top of each other, so the total size is still 1.
    split->CombineMeshes(parts, false, false);
    EXPECT_EQ(split->SubMeshCount(), 2);
    EXPECT_EQ(split->GetBounds().Size(), Vector3(1.0f));
    // The sources are untouched.
    EXPECT_EQ(a->VertexCount(), 8);
    EXPECT_EQ(a->GetBounds().center, Vector3(0.0f));
}

TEST(MeshTest, CombiningSkinnedMeshesKeepsEachMeshOnItsOwnBones) {
    auto skinned = [](float x) {
        auto m = Mesh::Create();
        m->SetVertices({{x, 0, 0}, {x, 1, 0}, {x, 2, 0}});
        m->SetTriangles({0, 1, 2});
        BoneWeight w0, w1;
        w0.weight0 = 1.0f;
        w1.boneIndex0 = 1;
        w1.weight0 = 1.0f;
        m->SetBoneWeights({w0, w1, w1});
        // Two bones per mesh, so the second mesh's bone indices have to move up by two when the
        // bind poses are joined.
        m->SetBindposes({Matrix4x4(1.0f), glm::translate(Matrix4x4(1.0f), Vector3(0, -1, 0))});
        return m;
    };
    auto merged = Mesh::Create();
    merged->CombineMeshes({{skinned(0), -1, Matrix4x4(1.0f)}, {skinned(5), -1, Matrix4x4(1.0f)}}, true, false);
    ASSERT_EQ(merged->BoneWeights().size(), 6u);
    ASSERT_EQ(merged->Bindposes().size(), 4u);
    EXPECT_EQ(merged->BoneWeights()[0].boneIndex0, 0);
    EXPECT_EQ(merged->BoneWeights()[1].boneIndex0, 1);
    // Vertices 3 and 4 come from the second mesh: its bones 0 and 1 are now 2 and 3. Unshifted,
    // they would follow the first mesh's bones.
    EXPECT_EQ(merged->BoneWeights()[3].boneIndex0, 2);
    EXPECT_EQ(merged->BoneWeights()[4].boneIndex0, 3);
}

TEST(MeshTest, BadArraysAreRefusedWithALogLine) {
    test_support::ExpectedErrors log;
    auto m = Cube();
    // Three normals for eight vertices. The cube had none before, so a refusal leaves the array
    // empty.
    m->SetNormals(std::vector<Vector3>(3));
    EXPECT_TRUE(m->Normals().empty());
    m->SetTriangles({0, 1, 99});
    // Index 99 is out of range for eight vertices, and the old 36 indices survive the refusal.
    EXPECT_EQ(m->Indices().size(), 36u);
    // Shrinking the vertices below what the indices use drops the indices, never leaves them dangling.
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(m->Indices().empty());
    EXPECT_TRUE(m->Uv().empty());
    // The normals, the triangles and the dropped indices. UVs that no longer fit the new count go
    // without an error.
    EXPECT_EQ(log.Count(LogChannel::Error), 3);
    EXPECT_TRUE(log.Contains("[scene3d] mesh"));
}

// Refills copy into the storage the mesh has: the same or fewer entries keep it, more grow it;
// a span of the mesh's own arrays works, and the checks are those of the owning setters.
TEST(MeshTest, SpanRefillsReuseTheMeshStorage) {
    LogCapture log;
    Log::SetDefaultSinkMuted(true);
    auto m = Cube();
    // Raw addresses are kept only to compare them later; a changed address means the mesh
    // allocated again.
    const Vector3* storage = m->Vertices().data();
    const std::uint32_t* indexStorage = m->Indices().data();
    std::vector<Vector3> moved(m->Vertices());
    for (Vector3& v : moved) v += Vector3(10, 0, 0);
    // Uses only vertices 0 to 3, so these indices stay valid when the mesh shrinks to four
    // vertices.
    const std::vector<std::uint32_t> firstTriangles{0, 1, 2, 2, 1, 3};
    m->SetVertices(moved);
    m->SetTriangles(std::span<const std::uint32_t>(firstTriangles));
    EXPECT_EQ(m->Vertices().data(), storage);
    EXPECT_EQ(m->Indices().data(), indexStorage);
    EXPECT_EQ(m->Vertices()[7], Vector3(10.5f, 0.5f, 0.5f));
    EXPECT_EQ(m->GetBounds().center, Vector3(10, 0, 0));
    EXPECT_EQ(m->Uv().size(), 8u);  // same count: the other arrays stay

    // Fewer vertices from the mesh's own front half: same storage, arrays of the old length go.
    m->SetVertices(std::span<const Vector3>(m->Vertices()).subspan(0, 4));
    EXPECT_EQ(m->Vertices().data(), storage);
    EXPECT_EQ(m->VertexCount(), 4);
    EXPECT_TRUE(m->Uv().empty());
    EXPECT_EQ(m->Indices().size(), 6u);  // they use vertices 0..3 only
    // The back half of itself moves to the front.
    m->SetVertices(std::span<const Vector3>(m->Vertices()).subspan(2, 2));
    // These are the cube's vertices 2 and 3, shifted by 10 in x. With two vertices left, indices 2
    // and 3 are out of range and the whole list is dropped.
    EXPECT_EQ(m->Vertices(), (std::vector<Vector3>{{9.5f, 0.5f, -0.5f}, {10.5f, 0.5f, -0.5f}}));
    EXPECT_TRUE(m->Indices().empty());

    // Wrong lengths and bad indices are refused as by the owning forms.
    const std::vector<Vector2> badUv(3);
    const std::vector<std::uint32_t> badTriangles{0, 1, 5};
    m->SetUv(badUv);
    m->SetTriangles(std::span<const std::uint32_t>(badTriangles));
    EXPECT_TRUE(m->Uv().empty());
    EXPECT_TRUE(m->Indices().empty());
    EXPECT_EQ(log.Count(LogChannel::Error), 3);  // the dropped indices, the uv, the triangles
    Log::SetDefaultSinkMuted(false);
}

TEST(MeshTest, RecalculateNormalsFacesAwayFromWinding) {
    auto m = Mesh::Create();
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m->SetTriangles({0, 1, 2});
    m->RecalculateNormals();
    ASSERT_EQ(m->Normals().size(), 3u);
    // cross(up, right) points along -Z.
    EXPECT_EQ(m->Normals()[0], Vector3(0, 0, -1));
}

TEST(MeshTest, SubMeshEditsMoveLaterRanges) {
    auto m = Cube();
    m->SetSubMeshCount(2);
    // The second submesh is filled first, so that changing the first one afterwards has to move
    // it.
    ASSERT_TRUE(m->SetTriangles({0, 1, 2}, 1));
    ASSERT_TRUE(m->SetTriangles({3, 4, 5, 5, 6, 7}, 0));
    // The first submesh now holds six indices, so the second starts at 6. Its own three indices
    // must come through the move unchanged.
    EXPECT_EQ(m->GetSubMesh(1).indexStart, 6);
    EXPECT_EQ(m->GetTriangles(1), (std::vector<std::uint32_t>{0, 1, 2}));
    // A submesh that does not exist gives an empty list.
    EXPECT_TRUE(m->GetTriangles(5).empty());
}

TEST(MeshTest, PackedTexturesLandInTheirRectangles) {
    auto red = Texture::Create(64, 32);
    auto blue = Texture::Create(32, 32);
    red->SetPixels(std::vector<Color32>(64 * 32, Color32{255, 0, 0, 255}));
    blue->SetPixels(std::vector<Color32>(32 * 32, Color32{0, 0, 255, 255}));
    auto atlas = Texture::Create(64, 64);
    // The result has one rectangle per input in the same order; a null texture keeps its place
    // with an empty rectangle, so callers can index both lists alike.
    const std::vector<Rect> rects = PackTextures(*atlas, {red, nullptr, blue}, 0, 256);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[1], Rect());
    EXPECT_FALSE(rects[0].Overlaps(rects[2]));
    for (int i : {0, 2}) {
        EXPECT_GE(rects[static_cast<std::size_t>(i)].x, 0.0f);
        EXPECT_LE(rects[static_cast<std::size_t>(i)].XMax(), 1.0f);
        EXPECT_LE(rects[static_cast<std::size_t>(i)].YMax(), 1.0f);
    }
    // The centre of each rectangle shows its own texture.
    auto sample = [&](const Rect& r) {
        // Rectangles are fractions of the atlas, so the centre is scaled by the atlas size. The
        // size is read after packing because packing may resize the atlas.
        const Vector2 c = r.Center();
        return atlas->GetPixel(static_cast<int>(c.x * atlas->Width()), static_cast<int>(c.y * atlas->Height()));
    };
    EXPECT_EQ(sample(rects[0]), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(sample(rects[2]), (Color32{0, 0, 255, 255}));
}

TEST(MeshTest, PackerScalesDownWhenTheAtlasCannotGrow) {
    auto big = Texture::Create(200, 200);
    auto atlas = Texture::Create(16, 16);
    // Two 200-pixel squares cannot fit into 128 by 128, so they have to shrink. The same texture
    // given twice still gets two separate rectangles.
    const std::vector<Rect> rects = PackTextures(*atlas, {big, big}, 2, 128);
    EXPECT_EQ(atlas->Width(), 128);
    EXPECT_EQ(atlas->Height(), 128);
    EXPECT_FALSE(rects[0].Overlaps(rects[1]));
    EXPECT_GT(rects[0].width, 0.0f);
}

TEST(BoundsTest, TransformedBoxHoldsTheRotatedCorners) {
    const Bounds unit(Vector3(0.0f), Vector3(2.0f));
    const Bounds turned = unit.Transformed(glm::mat4_cast(QuaternionEuler(0, 45, 0)));
    // The second constructor argument is the full size, so the half extent is 1. Turned by 45
    // degrees about y, a corner reaches the square root of 2 along x, while the height stays the
    // same.
    EXPECT_NEAR(turned.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(turned.extents.y, 1.0f, 1e-5f);
    Bounds b(Vector3(0.0f), Vector3(0.0f));
    // A box of zero size at the origin grows to span (0, 0, 0) to (1, 2, 3). The box tested last
    // begins at 4.5 on each axis, so the two cannot touch.
    b.Encapsulate(Vector3(1, 2, 3));
    EXPECT_EQ(b.Max(), Vector3(1, 2, 3));
    EXPECT_TRUE(b.Contains(Vector3(0.5f, 1, 1)));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(5.0f), Vector3(1.0f))));
}

}  // namespace
}  // namespace engine
