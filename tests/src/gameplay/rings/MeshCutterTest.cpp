// The ring cutter: strokes, fallbacks, the pool of pieces and their flight.

#include <cmath>
#include <vector>

#include "engine/scene3d/Camera.h"
#include "src/gameplay/rings/ArcRing.h"
#include "tests/src/gameplay/rings/RingsFixture.h"

namespace gameplay::rings {
namespace {

using testing::MakeRow;

// The cutter is one shared instance, and the tests address its pieces by slot number. They rely on
// each test starting with the cursor at slot 0 and nothing in flight.
class MeshCutterTest : public testing::RingsFixture {
protected:
    MeshCutter& cutter() { return MeshCutter::Instance(); }
    // Takes the renderer, mesh filter and row from the ring itself, so a test only chooses the two
    // ends of the stroke.
    void Cut(RingObstacle* ring, engine::Vector3 from, engine::Vector3 to) {
        cutter().StartCut(&ring->GetGameObject(), ring->meshRenderer(), ring->meshFilter.Get(), from, to,
                          ring->RingData(), 1);
    }
    int Flying() const {
        int n = 0;
        // A bool adds 0 or 1, and the first half of the condition skips a slot whose piece is
        // gone.
        for (const auto& s : MeshCutter::Instance().Slices()) n += s && s->inUse;
        return n;
    }
};

TEST_F(MeshCutterTest, TrianglesAreQuadsOverVertexPairs) {
    EXPECT_TRUE(MeshCutter::GetTrangles(-1).empty());
    EXPECT_TRUE(MeshCutter::GetTrangles(0).empty());
    // Vertices come in pairs, and quad i starts at v = 2i with the triangles v, v+3, v+1 and v,
    // v+2, v+3. For i = 1 that is 2, 5, 3 and 2, 4, 5. The argument counts quads, so 2 quads need
    // 6 vertices.
    EXPECT_EQ(MeshCutter::GetTrangles(2), (std::vector<std::uint32_t>{0, 3, 1, 0, 2, 3, 2, 5, 3, 2, 4, 5}));
}

TEST_F(MeshCutterTest, AFullRingFliesAsTwoPiecesUntilTheirIdleEnd) {
    ArcRing* ring = MakeRing<ArcRing>(MakeRow({1, 270, 360, 360}));
    Cut(ring, {-1, 0, 0}, {1, 0, 0});
    const auto& slices = cutter().Slices();
    RingSlice* front = slices[0].Get();
    RingSlice* back = slices[1].Get();
    ASSERT_TRUE(front->inUse && back->inUse);
    EXPECT_EQ(front->side, 1);
    EXPECT_EQ(back->side, -1);
    const auto frontMesh = front->meshFilter->GetSharedMesh();
    const auto backMesh = back->meshFilter->GetSharedMesh();
    ASSERT_TRUE(frontMesh && backMesh);
    // 242 vertices are 121 pairs, which bound 120 quads of 3 degrees around the full circle.
    EXPECT_EQ(frontMesh->VertexCount() + backMesh->VertexCount(), 242) << "every ring vertex lands on one side";
    EXPECT_GE(frontMesh->VertexCount(), 12);
    EXPECT_GE(backMesh->VertexCount(), 12);
    // Each side must be one unbroken strip: V / 2 pairs have one quad fewer, at 6 indices each.
    // With 12 vertices that is 5 quads and 30 indices.
    EXPECT_EQ(frontMesh->Indices().size(), static_cast<std::size_t>(6 * (frontMesh->VertexCount() / 2 - 1)));
    EXPECT_EQ(front->meshRenderer->GetSharedMaterial(), nullptr) << "no cut material was set";
    // A full ring's fly angle stays within 10 degrees of MidAngle - 270 - z.
    const engine::Vector3 dir = cutter().FlyDirection();
    EXPECT_NEAR(glm::length(dir), 1.0f, 1e-4f);

    const engine::Vector3 start = front->GetTransform().Position();
    int frames = 0;
    // The limit of 200 frames ends the loop even if the piece never goes idle.
    while (front->inUse && frames < 200) {
        world->Step(1, 1.0f / 60.0f);
        ++frames;
    }
    EXPECT_NEAR(frames, 48, 1) << "0.8 s at 60 frames a second (summed frame times may fall just short)";
    EXPECT_FALSE(front->meshRenderer->Enabled());
    EXPECT_EQ(front->meshFilter->GetSharedMesh(), nullptr) << "an idle piece shows no mesh";
    const float travelled60 = glm::length(front->GetTransform().Position() - start);
    // The speed is a distance per frame and not per second, so the path depends on how many frames
    // fit into the lifetime.
    EXPECT_NEAR(travelled60, static_cast<float>(frames) * front->speed, 1e-3f) << "one step every frame, the last included";

    Cut(ring, {-1, 0, 0}, {1, 0, 0});
    // The first cut took slots 0 and 1, so the second one launches from slot 2 although the
    // earlier pieces are idle again.
    RingSlice* again = cutter().Slices()[2].Get();
    const engine::Vector3 start30 = again->GetTransform().Position();
    int frames30 = 0;
    while (again->inUse) {
        world->Step(1, 1.0f / 30.0f);
        ++frames30;
    }
    // 0.8 s * 30 = 24 frames, half as many steps of the same length.
    EXPECT_NEAR(frames30, 24, 1);
    EXPECT_NEAR(glm::length(again->GetTransform().Position() - start30), static_cast<float>(frames30) * again->speed,
                1e-3f)
        << "about half as far at 30 frames a second";
}

TEST_F(MeshCutterTest, APartialRingStrokeThatMissesIsRedoneOnceAlongTheFallback) {
    ArcRing* ring = MakeRing<ArcRing>(MakeRow({1, 270, 90, 40}));
    // Both ends of the arc lie below this stroke, and the fallback misses too with the anchor at
    // the origin: nothing flies.
    Cut(ring, {-1, 0.5f, 0}, {1, 0.5f, 0});
    EXPECT_EQ(Flying(), 0);

    // With the anchor turned upright beside the axis, the fallback stroke crosses the arc.
    binding->CorrectTs()->SetLocalEulerAngles({0, 0, 90});
    binding->CorrectTs()->SetLocalPosition({0.38f, 0, 0});
    // The stroke is the same as the one that missed. Only the anchor has moved, so the two pieces
    // must come from the fallback line.
    Cut(ring, {-1, 0.5f, 0}, {1, 0.5f, 0});
    EXPECT_EQ(Flying(), 2);
    const int total = cutter().Slices()[0]->meshFilter->GetSharedMesh()->VertexCount() +
                      cutter().Slices()[1]->meshFilter->GetSharedMesh()->VertexCount();
    // 90 degrees at 3 each are 30 quads, so 31 pairs and 62 vertices. The retry must share out the
    // whole arc once, with nothing left from the failed attempt.
    EXPECT_EQ(total, 62);
    // A partial ring's fly angle varies within 50 degrees of MidAngle - 270 - z.
    const engine::Vector3 dir = cutter().FlyDirection();
    // The angle is compared with 0 because MidAngle is 270 here and the ring is not turned.
    EXPECT_LE(std::fabs(std::atan2(dir.y, dir.x) * 180.0f / 3.14159265f), 50.0f + 1e-3f);

    // A stroke across the arc splits it at once.
    Cut(ring, {0, -2, 0}, {0, 2, 0});
    // Two successful cuts took two slots each. The stroke that launched nothing left the cursor
    // where it was.
    EXPECT_EQ(cutter().NextSlice(), 4);
}

TEST_F(MeshCutterTest, ThePoolCyclesByPairsAndTheSixthCutReusesTheOldest) {
    ArcRing* ring = MakeRing<ArcRing>(MakeRow({1, 0, 360, 360}));
    for (int i = 0; i < 5; ++i) Cut(ring, {-1, 0, 0}, {1, 0, 0});
    // Five cuts of two pieces use all ten slots, and the cursor wraps to 0.
    EXPECT_EQ(cutter().NextSlice(), 0);
    EXPECT_EQ(Flying(), 10);
    // Ten frames are about 0.17 s, well inside the 0.8 s lifetime, so the next cut finds each slot
    // still in flight.
    world->Step(10);
    const float before = cutter().Slices()[0]->lifeTimer;
    EXPECT_GT(before, 0.1f);
    Cut(ring, {-1, 0, 0}, {1, 0, 0});
    EXPECT_EQ(cutter().Slices()[0]->lifeTimer, 0.0f) << "relaunched";
    EXPECT_EQ(cutter().NextSlice(), 2);
    // Slots 0 and 1 are taken over in mid-flight, which is why the number stays at ten and does
    // not reach twelve.
    EXPECT_EQ(Flying(), 10);
}

TEST_F(MeshCutterTest, PiecesOutliveTheLevelCameraOnceHandedBack) {
    engine::GameObject* root = cutter().SliceRoot();
    MeshCutter::Instance().Init();
    EXPECT_EQ(cutter().SliceRoot(), root) << "a second Init keeps the first set";

    engine::GameObject* camera = engine::GameObject::Create("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 0, -5});
    cutter().SetParent(&camera->GetTransform());
    EXPECT_EQ(root->GetTransform().Parent(), &camera->GetTransform());
    cutter().SetParent(nullptr);
    EXPECT_EQ(root->GetTransform().Parent(), &camera->GetTransform()) << "no parent: nothing changes";

    // Must come before the camera is destroyed: destroying an object takes its children along, and
    // the pieces would go with it.
    cutter().ResetParent();
    engine::Destroy(camera);
    // Gives the destruction time to take effect before the root is looked at again.
    world->Step(2);
    ASSERT_NE(cutter().SliceRoot(), nullptr);
    EXPECT_EQ(root->GetTransform().Parent(), &cutter().SliceHome()->GetTransform());

    // The next level's cut still shows its pieces.
    ArcRing* ring = MakeRing<ArcRing>(MakeRow({1, 0, 360, 360}));
    Cut(ring, {-1, 0, 0}, {1, 0, 0});
    EXPECT_EQ(Flying(), 2);
    EXPECT_TRUE(cutter().Slices()[0]->meshRenderer->Enabled());
}

// Reserved for a full ring, the pieces keep their storage through cuts of every split, a whole
// side included: cutting during play allocates nothing.
TEST_F(MeshCutterTest, AReservedPoolCutsWithoutGrowingAPiecesStorage) {
    ArcRing* ring = MakeRing<ArcRing>(MakeRow({1, 0, 360, 360}));
    // A piece in flight keeps its mesh: it is not refilled under it.
    Cut(ring, {-1, 0, 0}, {1, 0, 0});
    const auto flying = cutter().Slices()[0]->Mesh();
    const int flyingVertices = flying->VertexCount();
    // Slots 0 and 1 are in flight and are passed over by this call; their vertex count must not
    // change.
    cutter().Reserve(static_cast<std::size_t>(ring->meshFilter->GetSharedMesh()->VertexCount()));
    EXPECT_EQ(cutter().ReservedVertices(), 242u);
    EXPECT_EQ(flying->VertexCount(), flyingVertices);
    // One second is longer than the 0.8 s flight, so the pieces are idle and the second Reserve
    // can reach those it passed over.
    world->Step(60);
    ASSERT_EQ(Flying(), 0);
    cutter().Reserve(242);
    struct Storage {
        const void* vertices;
        const void* uv;
        const void* normals;
        const void* indices;
    };
    // Compares buffer addresses: a vector that grows past its capacity moves its data, so an
    // unchanged address after many refills means that it did not grow.
    const auto storageOf = [](const engine::Mesh& mesh) {
        return Storage{mesh.Vertices().data(), mesh.Uv().data(), mesh.Normals().data(), mesh.Indices().data()};
    };
    std::vector<Storage> before;
    // Taken only after the second Reserve, as that call may itself move the buffers of the two
    // pieces skipped before.
    for (const auto& slice : cutter().Slices()) before.push_back(storageOf(*slice->Mesh()));
    // Strokes at many angles (even splits and lopsided ones), and the fallback's.
    for (int i = 0; i < 20; ++i) {
        const float a = static_cast<float>(i) * 0.61f;
        // The stroke passes through (-0.9, 0) and turns by 0.61 radians, about 35 degrees, each
        // round. Being off the centre, it splits the ring unevenly at most angles.
        Cut(ring, {std::cos(a) - 0.9f, std::sin(a), 0}, {-std::cos(a) - 0.9f, -std::sin(a), 0});
        Cut(ring, {-1, 0.5f, 0}, {1, 0.5f, 0});
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Mesh& mesh = *cutter().Slices()[i]->Mesh();
        // An address that stayed the same proves little for an empty mesh, so each slot must hold
        // a piece.
        EXPECT_GT(mesh.VertexCount(), 0);
        const Storage now = storageOf(mesh);
        EXPECT_EQ(now.vertices, before[i].vertices);
        EXPECT_EQ(now.uv, before[i].uv);
        EXPECT_EQ(now.normals, before[i].normals);
        EXPECT_EQ(now.indices, before[i].indices);
    }
}

TEST_F(MeshCutterTest, CutsWithoutARowOrMeshLaunchNothing) {
    ArcRing* ring = MakeRing<ArcRing>(MakeRow({1, 0, 360, 360}));
    cutter().StartCut(&ring->GetGameObject(), ring->meshRenderer(), ring->meshFilter.Get(), {-1, 0, 0}, {1, 0, 0},
                      nullptr, 1);
    cutter().StartCut(&ring->GetGameObject(), ring->meshRenderer(), nullptr, {-1, 0, 0}, {1, 0, 0}, ring->RingData(),
                      1);
    EXPECT_EQ(Flying(), 0);
    // The cursor is checked too, since a refused cut must not use up slots.
    EXPECT_EQ(cutter().NextSlice(), 0);
}

}  // namespace
}  // namespace gameplay::rings
