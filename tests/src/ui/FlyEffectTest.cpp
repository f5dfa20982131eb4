// Flying rewards: the motion law against hand-worked steps, each kind's target, the spawn run's
// timing and shared flags, warm pools, clearing, bursts and pop texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/ui/Font.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WidgetStrings.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

constexpr const char* kIcon =
    R"({"name": "Icon", "components": [{"type": "TrackMover", "fields": {"moveVelocity": 20, "maxVelocity": 60,
        "minVelocity": 5, "acceleration": 100, "rotateVelocity": 360}}]})";

class FlyEffectTest : public ::testing::Test {
protected:
    FlyEffectTest() {
        for (std::string_view path : {str::kFlyDiamondIcon, str::kFlyFlashIcon, str::kFlyAdTicketIcon, str::kFlyKeyIcon,
                                      str::kFlyCardIcon}) {
            world.WriteResource(std::string(path) + ".json", kIcon);
        }
        world.WriteResource(std::string(str::kFlyArriveEffect) + ".json", R"({"name": "Arrive"})");
        world.WriteResource(std::string(str::kFlyPopText) + ".json",
                            R"({"name": "Pop", "components": [{"type": "PopTxt"}]})");
        world.WriteResource(std::string(str::kFlyGemBurst) + ".json",
                            R"({"name": "Burst", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
        // A bar whose three slot icons stand 30 units above the start point.
        bar = engine::GameObject::Create("Bar");
        for (std::string_view slot : {str::kBarFlashSlot, str::kBarGemSlot, str::kBarAdTicketSlot}) {
            engine::GameObject* root = engine::GameObject::Create(std::string(slot), &bar->GetTransform());
            engine::GameObject* icon = engine::GameObject::Create(std::string(str::kSlotIcon), &root->GetTransform());
            icon->GetTransform().SetPosition({0.0f, 30.0f, 10.0f});  // the landing point lies 10 nearer
        }
        UIRoot::Instance()->ResourceBar().Construct(bar, nullptr, {});
        fly = FlyEffectManager::Instance();
    }
    ~FlyEffectTest() override { FlyEffectManager::ForgetInit(); }

    core::testing::TestWorld world;
    engine::GameObject* bar = nullptr;
    FlyEffectManager* fly = nullptr;
};

// One mover at the origin heading up (or down) to a point 10 above, half-second steps.
struct Law {
    float forwardY;      // launch heading
    float moveVelocity;  // launch speed
    float acceleration;
    float minVelocity;
    std::vector<float> ys;  // height after each step, the last one finishing
    float endVelocity;
};

TEST_F(FlyEffectTest, TheMotionLawStepsAsWorkedByHand) {
    const Law cases[] = {
        // Straight up: 1 unit a step until within two thirds of the start distance (6.67), then
        // the speed jumps to its cap (12) and 5 left is under one step of 6: done.
        {1.0f, 2.0f, 60.0f, 1.0f, {1, 2, 3, 4, 5}, 12.0f},
        // Launched away: the first step goes down and the speed brakes to its floor (2 - 4 × 0.5 →
        // 1); turned, the icon climbs 0.5 a step, speeds up (3, 5, 7) once within 6.67 and
        // finishes when 2 is left, under one step of 3.5.
        {-1.0f, 2.0f, 4.0f, 1.0f, {-1, -0.5f, 0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 5.5f, 8}, 7.0f},
    };
    for (const Law& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("mover");
        auto* mover = go->AddComponent<TrackMover>();
        go->GetTransform().LookAt({0.0f, c.forwardY, 0.0f}, engine::vec3::Back);
        mover->moveVelocity = c.moveVelocity;
        mover->acceleration = c.acceleration;
        mover->maxVelocity = 12.0f;
        mover->minVelocity = c.minVelocity;
        engine::GameObject* target = engine::GameObject::Create("target");
        target->GetTransform().SetPosition({0.0f, 10.0f, 10.0f});
        int arrived = 0;
        mover->destroyEvent = [&] { ++arrived; };
        mover->StartMove(&target->GetTransform(), TrackEndType::UI_TF);
        EXPECT_FLOAT_EQ(mover->endPos.y, 10.0f);
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            const bool going = mover->Advance(0.5f);
            EXPECT_NEAR(go->GetTransform().Position().y, c.ys[i], 1e-4f) << "forward " << c.forwardY << " step " << i;
            EXPECT_EQ(going, i + 1 < c.ys.size()) << "step " << i;
            EXPECT_GE(mover->curVelocity, c.minVelocity);
        }
        EXPECT_EQ(arrived, 1);
        EXPECT_FLOAT_EQ(mover->curVelocity, c.endVelocity);
    }
}

