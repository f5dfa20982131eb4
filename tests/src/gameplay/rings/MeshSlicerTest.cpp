// The plane slicer: split, sort and cap over 2T + 1 frames.

#include <cmath>
#include <vector>

#include "engine/scene3d/Renderer.h"
#include "src/gameplay/rings/MeshSlicer.h"
#include "tests/src/gameplay/rings/RingsFixture.h"

namespace gameplay::rings {
namespace {

// The slicer works as a task spread over frames, so the tests start it, step the world and only
// then read the pieces.
class MeshSlicerTest : public testing::RingsFixture {
protected:
    // A unit cube about the origin: 8 corners, 12 outward triangles, normals and texture coordinates.
    engine::GameObject* MakeBox(engine::Transform* parent) {
        engine::GameObject* box = engine::GameObject::Create("Box", parent);
        auto mesh = engine::Mesh::Create("box");
        std::vector<engine::Vector3> v;
        // The three low bits of i choose the signs of x, y and z. Corner 5, binary 101, is (0.5,
        // -0.5, 0.5).
        for (int i = 0; i < 8; ++i) v.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
        mesh->SetVertices(v);
        std::vector<engine::Vector2> uv;
        for (const auto& p : v) uv.push_back({p.x + 0.5f, p.y + 0.5f});
        mesh->SetUv(uv);
        mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                            2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
        mesh->RecalculateNormals();
        box->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        box->AddComponent<engine::MeshRenderer>()->SetMaterial(gamer->colors[0]);
        return box;
    }
    static float TriangleArea(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c) {
        return 0.5f * glm::length(glm::cross(b - a, c - a));
    }
};

TEST_F(MeshSlicerTest, ASlantedPlaneCutsABoxIntoTwoCappedPieces) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // Moves the box to x 4.5 to 5.5 in the world. The plane still cuts it, because the plane is
    // measured in the box's own space; read in world space it would miss.
    parent->GetTransform().SetPosition({5, 0, 0});
    engine::GameObject* box = MakeBox(&parent->GetTransform());
    MeshSlicer* slicer = engine::GameObject::Create("Slicer")->AddComponent<MeshSlicer>();
    SlicePlane plane;
    plane.normal = glm::normalize(engine::Vector3(1.0f, 0.3f, 0.2f));
    // A point's signed distance is its dot product with the normal plus this value, so the plane
    // lies 0.05 along the normal from the box's centre. It meets the x edges between about -0.2
    // and 0.3, away from any corner.
    plane.distance = -0.05f;
    slicer->StartTask(slicer->CutMesh(box, plane));
    int steps = 0;
    // Waits for the first piece instead of a fixed number of frames, as the run time depends on
    // how many triangles the split makes.
    while (!slicer->pieces[0] && steps < 500) {
        world->Step(1);
        ++steps;
    }
    ASSERT_TRUE(slicer->pieces[0]);
    const int t = static_cast<int>(slicer->sliceTriangles.size() / 3);
    EXPECT_GT(t, 12) << "crossed triangles were split";
    // The first run happens inside StartTask, before any step. If the split left 28 triangles, the
    // task would take 57 runs, which are 56 steps here.
    EXPECT_EQ(steps + 1, 2 * t + 1) << "one run at the start, then one a frame";

    const auto front = box->GetComponent<engine::MeshFilter>()->GetMesh();
    engine::GameObject* backObj = slicer->pieces[1].Get();
    ASSERT_NE(backObj, nullptr);
    const auto back = backObj->GetComponent<engine::MeshFilter>()->GetMesh();
    EXPECT_EQ(front->VertexCount(), back->VertexCount()) << "both carry the whole vertex list";
    // The points added on the cut need texture coordinates too, or the two lists would no longer
    // match in length.
    EXPECT_EQ(front->Uv().size(), front->Vertices().size());

