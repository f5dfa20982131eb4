/*
 * Pins down the two singleton bases: a plain one made on first use, and a component one that
 * registers itself when added to an object or is created by Instance. The component tests run
 * inside an engine built for each test, while the manager's statics outlive that engine. They
 * follow one registration through its life: the first component registers and is initialised,
 * later ones are refused, and a destroyed one makes room for a successor. Errors are read from a
 * log capture that lives as long as the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeImpl.h"
#include "src/core/BehaviourSingleton.h"
#include "src/core/Singleton.h"

namespace core {
namespace {

class PlainManager : public Singleton<PlainManager> {
public:
    // Counted per object, unlike the static counters of the component managers below.
    int inits = 0;
    void Init() override { ++inits; }
};

// Each test has its own manager class: the statics (and the once-per-run Init) are per class.
#define TEST_SINGLETON(Name)                                             \
    class Name : public BehaviourSingleton<Name> {                       \
        ENGINE_COMPONENT(Name)                                           \
    public:                                                              \
        static inline int inits = 0;                                     \
        void Init() override { ++inits; }                                \
    };                                                                   \
    ENGINE_DEFINE_COMPONENT(Name, engine::Component)

// The counter in these classes is static, so it carries on when one component is destroyed and
// another takes its place.
TEST_SINGLETON(PlacedManager)
TEST_SINGLETON(CreatedManager)
TEST_SINGLETON(ReplacedManager)
TEST_SINGLETON(DuplicateManager)

class SingletonTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::LogCapture log;
};

TEST(PlainSingletonTest, InstanceIsMadeOnceAndNeverInitialised) {
    // Instance returns a reference, so comparing addresses shows that both calls reach the same
    // object.
    PlainManager& a = PlainManager::Instance();
    PlainManager& b = PlainManager::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.inits, 0);
}

TEST_F(SingletonTest, SecondSceneComponentIsDestroyedWithAnError) {
    engine::GameObject* first = engine::GameObject::Create("first");
    auto* kept = first->AddComponent<PlacedManager>();
    engine::GameObject* second = engine::GameObject::Create("second");
    auto* duplicate = second->AddComponent<PlacedManager>();

    // The duplicate is destroyed while it is being added, so AddComponent has nothing to return.
    // Callers must expect null here.
    EXPECT_EQ(duplicate, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "PlacedManager"));
    EXPECT_TRUE(engine::IsAlive(second));  // only the component goes
    EXPECT_EQ(second->GetComponent<PlacedManager>(), nullptr);
    EXPECT_EQ(PlacedManager::Instance(), kept);
    // One Init for two added components: the refused one never gets that far.
    EXPECT_EQ(PlacedManager::inits, 1);
    // The first one registered is kept across scene loads.
    EXPECT_EQ(first->GetScene(), engine::Scene::DontDestroyOnLoadScene());
}

TEST_F(SingletonTest, InstanceWithoutComponentMakesOneSurvivingObject) {
    // No object carries the component yet, so Instance has to create both the object and the
    // component.
    CreatedManager* made = CreatedManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CreatedManager::Instance(), made);
    EXPECT_EQ(CreatedManager::inits, 1);
    engine::GameObject& go = made->GetGameObject();
    EXPECT_NE(go.Name().find("CreatedManager"), std::string::npos);
    EXPECT_EQ(go.GetScene(), engine::Scene::DontDestroyOnLoadScene());
    EXPECT_EQ(engine::FindObjectsOfType<CreatedManager>().size(), 1u);
}

TEST_F(SingletonTest, AfterDestroyAnotherComponentServesAndInitIsNotRepeated) {
    ReplacedManager* first = ReplacedManager::Instance();
    // Destroyed at once rather than at the end of a frame, so the registration is already free
    // when the next component is added.
    engine::DestroyImmediate(&first->GetGameObject());

    engine::GameObject* placed = engine::GameObject::Create("placed");
    auto* second = placed->AddComponent<ReplacedManager>();
    EXPECT_EQ(ReplacedManager::Instance(), second);
    // Init belongs to the class and not to the component: the second one serves without being
    // initialised again.
    EXPECT_EQ(ReplacedManager::inits, 1);
    // Registered while already initialised: not moved to the surviving scene.
    EXPECT_NE(placed->GetScene(), engine::Scene::DontDestroyOnLoadScene());
}

TEST_F(SingletonTest, DestroyingADuplicateKeepsTheRegisteredComponent) {
    DuplicateManager* registered = DuplicateManager::Instance();
    // Each later component is a duplicate and goes at once; its destruction must not clear the
    // registration, or the next one would register itself beside the first.
    for (int i = 0; i < 2; ++i) engine::GameObject::Create("late")->AddComponent<DuplicateManager>();
    EXPECT_EQ(engine::FindObjectsOfType<DuplicateManager>().size(), 1u);
    EXPECT_EQ(DuplicateManager::Instance(), registered);
    // One error for each of the two late components.
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 2);
}

}  // namespace
}  // namespace core