TEST_F(FlyEffectTest, EachKindFliesToItsTarget) {
    struct Case {
        int kind;
        engine::Transform* target;
    };
    auto icon = [&](std::string_view slot) {
        return &UIElementBase::Control(str::kSlotIcon, UIElementBase::Control(slot, bar))->GetTransform();
    };
    const Case cases[] = {
        {ResourceBarFlags::Flash, icon(str::kBarFlashSlot)},
        {ResourceBarFlags::Gem, icon(str::kBarGemSlot)},
        {ResourceBarFlags::AdTicket, icon(str::kBarAdTicketSlot)},
        {1, icon(str::kBarGemSlot)},              // any other kind: the diamond slot
        {ResourceBarFlags::Shield, nullptr},      // flies nothing
        {ResourceBarFlags::Key, nullptr},         // the in-game window is not open
        {ResourceBarFlags::Card, nullptr},
        {ResourceBarFlags::GemSettlement, nullptr},  // nor the result window
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlyEffectManager::TargetOf(c.kind), c.target) << c.kind;
        EXPECT_EQ(static_cast<bool>(fly->IconOf(c.kind)), c.kind != ResourceBarFlags::Shield) << c.kind;
    }
}

TEST_F(FlyEffectTest, ARunLaunchesAtStepsAndEndsOnTheLastArrival) {
    int over = 0;
    fly->CreateDiamondOrReviveCoinTrackMover(ResourceBarFlags::Gem, 3, {0, 0, 0}, [&] { ++over; }, false);
    EXPECT_EQ(fly->movers.size(), 1u);  // the first leaves at once
    world.Step(8);
    EXPECT_EQ(fly->movers.size(), 1u);
    world.Step(1);  // 0.15 s
    EXPECT_EQ(fly->movers.size(), 2u);
    world.Step(9);  // 0.30 s
    EXPECT_EQ(fly->movers.size(), 3u);
    int frames = 18;
    while (over == 0 && frames < 300) {
        world.Step();
        ++frames;
    }
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(fly->movers.empty());
    EXPECT_NE(fly->arriveEffectObj.Get(), nullptr);

    // Warm: a second run makes no new icons.
    const int made = engine::ObjectPool::CountPooled(fly->diamondIcon) + engine::ObjectPool::CountSpawned(fly->diamondIcon);
    fly->CreateDiamondOrReviveCoinTrackMover(ResourceBarFlags::Gem, 3, {0, 0, 0}, [&] { ++over; }, false);
    world.Step(120);
    EXPECT_EQ(over, 2);
    EXPECT_EQ(engine::ObjectPool::CountPooled(fly->diamondIcon) + engine::ObjectPool::CountSpawned(fly->diamondIcon), made);
}

TEST_F(FlyEffectTest, EmptyShieldAndClearedRunsStillCallBack) {
    int overZero = 0, overShield = 0, overCleared = 0;
    fly->CreateDiamondOrReviveCoinTrackMover(ResourceBarFlags::Gem, 0, {0, 0, 0}, [&] { ++overZero; }, false);
    EXPECT_EQ(overZero, 1);  // in its first frame

    fly->CreateDiamondOrReviveCoinTrackMover(ResourceBarFlags::Shield, 1, {0, 0, 0}, [&] { ++overShield; }, false);
    EXPECT_TRUE(fly->movers.empty());
    world.Step(8);
    EXPECT_EQ(overShield, 0);
    world.Step(1);  // 0.15 s after the call
    EXPECT_EQ(overShield, 1);

    fly->CreateDiamondOrReviveCoinTrackMover(ResourceBarFlags::Flash, 5, {0, 0, -50}, [&] { ++overCleared; }, false);
    world.Step(10);
    ASSERT_EQ(fly->movers.size(), 2u);
    engine::Ref<engine::GameObject> first = fly->movers.front();
    fly->ClearAllTrackMover();
    EXPECT_TRUE(fly->movers.empty());
    world.Step(10);
    EXPECT_FALSE(first);  // destroyed, not pooled
    EXPECT_EQ(overCleared, 1);
    EXPECT_TRUE(fly->cleared);
    // A pool that lost its icons makes fresh ones.
    fly->CreateDiamondOrReviveCoinTrackMover(ResourceBarFlags::Flash, 1, {0, 0, 0}, {}, false);
    EXPECT_FALSE(fly->cleared);
    EXPECT_EQ(fly->movers.size(), 1u);
}