    // Every front triangle touches the front side; the cap (triangles on the plane) closes the
    // cross-section, whose area is 1 / cos of the tilt for a plane crossing the four x edges.
    float frontCap = 0.0f, backCap = 0.0f;
    auto capArea = [&](const engine::Mesh& m) {
        float area = 0.0f;
        const auto& idx = m.Indices();
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            const engine::Vector3 a = m.Vertices()[idx[i]], b = m.Vertices()[idx[i + 1]], c = m.Vertices()[idx[i + 2]];
            // No face of the box is parallel to the tilted plane, so a triangle with all three
            // corners on it can only belong to the cap.
            const bool onPlane = std::fabs(plane.GetDistanceToPoint(a)) < 1e-4f &&
                                 std::fabs(plane.GetDistanceToPoint(b)) < 1e-4f &&
                                 std::fabs(plane.GetDistanceToPoint(c)) < 1e-4f;
            if (onPlane) area += TriangleArea(a, b, c);
        }
        return area;
    };
    frontCap = capArea(*front);
    backCap = capArea(*back);
    // Seen along x the section is the unit square, and the tilt stretches it by 1 / normal.x =
    // sqrt(1.13), about 1.063.
    const float crossSection = 1.0f / plane.normal.x;
    EXPECT_NEAR(frontCap, crossSection, 1e-3f);
    EXPECT_NEAR(backCap, crossSection, 1e-3f);

    // The back piece stands where the box stood, under the same parent; they end one unit apart
    // along the normal each.
    EXPECT_EQ(backObj->GetTransform().Parent(), &parent->GetTransform());
    // The box itself becomes the front piece and only the back one is a new object. They move one
    // unit each in opposite directions, hence twice the normal.
    const engine::Vector3 gap = box->GetTransform().Position() - backObj->GetTransform().Position();
    EXPECT_NEAR(glm::length(gap - 2.0f * plane.normal), 0.0f, 1e-4f);
}

TEST_F(MeshSlicerTest, APlaneThatMissesLeavesTheMeshWhole) {
    engine::GameObject* box = MakeBox(nullptr);
    MeshSlicer* slicer = engine::GameObject::Create("Slicer")->AddComponent<MeshSlicer>();
    SlicePlane plane;
    plane.normal = {1, 0, 0};
    // Puts the plane at x = 2, while the box ends at 0.5.
    plane.distance = -2.0f;
    engine::LogCapture log;
    slicer->StartTask(slicer->CutMesh(box, plane));
    // With all 12 triangles left whole the task takes 2 * 12 + 1 = 25 runs, so 30 frames see it
    // through to the end.
    world->Step(30);
    EXPECT_FALSE(slicer->pieces[0]);
    EXPECT_EQ(box->GetComponent<engine::MeshFilter>()->GetMesh()->VertexCount(), 8);
    EXPECT_EQ(box->GetComponent<engine::MeshFilter>()->GetMesh()->Indices().size(), 36u);
    EXPECT_EQ(box->GetTransform().Position(), engine::Vector3(0.0f));
    // The message shows that the task reached its end and gave up there, and was not merely still
    // running.
    EXPECT_TRUE(log.Contains("plane slicer: the plane crosses fewer than two edges"));
}

TEST_F(MeshSlicerTest, OneTriangleSeparatedAtOneCornerBecomesThree) {
    engine::GameObject* tri = engine::GameObject::Create("Tri");
    auto mesh = engine::Mesh::Create("tri");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    tri->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
    tri->AddComponent<engine::MeshRenderer>();
    MeshSlicer* slicer = engine::GameObject::Create("Slicer")->AddComponent<MeshSlicer>();
    SlicePlane plane;
    plane.normal = {1, 0, 0};
    // Puts the plane at x = 0.5, which parts the corner (1, 0, 0) from the other two. The crossing
    // points are (0.5, 0, 0) and (0.5, 0.5, 0).
    plane.distance = -0.5f;
    slicer->StartTask(slicer->CutMesh(tri, plane));
    // Three triangles need 2 * 3 + 1 = 7 runs, so 10 frames are enough.
    world->Step(10);
    EXPECT_EQ(slicer->sliceVertices.size(), 5u) << "two crossing points";
    EXPECT_EQ(slicer->sliceTriangles.size(), 9u);
    // Two crossing points enclose no area to cap, but they are enough for the pieces to be made.
    ASSERT_TRUE(slicer->pieces[0]);
}

}  // namespace
}  // namespace gameplay::rings
