/*
 * Checks which trigger calls physics makes, in what number and order. Recorder components on the
 * test objects append a text line for each call to one static list, which the fixture empties
 * before every test because it outlives them. A test builds its objects, moves a body, runs
 * physics either through Engine::Step after Physics::Install or directly through
 * Physics::Simulate, and then compares the list. The last test goes below the components and feeds
 * hand-built convex shapes straight to the overlap function.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Shapes.h"

namespace engine {

// Writes "<object>.<call>(<other object>)" for every trigger call it gets.
class TriggerRecorder : public Component, public ITriggerReceiver {
    ENGINE_COMPONENT(TriggerRecorder)
public:
    // One list serves all recorders, so the order of calls between two objects can be checked as
    // well as their number.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    // The hooks run after the line is recorded. A hook may therefore switch off or destroy either
    // object without losing the line for the call it came from.
    std::function<void(TriggerRecorder&, Collider&)> onExit;
    std::function<void(TriggerRecorder&, Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        Record("Enter", other);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerStay(Collider& other) override { Record("Stay", other); }
    void OnTriggerExit(Collider& other) override {
        Record("Exit", other);
        if (onExit) onExit(*this, other);
    }

private:
    // The second name is that of the object holding the collider, not the one holding the body.
    // For a hull collider under a car body the tunnel records "tunnel.Enter(hull)".
    void Record(const char* call, Collider& other) {
        Calls().push_back(GetGameObject().Name() + "." + call + "(" + other.GetGameObject().Name() + ")");
    }
};
ENGINE_DEFINE_COMPONENT(TriggerRecorder, Component)

namespace {

using physics_detail::ConvexShape;

class TriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics::Reset();
        TriggerRecorder::Calls().clear();
    }

    // A tunnel piece: a trigger box 4 long on the z axis around z = 10.
    BoxCollider* Tunnel() {
        GameObject* go = GameObject::Create("tunnel");
        go->GetTransform().SetPosition({0, 0, 10});
        auto* box = go->AddComponent<BoxCollider>();
        // The size is the full extent, so with the centre at z = 10 the box reaches from z = 8 to
        // z = 12.
        box->size = {3, 3, 4};
        box->isTrigger = true;
        go->AddComponent<TriggerRecorder>();
        return box;
    }
    // The player: a kinematic body with a small sphere, tagged as the body that passes through.
    Rigidbody* Player(const Vector3& at) {
        GameObject* go = GameObject::Create("player");
        // The self-deactivating receiver test looks for this tag in its exit hook.
        go->SetTag("Player");
        go->GetTransform().SetPosition(at);
        go->AddComponent<SphereCollider>()->radius = 0.5f;
        go->AddComponent<TriggerRecorder>();
        auto* body = go->AddComponent<Rigidbody>();
        body->isKinematic = true;
        return body;
    }
    // Compares whole lines, so object names, call and argument must all match exactly.
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : TriggerRecorder::Calls()) n += c == call ? 1 : 0;
        return n;
    }

    // A fresh engine for each test. Only the pass-through test steps it; the others call
    // Physics::Simulate themselves.
    Engine engine;
};

// A kinematic body driven through a trigger volume: enter and exit once each, on both sides.
TEST_F(TriggerTest, BodyPassingThroughCallsEnterStayAndExitOnBothObjects) {
    Tunnel();
    Rigidbody* player = Player({0, 0, 0});
    // After this, Engine::Step is what runs the physics; the loop below makes no Simulate call of
    // its own.
    Physics::Install(engine);
    // 20 units at 10 units a second, 0.02 s fixed steps.
    for (int frame = 0; frame < 100; ++frame) {
        // Each target starts from the position reached in the step before, so step k ends at z =
        // 0.2 * k. The sphere overlaps the box from step 38 (z = 7.6) to step 62 (z = 12.4), which
        // is 25 steps, and step 63 (z = 12.6) brings the exit.
        player->MovePosition(player->GetTransform().Position() + Vector3(0, 0, 0.2f));
        engine.Step(0.02f);
    }
    EXPECT_EQ(Count("tunnel.Enter(player)"), 1);
    EXPECT_EQ(Count("player.Enter(tunnel)"), 1);
    EXPECT_EQ(Count("tunnel.Exit(player)"), 1);
    EXPECT_EQ(Count("player.Exit(tunnel)"), 1);
    // Overlap from z = 7.5 to 12.5 (box half-length 2 plus radius 0.5): 25 steps, the first an enter.
    EXPECT_EQ(Count("tunnel.Stay(player)"), 24);
    const auto& calls = TriggerRecorder::Calls();
    ASSERT_FALSE(calls.empty());
    // Both sides get their enter in the same step, and this test accepts either one first. The
    // test with the deactivating tunnel is stricter and expects the tunnel's call before the
    // player's.
    EXPECT_TRUE(calls.front() == "tunnel.Enter(player)" || calls.front() == "player.Enter(tunnel)") << calls.front();
    EXPECT_TRUE(calls.back() == "tunnel.Exit(player)" || calls.back() == "player.Exit(tunnel)") << calls.back();
}

// The sphere sits at the tunnel's centre in every case, so the shapes always overlap and only the
// trigger flag and the body decide whether calls are made.
TEST_F(TriggerTest, PairsNeedATriggerAndABody) {
    struct Case {
        const char* what;
        bool trigger;
        bool body;
        bool events;
    };
    for (const Case& c : std::vector<Case>{{"trigger and body", true, true, true},
                                           {"trigger without any body", true, false, false},
                                           {"body against a plain collider", false, true, false}}) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so each case has to empty the list itself.
        TriggerRecorder::Calls().clear();
        BoxCollider* tunnel = Tunnel();
        tunnel->isTrigger = c.trigger;
        // This object has no recorder, so any line in the list comes from the tunnel.
        GameObject* other = GameObject::Create("other");
        other->GetTransform().SetPosition({0, 0, 10});
        other->AddComponent<SphereCollider>();
        if (c.body) other->AddComponent<Rigidbody>()->isKinematic = true;
        Physics::Simulate(0.02f);
        EXPECT_EQ(!TriggerRecorder::Calls().empty(), c.events);
        // Both objects must go before the next case. The body left over from the first case would
        // otherwise overlap the second case's trigger and produce calls that case must not have.
        DestroyImmediate(&tunnel->GetGameObject());
        DestroyImmediate(other);
    }
}

// The tunnel switches itself off when the player leaves: no second exit, no calls afterwards.
TEST_F(TriggerTest, ReceiverThatDeactivatesItselfOnExitIsCalledOnce) {
    BoxCollider* tunnel = Tunnel();
    tunnel->GetComponent<TriggerRecorder>()->onExit = [](TriggerRecorder& self, Collider& other) {
        // This runs while the exit of the pair is still being reported. The player's own exit is
        // expected after it, although the tunnel is inactive by then.
        if (other.CompareTag("Player")) self.GetGameObject().SetActive(false);
    };
    Rigidbody* player = Player({0, 0, 10});
    Physics::Simulate(0.02f);
    player->MovePosition({0, 0, 20});
    Physics::Simulate(0.02f);
    // Back inside the box: a tunnel that was still active would record a second enter here.
    player->MovePosition({0, 0, 10});
    Physics::Simulate(0.02f);
    EXPECT_EQ(TriggerRecorder::Calls(),
              (std::vector<std::string>{"tunnel.Enter(player)", "player.Enter(tunnel)", "tunnel.Exit(player)",
                                        "player.Exit(tunnel)"}));
}

TEST_F(TriggerTest, DestroyingTheOtherSideInsideACallbackIsSafe) {
    BoxCollider* tunnel = Tunnel();
    tunnel->GetComponent<TriggerRecorder>()->onEnter = [](TriggerRecorder&, Collider& other) {
        // The player's object is gone when this returns, so nothing here may use the collider
        // afterwards. The recorder has already read its name for the line.
        DestroyImmediate(&other.GetGameObject());
    };
    Player({0, 0, 10});
    Physics::Simulate(0.02f);
    // The second step is the one that would show a stay or an exit for a pair that had been kept.
    Physics::Simulate(0.02f);
    // The player's own enter is skipped once it is gone, and the dropped pair makes no exit.
    EXPECT_EQ(TriggerRecorder::Calls(), (std::vector<std::string>{"tunnel.Enter(player)"}));
}

// The body is on the car and the collider on its child. Both objects get the call, though the car
// has no collider, while the tunnel is told of the hull once.
TEST_F(TriggerTest, ChildColliderReportsToItsBodyObjectToo) {
    Tunnel();
    GameObject* root = GameObject::Create("car");
    root->AddComponent<TriggerRecorder>();
    root->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* hull = GameObject::Create("hull", &root->GetTransform());
    hull->AddComponent<BoxCollider>();
    hull->AddComponent<TriggerRecorder>();
    // Moving the root carries the hull into the tunnel with it.
    root->GetTransform().SetPosition({0, 0, 10});
    Physics::Simulate(0.02f);
    EXPECT_EQ(Count("car.Enter(tunnel)"), 1);
    EXPECT_EQ(Count("hull.Enter(tunnel)"), 1);
    EXPECT_EQ(Count("tunnel.Enter(hull)"), 1);
}

TEST_F(TriggerTest, MeshTriggerFiresOnItsTrianglesNotItsBounds) {
    // A ring of wall around the z axis: a body in its middle is inside the bounds but touches nothing.
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    // 17 columns of two vertices each. The last column repeats the first one's angle, so the ring
    // closes without wrapping any index.
    for (int i = 0; i <= 16; ++i) {
        const float a = glm::radians(360.0f * i / 16);
        v.emplace_back(std::cos(a) * 3, std::sin(a) * 3, -1.0f);
        v.emplace_back(std::cos(a) * 3, std::sin(a) * 3, 1.0f);
    }
    // Two triangles for each of the 16 wall segments. The last segment, i = 15, uses vertices 30
    // to 33, the end of the 34.
    for (std::uint32_t i = 0; i < 16; ++i) idx.insert(idx.end(), {i * 2, i * 2 + 1, i * 2 + 2, i * 2 + 2, i * 2 + 1, i * 2 + 3});
    GameObject* ring = GameObject::Create("ring");
    auto* mesh = ring->AddComponent<MeshCollider>();
    mesh->sharedMesh = CollisionMesh::Create(v, idx);
    mesh->isTrigger = true;
    ring->AddComponent<TriggerRecorder>();
    Rigidbody* player = Player({0, 0, 0});
    Physics::Simulate(0.02f);
    // The wall comes no nearer to the axis than 3 * cos(11.25 degrees), about 2.94, far beyond the
    // sphere's radius of 0.5.
    EXPECT_TRUE(TriggerRecorder::Calls().empty());
    // One column stands at y = -3, which is 0.3 from the new centre and so within the radius of
    // 0.5.
    player->MovePosition({0, -2.7f, 0});
    Physics::Simulate(0.02f);
    EXPECT_EQ(Count("ring.Enter(player)"), 1);
}

// The overlap test behind the triggers, on pairs whose bounds overlap but whose shapes may not.
TEST(ShapeOverlap, ConvexPairsTouchExactlyWhenTheirShapesDo) {
    // Each axis vector carries the half extent as its length, turned about y; the axes are not
    // unit vectors.
    auto box = [](const Vector3& c, const Vector3& half, float yawDegrees) {
        ConvexShape s;
        s.kind = ConvexShape::Kind::Box;
        s.center = c;
        const Quaternion q = QuaternionEuler(0, yawDegrees, 0);
        s.axes[0] = q * Vector3(half.x, 0, 0);
        s.axes[1] = q * Vector3(0, half.y, 0);
        s.axes[2] = q * Vector3(0, 0, half.z);
        return s;
    };
    auto sphere = [](const Vector3& c, float r) {
        ConvexShape s;
        s.kind = ConvexShape::Kind::Sphere;
        s.center = c;
        s.radius = r;
        return s;
    };
    // The two points are the ends of the inner segment, and the centre has to be kept at their
    // midpoint.
    auto capsule = [](const Vector3& a, const Vector3& b, float r) {
        ConvexShape s;
        s.kind = ConvexShape::Kind::Capsule;
        s.a = a;
        s.b = b;
        s.center = (a + b) * 0.5f;
        s.radius = r;
        return s;
    };
    struct Case {
        const char* what;
        ConvexShape x, y;
        bool overlap;
    };
    const float d = std::sqrt(2.0f);  // half-diagonal of the turned unit boxes
    // The cases lie close to the limit on either side. A sphere at (1.6, 1.6) is 0.849 from the
    // box corner, more than its radius of 0.8; at (1.5, 1.5) it is 0.707 away, less than 0.75. For
    // the turned box, the near corner gives x + z = 1.7 or 1.2 against an edge at 1.414. The
    // crossed capsules have radii adding up to 1, with axes 1.05 or 0.95 apart.
    const std::vector<Case> cases = {
        {"spheres apart", sphere({0, 0, 0}, 1), sphere({2.01f, 0, 0}, 1), false},
        {"spheres overlapping", sphere({0, 0, 0}, 1), sphere({1.99f, 0, 0}, 1), true},
        {"sphere beside a box's corner, inside its bounds", box({0, 0, 0}, {1, 1, 1}, 0),
         sphere({1.6f, 1.6f, 0}, 0.8f), false},
        {"sphere reaching a box's corner", box({0, 0, 0}, {1, 1, 1}, 0), sphere({1.5f, 1.5f, 0}, 0.75f), true},
        // The turned box's edge runs along x + z = sqrt(2); the other box's near corner is (c-1, c-1).
        {"turned box clear of another: bounds overlap only", box({0, 0, 0}, {1, 1, 1}, 45),
         box({1.85f, 0, 1.85f}, {1, 1, 1}, 0), false},
        {"turned box's edge cutting another's corner", box({0, 0, 0}, {1, 1, 1}, 45), box({1.6f, 0, 1.6f}, {1, 1, 1}, 0),
         true},
        {"turned box's corner into another's face", box({0, 0, 0}, {1, 1, 1}, 45), box({d + 0.95f, 0, 0}, {1, 1, 1}, 0),
         true},
        {"crossed capsules apart", capsule({-2, 0, 0}, {2, 0, 0}, 0.5f), capsule({0, 1.05f, -2}, {0, 1.05f, 2}, 0.5f),
         false},
        {"crossed capsules touching", capsule({-2, 0, 0}, {2, 0, 0}, 0.5f), capsule({0, 0.95f, -2}, {0, 0.95f, 2}, 0.5f),
         true},
        {"capsule inside a large box", box({0, 0, 0}, {5, 5, 5}, 30), capsule({0, -1, 0}, {0, 1, 0}, 0.5f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Asked in both orders, since the answer must not depend on which shape comes first, above
        // all for pairs of different kinds.
        EXPECT_EQ(physics_detail::Overlap(c.x, c.y), c.overlap);
        EXPECT_EQ(physics_detail::Overlap(c.y, c.x), c.overlap);
    }
}

}  // namespace
}  // namespace engine
