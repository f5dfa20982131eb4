/*
 * Exercises four scene components by building small object trees in a headless world and reading
 * back what they did. The fixture makes a new world for each test, so the clock, settings and
 * objects start afresh. No frame runs by itself: the counter and relay tests set up their objects,
 * call world.Step and then look at the drawn label or the recorded callbacks. The pose and pool
 * tests call the component's methods directly and need no frame. Two helper components further
 * down act as holders for the pool test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/DebugGui.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene3d/Camera.h"
#include "src/core/FpsCounter.h"
#include "src/core/LifecycleRelay.h"
#include "src/core/SetActorIdlePos.h"
#include "src/gameplay/LineShape.h"
#include "src/gameplay/LineSpawner.h"
#include "src/gameplay/PlayerHuman.h"
#include "tests/src/core/TestWorld.h"

namespace core {
namespace {

class SceneBehavioursTest : public ::testing::Test {
protected:
    // The label the counter drew in the last frame.
    const engine::DebugGuiCommand* Label() const {
        // The first label in draw order wins, and null means none was drawn. The pointer refers
        // into the GUI's own list, so tests ask again after a Step instead of keeping it.
        for (const auto& c : engine::DebugGui::Commands()) {
            if (c.kind == engine::DebugGuiCommand::Kind::Label) return &c;
        }
        return nullptr;
    }
    // Its constructor starts the engine, so game objects can be created from the first line of a
    // test body.
    testing::TestWorld world;
};

TEST_F(SceneBehavioursTest, FpsCounterMeasuresRealTimeAndColoursTheRate) {
    engine::GameObject* go = engine::GameObject::Create("fps");
    go->AddComponent<FpsCounter>();
    // Adding the component is enough to move its object to the surviving scene; no frame has run
    // yet.
    EXPECT_EQ(go->GetScene(), engine::Scene::DontDestroyOnLoadScene());
    // 61 frames of 1/60 s last about 1.017 s, so rounding cannot leave the elapsed time short of a
    // full second. The tolerance of 2.5 leaves room for a frame more or less in the count.
    world.Step(61, 1.0f / 60.0f);
    EXPECT_NEAR(FpsCounter::f_Fps, 60.0f, 2.5f);
    ASSERT_NE(Label(), nullptr);
    EXPECT_EQ(Label()->color, engine::Color::Green());
    EXPECT_EQ(Label()->rect, engine::Rect(10, 10, 100, 50));

    // Another second at a slower pace. The new rate has to replace the old one: averaging 60 and
    // 45 would give 52.5, outside the tolerance and in the green band.
    world.Step(45, 1.0f / 45.0f);
    EXPECT_NEAR(FpsCounter::f_Fps, 45.0f, 2.5f);
    EXPECT_EQ(Label()->color, engine::Color::Yellow());

    // The bands' edges: exactly 50 is yellow, exactly 40 red.
    go->GetComponent<FpsCounter>()->f_UpdateInterval = 1e9f;
    // With the update interval at a billion seconds the counter does not measure again, so a rate
    // written by hand is still there when the label is drawn.
    const std::pair<float, engine::Color> bands[] = {{50.0f, engine::Color::Yellow()},
                                                     {40.0f, engine::Color::Red()},
                                                     {30.0f, engine::Color::Red()},
                                                     {50.5f, engine::Color::Green()}};
    for (const auto& [rate, color] : bands) {
        FpsCounter::f_Fps = rate;
        world.Step();
        EXPECT_EQ(Label()->color, color) << rate;
    }
}

TEST_F(SceneBehavioursTest, LifecycleRelayCallsWhenSet) {
    std::vector<std::string> calls;
    engine::GameObject* go = engine::GameObject::Create("relay");
    // Switched off first: on an active object, awake would run inside AddComponent, before onAwake
    // could be set.
    go->SetActive(false);
    auto* relay = go->AddComponent<LifecycleRelay>();
    relay->onAwake = [&] { calls.push_back("awake"); };
    relay->onStart = [&] { calls.push_back("start"); };
    go->SetActive(true);
    // Activation runs awake at once, while start waits for a frame, so only one entry is there
    // before the first Step.
    EXPECT_EQ(calls, (std::vector<std::string>{"awake"}));
    world.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"awake", "start"}));
    world.Step(2);
    EXPECT_EQ(calls.size(), 2u) << "each runs once";

    // Nothing set: the relay's own awake and start pass quietly.
    engine::LogCapture log;
    // This object is active from the beginning, so awake runs during AddComponent and start in the
    // Step below, both with their callbacks unset.
    engine::Ref<LifecycleRelay> empty(engine::GameObject::Create("empty")->AddComponent<LifecycleRelay>());
    world.Step();
    EXPECT_TRUE(empty);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SceneBehavioursTest, IdlePoseGoesToTheWeaponHolder) {
    // actor (PlayerHuman) / body / model (SetActorIdlePos); actor / hand / weapon
    engine::GameObject* actor = engine::GameObject::Create("actor");
    auto* human = actor->AddComponent<gameplay::PlayerHuman>();
    engine::GameObject* body = engine::GameObject::Create("body", &actor->GetTransform());
    engine::GameObject* model = engine::GameObject::Create("model", &body->GetTransform());
    auto* idle = model->AddComponent<SetActorIdlePos>();
    engine::GameObject* hand = engine::GameObject::Create("hand", &actor->GetTransform());
    engine::GameObject* weapon = engine::GameObject::Create("weapon", &hand->GetTransform());

    // No weapon parent: nothing changes.
    hand->GetTransform().SetLocalPosition({1, 2, 3});
    idle->SetPos();
    EXPECT_EQ(hand->GetTransform().LocalPosition(), engine::Vector3(1, 2, 3));

    // SetPos reaches the PlayerHuman two levels above the model and then poses the parent of
    // WeaponParent. That is why the hand moves here, although the weapon is what gets assigned.
    human->WeaponParent = &weapon->GetTransform();
    idle->SetPos();
    EXPECT_EQ(hand->GetTransform().LocalPosition(), idle->oriPosition);
    const engine::Vector3 euler = hand->GetTransform().LocalEulerAngles();
    // Angles read back in the range 0 to 360, so a turn of -99.163 degrees about z appears as
    // 260.837.
    EXPECT_NEAR(euler.z, 360.0f - 99.163f, 1e-2f);

    // Taking the pose from a hand.
    engine::GameObject* other = engine::GameObject::Create("other");
    other->GetTransform().SetLocalPosition({0.5f, 0.25f, 0});
    idle->handTransform = &other->GetTransform();
    // The reverse of SetPos: the local position of handTransform is copied into oriPosition,
    // replacing the built-in pose.
    idle->InitializedPos();
    EXPECT_EQ(idle->oriPosition, engine::Vector3(0.5f, 0.25f, 0));
}

// A line that can be its own holder, for pools whose holder type and line type are the same.
class HolderShape : public gameplay::LineShape {
    ENGINE_COMPONENT(HolderShape)
};
ENGINE_DEFINE_COMPONENT(HolderShape, gameplay::LineShape)

class Marker : public engine::Component {
    // Not a line itself, so a pool built with it needs a separate LineShape on the same holder.
    ENGINE_COMPONENT(Marker)
};
ENGINE_DEFINE_COMPONENT(Marker, engine::Component)

TEST_F(SceneBehavioursTest, LinePoolHoldersHangHiddenUnderTheCamera) {
    engine::GameObject* camera = engine::GameObject::Create("camera");
    auto* spawner = engine::GameObject::Create("spawner")->AddComponent<gameplay::LineSpawner>();
    // The camera has to be set before a pool is built, because the holders become its children. It
    // stays at the origin unrotated, which the world positions checked below rely on.
    spawner->mainCamera = camera->AddComponent<engine::Camera>();
    engine::GameObject* piece = engine::GameObject::Create("piece");

    std::vector<gameplay::LineShape*> pool;
    constexpr float kStep = 3.14159265f / 2.0f;
    spawner->BuildLinePool<Marker, gameplay::LineShape>(*piece, "circle", 2, 4, pool, 2.0f, kStep);
    ASSERT_EQ(pool.size(), 2u);
    for (gameplay::LineShape* line : pool) {
        engine::GameObject& holder = line->GetGameObject();
        EXPECT_EQ(holder.Name(), "circle");
        EXPECT_FALSE(holder.ActiveSelf());
        EXPECT_NE(holder.GetComponent<Marker>(), nullptr);
        EXPECT_EQ(holder.GetTransform().Parent(), &camera->GetTransform());
        ASSERT_EQ(holder.GetTransform().ChildCount(), 4);
        // The second piece sits a quarter turn round the ring, facing the origin.
        const engine::Transform& second = *holder.GetTransform().GetChild(1);
        // Piece i sits at angle i * kStep on a ring of radius 2, so piece 1 is at (2 cos 90°, 2
        // sin 90°) = (0, 2).
        EXPECT_NEAR(second.Position().x, 0.0f, 1e-4f);
        EXPECT_NEAR(second.Position().y, 2.0f, 1e-4f);
        const engine::Vector3 toOrigin = glm::normalize(-second.Position());
        EXPECT_NEAR(glm::dot(second.Forward(), toOrigin), 1.0f, 1e-4f);
    }

    // The holder may be the line itself; no pieces still makes hidden holders.
    std::vector<HolderShape*> plain;
    spawner->BuildLinePool<HolderShape, HolderShape>(*piece, "fast", 3, 0, plain, 1.0f, kStep);
    ASSERT_EQ(plain.size(), 3u);
    // The lookup is by base type, so a second line added beside the HolderShape would make this
    // two.
    EXPECT_EQ(plain[0]->GetGameObject().GetComponents<gameplay::LineShape>().size(), 1u);
    EXPECT_FALSE(plain[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(plain[0]->GetTransform().ChildCount(), 0);

    std::vector<gameplay::LineShape*> none;
    // A count of zero leaves the output empty, even though four pieces per holder are asked for.
    spawner->BuildLinePool<Marker, gameplay::LineShape>(*piece, "none", 0, 4, none, 1.0f, kStep);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace core