TEST_F(FlyEffectTest, BurstsSendTheirChildrenThenCallBack) {
    int first = 0, second = 0;
    fly->CreateAnim(ResourceBarFlags::Shield, {0, 0, 0}, [&] { ++first; });  // no burst for shields
    fly->CreateAnim(ResourceBarFlags::Gem, {0, 0, 0}, [&] { ++first; }, [&] { ++second; }, 0.5f);
    ASSERT_EQ(engine::ObjectPool::CountSpawned(fly->gemBurst), 1);
    world.Step(60);  // 1 s: every child flew (0.44 s + its delay) and is hidden
    EXPECT_GE(engine::ObjectPool::CountSpawned(fly->diamondIcon), 1);
    world.Step(42);  // 1.7 s: the burst is back in its pool
    EXPECT_EQ(engine::ObjectPool::CountSpawned(fly->gemBurst), 0);
    world.Step(62);  // 2.7 s: 1 s after the burst
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    world.Step(32);  // 0.5 s later
    EXPECT_EQ(second, 1);
}

TEST_F(FlyEffectTest, PopTextsCallBackBeforeGoingBack) {
    bool spawnedAtCallback = false;
    fly->CreatePopTxt(25, {0, 1, 0}, [&] { spawnedAtCallback = engine::ObjectPool::CountSpawned(fly->popText) == 1; });
    world.Step(47);
    EXPECT_FALSE(spawnedAtCallback);
    world.Step(2);
    EXPECT_TRUE(spawnedAtCallback);
    EXPECT_EQ(engine::ObjectPool::CountSpawned(fly->popText), 0);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(FlyEffectShippedTest, TheShippedTemplatesLoadAndFly) {
    core::testing::TestWorld world;
    engine::Scene3D::Install(world.Engine());
    engine::ui::FontLibrary::RegisterResourceLoader();
    // The templates and what they draw with: the interface sprites, the particle materials and
    // textures, the fonts.
    const std::filesystem::path shipped = std::filesystem::path(GAME_SOURCE_DIR) / "resources";
    for (const char* folder : {"Prefabs/Effects/Fly", "Sprites/UI", "Sprites/Particles", "Materials/Effects/Particles",
                               "Fonts"}) {
        for (const auto& entry : std::filesystem::directory_iterator(shipped / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            world.WriteResource(std::string(folder) + "/" + entry.path().filename().string(), text.str());
        }
    }
    engine::LogCapture log;
    FlyEffectManager* fly = FlyEffectManager::Instance();
    for (const auto* t : {&fly->diamondIcon, &fly->flashIcon, &fly->adTicketIcon, &fly->keyIcon, &fly->cardIcon,
                          &fly->popText, &fly->arriveEffect, &fly->gemBurst, &fly->flashBurst, &fly->adTicketBurst}) {
        EXPECT_NE(*t, nullptr);
    }
    fly->CreatePopStrTxt("Shield", {0, 0, 0});
    fly->CreateAnim(ResourceBarFlags::Flash, {0, 0, 0}, {});
    world.Step(200);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);
    // The test world has no sounds and no bar listening: only template and field warnings count.
    for (const auto& line : log.Lines()) {
        EXPECT_TRUE(line.text.find("[content]") == std::string::npos && line.text.find(str::kWarnFlyTemplate) == std::string::npos)
            << line.text;
    }
    FlyEffectManager::ForgetInit();
}

}  // namespace
}  // namespace ui
