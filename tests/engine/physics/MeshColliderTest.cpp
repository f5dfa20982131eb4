/*
 * Checks ray casts against triangle meshes, from building a CollisionMesh out of vertices and
 * indices to reading the hit. A mesh is created once, shared by pointer and assigned to a
 * collider, after which rays go through the physics world or straight to the collider. Expected
 * answers come from simple geometry or from a plain loop over every triangle. The mesh provider is
 * global state, so the test that installs one also removes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

// A strip of the tunnel wall: an arc of quads at `radius` around the z axis, from z0 to z1.
std::shared_ptr<const CollisionMesh> WallStrip(float radius, float fromDegrees, float toDegrees, int segments,
                                               float z0, float z1) {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    // One more column than segments, because the arc is open. Column i puts its z0 vertex at 2i
    // and its z1 vertex at 2i + 1.
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::radians(fromDegrees + (toDegrees - fromDegrees) * i / segments);
        v.emplace_back(std::cos(a) * radius, std::sin(a) * radius, z0);
        v.emplace_back(std::cos(a) * radius, std::sin(a) * radius, z1);
    }
    for (int i = 0; i < segments; ++i) {
        const std::uint32_t k = i * 2;
        // Two triangles per quad sharing the diagonal k + 1 to k + 2, so segment i owns triangles
        // 2i and 2i + 1. The triangle index check below relies on this numbering.
        idx.insert(idx.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
    }
    // The name is the one that error messages about a bad mesh would carry.
    return CollisionMesh::Create(std::move(v), std::move(idx), "wall strip");
}

class MeshColliderTest : public ::testing::Test {
protected:
    void SetUp() override { Physics::Reset(); }
    Engine engine;
};

// The floor check of a surface ride: rays from the player toward the wall find the tagged surface.
TEST_F(MeshColliderTest, RayFindsTaggedSurfaceAtItsDistanceAndMissesMaskedLayer) {
    GameObject* surface = GameObject::Create("surface");
    surface->SetTag("MergerSurface");
    surface->SetLayer(9);
    // The wall below the player (angles around 270 degrees), radius 3, segments of 12 degrees.
    surface->AddComponent<MeshCollider>()->sharedMesh = WallStrip(3.0f, 240.0f, 300.0f, 5, 0.0f, 10.0f);

    const Vector3 player(0.0f, -1.5f, 4.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(player, vec3::Down, hit, 2.0f));
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_TRUE(hit.collider->CompareTag("MergerSurface"));
    // Straight down at x = 0 the chord of the middle segment (264 to 276 degrees) lies at
    // 3 cos(6 degrees) below the axis.
    const float wall = 3.0f * std::cos(glm::radians(6.0f));
    // 3 cos(6 degrees) is 2.984, so the distance is about 1.484. Using the radius itself would
    // give 1.5, which the tolerance rejects.
    EXPECT_NEAR(hit.distance, wall - 1.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, -wall, 1e-4f);
    EXPECT_GE(hit.triangleIndex, 0);
    // The middle segment is number 2, which owns triangles 4 and 5. Either half of the quad is
    // accepted.
    EXPECT_TRUE(hit.triangleIndex == 4 || hit.triangleIndex == 5) << hit.triangleIndex;
    // The normal faces the player, whichever way the triangles wind.
    EXPECT_GT(glm::dot(hit.normal, vec3::Up), 0.99f);
    const Vector3& w = hit.barycentricCoordinate;
    // The three weights describe a point inside the triangle, so they add up to one.
    EXPECT_NEAR(w.x + w.y + w.z, 1.0f, 1e-5f);

    // The length of 1 ends before the wall at 1.484.
    EXPECT_FALSE(Physics::Raycast(player, vec3::Down, 1.0f)) << "the wall lies beyond a short ray";
    // Every layer bit is set except the surface's own.
    EXPECT_FALSE(Physics::Raycast(player, vec3::Down, 2.0f, ~(1u << 9))) << "layer 9 masked out";
    // This ray reaches y = 3.5, past the radius, but the strip covers only 240 to 300 degrees.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1.5f, 4), vec3::Up, 2.0f)) << "no wall above";
}

TEST_F(MeshColliderTest, TransformedMeshAnswersInWorldUnits) {
    // One triangle in the local xy plane, the collider scaled by 2 and turned to face +x.
    GameObject* go = GameObject::Create("tri");
    go->GetTransform().SetPosition({5, 0, 0});
    go->GetTransform().SetLocalScale({2, 2, 2});
    // A quarter turn about y carries local z onto world x, so the triangle stands in the plane x =
    // 5.
    go->GetTransform().SetEulerAngles({0, 90, 0});
    go->AddComponent<MeshCollider>()->sharedMesh =
        CollisionMesh::Create({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 1, 2});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), vec3::Right, hit));
    // In the collider's own scale the plane is only 2.5 away, so the distance has to be brought
    // back to world units.
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(hit.normal, vec3::Left), 1.0f, 1e-4f);
    EXPECT_EQ(hit.triangleIndex, 0);
    // Scale 2 makes the triangle reach 2 units up at its apex, 1.9 is still inside.
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 1.9f, 0), vec3::Right));
    // The local apex at y = 1 ends up at y = 2, so 2.1 passes over it.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 2.1f, 0), vec3::Right));
    // From behind the triangle is hit too, with the normal turned toward the ray.
    ASSERT_TRUE(Physics::Raycast(Vector3(9, 0, 0), vec3::Left, hit));
    // From x = 9 back to the plane at x = 5.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(hit.normal, vec3::Right), 1.0f, 1e-4f);
}

// The search tree must give exactly the answer of testing every triangle.
TEST_F(MeshColliderTest, TreeAgreesWithTestingEveryTriangle) {
    // A fixed seed repeats the same triangles and rays on every run of a build, so a failing ray
    // number can be looked into.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-10.0f, 10.0f);
    std::uniform_real_distribution<float> small(-1.0f, 1.0f);
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    for (int t = 0; t < 2000; ++t) {
        const Vector3 c(u(rng), u(rng), u(rng));
        for (int k = 0; k < 3; ++k) {
            // The index is taken before the vertex is added, so it names the vertex about to be
            // pushed. Triangles share no vertices, and triangle t is simply v[3t] to v[3t + 2], as
            // the brute force loop assumes.
            idx.push_back(static_cast<std::uint32_t>(v.size()));
            v.push_back(c + Vector3(small(rng), small(rng), small(rng)));
        }
    }
    // The vertices are not moved in, because the brute force loop still reads them.
    const auto mesh = CollisionMesh::Create(v, idx);
    ASSERT_NE(mesh, nullptr);
    // The transform stays at its default, so the raw vertices can be compared with the collider's
    // answers without conversion.
    GameObject* go = GameObject::Create("soup");
    auto* collider = go->AddComponent<MeshCollider>();
    collider->sharedMesh = mesh;

    // The Möller-Trumbore test on every triangle, keeping the nearest hit. A miss leaves tri at
    // -1.
    auto bruteForce = [&](const Vector3& o, const Vector3& d, float& best, int& tri) {
        best = 1e30f;
        tri = -1;
        for (int t = 0; t < 2000; ++t) {
            const Vector3 a = v[t * 3], b = v[t * 3 + 1], c = v[t * 3 + 2];
            const Vector3 e1 = b - a, e2 = c - a, p = glm::cross(d, e2);
            const double det = glm::dot(e1, p);
            // A determinant near zero means the ray runs parallel to the triangle. Taking the
            // absolute value lets both faces count, as they do for the collider.
            if (std::fabs(det) < 1e-12) continue;
            const Vector3 s = o - a, q = glm::cross(s, e1);
            const double bu = glm::dot(s, p) / det, bv = glm::dot(d, q) / det, bt = glm::dot(e2, q) / det;
            // bu and bv are the weights of b and c, so outside these bounds the point is off the
            // triangle. A negative bt lies behind the origin.
            if (bu < 0 || bv < 0 || bu + bv > 1 || bt < 0) continue;
            if (bt < best) {
                best = static_cast<float>(bt);
                tri = t;
            }
        }
    };
    int hits = 0;
    for (int r = 0; r < 500; ++r) {
        // Origins span twice the range of the triangle centres, so rays start both inside and
        // outside the soup.
        const Vector3 o(u(rng) * 2.0f, u(rng) * 2.0f, u(rng) * 2.0f);
        // The o term leans the ray back toward the middle by at most 1 per axis. The direction is
        // normalized so that bt is a true distance.
        const Vector3 d = glm::normalize(Vector3(u(rng), u(rng), u(rng)) - o * 0.05f);
        float best = 0.0f;
        int tri = -1;
        bruteForce(o, d, best, tri);
        RaycastHit hit;
        const bool found = collider->Raycast(o, d, Physics::Infinity, hit);
        // A disagreement on hit or miss ends the test, since the values after it would mean
        // nothing.
        ASSERT_EQ(found, tri >= 0) << "ray " << r;
        if (!found) continue;
        ++hits;
        EXPECT_NEAR(hit.distance, best, 1e-3f) << "ray " << r;
        EXPECT_EQ(hit.triangleIndex, tri) << "ray " << r;
    }
    // If nearly all rays missed, the comparison above would pass without proving much.
    EXPECT_GT(hits, 50) << "the rays should exercise the tree";
}

TEST_F(MeshColliderTest, BadTriangleListsAreRefusedWithTheirName) {
    struct Case {
        const char* what;
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> indices;
        const char* log;
    };
    // Each case breaks one rule. In the second, position 2 of the index list holds 3, while three
    // vertices allow only 0 to 2.
    const std::vector<Case> cases = {
        {"two indices", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1}, "not a multiple of 3"},
        {"index past the end", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3}, "index 2 is 3, only 3 vertices"},
        {"vertex not finite", {{0, 0, 0}, {1, NAN, 0}, {0, 1, 0}}, {0, 1, 2}, "vertex 1 is not finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::ExpectedErrors log;
        // Refusal means a null mesh plus an error that carries the given name and the reason.
        EXPECT_EQ(CollisionMesh::Create(c.vertices, c.indices, "rings/7"), nullptr);
        EXPECT_TRUE(log.Contains(LogChannel::Error, "[physics] bad collision mesh: rings/7"));
        EXPECT_TRUE(log.Contains(c.log));
    }
    // An empty mesh is valid and hit by nothing.
    GameObject::Create("empty")->AddComponent<MeshCollider>()->sharedMesh = CollisionMesh::Create({}, {});
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -1), vec3::Forward));
}

TEST_F(MeshColliderTest, CopiesShareTheMeshAndTheProviderFillsNewColliders) {
    auto mesh = WallStrip(3.0f, 240.0f, 300.0f, 6, 0.0f, 10.0f);
    GameObject* original = GameObject::Create("ring");
    original->AddComponent<MeshCollider>()->sharedMesh = mesh;
    GameObject* copy = Instantiate(*original);
    // Compares pointers, so a copy holding an equal but separate mesh would fail.
    EXPECT_EQ(copy->GetComponent<MeshCollider>()->sharedMesh, mesh);

    int asked = 0;
    // The provider is asked when a collider is added and may answer null. The lambda holds
    // references to locals of this test.
    MeshCollider::SetMeshProvider([&](GameObject& go) {
        ++asked;
        return go.Name() == "merged" ? mesh : nullptr;
    });
    GameObject* merged = GameObject::Create("merged");
    EXPECT_EQ(merged->AddComponent<MeshCollider>()->sharedMesh, mesh);
    EXPECT_EQ(Instantiate(*original)->GetComponent<MeshCollider>()->sharedMesh, mesh);
    EXPECT_EQ(asked, 1) << "a copy already has its mesh";
    // Must run before asked and mesh go out of scope, or a collider added later would call into
    // dead locals. The checks above use EXPECT, which carries on after a failure, so this line is
    // still reached.
    MeshCollider::SetMeshProvider(nullptr);
}

}  // namespace
}  // namespace engine
