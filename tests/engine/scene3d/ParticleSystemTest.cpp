/*
 * Checks particle systems in two ways: by running them in an engine and by reading their modules
 * from JSON. The fixture installs the 3D scene and builds a system with random ranges, a steady
 * rate and a burst; each test overrides what it needs, advances time with Step or Simulate, then
 * looks at the particles or the play state. The field test at the end needs no stepping: it calls
 * the readers registered on the component's type and checks the values or the error text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Scene3D.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Scene3D::Install(engine); }
    // Lifetime, speed, size, colour and burst count are all ranges, so the result depends on the
    // random seed. Tests that count particles must replace the ranges with fixed values.
    ParticleSystem* MakeSystem() {
        ParticleSystem* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->main.startLifetime = MinMaxCurve(0.5f, 1.5f);
        ps->main.startSpeed = MinMaxCurve(1.0f, 3.0f);
        ps->main.startSize = MinMaxCurve(0.1f, 0.3f);
        ps->main.startColor = MinMaxGradient(Color::Red(), Color::Blue());
        ps->main.gravityModifier = 0.5f;
        ps->emission.rateOverTime = 40.0f;
        ps->emission.bursts.push_back({0.25f, 5, 10, 1, 0.01f, 1.0f});
        ps->shape.shapeType = ParticleSystemShapeType::Cone;
        ps->shape.angle = 30.0f;
        ps->shape.arc = 180.0f;
        return ps;
    }
    Engine engine;
};

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto run = [&](std::uint32_t seed) {
        // Seeded before the system exists, so that creation and emission both draw from the same
        // sequence in each run.
        Random::InitState(seed);
        ParticleSystem* ps = MakeSystem();
        for (int i = 0; i < 30; ++i) engine.Step(1.0f / 30);
        // Copied out, because the system that holds the particles is destroyed on the next line.
        // Destroying it also keeps it from drawing random numbers during the next run's steps.
        std::vector<Particle> out = ps->Particles();
        DestroyImmediate(&ps->GetGameObject());
        return out;
    };
    const std::vector<Particle> a = run(1234), b = run(1234), c = run(99);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    // Exact equality is intended: the same seed and the same steps must repeat every operation,
    // with no tolerance for drift.
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].velocity, b[i].velocity);
        EXPECT_EQ(a[i].color, b[i].color);
        EXPECT_EQ(a[i].remainingLifetime, b[i].remainingLifetime);
    }
    // Different counts already prove a difference and skip the loop, so c is indexed only when it
    // is as long as a.
    bool differs = a.size() != c.size();
    for (std::size_t i = 0; !differs && i < a.size(); ++i) differs = a[i].position != c[i].position;
    EXPECT_TRUE(differs);
}

TEST_F(ParticleSystemTest, RateAndBurstsEmitTheExpectedCounts) {
    Random::InitState(7);
    ParticleSystem* ps = MakeSystem();
    // Longer than the whole test, so no particle dies and the count is simply what was emitted.
    ps->main.startLifetime = 10.0f;
    // Starts at 0.5 s, always 20 particles, three times, 0.25 s apart.
    ps->emission.bursts = {{0.5f, 20, 20, 3, 0.25f, 1.0f}};
    ps->emission.rateOverTime = 8.0f;
    // 1 s at 8 a second, plus bursts at 0.5 and 0.75 (the third, at 1.0, is not reached yet).
    for (int i = 0; i < 8; ++i) engine.Step(0.125f);
    EXPECT_EQ(ps->ParticleCount(), 8 + 40);
    // The ninth step adds one particle from the rate and lets the third burst through: 9 + 3 * 20
    // = 69.
    engine.Step(0.125f);
    EXPECT_EQ(ps->ParticleCount(), 9 + 60);
    ps->main.maxParticles = 70;
    // With 69 alive and a cap of 70, only one of the ten requested particles fits.
    ps->Emit(10);
    EXPECT_EQ(ps->ParticleCount(), 70);
}

TEST_F(ParticleSystemTest, ConeArcKeepsParticlesOnItsSide) {
    Random::InitState(3);
    ParticleSystem* ps = MakeSystem();
    ps->shape.arc = 90.0f;
    // Advances this system by itself, without an engine step, and leaves it paused, as the last
    // check confirms.
    ps->Simulate(1.0f);
    // Without particles the loop below would pass while checking nothing.
    ASSERT_GT(ps->ParticleCount(), 0);
    for (const Particle& p : ps->Particles()) {
        // The first quarter of the circle: x and y of the direction are not negative.
        EXPECT_GE(p.velocity.x, -1e-4f);
        // Gravity pulls along y only, at half strength for at most 1 s, so y may fall to about
        // -4.905 while x keeps its strict bound.
        EXPECT_GE(p.velocity.y, -1e-4f - 9.81f * 0.5f * 1.0f);
        EXPECT_GT(p.velocity.z, 0.0f);
    }
    EXPECT_TRUE(ps->IsPaused());
}

TEST_F(ParticleSystemTest, NonLoopingSystemEndsAndStopClears) {
    ParticleSystem* ps = MakeSystem();
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.5f;
    engine.Step(0.25f);
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_TRUE(ps->IsEmitting());
    // At 0.5 s the duration is over and emission ends, but particles already born live on and keep
    // the system alive.
    engine.Step(0.25f);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive());
    // One more second, twice the lifetime, so the last particle is gone whichever step emitted it.
    for (int i = 0; i < 4; ++i) engine.Step(0.25f);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->IsStopped());

    ps->Play();
    engine.Step(0.25f);
    EXPECT_GT(ps->ParticleCount(), 0);
    // The clearing variant must remove the particles at once, with no step in between.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

// With children, play, pause and stop reach every system below, inactive objects included;
// without, only the system itself.
TEST_F(ParticleSystemTest, FamilyCallsReachTheSystemsBelow) {
    ParticleSystem* root = MakeSystem();
    GameObject* child = GameObject::Create("child", &root->GetTransform());
    ParticleSystem* a = child->AddComponent<ParticleSystem>();
    GameObject* hidden = GameObject::Create("hidden", &child->GetTransform());
    hidden->SetActive(false);
    ParticleSystem* b = hidden->AddComponent<ParticleSystem>();
    const ParticleSystem* all[] = {root, a, b};
    // Begins from a known stopped state; otherwise the check after Play(false) could not tell
    // whether the children had been left alone.
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    for (const ParticleSystem* ps : all) EXPECT_TRUE(ps->IsStopped());
    root->Play(false);
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_FALSE(a->IsPlaying());
    root->Play(true);
    for (const ParticleSystem* ps : all) EXPECT_TRUE(ps->IsPlaying());
    root->Pause(true);
    for (const ParticleSystem* ps : all) EXPECT_TRUE(ps->IsPaused());
    DestroyImmediate(&root->GetGameObject());
}

TEST_F(ParticleSystemTest, LifetimeModulesShapeSizeAndColour) {
    ParticleSystem* ps = MakeSystem();
    ps->main.startLifetime = 1.0f;
    ps->main.startSize = 2.0f;
    ps->main.startColor = MinMaxGradient(Color::White());
    ps->emission.rateOverTime = 0.0f;
    // Exactly one particle, born at time 0, so its age can be worked out by hand.
    ps->emission.bursts = {{0.0f, 1, 1, 1, 0.01f, 1.0f}};
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = MinMaxCurve(1.0f, AnimationCurve::Linear(0, 1, 1, 0));
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = MinMaxGradient(Gradient({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {0, 1}}));
    // The first step gives birth to the particle without ageing it; the second brings it to 0.375
    // of its 1 s lifetime.
    engine.Step(0.125f);
    engine.Step(0.375f);
    ASSERT_EQ(ps->ParticleCount(), 1);
    const Particle& p = ps->Particles()[0];
    EXPECT_NEAR(p.NormalizedAge(), 0.375f, 1e-5f);
    // The size curve falls from 1 to 0, so at 0.375 it gives 0.625, times the start size of 2:
    // 1.25. The alpha keys fall the same way.
    EXPECT_NEAR(p.size, 2.0f * 0.625f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.625f, 1e-4f);
}

TEST_F(ParticleSystemTest, ARendererComesWithTheSystemAndKeepsSorting) {
    ParticleSystem* ps = MakeSystem();
    auto* r = ps->GetComponent<ParticleSystemRenderer>();
    ASSERT_NE(r, nullptr);
    r->SetSortingOrder(8);
    r->minParticleSize = 0.01f;
    // There is nothing to draw until a step has emitted particles.
    EXPECT_FALSE(r->HasGeometry());
    engine.Step(0.25f);
    EXPECT_TRUE(r->HasGeometry());
    EXPECT_GT(r->GetBounds().Size().x, 0.0f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A reader that resolves nothing. It is enough here because the modules under test hold plain
// values, not references to objects or assets.
class NoReferences : public FieldReader {
public:
    Object* ResolveReference(const nlohmann::json&, std::string&) override { return nullptr; }
    std::shared_ptr<Asset> LoadAsset(const std::string&, const std::string&, std::string&) override { return nullptr; }
};

TEST(ParticleSystemFieldsTest, TemplatesReadTheModules) {
    Engine engine;
    ParticleSystem* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    NoReferences reader;
    std::string error;
    // Finds the field's reader by name and runs it on parsed JSON. The error is cleared first, so
    // a message belongs to the latest read; the field name must exist, since the lookup is not
    // checked.
    auto read = [&](const char* field, const char* json) {
        error.clear();
        return ParticleSystem::StaticType().FindField(field)->read(*ps, nlohmann::json::parse(json), reader, error);
    };
    ASSERT_TRUE(read("main", R"({"duration": 2, "loop": false, "startSpeed": [1, 2],
                                 "startColor": {"min": "#FF0000", "max": [0, 0, 1]}, "simulationSpace": "World"})"));
    EXPECT_FLOAT_EQ(ps->main.duration, 2.0f);
    EXPECT_FALSE(ps->main.loop);
    // The second argument picks a point between the two bounds: halfway from 1 to 2 is 1.5. For
    // the colour, 1 picks the max end.
    EXPECT_FLOAT_EQ(ps->main.startSpeed.Evaluate(0.0f, 0.5f), 1.5f);
    EXPECT_EQ(ps->main.startColor.Evaluate(0.0f, 1.0f), Color::Blue());
    EXPECT_EQ(ps->main.simulationSpace, ParticleSystemSimulationSpace::World);
    ASSERT_TRUE(read("emission", R"({"rateOverTime": {"curve": [[0, 1, 2, 2], [1, 3, 2, 2]], "multiplier": 2},
                                     "bursts": [{"time": 0.5, "count": 4}]})"));
    // The keys run from 1 to 3 with a slope of 2 at both ends, a straight line: 2 at the middle,
    // doubled by the multiplier.
    EXPECT_NEAR(ps->emission.rateOverTime.Evaluate(0.5f), 4.0f, 1e-5f);
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_EQ(ps->emission.bursts[0].maxCount, 4);
    ASSERT_TRUE(read("shape", R"({"shapeType": "Edge", "radius": 2})"));
    EXPECT_EQ(ps->shape.shapeType, ParticleSystemShapeType::Edge);

    // A bad value must fail the read, and the message must name the field or the value that caused
    // it.
    EXPECT_FALSE(read("main", R"({"startSize": "big"})"));
    EXPECT_NE(error.find("startSize"), std::string::npos) << error;
    EXPECT_FALSE(read("shape", R"({"shapeType": "Donut"})"));
    EXPECT_NE(error.find("Donut"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
