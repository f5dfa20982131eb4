/*
 * Checks ray casts against box, sphere and capsule colliders, and which colliders a query is
 * allowed to see. Each test places simple shapes along a ray and compares the hit with a distance
 * worked out from their sizes. The shape test is driven by a table whose entries build one object
 * at a time, cast and destroy it again. The trigger setting is global to the physics queries, so
 * within a test the order of changes and casts matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/support/ExpectedErrors.h"

namespace engine {
namespace {

class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override { Physics::Reset(); }
    Engine engine;
};

// The position is the box's centre, so a face lies half the size away from it. A unit box at z = 5
// starts at z = 4.5.
BoxCollider* MakeBox(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1.0f)) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

// The normal path: a ray finds the nearest collider in its way and says where it hit.
TEST_F(RaycastTest, RaycastFindsTheNearestCollider) {
    // Its front face at 4.5 hides the far box, whose own face is at 9.5.
    BoxCollider* near = MakeBox("near", {0, 0, 5});
    MakeBox("far", {0, 0, 10});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), vec3::Forward, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_NEAR(glm::distance(hit.point, Vector3(0, 0, 4.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(hit.normal, vec3::Back), 0.0f, 1e-5f);
    // Only mesh hits carry a triangle number; for a plain shape it is -1.
    EXPECT_EQ(hit.triangleIndex, -1);

    // The ray ends at 4, half a unit short of the near box.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), vec3::Forward, 4.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), vec3::Back));
}

// For a case that should miss, distance and normal are not looked at. The normal may have any
// length, since it is normalized before the comparison.
struct ShapeCase {
    const char* name;
    // Runs inside the loop, not when the table is made, so the cases never stand in the world
    // together.
    std::function<GameObject*()> build;
    Vector3 origin;
    Vector3 direction;
    bool hits;
    float distance;
    Vector3 normal;
};

// Each case builds one collider under a transform that stresses its size rules.
TEST_F(RaycastTest, ShapesAnswerWithTheirWorldSurface) {
    const std::vector<ShapeCase> cases = {
        {"box scaled along x",
         [] {
             // Width 1 times 4 puts the left face at x = -2, which is 8 from the origin at -10.
             BoxCollider* b = MakeBox("b", {0, 0, 0});
             b->GetTransform().SetLocalScale({4, 1, 1});
             return &b->GetGameObject();
         },
         {-10, 0, 0}, vec3::Right, true, 8.0f, vec3::Left},
        {"box turned 45 degrees about y: the face beside the front corner",
         [] {
             // The turned box points a corner at the ray, at z = -1.414. Casting at x = 0.1 keeps
             // off that edge, where two normals would be equally right, and meets the face at z =
             // -1.314, so the distance is about 3.686.
             BoxCollider* b = MakeBox("b", {0, 0, 0}, Vector3(2.0f));
             b->GetTransform().SetEulerAngles({0, 45, 0});
             return &b->GetGameObject();
         },
         {0.1f, 0, -5}, vec3::Forward, true, 5.0f - (std::sqrt(2.0f) - 0.1f), Vector3(1, 0, -1)},
        {"box with an offset centre",
         [] {
             BoxCollider* b = MakeBox("b", {0, 0, 0});
             // The centre moves the shape but not the object: the top face is at y = 3.5, and 10 -
             // 3.5 = 6.5.
             b->center = Vector3(0, 3, 0);
             return &b->GetGameObject();
         },
         {0, 10, 0}, vec3::Down, true, 6.5f, vec3::Up},
        {"ray starting inside a box",
         [] { return &MakeBox("b", {0, 0, 0}, Vector3(4.0f))->GetGameObject(); },
         {0, 0, 0}, vec3::Forward, false, 0.0f, Vector3(0.0f)},
        {"sphere takes the largest scale axis",
         [] {
             GameObject* go = GameObject::Create("s");
             // The sphere stays round and takes the scale of 3 on all axes, so even along z, where
             // the scale is 1, the surface is at 3 and the distance is 7.
             go->GetTransform().SetLocalScale({1, 3, 1});
             go->AddComponent<SphereCollider>()->radius = 1.0f;
             return go;
         },
         {0, 0, -10}, vec3::Forward, true, 7.0f, vec3::Back},
        {"sphere missed by a ray passing beside it",
         [] {
             GameObject* go = GameObject::Create("s");
             // The default radius has to be below 0.6 for this ray to pass.
             go->AddComponent<SphereCollider>();
             return go;
         },
         {0.6f, 0, -10}, vec3::Forward, false, 0.0f, Vector3(0.0f)},
        {"capsule along x, hit on its side",
         [] {
             auto* c = GameObject::Create("c")->AddComponent<CapsuleCollider>();
             // Direction 0 lays the capsule along x. With radius 0.5 the straight part reaches x =
             // 2.5, so the ray at x = 2 still meets the side at y = 0.5.
             c->direction = 0;
             c->height = 6.0f;
             return &c->GetGameObject();
         },
         {2, 10, 0}, vec3::Down, true, 9.5f, vec3::Up},
        {"capsule along x, hit on its end cap",
         [] {
             auto* c = GameObject::Create("c")->AddComponent<CapsuleCollider>();
             c->direction = 0;
             // The height includes both caps, so the tip is at x = 3 and the ray from 10 travels
             // 7.
             c->height = 6.0f;
             return &c->GetGameObject();
         },
         {10, 0, 0}, vec3::Left, true, 7.0f, vec3::Right},
        {"capsule radius follows the wider cross axis",
         [] {
             GameObject* go = GameObject::Create("c");
             // The cross axes of a capsule along y are x and z, and the larger scale of 2 wins
             // even for a ray coming along z.
             go->GetTransform().SetLocalScale({2, 1, 1});
             go->AddComponent<CapsuleCollider>();  // along y, radius 0.5 -> 1.0
             return go;
         },
         {0, 0, -10}, vec3::Forward, true, 9.0f, vec3::Back},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* built = c.build();
        RaycastHit hit;
        const bool hits = Physics::Raycast(c.origin, c.direction, hit);
        // Destroyed before any check, because ASSERT_EQ leaves the test at once. From here on
        // hit.collider points to a dead object, so only the copied numbers in hit may be read.
        DestroyImmediate(built);
        ASSERT_EQ(hits, c.hits);
        if (!hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::distance(hit.point, c.origin + glm::normalize(c.direction) * c.distance), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-5f);
        // A zero vector has no direction to normalize, so it means that no normal is expected.
        if (glm::length(c.normal) > 0.0f) {
            EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(c.normal)), 1.0f, 1e-3f) << hit.normal.x << " " << hit.normal.z;
        }
    }
}

// The boxes stand in line along z, so each filter that is added uncovers the next one behind.
TEST_F(RaycastTest, MasksTriggersAndDisabledCollidersFilterHits) {
    BoxCollider* trigger = MakeBox("trigger", {0, 0, 2});
    trigger->isTrigger = true;
    BoxCollider* layered = MakeBox("layer 8", {0, 0, 4});
    layered->GetGameObject().SetLayer(8);
    BoxCollider* plain = MakeBox("plain", {0, 0, 6});
    BoxCollider* disabled = MakeBox("disabled", {0, 0, 8});
    // Here only the component is switched off, while the next box is hidden by deactivating its
    // whole object. Both must drop out of queries.
    disabled->SetEnabled(false);
    BoxCollider* inactive = MakeBox("inactive", {0, 0, 10});
    inactive->GetGameObject().SetActive(false);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), vec3::Forward, hit));
    EXPECT_EQ(hit.collider, trigger);  // triggers are seen by default
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), vec3::Forward, hit, Physics::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, layered);
    // Clears bit 8 alone, which removes the layered box and leaves the default layer visible.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), vec3::Forward, hit, Physics::Infinity, ~(1u << 8),
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, plain);
    // Changes what a cast does when it names no trigger rule of its own. It stays off for the rest
    // of this test.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), vec3::Forward, hit));
    EXPECT_EQ(hit.collider, layered);

    // An explicit Collide wins over the global setting, so the trigger is back in the list.
    const std::vector<RaycastHit> all = Physics::RaycastAll(Vector3(0.0f), vec3::Forward, Physics::Infinity,
                                                            Physics::AllLayers, QueryTriggerInteraction::Collide);
    std::vector<Collider*> order;
    for (const RaycastHit& h : all) order.push_back(h.collider);
    EXPECT_EQ(order, (std::vector<Collider*>{trigger, layered, plain}));

    // Colliders that wake again take part again.
    disabled->SetEnabled(true);
    inactive->GetGameObject().SetActive(true);
    // Four of the five boxes: the trigger is left out because this call follows the global
    // setting, which is still off.
    EXPECT_EQ(Physics::RaycastAll(Vector3(0.0f), vec3::Forward).size(), 4u);
}

TEST_F(RaycastTest, DestroyedCollidersLeaveTheQueries) {
    BoxCollider* box = MakeBox("box", {0, 0, 3});
    // Shows that the box can be hit, so the miss below can only come from its destruction.
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f), vec3::Forward));
    // Takes effect immediately; no simulation step is needed before the next query.
    DestroyImmediate(&box->GetGameObject());
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), vec3::Forward));
}

TEST_F(RaycastTest, BadRaysAreLoggedAndHitNothing) {
    // Stands in the path of a proper forward ray, so a miss below is due to the bad input and not
    // to an empty world.
    MakeBox("box", {0, 0, 3});
    test_support::ExpectedErrors log;
    RaycastHit hit;
    // A zero vector cannot be normalized, so the cast is refused and logged instead of giving a
    // hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f), hit));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[physics] ray cast ignored: direction"));
    EXPECT_FALSE(Physics::Raycast(Vector3(NAN, 0, 0), vec3::Forward, hit));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[physics] ray cast ignored: origin"));
    // A ray of no length reaches nothing. After three failed casts the hit still names no
    // collider.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), vec3::Forward, hit, 0.0f));
    EXPECT_EQ(hit.collider, nullptr);
}

}  // namespace
}  // namespace engine
